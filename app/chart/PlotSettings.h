#pragma once

// The four plot settings, as a drawing uses them.

#include <cstdint>

struct PlotSettings {
    std::int32_t decades = 2;
    double startDecade = 0.1;
    std::int32_t yTickCount = 10;
    double yFullScale = 0;
    bool operator==(const PlotSettings&) const = default;
};
