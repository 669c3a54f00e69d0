#pragma once

// The horizontal scale of the semi-log chart: whole decades, a whole number
// of pixels per unit of ln, and the column a value falls on. The grid and the
// curve share it, so that the curve lies on the grid's lines.

#include <cmath>
#include <cstdint>

#include "platform/XMath.h"

// Integers held in 32 bits keep the low 32 bits of the rounded value.
inline std::int32_t Round32(platform::Extended v) {
    return static_cast<std::int32_t>(platform::Round64(v));
}

// 10^b, rounded to double; from b = 309 on it overflows.
inline double PowerOfTen(std::int32_t b) {
    return platform::StoreDouble(std::pow(platform::Extended{10}, b));
}

// Where a value whose ratio to the left edge's value is `ratio` lies along
// the chart, in pixels, before rounding.
inline platform::Extended ExactColumnOf(platform::Extended ratio, std::int32_t pixelsPerLnUnit) {
    return platform::Ln(ratio) * pixelsPerLnUnit;
}

// The column of a value whose ratio to the left edge's value is `ratio`.
inline std::int32_t ColumnOf(platform::Extended ratio, std::int32_t pixelsPerLnUnit) {
    return Round32(ExactColumnOf(ratio, pixelsPerLnUnit));
}
