#pragma once

// The formats a chart is written in, in one table that the save dialog, the
// export and the command line all read.

#include <QString>
#include <optional>
#include <span>

enum class ChartFormat { Png, Png2x, Png4x, Svg, Pdf };

struct ChartFormatEntry {
    ChartFormat format;
    const char* suffix;  // of its files, without the dot
    int scale;           // times the design's chart in pixels; 1 for vector formats
    const char* label;   // in the save dialog's list of file types
};

// Every format, in the save dialog's order; the first of a suffix is the one
// a file name alone asks for.
std::span<const ChartFormatEntry> ChartFormats();
const ChartFormatEntry& EntryOf(ChartFormat format);

// The format a file name's extension asks for (".png" is Png), if any; given
// a scale, the format of that extension at that scale.
std::optional<ChartFormat> FormatOfFileName(const QString& fileName,
                                            std::optional<int> scale = std::nullopt);

// The format of a file saved under `fileName` with `chosen` as its type: the
// one its extension names, at the chosen type's scale where the two share
// an extension; the chosen type where the name has no extension of ours.
ChartFormat FormatForFileName(const QString& fileName, ChartFormat chosen);

// The extension of a format's files, without its dot.
QString SuffixOf(ChartFormat format);

// The save dialog's filter of a format: its label and its files' pattern.
QString DialogFilter(const ChartFormatEntry& entry);
