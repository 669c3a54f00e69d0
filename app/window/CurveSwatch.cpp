/*
 * Paints an opaque bar on rows 3 to 5 of a 9-row transparent icon.
 */
#include "window/CurveSwatch.h"

#include <QPainter>
#include <QPixmap>

QIcon CurveSwatch(platform::TColor color) {
    QPixmap swatch(kSwatchSize);
    swatch.fill(Qt::transparent);
    QPainter painter(&swatch);
    painter.fillRect(QRect(0, 3, kSwatchSize.width(), 3), QColor(platform::ToQRgb(color)));
    return QIcon(swatch);
}
