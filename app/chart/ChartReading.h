#pragma once

// What the chart reads at one of its pixels, from the record of the last
// drawing: the abscissa and ordinate the grid puts there and, for each of
// its curves, the drawn formula's value at that abscissa.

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
// plotWidth x plotHeight pixels. Never raises: a value that cannot be had,
// or that a curve ended by a fault or a stop before its abscissa does not
// show, reads "—".
ChartReading ReadChart(const DrawingRecord& drawing, std::int32_t plotWidth,
                       std::int32_t plotHeight, std::int32_t column, std::int32_t row,
                       char decimalSeparator);
