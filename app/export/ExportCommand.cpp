#include "export/ExportCommand.h"

#include <QFileInfo>
#include <QString>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "export/ChartData.h"
#include "export/ChartExport.h"
#include "export/ChartFile.h"
#include "export/ChartFormats.h"
#include "export/ExportTexts.h"
#include "export/ProjectOptions.h"
#include "platform/ErrorBoxText.h"

namespace {

// What the command line asks to draw, and where.
struct ExportRequest {
    QString file;
    ChartFormat format = ChartFormat::Png;
    bool values = false;  // the curves' values as CSV, in place of a chart
    ChartRequest chart;
    int workers = CurvePacing::kWorkersWhenTheyPay;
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

// Whether the file is to hold the curves' values, by its extension.
bool NamesValues(const QString& file) {
    return QFileInfo(file).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0;
}

// The workers of --threads N: N - 1 beside the drawing's own thread;
// without it, one per other core for a curve long enough to pay.
int WorkersOf(const CommandLine& line) {
    constexpr int kMostThreads = 64;
    static const std::vector<int> kThreads = [] {
        std::vector<int> threads(kMostThreads);
        std::iota(threads.begin(), threads.end(), 1);
        return threads;
    }();
    const int threads = Choice(line, "--threads", 0, kThreads);
    return threads == 0 ? CurvePacing::kWorkersWhenTheyPay : threads - 1;
}

ExportRequest ReadRequest(const CommandLine& line) {
    ExportRequest request;
    const std::string& file = *ValueOf(line, "--export");
    request.file = QString::fromLocal8Bit(file);
    request.values = NamesValues(request.file);
    const int scale = Choice(line, "--scale", 1, {1, 2, 4});
    if (request.values && ValueOf(line, "--scale"))
        throw UsageError{kScaleOnlyForPng};
    if (!request.values)
        request.format = FormatOf(file, scale);
    request.workers = WorkersOf(line);
    request.chart = ReadChartRequest(line);
    if (!request.chart.formulas.empty() && !request.chart.yscale)
        throw UsageError{kFormulaWantsYScale};
    return request;
}

}  // namespace

int RunExport(const CommandLine& given, std::ostream& errors) {
    CommandLine line = given;
    if (const std::optional<std::string> problem = TakeProjectOptions(line))
        return Fail(errors, *problem, kExportFailedStatus);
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
    // the file's own size, the design's for the values; then nothing is
    // written.
    CurvePacing pacing;
    pacing.workers = request.workers;
    ChartBytes chart;
    if (request.values) {
        chart.fault = RenderChart(recorded.drawing, 1, pacing).fault;
        chart.bytes = QByteArray::fromStdString(ChartCsv(recorded.drawing, kChartSize.width()));
    } else {
        chart = MakeChart(request.format, recorded.drawing, nullptr, pacing);
    }
    if (chart.fault)
        return Fail(errors, platform::ErrorBoxText(*chart.fault), kExportFailedStatus);
    const QString failure = WriteChartFile(request.file, chart.bytes);
    if (!failure.isEmpty())
        return Fail(errors, failure.toStdString(), kExportFailedStatus);
    return 0;
}
