#pragma once

#include <bit>
#include <cstdint>

// Whether two extended values round to the same double, bit for bit (so 0
// and -0 differ).
inline bool SameDouble(long double a, long double b) {
    return std::bit_cast<std::uint64_t>(static_cast<double>(a)) ==
           std::bit_cast<std::uint64_t>(static_cast<double>(b));
}
