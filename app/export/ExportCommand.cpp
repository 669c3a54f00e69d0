#include "export/ExportCommand.h"

#include <QString>
#include <optional>
#include <string>

#include "export/ChartExport.h"
#include "export/ChartFile.h"
#include "export/ChartFormats.h"
#include "export/ExportTexts.h"
#include "platform/ErrorBoxText.h"

namespace {

// What the command line asks to draw, and where.
struct ExportRequest {
    QString file;
    ChartFormat format = ChartFormat::Png;
    ChartRequest chart;
};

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
    request.chart = ReadChartRequest(line);
    if (!request.chart.formulas.empty() && !request.chart.yscale)
        throw UsageError{kFormulaWantsYScale};
    return request;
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
    const RecordedRequest recorded = RecordRequest(request.chart, errors);
    if (recorded.status != 0)
        return recorded.status;

    // A fault ends the drawing made for the file as it ends "Disegna", at
    // the file's own size; then nothing is written.
    const ChartBytes chart = MakeChart(request.format, recorded.drawing);
    if (chart.fault)
        return Fail(errors, platform::ErrorBoxText(*chart.fault), kExportFailedStatus);
    const QString failure = WriteChartFile(request.file, chart.bytes);
    if (!failure.isEmpty())
        return Fail(errors, failure.toStdString(), kExportFailedStatus);
    return 0;
}
