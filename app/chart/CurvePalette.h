#pragma once

// The colours of a chart's curves, in the order they are given: black for
// the first, as "Disegna" has always drawn it, then six of Okabe and Ito's
// colours for readers with any colour vision. Their sky blue, too close to
// the grid's light blue, and their yellow, faint on white, are left out; a
// dark wine from Tol's set takes the seventh place.

#include <array>
#include <cstddef>

#include "canvas/Canvas.h"

// A chart holds at most this many curves, one in each colour.
inline constexpr std::size_t kMostCurves = 7;

struct CurveColour {
    platform::TColor color;  // 0x00BBGGRR, as the canvas takes it
    const char* name;        // in the guide's words
};

inline constexpr std::array<CurveColour, kMostCurves> kCurvePalette = {{
    {platform::clBlack, "nero"},
    {0x005ED5, "vermiglione"},        // #D55E00
    {0x739E00, "verde bluastro"},     // #009E73
    {0xA779CC, "porpora rossastro"},  // #CC79A7
    {0x009FE6, "arancione"},          // #E69F00
    {0xB27200, "blu"},                // #0072B2
    {0x552288, "vinaccia"},           // #882255
}};
