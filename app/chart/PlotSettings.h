#pragma once

// The plot settings: written by the window's commands, read by the grid and
// curve drawing.

#include <cstdint>

extern std::int32_t DecadeCount;  // 2 at start
extern double StartDecade;        // 0.1 at start
extern std::int32_t YTickCount;   // 10 or 20; 10 at start
extern double YFullScale;         // 0 at start

// One set of the four settings, as a drawing uses them.
struct PlotSettings {
    std::int32_t decades = 2;
    double startDecade = 0.1;
    std::int32_t yTickCount = 10;
    double yFullScale = 0;
    bool operator==(const PlotSettings&) const = default;
};
