#include "export/PointsCommand.h"

#include <exception>
#include <optional>
#include <string>

#include "chart/ChartDrawing.h"
#include "chart/CurveSamples.h"
#include "chart/CurveValues.h"
#include "chart/MeasuredCurves.h"
#include "export/ChartExport.h"
#include "export/DoubleText.h"
#include "export/ExportTexts.h"
#include "export/ProjectOptions.h"
#include "fcalcd.h"
#include "platform/ErrorBoxText.h"

namespace {

// Marks in the record where the drawing of each of its curves on the
// design's chart ends, and gives the first fault's message: a fault of the
// grid ends every curve before it begins, a fault of taking or evaluating a
// sample ends its curve there. The rows the values fall on play no part: the
// points do not depend on the Y scale, which may be left out.
std::optional<std::string> MarkWhereTheCurvesEnd(DrawingRecord& drawing) {
    DrawingRecord grid = drawing;
    grid.kind = DrawingKind::Grid;
    grid.curves.clear();
    if (std::optional<std::string> fault = RenderChart(grid, 1).fault) {
        drawing.faulted = true;
        for (RecordedCurve& curve : drawing.curves)
            curve.MarkFault(-1);
        return fault;
    }
    WorkingValues values;
    ComputeScale(kChartSize.width(), drawing.settings.decades, values);
    const auto samples = CurveSamplesFor(drawing.settings.decades, drawing.settings.startDecade,
                                         values.pixelsPerLnUnit);
    std::optional<std::string> first;
    for (RecordedCurve& curve : drawing.curves) {
        std::optional<std::string> fault;
        SampleValues evaluated;
        EvaluateSamples(*fcalcd::PreparedFormula::Prepare(curve.framedFormula), curve.formulaError,
                        *samples, 0, samples->Taken(), evaluated);
        if (evaluated.fault) {
            curve.MarkFault(static_cast<std::int64_t>(evaluated.values.size()));
            try {
                std::rethrow_exception(evaluated.fault);
            } catch (const std::exception& error) {
                fault = error.what();
            }
        } else if (const auto& sampling = samples->SamplingFault()) {
            curve.MarkFault(samples->Taken());
            fault = platform::FloatingPointError(sampling->fault).what();
        }
        if (fault && !first) {
            drawing.faulted = true;
            first = fault;
        }
    }
    return first;
}

}  // namespace

int RunPoints(const CommandLine& given, std::ostream& out, std::ostream& errors) {
    CommandLine line = given;
    if (const std::optional<std::string> problem = TakeProjectOptions(line))
        return Fail(errors, *problem, kExportFailedStatus);
    ChartRequest request;
    try {
        request = ReadChartRequest(line);
        if (request.formulas.empty())
            throw UsageError{kPointsWantFormula};
    } catch (const UsageError& error) {
        errors << MisuseText(error.problem);
        return kUsageExitStatus;
    }
    RecordedRequest recorded = RecordRequest(request, errors);
    if (recorded.status != 0)
        return recorded.status;
    KeyPointSettings settings;
    const int converted = Converted(errors, [&] {
        if (const std::string* relative = ValueOf(line, "--relative"))
            settings.relative = ReadNumber(*relative);
        if (const std::string* level = ValueOf(line, "--level"))
            settings.level = ReadNumber(*level);
    });
    if (converted != 0)
        return converted;

    DrawingRecord& drawing = recorded.drawing;
    const std::optional<std::string> fault = MarkWhereTheCurvesEnd(drawing);
    out << PointTable(MeasureCurves(drawing, kChartSize.width(), settings), DoubleText);
    out.flush();
    if (fault)
        return Fail(errors, platform::ErrorBoxText(*fault), kExportFailedStatus);
    return 0;
}
