#include "export/ChartExport.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "canvas/Canvas.h"
#include "chart/DesignFont.h"
#include "chart/RecordedDrawing.h"

namespace {

// The recorded drawing as vector lines and text: one painter unit to a pixel
// of the design's chart, on a device whose unit is a point.
std::optional<std::string> PaintChart(QPaintDevice& device, const DrawingRecord& drawing,
                                      const CurvePacing& pacing) {
    QPainter painter(&device);
    platform::TCanvas canvas(painter, kChartSize);
    canvas.Font = platform::CanvasFont(DesignFont(), 1);
    WorkingValues values;
    return DrawRecorded(canvas, kChartSize, drawing, values, pacing);
}

std::optional<std::string> PaintSvg(QIODevice& device, const DrawingRecord& drawing,
                                    const CurvePacing& pacing) {
    QSvgGenerator svg;
    svg.setOutputDevice(&device);
    svg.setSize(kChartSize);
    svg.setViewBox(QRect(QPoint(0, 0), kChartSize));
    svg.setResolution(72);  // a unit is a point, as on the PDF page
    svg.setTitle(QStringLiteral("Varnek"));
    return PaintChart(svg, drawing, pacing);
}

std::optional<std::string> PaintPdf(QIODevice& device, const DrawingRecord& drawing,
                                    const CurvePacing& pacing) {
    QPdfWriter pdf(&device);
    pdf.setPageSize(QPageSize(QSizeF(kChartSize), QPageSize::Point));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setResolution(72);  // one unit to a point
    pdf.setCreator(QStringLiteral("Varnek"));
    return PaintChart(pdf, drawing, pacing);
}

// A PNG of the image, or nothing when it cannot be encoded.
void EncodePng(const QImage& image, QBuffer& buffer) {
    if (!image.save(&buffer, "PNG"))
        buffer.buffer().clear();
}

}  // namespace

RenderedChart RenderChart(const DrawingRecord& drawing, int scale, const CurvePacing& pacing) {
    RenderedChart chart{QImage(kChartSize * scale, QImage::Format_RGB32), std::nullopt};
    chart.image.fill(Qt::white);
    platform::TCanvas canvas(chart.image);
    canvas.Font = platform::CanvasFont(DesignFont(), scale);
    WorkingValues values;
    chart.fault = DrawRecorded(canvas, kChartSize * scale, drawing, values, pacing);
    return chart;
}

ChartBytes MakeChart(ChartFormat format, const DrawingRecord& drawing, const QImage* retained,
                     const CurvePacing& pacing) {
    ChartBytes chart;
    QBuffer buffer(&chart.bytes);
    buffer.open(QIODevice::WriteOnly);
    switch (format) {
    case ChartFormat::Png:
    case ChartFormat::Png2x:
    case ChartFormat::Png4x:
        if (format == ChartFormat::Png && retained) {
            EncodePng(*retained, buffer);
        } else {
            const RenderedChart rendered = RenderChart(drawing, EntryOf(format).scale, pacing);
            chart.fault = rendered.fault;
            EncodePng(rendered.image, buffer);
        }
        break;
    case ChartFormat::Svg:
        chart.fault = PaintSvg(buffer, drawing, pacing);
        break;
    case ChartFormat::Pdf:
        chart.fault = PaintPdf(buffer, drawing, pacing);
        break;
    }
    return chart;
}
