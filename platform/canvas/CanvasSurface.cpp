#include "canvas/CanvasSurface.h"

#include <QFontMetrics>
#include <QPainter>

namespace platform {

TextBox MeasureText(const QString& text, const QFont& font, const QPaintDevice* device, int x,
                    int y) {
    const QFontMetrics metrics(font, device);
    return {x, y, metrics.horizontalAdvance(text), metrics.height(), metrics.ascent()};
}

void WriteText(QPainter& painter, const TextBox& box, const QString& text, const QFont& font) {
    painter.setFont(font);
    painter.setPen(QColor(ToQRgb(clBlack)));  // the window text colour
    painter.drawText(QPointF(box.x, box.y + box.ascent), text);
}

}  // namespace platform
