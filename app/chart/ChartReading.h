#pragma once

// What the chart reads at one of its pixels, from the record of the last
// drawing: the abscissa and ordinate the grid puts there and, over a curve,
// the drawn formula's value at that abscissa.

#include <QPoint>
#include <QString>
#include <cstdint>
#include <optional>

#include "chart/DrawingRecord.h"

struct ChartReading {
    QString text;  // two lines at most; empty where there is nothing to read
    // The row where the curve passes at this column, when it lies on the chart.
    std::optional<std::int32_t> curveRow;
};

// The reading at column `column` and row `row` (device pixels) of a chart of
// plotWidth x plotHeight pixels: at the column's abscissa, or at `abscissa`
// itself when given. Never raises: a value that cannot be had reads "—".
ChartReading ReadChart(const DrawingRecord& drawing, std::int32_t plotWidth,
                       std::int32_t plotHeight, std::int32_t column, std::int32_t row,
                       char decimalSeparator, std::optional<double> abscissa = std::nullopt);

// Where abscissa x lies on the chart, in device pixels: its column, and the
// row where the curve passes there (the nearest edge where it passes off the
// chart, the middle row where it has no value). None where the drawing has
// no grid or x no column.
std::optional<QPoint> PointOfAbscissa(const DrawingRecord& drawing, std::int32_t plotWidth,
                                      std::int32_t plotHeight, double x);
