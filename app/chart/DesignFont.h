#pragma once

// The window's font, which the chart's labels use too, in the window and in
// every export.

#include <QFont>

inline constexpr int kDesignFontPixelSize = 11;

// "MS Sans Serif" where it is installed; else DejaVu Sans, which the
// program's install brings along; else the system's font. At the design's
// pixel size, regular, every property its own, so that nothing passes down
// from the desktop's general font or from the fonts it gives a kind of
// control.
QFont DesignFont();
