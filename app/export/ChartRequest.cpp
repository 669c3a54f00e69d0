#include "export/ChartRequest.h"

#include <QString>
#include <exception>

#include "chart/FormulaBytes.h"
#include "export/ExportTexts.h"
#include "fcalcd.h"
#include "platform/ErrorBoxText.h"
#include "platform/StrToNum.h"

const std::string* ValueOf(const CommandLine& line, std::string_view option) {
    const auto found = line.values.find(option);
    return found == line.values.end() ? nullptr : &found->second;
}

int Choice(const CommandLine& line, std::string_view option, int fallback,
           std::initializer_list<int> allowed) {
    const std::string* text = ValueOf(line, option);
    if (!text)
        return fallback;
    for (const int value : allowed)
        if (*text == std::to_string(value))
            return value;
    throw UsageError{ValueNotAllowed(std::string(option), *text)};
}

double ReadNumber(const std::string& text) {
    const char separator = text.find(',') != std::string::npos ? ',' : '.';
    return platform::StoreDouble(platform::StrToFloat(text, separator));
}

ChartRequest ReadChartRequest(const CommandLine& line) {
    ChartRequest request;
    request.ticks = Choice(line, "--ticks", 10, {10, 20});
    if (const std::string* formula = ValueOf(line, "--formula"))
        request.formula = *formula;
    request.decades = ValueOf(line, "--decades");
    request.start = ValueOf(line, "--start");
    request.yscale = ValueOf(line, "--yscale");
    return request;
}

namespace {

// The settings in the boxes' order, each converted as they convert it.
PlotSettings ReadSettings(const ChartRequest& request) {
    PlotSettings settings;
    if (request.decades)
        settings.decades = platform::StrToInt(*request.decades);
    if (request.start)
        settings.startDecade = ReadNumber(*request.start);
    if (request.yscale)
        settings.yFullScale = ReadNumber(*request.yscale);
    settings.yTickCount = request.ticks;
    return settings;
}

}  // namespace

RecordedRequest RecordRequest(const ChartRequest& request, std::ostream& errors) {
    RecordedRequest recorded;
    DrawingRecord& drawing = recorded.drawing;
    drawing.kind = DrawingKind::Grid;
    if (request.formula) {
        const std::string formula = FormulaBytes(QString::fromLocal8Bit(*request.formula));
        std::uint8_t error = 0;
        fcalcd::CheckFormula(formula, error);
        if (error != 0) {
            recorded.status =
                Fail(errors, FormulaRefusedAt(fcalcd::FormulaErrorPosition(formula) + 1),
                     kFormulaRefusedStatus);
            return recorded;
        }
        drawing.kind = DrawingKind::GridAndCurve;
        drawing.framedFormula = fcalcd::FramedFormula;
    }
    recorded.status = Converted(errors, [&] { drawing.settings = ReadSettings(request); });
    return recorded;
}

int Fail(std::ostream& errors, const std::string& message, int status) {
    errors << message << '\n';
    return status;
}

int Converted(std::ostream& errors, const std::function<void()>& convert) {
    try {
        convert();
    } catch (const platform::ConversionError& error) {
        return Fail(errors, platform::ErrorBoxText(error.Message()), kExportFailedStatus);
    } catch (const std::exception& error) {
        return Fail(errors, platform::ErrorBoxText(error.what()), kExportFailedStatus);
    }
    return 0;
}
