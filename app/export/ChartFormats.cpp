/*
 * Looks up chart formats by value or by file extension in one fixed table, whose order settles
 * which entry wins when several share an extension.
 */
#include "export/ChartFormats.h"

#include <QFileInfo>

#include "export/ExportTexts.h"

namespace {

const ChartFormatEntry kFormats[] = {
    {ChartFormat::Png, "png", 1, kPngLabel},     {ChartFormat::Png2x, "png", 2, kPng2xLabel},
    {ChartFormat::Png4x, "png", 4, kPng4xLabel}, {ChartFormat::Svg, "svg", 1, kSvgLabel},
    {ChartFormat::Pdf, "pdf", 1, kPdfLabel},
};

}  // namespace

std::span<const ChartFormatEntry> ChartFormats() { return kFormats; }

const ChartFormatEntry& EntryOf(ChartFormat format) {
    for (const ChartFormatEntry& entry : kFormats)
        if (entry.format == format)
            return entry;
    // A value outside the table gets the Png entry.
    return kFormats[0];
}

// The extension matches in either case: "a.PNG" gives Png, the same name with scale 2 gives Png2x,
// and "a.svg" with scale 2 gives nothing.
std::optional<ChartFormat> FormatOfFileName(const QString& fileName, std::optional<int> scale) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (const ChartFormatEntry& entry : kFormats)
        if (suffix == QLatin1String(entry.suffix) && (!scale || *scale == entry.scale))
            return entry.format;
    return std::nullopt;
}

ChartFormat FormatForFileName(const QString& fileName, ChartFormat chosen) {
    const std::optional<ChartFormat> named = FormatOfFileName(fileName);
    // "a.png" with Png4x chosen reads as Png, but the shared extension keeps Png4x; "a.svg" would
    // give Svg.
    if (!named || SuffixOf(*named) == SuffixOf(chosen))
        return chosen;
    return *named;
}

QString SuffixOf(ChartFormat format) { return QLatin1String(EntryOf(format).suffix); }

QString DialogFilter(const ChartFormatEntry& entry) {
    return QStringLiteral("%1 (*.%2)")
        .arg(QString::fromUtf8(entry.label), QLatin1String(entry.suffix));
}
