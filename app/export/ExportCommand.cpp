#include "export/ExportCommand.h"

#include <QString>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "chart/CurvePalette.h"
#include "chart/FormulaBytes.h"
#include "export/ChartExport.h"
#include "export/ChartFile.h"
#include "export/ChartFormats.h"
#include "export/ExportTexts.h"
#include "export/SettingsNumber.h"
#include "fcalcd.h"
#include "platform/ErrorBoxText.h"
#include "platform/StrToNum.h"

namespace {

// A command line that cannot be carried out as it stands.
struct UsageError {
    std::string problem;
};

// What the command line asks to draw, and where.
struct ExportRequest {
    QString file;
    ChartFormat format = ChartFormat::Png;
    std::vector<std::string> formulas;     // the curves', in their order
    const std::string* decades = nullptr;  // the settings' texts as given, if given
    const std::string* start = nullptr;
    const std::string* yscale = nullptr;
    std::int32_t ticks = 10;
};

// Every value given to an option, none when it is not given.
const std::vector<std::string>& ValuesOf(const CommandLine& line, std::string_view option) {
    static const std::vector<std::string> kNone;
    const auto found = line.values.find(option);
    return found == line.values.end() ? kNone : found->second;
}

// The value of an option given once, if it is given.
const std::string* ValueOf(const CommandLine& line, std::string_view option) {
    const std::vector<std::string>& values = ValuesOf(line, option);
    return values.empty() ? nullptr : &values.front();
}

// A value that must be one of a few words.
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

ChartFormat FormatOf(const std::string& file, int scale) {
    const QString name = QString::fromLocal8Bit(file);
    if (!FormatOfFileName(name))
        throw UsageError{NoChartExtension(file)};
    const std::optional<ChartFormat> format = FormatOfFileName(name, scale);
    if (!format)
        throw UsageError{kScaleOnlyForPng};
    return *format;
}

ExportRequest ReadRequest(const CommandLine& line) {
    ExportRequest request;
    const std::string& file = *ValueOf(line, "--export");
    request.file = QString::fromLocal8Bit(file);
    request.format = FormatOf(file, Choice(line, "--scale", 1, {1, 2, 4}));
    request.ticks = Choice(line, "--ticks", 10, {10, 20});
    request.formulas = ValuesOf(line, "--formula");
    if (request.formulas.size() > kMostCurves)
        throw UsageError{TooManyFormulas(request.formulas.size(), kMostCurves)};
    request.decades = ValueOf(line, "--decades");
    request.start = ValueOf(line, "--start");
    request.yscale = ValueOf(line, "--yscale");
    if (!request.formulas.empty() && !request.yscale)
        throw UsageError{kFormulaWantsYScale};
    return request;
}

// A settings number, rounded to a double as the window stores it.
double ReadNumber(const std::string& text) {
    return platform::StoreDouble(ReadSettingsNumber(text));
}

// The settings in the boxes' order, each converted as they convert it.
PlotSettings ReadSettings(const ExportRequest& request) {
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

// The message alone, as the window would show it.
int Fail(std::ostream& errors, const std::string& message, int status) {
    errors << message << '\n';
    return status;
}

}  // namespace

int RunExport(const CommandLine& line, std::ostream& errors) {
    ExportRequest request;
    try {
        request = ReadRequest(line);
    } catch (const UsageError& error) {
        errors << MisuseText(error.problem);
        return kUsageExitStatus;
    }

    // Each formula checked as "Inserisci F(x)" checks it, and drawn as
    // "Disegna" and then "Sovrapponi" draw them, each in the next colour.
    DrawingRecord drawing;
    drawing.kind = request.formulas.empty() ? DrawingKind::Grid : DrawingKind::GridAndCurve;
    for (std::size_t i = 0; i < request.formulas.size(); ++i) {
        const QString typed = QString::fromLocal8Bit(request.formulas[i]);
        const std::string formula = FormulaBytes(typed);
        std::uint8_t error = 0;
        fcalcd::CheckFormula(formula, error);
        if (error != 0) {
            const std::size_t position = fcalcd::FormulaErrorPosition(formula) + 1;
            const std::string reason = fcalcd::FormulaErrorReason(formula);
            return Fail(errors,
                        request.formulas.size() == 1 ? FormulaRefusedAt(position, reason)
                                                     : FormulaRefusedAt(position, i + 1, reason),
                        kFormulaRefusedStatus);
        }
        RecordedCurve& curve = drawing.curves.emplace_back();
        curve.framedFormula = fcalcd::FramedFormula;
        curve.typedFormula = typed.toStdString();
        curve.colour = i;
    }
    try {
        drawing.settings = ReadSettings(request);
    } catch (const platform::ConversionError& error) {
        return Fail(errors, platform::ErrorBoxText(error.Message()), kExportFailedStatus);
    } catch (const std::exception& error) {
        return Fail(errors, platform::ErrorBoxText(error.what()), kExportFailedStatus);
    }

    // A fault ends the drawing made for the file as it ends "Disegna", at
    // the file's own size; then nothing is written.
    const ChartBytes chart = MakeChart(request.format, drawing);
    if (chart.fault)
        return Fail(errors, platform::ErrorBoxText(*chart.fault), kExportFailedStatus);
    const QString failure = WriteChartFile(request.file, chart.bytes);
    if (!failure.isEmpty())
        return Fail(errors, failure.toStdString(), kExportFailedStatus);
    return 0;
}
