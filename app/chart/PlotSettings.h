#pragma once

// The four plot settings, as a drawing uses them.

#include <bit>
#include <cstdint>

struct PlotSettings {
    std::int32_t decades = 2;
    double startDecade = 0.1;
    std::int32_t yTickCount = 10;
    double yFullScale = 0;
    bool operator==(const PlotSettings&) const = default;

    // Equal to the bit: a start of -0 is written otherwise than one of 0.
    bool SameBits(const PlotSettings& other) const {
        const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
        return *this == other && bits(startDecade) == bits(other.startDecade) &&
               bits(yFullScale) == bits(other.yFullScale);
    }
};
