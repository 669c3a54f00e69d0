/*
 * Picks a corner for the legend, lays it out and paints it, on a copy of an image through
 * WithLegend or on a given painter through PaintLegend. The layout is in the design's chart
 * pixels, and resolution enters only as a scale factor. QuietestCorner and PaintLegend both take
 * their rectangle from LegendBox, so the area tested is the area painted as long as both get the
 * same record.
 */
#include "export/ExportLegend.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "canvas/Canvas.h"
#include "chart/CurvePalette.h"
#include "chart/DesignFont.h"
#include "chart/RecordedDrawing.h"
#include "export/ChartExport.h"

namespace {

// In the design's chart pixels.
constexpr qreal kInset = 4;       // from the chart's edges
constexpr qreal kPadding = 4;     // inside the box
constexpr qreal kSwatch = 16;     // the stroke of a curve's colour
constexpr qreal kGap = 5;         // between the stroke and the formula
constexpr qreal kMostText = 220;  // a longer formula is elided in the middle

QFont LegendFont() { return platform::CanvasFont(DesignFont(), 1); }

// LegendBox measures and PaintLegend draws the text given here, with the same font, so the text
// fits the box sized for it.
QString Formula(const RecordedCurve& curve, const QFontMetricsF& metrics) {
    return metrics.elidedText(QString::fromStdString(curve.typedFormula), Qt::ElideMiddle,
                              kMostText);
}

}  // namespace

bool CarriesLegend(const DrawingRecord& drawing) { return drawing.curves.size() >= 2; }

QRectF LegendBox(const DrawingRecord& drawing, LegendCorner corner) {
    const QFontMetricsF metrics(LegendFont());
    qreal textWidth = 0;
    for (const RecordedCurve& curve : drawing.curves)
        textWidth = std::max(textWidth, metrics.horizontalAdvance(Formula(curve, metrics)));
    // One row per curve. A widest text of 100 gives a width of 2 * 4 + 16 + 5 + 100 = 129.
    const QSizeF size(2 * kPadding + kSwatch + kGap + std::ceil(textWidth),
                      2 * kPadding + metrics.height() * static_cast<qreal>(drawing.curves.size()));
    const bool right = corner == LegendCorner::TopRight || corner == LegendCorner::BottomRight;
    const bool top = corner == LegendCorner::TopRight || corner == LegendCorner::TopLeft;
    return QRectF(QPointF(right ? kChartSize.width() - kInset - size.width() : kInset,
                          top ? kInset : kChartSize.height() - kInset - size.height()),
                  size);
}

LegendCorner QuietestCorner(const QImage& chart, const DrawingRecord& drawing) {
    const qreal scale = chart.width() / static_cast<qreal>(kChartSize.width());
    QImage grid(chart.size(), QImage::Format_RGB32);
    grid.fill(Qt::white);
    platform::TCanvas canvas(grid);
    canvas.Font = platform::CanvasFont(DesignFont(), scale);
    // The same record without its curves, drawn at the chart's own size, gives the background: a
    // pixel that differs from it counts as a curve's.
    DrawingRecord gridAlone = drawing;
    gridAlone.curves.clear();
    WorkingValues values;
    DrawRecorded(canvas, grid.size(), gridAlone, values);

    constexpr std::array kCorners = {LegendCorner::TopRight, LegendCorner::BottomRight,
                                     LegendCorner::TopLeft, LegendCorner::BottomLeft};
    LegendCorner quietest = kCorners.front();
    qint64 fewest = std::numeric_limits<qint64>::max();
    for (const LegendCorner corner : kCorners) {
        const QRectF box = LegendBox(drawing, corner);
        // Rounded outward, so that partly covered pixels count, then clipped to the image to keep
        // pixel() in range.
        const QRect pixels =
            QRectF(box.topLeft() * scale, box.size() * scale).toAlignedRect() & chart.rect();
        qint64 hidden = 0;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                hidden += chart.pixel(x, y) != grid.pixel(x, y) ? 1 : 0;
        // Strictly fewer, so on a tie the corner earlier in kCorners stays; when none hides
        // anything, that is TopRight.
        if (hidden < fewest) {
            fewest = hidden;
            quietest = corner;
        }
    }
    return quietest;
}

void PaintLegend(QPainter& painter, const DrawingRecord& drawing, LegendCorner corner) {
    const QFont font = LegendFont();
    const QFontMetricsF metrics(font);
    const QRectF box = LegendBox(drawing, corner);
    painter.save();
    QPen frame(Qt::black, 1);
    frame.setCosmetic(true);  // one device pixel at any resolution, as the grid's lines
    painter.setPen(frame);
    painter.setBrush(Qt::white);
    // Half a unit inward centres the frame on whole pixels at scale 1: a left edge at 4 is stroked
    // along 4.5 and fills the column from 4 to 5.
    painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setFont(font);
    qreal top = box.top() + kPadding;
    for (const RecordedCurve& curve : drawing.curves) {
        const QColor colour(platform::ToQRgb(kCurvePalette[curve.colour].color));
        painter.fillRect(QRectF(box.left() + kPadding, top + metrics.height() / 2 - 1, kSwatch, 2),
                         colour);
        painter.setPen(Qt::black);
        // The point given to drawText is on the baseline, hence the ascent below the row's top.
        painter.drawText(QPointF(box.left() + kPadding + kSwatch + kGap, top + metrics.ascent()),
                         Formula(curve, metrics));
        top += metrics.height();
    }
    painter.restore();
}

QImage WithLegend(const QImage& chart, const DrawingRecord& drawing) {
    if (!CarriesLegend(drawing))
        return chart;
    // Painting on a copy leaves the caller's image as it was, and QuietestCorner still compares
    // the chart without a legend.
    QImage marked = chart.copy();
    QPainter painter(&marked);
    const qreal scale = chart.width() / static_cast<qreal>(kChartSize.width());
    painter.scale(scale, scale);
    PaintLegend(painter, drawing, QuietestCorner(chart, drawing));
    return marked;
}
