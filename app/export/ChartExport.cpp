#include "export/ChartExport.h"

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
        return RenderChart(drawing, EntryOf(format).scale).image.save(&device, "PNG");
    case ChartFormat::Svg:
        return WriteSvg(device, drawing);
    case ChartFormat::Pdf:
        return WritePdf(device, drawing);
    }
    return false;
}
