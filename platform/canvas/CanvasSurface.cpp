/*
 * Holds the steps surfaces share: a polyline split into Line calls, text measured before it is
 * written so that a caller can skip a box off its area, and a line cut to a rectangle.
 */
#include "canvas/CanvasSurface.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace platform {

void CanvasSurface::Polyline(QPoint from, std::span<const QPoint> to, TColor color) {
    for (const QPoint& point : to) {
        Line(from.x(), from.y(), point.x(), point.y(), color);
        // Line leaves out its end point, so the next segment, starting there, draws it; the last
        // point stays undrawn.
        from = point;
    }
}

TextBox MeasureText(const QString& text, const QFont& font, const QPaintDevice* device, int x,
                    int y) {
    const QFontMetrics metrics(font, device);
    return {x, y, metrics.horizontalAdvance(text), metrics.height(), metrics.ascent()};
}

void WriteText(QPainter& painter, const TextBox& box, const QString& text, const QFont& font) {
    painter.setFont(font);
    painter.setPen(QColor(ToQRgb(clBlack)));  // the window text colour
    // drawText takes the baseline, hence the ascent added to the box's top.
    painter.drawText(QPointF(box.x, box.y + box.ascent), text);
}

// Liang and Barsky's method.
bool ClipToArea(QLineF& line, const QRectF& area) {
    // From (-5, 2) to (5, 2) in a 10 x 10 area at the origin, the left edge gives t = -5 / -10, so
    // enter is 0.5 and (0, 2) to (5, 2) remains.
    const double p[] = {-line.dx(), line.dx(), -line.dy(), line.dy()};
    const double q[] = {line.x1() - area.left(), area.right() - line.x1(), line.y1() - area.top(),
                        area.bottom() - line.y1()};
    double enter = 0;
    double leave = 1;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;  // parallel to this edge, on its far side
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
    }
    // Equality means the line only touches the area at a point.
    if (enter >= leave)
        return false;
    line = QLineF(line.pointAt(enter), line.pointAt(leave));
    return true;
}

}  // namespace platform
