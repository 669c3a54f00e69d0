#include "export/ChartExport.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QScopeGuard>
#include <QSvgGenerator>

#include "canvas/Canvas.h"
#include "chart/CurvePalette.h"
#include "chart/DesignFont.h"
#include "chart/RecordedDrawing.h"
#include "export/ExportLegend.h"
#include "platform/FloatFault.h"

namespace {

// The curves of a chart with a legend, each as one path through the exact
// places of its samples, in its colour; a fault ends its curve alone, and
// the first is raised once every curve is drawn.
void PaintCurvePaths(QPainter& painter, const DrawingRecord& drawing, WorkingValues& values,
                     const CurvePacing& pacing) {
    ForEachCurve(drawing, [&](std::size_t i) {
        const RecordedCurve& curve = drawing.curves[i];
        QPainterPath path;
        const auto stroked = qScopeGuard([&] {
            const QColor colour(platform::ToQRgb(kCurvePalette[curve.colour].color));
            painter.setPen(QPen(colour, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(path);
        });
        std::int64_t sampleReached = 0;
        TraceCurve(path, kChartSize, drawing.settings, curve.framedFormula, curve.formulaError,
                   curve.SampleLimit(), values, sampleReached, pacing);
    });
}

// The recorded drawing as vector lines and text: one painter unit to a pixel
// of the design's chart, on a device whose unit is a point. A chart of one
// curve draws it as the window's segments; one with more draws each as a
// path and carries the legend in `corner`.
std::optional<std::string> PaintChart(QPaintDevice& device, const DrawingRecord& drawing,
                                      LegendCorner corner, const CurvePacing& pacing) {
    QPainter painter(&device);
    platform::TCanvas canvas(painter, kChartSize);
    canvas.Font = platform::CanvasFont(DesignFont(), 1);
    WorkingValues values;
    if (!CarriesLegend(drawing))
        return DrawRecorded(canvas, kChartSize, drawing, values, pacing);
    DrawingRecord grid = drawing;
    grid.curves.clear();
    std::optional<std::string> fault = DrawRecorded(canvas, kChartSize, grid, values);
    if (!fault) {
        try {
            PaintCurvePaths(painter, drawing, values, pacing);
        } catch (const platform::FloatingPointError& curveFault) {
            fault = curveFault.what();
        }
    }
    PaintLegend(painter, drawing, corner);
    return fault;
}

std::optional<std::string> PaintSvg(QIODevice& device, const DrawingRecord& drawing,
                                    LegendCorner corner, const CurvePacing& pacing) {
    QSvgGenerator svg;
    svg.setOutputDevice(&device);
    svg.setSize(kChartSize);
    svg.setViewBox(QRect(QPoint(0, 0), kChartSize));
    svg.setResolution(72);  // a unit is a point, as on the PDF page
    svg.setTitle(QStringLiteral("Varnek"));
    return PaintChart(svg, drawing, corner, pacing);
}

std::optional<std::string> PaintPdf(QIODevice& device, const DrawingRecord& drawing,
                                    LegendCorner corner, const CurvePacing& pacing) {
    QPdfWriter pdf(&device);
    pdf.setPageSize(QPageSize(QSizeF(kChartSize), QPageSize::Point));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setResolution(72);  // one unit to a point
    pdf.setCreator(QStringLiteral("Varnek"));
    return PaintChart(pdf, drawing, corner, pacing);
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
            EncodePng(WithLegend(*retained, drawing), buffer);
        } else {
            const RenderedChart rendered = RenderChart(drawing, EntryOf(format).scale, pacing);
            chart.fault = rendered.fault;
            EncodePng(WithLegend(rendered.image, drawing), buffer);
        }
        break;
    case ChartFormat::Svg:
    case ChartFormat::Pdf: {
        LegendCorner corner = LegendCorner::TopRight;
        if (CarriesLegend(drawing))
            corner = QuietestCorner(retained ? *retained : RenderChart(drawing, 1, pacing).image,
                                    drawing);
        chart.fault = format == ChartFormat::Svg ? PaintSvg(buffer, drawing, corner, pacing)
                                                 : PaintPdf(buffer, drawing, corner, pacing);
        break;
    }
    }
    return chart;
}
