#include "canvas/PainterSurface.h"

namespace platform {

namespace {

QColor Colour(TColor color) { return QColor(ToQRgb(color)); }

// One pixel wide; square caps make each end cover its pixel, so that the
// segments of a polyline meet without notches.
QPen LinePen(TColor color) {
    return QPen(Colour(color), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

}  // namespace

void PainterSurface::Rectangle(int x1, int y1, int x2, int y2, TColor fill,
                               std::optional<TColor> outline) {
    const QRectF area(QPointF(0, 0), QSizeF(size_));
    // Cut to the area grown by a pixel on each side: an outline beyond the
    // area stays beyond it, and no coordinate grows huge.
    const QRectF box =
        QRectF(QPointF(x1, y1), QPointF(x2, y2)).intersected(area.adjusted(-1, -1, 1, 1));
    if (box.isEmpty())
        return;
    const QRectF shown = box.intersected(area);
    if (!shown.isEmpty())
        painter_.fillRect(shown, Colour(fill));
    if (!outline)
        return;
    if (box.width() <= 2 || box.height() <= 2) {
        // The outline's columns or rows cover the whole box.
        if (!shown.isEmpty())
            painter_.fillRect(shown, Colour(*outline));
        return;
    }
    painter_.setPen(LinePen(*outline));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
}

void PainterSurface::Line(int x1, int y1, int x2, int y2, TColor color) {
    if (x1 == x2 && y1 == y2)
        return;  // as on pixels: a line of no length draws nothing
    QLineF line(x1 + 0.5, y1 + 0.5, x2 + 0.5, y2 + 0.5);
    if (!ClipToArea(line, QRectF(QPointF(0, 0), QSizeF(size_))))
        return;
    painter_.setPen(LinePen(color));
    painter_.drawLine(line);
}

void PainterSurface::Text(int x, int y, const QString& text, const QFont& font, TColor background) {
    const TextBox box = MeasureText(text, font, painter_.device(), x, y);
    if (!box.Meets(size_))
        return;
    painter_.fillRect(QRectF(box.x, box.y, box.width, box.height), Colour(background));
    WriteText(painter_, box, text, font);
}

void PainterSurface::SetPixel(int x, int y, TColor color) {
    if (x >= 0 && x < size_.width() && y >= 0 && y < size_.height())
        painter_.fillRect(QRectF(x, y, 1, 1), Colour(color));
}

TColor PainterSurface::Pixel(int, int) const { return clWhite; }

}  // namespace platform
