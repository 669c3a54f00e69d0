#include "export/PointsCommand.h"

#include <charconv>
#include <exception>
#include <optional>
#include <string>

#include "chart/ChartDrawing.h"
#include "chart/CurveSamples.h"
#include "chart/CurveValues.h"
#include "chart/MeasuredCurves.h"
#include "export/ChartExport.h"
#include "export/ExportTexts.h"
#include "fcalcd.h"
#include "platform/ErrorBoxText.h"

namespace {

// %.17g in any locale.
std::string Number(double value) {
    char text[32];
    const auto written =
        std::to_chars(std::begin(text), std::end(text), value, std::chars_format::general, 17);
    return std::string(text, written.ptr);
}

// Marks in the record where its drawing on the design's chart ends, and
// gives the fault's message: a fault of the grid ends it before the curve
// begins, a fault of taking or evaluating a sample ends the curve there. The
// rows the values fall on play no part: the points do not depend on the Y
// scale, which may be left out.
std::optional<std::string> MarkWhereTheDrawingEnds(DrawingRecord& drawing) {
    DrawingRecord grid = drawing;
    grid.kind = DrawingKind::Grid;
    if (std::optional<std::string> fault = RenderChart(grid, 1).fault) {
        drawing.faulted = true;
        return fault;
    }
    WorkingValues values;
    ComputeScale(kChartSize.width(), drawing.settings.decades, values);
    const auto samples = CurveSamplesFor(drawing.settings.decades, drawing.settings.startDecade,
                                         values.pixelsPerLnUnit);
    SampleValues evaluated;
    EvaluateSamples(*fcalcd::PreparedFormula::Prepare(drawing.framedFormula), drawing.formulaError,
                    *samples, 0, samples->Taken(), evaluated);
    if (evaluated.fault) {
        drawing.faulted = true;
        drawing.faultSample = static_cast<std::int64_t>(evaluated.values.size());
        try {
            std::rethrow_exception(evaluated.fault);
        } catch (const std::exception& fault) {
            return fault.what();
        }
    }
    if (const auto& fault = samples->SamplingFault()) {
        drawing.faulted = true;
        drawing.faultSample = samples->Taken();
        return platform::FloatingPointError(fault->fault).what();
    }
    return std::nullopt;
}

}  // namespace

int RunPoints(const CommandLine& line, std::ostream& out, std::ostream& errors) {
    ChartRequest request;
    try {
        request = ReadChartRequest(line);
        if (!request.formula)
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
    const std::optional<std::string> fault = MarkWhereTheDrawingEnds(drawing);
    out << PointTable(MeasureCurves(drawing, kChartSize.width(), settings), Number);
    out.flush();
    if (fault)
        return Fail(errors, platform::ErrorBoxText(*fault), kExportFailedStatus);
    return 0;
}
