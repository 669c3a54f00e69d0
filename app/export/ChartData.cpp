#include "export/ChartData.h"

#include <algorithm>
#include <vector>

#include "chart/ChartDrawing.h"
#include "chart/CurveFormula.h"
#include "chart/CurveSamples.h"
#include "export/CurvesCsv.h"
#include "platform/FloatFault.h"

std::string ChartCsv(const DrawingRecord& drawing, std::int32_t plotWidth) {
    const PlotSettings& settings = drawing.settings;
    std::vector<CurveColumn> columns(drawing.curves.size());
    std::vector<double> abscissas;
    WorkingValues values;
    try {
        ComputeScale(plotWidth, settings.decades, values);
    } catch (const platform::FloatingPointError&) {
        return CurvesCsv(abscissas, columns);  // a grid that drew no sample
    }
    const auto samples =
        CurveSamplesFor(settings.decades, settings.startDecade, values.pixelsPerLnUnit);
    // Each curve whole before the next: the engine keeps the prepared form
    // of the last formula it was given.
    for (std::size_t i = 0; i < drawing.curves.size(); ++i) {
        const RecordedCurve& curve = drawing.curves[i];
        const std::int64_t limit = curve.SampleLimit();
        const std::int64_t drawn = std::min(limit < 0 ? samples->Total() : limit, samples->Taken());
        const CurveFormula formula{curve.framedFormula, curve.formulaError};
        for (std::int64_t k = 0; k < drawn; ++k)
            columns[i].push_back(formula.At((*samples)[k].x));
    }
    std::size_t rows = 0;
    for (const CurveColumn& column : columns)
        rows = std::max(rows, column.size());
    for (std::size_t k = 0; k < rows; ++k)
        abscissas.push_back((*samples)[static_cast<std::int64_t>(k)].x);
    return CurvesCsv(abscissas, columns);
}
