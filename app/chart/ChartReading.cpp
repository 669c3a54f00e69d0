#include "chart/ChartReading.h"

#include <algorithm>
#include <cmath>

#include "chart/ChartDrawing.h"
#include "chart/ChartTexts.h"
#include "chart/CurveRows.h"
#include "chart/PlotScale.h"
#include "fcalcd.h"
#include "platform/FloatFault.h"
#include "platform/FloatToStr.h"
#include "platform/XMath.h"

using platform::Extended;

namespace {

// X and F(x) with 6 significant digits, fixed below 10^6; Y with 4, fixed
// below 10^4; beyond, the axis labels' exponent form.
QString Number(std::optional<double> value, int digits, char separator) {
    if (!value)
        return QString::fromUtf8(kNoValue);
    return QString::fromStdString(platform::FormatSignificant(*value, digits, digits, separator));
}

// The abscissa the grid puts at a column: the inverse of its mapping.
std::optional<double> AbscissaAt(double startDecade, std::int32_t column,
                                 std::int32_t pixelsPerLnUnit) {
    try {
        return platform::StoreDouble(startDecade *
                                     platform::Exp(platform::Divide(column, pixelsPerLnUnit)));
    } catch (const platform::FloatingPointError&) {
        return std::nullopt;
    }
}

// The drawn formula's value at x, as the curve's samples get it: with a copy
// of the drawing's error byte, nothing when the byte is set or a fault is
// raised.
std::optional<double> FormulaAt(const DrawingRecord& drawing, double x) {
    try {
        std::uint8_t error = drawing.formulaError;
        const double value = fcalcd::EvaluateFramed(drawing.framedFormula, error, x);
        if (error != 0)
            return std::nullopt;
        return value;
    } catch (const platform::FloatingPointError&) {
        return std::nullopt;
    }
}

// The row where the curve's point for f lies, computed as the curve's rows are.
std::optional<std::int32_t> RowOf(double f, double yFullScale, std::int32_t plotHeight) {
    try {
        return CurveRows(plotHeight, yFullScale).RowOf(f);
    } catch (const platform::FloatingPointError&) {
        return std::nullopt;
    }
}

std::int32_t ScaleOf(const DrawingRecord& drawing, std::int32_t plotWidth) {
    try {
        WorkingValues values;
        ComputeScale(plotWidth, drawing.settings.decades, values);
        return values.pixelsPerLnUnit;
    } catch (const platform::FloatingPointError&) {
        return 0;
    }
}

}  // namespace

ChartReading ReadChart(const DrawingRecord& drawing, std::int32_t plotWidth,
                       std::int32_t plotHeight, std::int32_t column, std::int32_t row,
                       char decimalSeparator, std::optional<double> abscissa) {
    if (drawing.kind == DrawingKind::None)
        return {};
    const std::int32_t pixelsPerLnUnit = ScaleOf(drawing, plotWidth);
    if (pixelsPerLnUnit == 0)
        return {};

    const PlotSettings& settings = drawing.settings;
    const std::optional<double> x =
        abscissa ? abscissa : AbscissaAt(settings.startDecade, column, pixelsPerLnUnit);
    const bool hasScale = settings.yFullScale != 0;
    const std::int32_t half = plotHeight / 2;
    std::optional<double> y;
    if (hasScale && half != 0)
        y = static_cast<double>(Extended{settings.yFullScale} * (half - row) / half);

    ChartReading reading;
    reading.text = QString::fromUtf8(kReadingXY)
                       .arg(Number(x, 6, decimalSeparator), Number(y, 4, decimalSeparator));
    if (drawing.kind != DrawingKind::GridAndCurve)
        return reading;

    std::optional<double> f;
    if (x && hasScale)
        f = FormulaAt(drawing, *x);
    reading.text += QString::fromUtf8(kReadingFormula) + Number(f, 6, decimalSeparator);
    if (f) {
        const std::optional<std::int32_t> curveRow = RowOf(*f, settings.yFullScale, plotHeight);
        if (curveRow && *curveRow >= 0 && *curveRow < plotHeight)
            reading.curveRow = curveRow;
    }
    return reading;
}

std::optional<QPoint> PointOfAbscissa(const DrawingRecord& drawing, std::int32_t plotWidth,
                                      std::int32_t plotHeight, double x) {
    if (drawing.kind == DrawingKind::None || plotWidth <= 0 || plotHeight <= 0)
        return std::nullopt;
    const std::int32_t pixelsPerLnUnit = ScaleOf(drawing, plotWidth);
    if (pixelsPerLnUnit == 0)
        return std::nullopt;
    std::int32_t column = 0;
    try {
        column = ColumnOf(platform::Divide(x, drawing.settings.startDecade), pixelsPerLnUnit);
    } catch (const platform::FloatingPointError&) {
        return std::nullopt;
    }
    std::int32_t row = plotHeight / 2;
    const std::optional<double> f =
        drawing.kind == DrawingKind::GridAndCurve ? FormulaAt(drawing, x) : std::nullopt;
    if (f && drawing.settings.yFullScale != 0) {
        if (const std::optional<std::int32_t> curveRow =
                RowOf(*f, drawing.settings.yFullScale, plotHeight))
            row = *curveRow;
    }
    return QPoint(std::clamp(column, 0, plotWidth - 1), std::clamp(row, 0, plotHeight - 1));
}
