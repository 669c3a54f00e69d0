#include "export/ChartExport.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "canvas/Canvas.h"
#include "chart/DesignFont.h"
#include "chart/RecordedDrawing.h"

namespace {

struct FormatFile {
    ChartFormat format;
    const char* suffix;
};

const FormatFile kFormatFiles[] = {
    {ChartFormat::Png, "png"}, {ChartFormat::Png2x, "png"}, {ChartFormat::Png4x, "png"},
    {ChartFormat::Svg, "svg"}, {ChartFormat::Pdf, "pdf"},
};

int ScaleOf(ChartFormat format) {
    switch (format) {
    case ChartFormat::Png2x:
        return 2;
    case ChartFormat::Png4x:
        return 4;
    default:
        return 1;
    }
}

// The recorded drawing as vector lines and text: one painter unit to a pixel
// of the design's chart, on a device whose unit is a point.
void PaintChart(QPaintDevice& device, const DrawingRecord& drawing) {
    QPainter painter(&device);
    platform::TCanvas canvas(painter, kChartSize);
    canvas.Font = platform::CanvasFont(DesignFont(), 1);
    WorkingValues values;
    DrawRecorded(canvas, kChartSize, drawing, values);
}

bool WriteSvg(QIODevice& device, const DrawingRecord& drawing) {
    QSvgGenerator svg;
    svg.setOutputDevice(&device);
    svg.setSize(kChartSize);
    svg.setViewBox(QRect(QPoint(0, 0), kChartSize));
    svg.setResolution(72);  // a unit is a point, as on the PDF page
    svg.setTitle(QStringLiteral("Varnek"));
    PaintChart(svg, drawing);
    return true;
}

bool WritePdf(QIODevice& device, const DrawingRecord& drawing) {
    QPdfWriter pdf(&device);
    pdf.setPageSize(QPageSize(QSizeF(kChartSize), QPageSize::Point));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setResolution(72);  // one unit to a point
    pdf.setCreator(QStringLiteral("Varnek"));
    PaintChart(pdf, drawing);
    return true;
}

}  // namespace

std::optional<ChartFormat> FormatOfFileName(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (const FormatFile& file : kFormatFiles)
        if (suffix == QLatin1String(file.suffix))
            return file.format;
    return std::nullopt;
}

QString SuffixOf(ChartFormat format) {
    for (const FormatFile& file : kFormatFiles)
        if (file.format == format)
            return QLatin1String(file.suffix);
    return {};
}

RenderedChart RenderChart(const DrawingRecord& drawing, int scale) {
    RenderedChart chart{QImage(kChartSize * scale, QImage::Format_RGB32), std::nullopt};
    chart.image.fill(Qt::white);
    platform::TCanvas canvas(chart.image);
    canvas.Font = platform::CanvasFont(DesignFont(), scale);
    WorkingValues values;
    chart.fault = DrawRecorded(canvas, kChartSize * scale, drawing, values);
    return chart;
}

bool WriteChart(QIODevice& device, ChartFormat format, const QImage& retained,
                const DrawingRecord& drawing) {
    switch (format) {
    case ChartFormat::Png:
        return retained.save(&device, "PNG");
    case ChartFormat::Png2x:
    case ChartFormat::Png4x:
        return RenderChart(drawing, ScaleOf(format)).image.save(&device, "PNG");
    case ChartFormat::Svg:
        return WriteSvg(device, drawing);
    case ChartFormat::Pdf:
        return WritePdf(device, drawing);
    }
    return false;
}
