/*
 * Converts by UTF-16 unit, so a character outside the BMP becomes two question marks.
 */
#include "chart/FormulaBytes.h"

std::string FormulaBytes(const QString& text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (const QChar c : text)
        bytes += c.unicode() <= 0xFF ? static_cast<char>(c.unicode()) : '?';
    return bytes;
}
