/*
 * Builds a font from the first family found installed, sized in pixels so that screen resolution
 * does not alter it.
 */
#include "chart/DesignFont.h"

#include <QFontDatabase>

namespace {

QString DesignFamily() {
    for (const char* family : {"MS Sans Serif", "DejaVu Sans"})
        if (QFontDatabase::hasFamily(QLatin1String(family)))
            return QLatin1String(family);
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

}  // namespace

QFont DesignFont() {
    QFont font(DesignFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(kDesignFontPixelSize);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    font.setStretch(QFont::AnyStretch);
    // Properties not set above, such as underline, count as set too, so resolving against a
    // parent's font leaves them alone.
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}
