#include "export/ChartExport.h"

#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "canvas/Canvas.h"
#include "chart/CurvePalette.h"
#include "chart/DesignFont.h"
#include "chart/RecordedDrawing.h"
#include "export/ExportLegend.h"
#include "platform/FloatFault.h"

namespace {

// The curves of a chart with a legend, each as one path through the exact
// places of its samples, in its colour. A fault ends its curve alone, as in
// the window.
void PaintCurvePaths(QPainter& painter, const DrawingRecord& drawing, WorkingValues& values) {
    for (const RecordedCurve& curve : drawing.curves) {
        QPainterPath path;
        std::int64_t sampleReached = 0;
        try {
            TraceCurve(path, kChartSize, drawing.settings, curve.framedFormula, curve.formulaError,
                       curve.SampleLimit(), values, sampleReached);
        } catch (const platform::FloatingPointError&) {
        }
        const QColor colour(platform::ToQRgb(kCurvePalette[curve.colour].color));
        painter.setPen(QPen(colour, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
}

// The recorded drawing as vector lines and text: one painter unit to a pixel
// of the design's chart, on a device whose unit is a point. A chart of one
// curve draws it as the window's segments; one with more draws each as a
// path and carries the legend where `retained`, the window's image of it,
// has the fewest curve pixels.
void PaintChart(QPaintDevice& device, const DrawingRecord& drawing, const QImage& retained) {
    QPainter painter(&device);
    platform::TCanvas canvas(painter, kChartSize);
    canvas.Font = platform::CanvasFont(DesignFont(), 1);
    WorkingValues values;
    if (!CarriesLegend(drawing)) {
        DrawRecorded(canvas, kChartSize, drawing, values);
        return;
    }
    DrawingRecord grid = drawing;
    grid.curves.clear();
    if (!DrawRecorded(canvas, kChartSize, grid, values))
        PaintCurvePaths(painter, drawing, values);
    PaintLegend(painter, drawing, QuietestCorner(retained, drawing));
}

bool WriteSvg(QIODevice& device, const DrawingRecord& drawing, const QImage& retained) {
    QSvgGenerator svg;
    svg.setOutputDevice(&device);
    svg.setSize(kChartSize);
    svg.setViewBox(QRect(QPoint(0, 0), kChartSize));
    svg.setResolution(72);  // a unit is a point, as on the PDF page
    svg.setTitle(QStringLiteral("Varnek"));
    PaintChart(svg, drawing, retained);
    return true;
}

bool WritePdf(QIODevice& device, const DrawingRecord& drawing, const QImage& retained) {
    QPdfWriter pdf(&device);
    pdf.setPageSize(QPageSize(QSizeF(kChartSize), QPageSize::Point));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setResolution(72);  // one unit to a point
    pdf.setCreator(QStringLiteral("Varnek"));
    PaintChart(pdf, drawing, retained);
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
        return WithLegend(retained, drawing).save(&device, "PNG");
    case ChartFormat::Png2x:
    case ChartFormat::Png4x:
        return WithLegend(RenderChart(drawing, EntryOf(format).scale).image, drawing)
            .save(&device, "PNG");
    case ChartFormat::Svg:
        return WriteSvg(device, drawing, retained);
    case ChartFormat::Pdf:
        return WritePdf(device, drawing, retained);
    }
    return false;
}
