/*
 * Turns a drawing's recorded curves into key points, and those into tab-separated text.
 * CurvesToMeasure pairs each curve's formula with the abscissas recovered by DrawnAbscissas,
 * MeasureCurves runs FindKeyPoints over each pair, and PointTable writes the results through
 * PointRow. The curve's number travels with it from the first step to the last, so rows can be
 * traced back to the chart.
 */
#include "chart/MeasuredCurves.h"

#include <algorithm>

#include "chart/ChartDrawing.h"
#include "chart/ChartTexts.h"
#include "chart/CurveSamples.h"
#include "platform/FloatFault.h"

namespace {

// The abscissas of the samples `curve` drew, from the table its settings
// keep at the chart's scale: samples [0, SampleLimit()), all of them when it
// ended whole.
std::vector<double> DrawnAbscissas(const PlotSettings& settings, const RecordedCurve& curve,
                                   std::int32_t plotWidth) {
    WorkingValues values;
    try {
        ComputeScale(plotWidth, settings.decades, values);
    } catch (const platform::FloatingPointError&) {
        return {};  // the grid faulted there, before the curve
    }
    // The scale has to be computed before this, since pixelsPerLnUnit helps select the table of
    // samples.
    const auto samples =
        CurveSamplesFor(settings.decades, settings.startDecade, values.pixelsPerLnUnit);
    const std::int64_t limit = curve.SampleLimit();
    // A negative limit means the curve has no cut-off, so the table's total stands in for it.
    // Taken() caps both cases, so the loop below reads no sample beyond those taken: a limit of
    // 500 with 300 taken gives 300.
    const std::int64_t drawn = std::min(limit < 0 ? samples->Total() : limit, samples->Taken());
    std::vector<double> abscissas;
    abscissas.reserve(static_cast<std::size_t>(std::max<std::int64_t>(drawn, 0)));
    for (std::int64_t k = 0; k < drawn; ++k)
        abscissas.push_back((*samples)[k].x);
    return abscissas;
}

}  // namespace

std::vector<CurveToMeasure> CurvesToMeasure(const DrawingRecord& drawing, std::int32_t plotWidth) {
    std::vector<CurveToMeasure> curves;
    if (drawing.kind != DrawingKind::GridAndCurve)
        return curves;
    // The number is worked out before push_back adds the element, so the first curve finds a size
    // of 0 and gets 1.
    for (const RecordedCurve& curve : drawing.curves)
        curves.push_back({static_cast<int>(curves.size()) + 1,
                          CurveFormula{curve.framedFormula, curve.formulaError},
                          DrawnAbscissas(drawing.settings, curve, plotWidth)});
    return curves;
}

std::vector<MeasuredCurve> MeasureCurves(const DrawingRecord& drawing, std::int32_t plotWidth,
                                         const KeyPointSettings& settings) {
    std::vector<MeasuredCurve> measured;
    for (const CurveToMeasure& curve : CurvesToMeasure(drawing, plotWidth))
        measured.push_back({curve.number, FindKeyPoints(curve.formula, curve.abscissas, settings)});
    return measured;
}

std::array<std::string, 4> PointRow(int curve, const KeyPoint& point, const NumberWriter& number) {
    return {std::to_string(curve), std::string(KeyPointName(point.kind)),
            point.x ? number(*point.x) : std::string(), number(point.value)};
}

std::string PointTable(const std::vector<MeasuredCurve>& curves, const NumberWriter& number) {
    const auto line = [](const auto& cells) {
        std::string text;
        for (const auto& cell : cells) {
            // Comparing addresses singles out the first cell, even when another holds the same
            // text. An empty cell still gets its tab, so a width of 5 on curve 1, if written as
            // "5", has two tabs between "larghezza" and "5".
            if (&cell != &cells[0])
                text += '\t';
            text += cell;
        }
        return text + '\n';
    };
    std::string table = line(kKeyPointColumns);
    for (const MeasuredCurve& curve : curves)
        for (const KeyPoint& point : curve.points.points)
            table += line(PointRow(curve.number, point, number));
    return table;
}
