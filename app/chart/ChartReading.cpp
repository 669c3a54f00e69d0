#include "chart/ChartReading.h"

#include <algorithm>
#include <cmath>

#include "chart/ChartDrawing.h"
#include "chart/ChartTexts.h"
#include "chart/CurveFormula.h"
#include "chart/CurveRows.h"
#include "chart/CurveSamples.h"
#include "chart/PlotScale.h"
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

// The row where the curve's point for f lies, computed as the curve's rows are.
std::optional<std::int32_t> RowOf(double f, double yFullScale, std::int32_t plotHeight) {
    try {
        return CurveRows(plotHeight, yFullScale).RowOf(f);
    } catch (const platform::FloatingPointError&) {
        return std::nullopt;
    }
}

// The grid's pixels per unit of ln; 0 where it drew no decade or where
// its scale cannot be had.
std::int32_t ScaleOf(const DrawingRecord& drawing, std::int32_t plotWidth) {
    if (drawing.settings.decades <= 0)
        return 0;
    try {
        WorkingValues values;
        ComputeScale(plotWidth, drawing.settings.decades, values);
        return values.pixelsPerLnUnit;
    } catch (const platform::FloatingPointError&) {
        return 0;
    }
}

// Whether the curve was drawn at the column of abscissa x: the column lies
// between those of the first and the last sample it drew, which its lines
// join. A fault before its first sample, in the grid, leaves none drawn.
bool CurveReaches(const RecordedCurve& curve, const PlotSettings& settings,
                  std::int32_t pixelsPerLnUnit, double x) {
    const auto samples = CurveSamplesFor(settings.decades, settings.startDecade, pixelsPerLnUnit);
    const std::int64_t limit = curve.SampleLimit();
    const std::int64_t drawn = std::min(limit < 0 ? samples->Total() : limit, samples->Taken());
    if (drawn <= 0)
        return false;
    try {
        const std::int32_t column =
            ColumnOf(platform::Divide(x, settings.startDecade), pixelsPerLnUnit);
        const std::int32_t first = (*samples)[0].column;
        const std::int32_t last = (*samples)[drawn - 1].column;
        return std::min(first, last) <= column && column <= std::max(first, last);
    } catch (const platform::FloatingPointError&) {
        return false;
    }
}

}  // namespace

std::optional<double> AbscissaAt(const DrawingRecord& drawing, std::int32_t plotWidth,
                                 std::int32_t column) {
    const std::int32_t pixelsPerLnUnit = ScaleOf(drawing, plotWidth);
    if (pixelsPerLnUnit == 0)
        return std::nullopt;
    try {
        return platform::StoreDouble(drawing.settings.startDecade *
                                     platform::Exp(platform::Divide(column, pixelsPerLnUnit)));
    } catch (const platform::FloatingPointError&) {
        return std::nullopt;
    }
}

std::optional<std::int32_t> ColumnNearest(const DrawingRecord& drawing, std::int32_t plotWidth,
                                          double abscissa) {
    const std::int32_t pixelsPerLnUnit = ScaleOf(drawing, plotWidth);
    if (pixelsPerLnUnit == 0 || plotWidth <= 0)
        return std::nullopt;
    try {
        const std::int32_t column =
            ColumnOf(platform::Divide(abscissa, drawing.settings.startDecade), pixelsPerLnUnit);
        return std::clamp(column, 0, plotWidth - 1);
    } catch (const platform::FloatingPointError&) {
        return std::nullopt;
    }
}

ChartReading ReadChart(const DrawingRecord& drawing, std::int32_t plotWidth,
                       std::int32_t plotHeight, std::int32_t column, std::int32_t row,
                       char decimalSeparator) {
    // A grid too wide for a whole pixel per unit of ln has nothing to read.
    if (drawing.settings.decades > 0 && ScaleOf(drawing, plotWidth) == 0)
        return {};
    return ReadChartAt(drawing, plotWidth, plotHeight, AbscissaAt(drawing, plotWidth, column), row,
                       decimalSeparator);
}

ChartReading ReadChartAt(const DrawingRecord& drawing, std::int32_t plotWidth,
                         std::int32_t plotHeight, std::optional<double> x, std::int32_t row,
                         char decimalSeparator) {
    if (drawing.kind == DrawingKind::None)
        return {};
    const PlotSettings& settings = drawing.settings;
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
        if (x && hasScale && CurveReaches(curve, settings, ScaleOf(drawing, plotWidth), *x))
            f = CurveFormula{curve.framedFormula, curve.formulaError}.At(*x);
        CurveReading& read = reading.curves.emplace_back();
        read.value = Number(f, 6, decimalSeparator);
        if (f) {
            const std::optional<std::int32_t> curveRow = RowOf(*f, settings.yFullScale, plotHeight);
            if (curveRow && *curveRow >= 0 && *curveRow < plotHeight)
                read.row = curveRow;
        }
    }
    // With more curves their values stand in the legend, each beside its colour.
    if (reading.curves.size() == 1)
        reading.text += QString::fromUtf8(kReadingFormula) + reading.curves.front().value;
    return reading;
}

QString StopNotice(const DrawingRecord& drawing) {
    const std::int64_t total = std::int64_t{drawing.settings.decades} * CurveSamples::kPerDecade;
    const auto stopped = std::find_if(drawing.curves.begin(), drawing.curves.end(),
                                      [](const RecordedCurve& curve) { return curve.stopped; });
    if (stopped == drawing.curves.end() || total <= 0)
        return {};
    return QString::fromUtf8(kCurveStoppedAt).arg(stopped->stopSample * 100 / total);
}
