#pragma once

// What the chart reads at one of its pixels, from the record of the last
// drawing: the abscissa and ordinate the grid puts there and, for each of
// its curves that was drawn there, its formula's value at that abscissa.

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "chart/DrawingRecord.h"

// What one curve reads at a column.
struct CurveReading {
    QString value;  // its formula's value there, "—" where it has none drawn
    // The row where the curve passes at this column, when it lies on the chart.
    std::optional<std::int32_t> row;
};

struct ChartReading {
    // Two lines at most, empty where there is nothing to read: X and Y, and
    // the formula's value when the chart has one curve.
    QString text;
    std::vector<CurveReading> curves;  // one for each of the chart's, in its order
};

// The reading at column `column` and row `row` (device pixels) of a chart of
// plotWidth x plotHeight pixels. Never raises: a value that cannot be had
// reads "—", and so does the formula's value at a column its curve did not
// reach (past a stop, a fault or its last sample).
ChartReading ReadChart(const DrawingRecord& drawing, std::int32_t plotWidth,
                       std::int32_t plotHeight, std::int32_t column, std::int32_t row,
                       char decimalSeparator);

// The same at a given abscissa in place of a column's, as a marker pinned at
// it reads on a chart of any size.
ChartReading ReadChartAt(const DrawingRecord& drawing, std::int32_t plotWidth,
                         std::int32_t plotHeight, std::optional<double> abscissa, std::int32_t row,
                         char decimalSeparator);

// The abscissa the drawing's grid puts at a column; nothing where it cannot
// be had or the grid drew no decade.
std::optional<double> AbscissaAt(const DrawingRecord& drawing, std::int32_t plotWidth,
                                 std::int32_t column);
// The column whose abscissa lies nearest to `abscissa`, within the chart.
std::optional<std::int32_t> ColumnNearest(const DrawingRecord& drawing, std::int32_t plotWidth,
                                          double abscissa);

// For a chart with a curve its user stopped, where the first such stopped,
// in percent of its samples, as the readout line says it; empty for any
// other drawing.
QString StopNotice(const DrawingRecord& drawing);
