#include "chart/ChartReading.h"

#include <algorithm>
#include <cmath>

#include "chart/ChartDrawing.h"
#include "chart/ChartTexts.h"
#include "chart/CurveRows.h"
#include "chart/CurveSamples.h"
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

// Whether the curve was drawn as far as x: all of it, or samples up to the
// one its fault or its stop left out.
bool DrawnAt(const RecordedCurve& curve, const PlotSettings& settings, std::int32_t pixelsPerLnUnit,
             double x) {
    const std::int64_t limit = curve.SampleLimit();
    if (limit < 0)
        return true;
    const auto samples = CurveSamplesFor(settings.decades, settings.startDecade, pixelsPerLnUnit);
    const std::int64_t drawn = std::min(limit, samples->Taken());
    return drawn > 0 && x <= (*samples)[drawn - 1].x;
}

// The curve's formula's value at x, as its samples get it: with a copy of
// its error byte, nothing when the byte is set or a fault is raised.
std::optional<double> FormulaAt(const RecordedCurve& curve, double x) {
    try {
        std::uint8_t error = curve.formulaError;
        const double value = fcalcd::EvaluateFramed(curve.framedFormula, error, x);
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
                       char decimalSeparator) {
    if (drawing.kind == DrawingKind::None)
        return {};
    const std::int32_t pixelsPerLnUnit = ScaleOf(drawing, plotWidth);
    if (pixelsPerLnUnit == 0)
        return {};

    const PlotSettings& settings = drawing.settings;
    const std::optional<double> x = AbscissaAt(settings.startDecade, column, pixelsPerLnUnit);
    const bool hasScale = settings.yFullScale != 0;
    const std::int32_t half = plotHeight / 2;
    std::optional<double> y;
    if (hasScale && half != 0)
        y = static_cast<double>(Extended{settings.yFullScale} * (half - row) / half);

    ChartReading reading;
    reading.text = QString::fromUtf8(kReadingXY)
                       .arg(Number(x, 6, decimalSeparator), Number(y, 4, decimalSeparator));
    for (const RecordedCurve& curve : drawing.curves) {
        std::optional<double> f;
        if (x && hasScale && DrawnAt(curve, settings, pixelsPerLnUnit, *x))
            f = FormulaAt(curve, *x);
        CurveReading& read = reading.curves.emplace_back();
        read.value = Number(f, 6, decimalSeparator);
        if (f) {
            const std::optional<std::int32_t> at = RowOf(*f, settings.yFullScale, plotHeight);
            if (at && *at >= 0 && *at < plotHeight)
                read.row = at;
        }
    }
    // With more curves their values stand in the legend, each beside its colour.
    if (reading.curves.size() == 1)
        reading.text += QString::fromUtf8(kReadingFormula) + reading.curves.front().value;
    return reading;
}
