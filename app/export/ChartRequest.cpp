/*
 * Turns parsed command-line options into a drawing record in two stages. ReadChartRequest picks
 * out the texts and raises UsageError for a bad tick count or too many formulas; RecordRequest
 * then checks the formulas and converts the settings, reporting failures as a message and an exit
 * status instead of raising them. The request points into the command line for its settings, so
 * the CommandLine must outlive it.
 */
#include "export/ChartRequest.h"

#include <QString>
#include <exception>

#include "chart/CurvePalette.h"
#include "chart/FormulaBytes.h"
#include "export/ExportTexts.h"
#include "export/SettingsNumber.h"
#include "fcalcd.h"
#include "platform/ErrorBoxText.h"
#include "platform/StrToNum.h"

const std::vector<std::string>& ValuesOf(const CommandLine& line, std::string_view option) {
    // Static, so that the reference returned for an option not given stays valid after the call.
    static const std::vector<std::string> kNone;
    const auto found = line.values.find(option);
    return found == line.values.end() ? kNone : found->second;
}

const std::string* ValueOf(const CommandLine& line, std::string_view option) {
    const std::vector<std::string>& values = ValuesOf(line, option);
    return values.empty() ? nullptr : &values.front();
}

int Choice(const CommandLine& line, std::string_view option, int fallback,
           const std::vector<int>& allowed) {
    const std::string* text = ValueOf(line, option);
    if (!text)
        return fallback;
    for (const int value : allowed)
        if (*text == std::to_string(value))
            return value;
    throw UsageError{ValueNotAllowed(std::string(option), *text)};
}

double ReadNumber(const std::string& text) {
    return platform::StoreDouble(ReadSettingsNumber(text));
}

ChartRequest ReadChartRequest(const CommandLine& line) {
    ChartRequest request;
    request.ticks = Choice(line, "--ticks", 10, {10, 20});
    request.formulas = ValuesOf(line, "--formula");
    if (request.formulas.size() > kMostCurves)
        throw UsageError{TooManyFormulas(request.formulas.size(), kMostCurves)};
    // Null when the option is absent, which ReadSettings takes as leaving that setting at its
    // default.
    request.decades = ValueOf(line, "--decades");
    request.start = ValueOf(line, "--start");
    request.yscale = ValueOf(line, "--yscale");
    return request;
}

namespace {

// The settings in the boxes' order, each converted as they convert it.
PlotSettings ReadSettings(const ChartRequest& request) {
    // The first text that fails to convert raises and ends the reading, so with both a bad
    // --decades and a bad --start only the first is reported.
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
    drawing.kind = request.formulas.empty() ? DrawingKind::Grid : DrawingKind::GridAndCurve;
    for (std::size_t i = 0; i < request.formulas.size(); ++i) {
        const QString typed = QString::fromLocal8Bit(request.formulas[i]);
        const std::string formula = FormulaBytes(typed);
        std::uint8_t error = 0;
        fcalcd::CheckFormula(formula, error);
        if (error != 0) {
            // The message counts from 1, hence the added one; with several formulas it also gives
            // the formula's own number, 2 for the one at index 1.
            const std::size_t position = fcalcd::FormulaErrorPosition(formula) + 1;
            const std::string reason = fcalcd::FormulaErrorReason(formula);
            recorded.status =
                Fail(errors,
                     request.formulas.size() == 1 ? FormulaRefusedAt(position, reason)
                                                  : FormulaRefusedAt(position, i + 1, reason),
                     kFormulaRefusedStatus);
            return recorded;
        }
        RecordedCurve& curve = drawing.curves.emplace_back();
        // Copied in the same turn as its CheckFormula, before the next formula's check runs.
        curve.framedFormula = fcalcd::FramedFormula;
        curve.typedFormula = typed.toStdString();
        curve.colour = i;
    }
    // Reached only once every formula has passed. The assignment happens after all the
    // conversions, so a failure leaves the drawing's settings at their defaults.
    recorded.status = Converted(errors, [&] { drawing.settings = ReadSettings(request); });
    return recorded;
}

// Hands the status back so that a caller can report and return in one expression.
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
        // Other standard exceptions are worded from what(); UsageError is not one of them and
        // would pass through to the caller.
        return Fail(errors, platform::ErrorBoxText(error.what()), kExportFailedStatus);
    }
    return 0;
}
