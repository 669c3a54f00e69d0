#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "XMath.h"

namespace fcalcd {

// A number as the formula writes it: its value and the length of its run.
struct NumberRun {
    double value;
    std::size_t length;
};

namespace detail {

// 10^k for every k whose power is exact in extended precision.
inline constexpr auto kExactPowersOfTen = [] {
    std::array<platform::Extended, 28> powers{};
    platform::Extended power = 1;
    for (platform::Extended& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

NumberRun ReadAnyNumber(std::string_view text);

}  // namespace detail

// Reads the run of number characters ("0" to "9", ".", "X") at the start of
// text. The digits are gathered into a whole number m (m = 10 m + digit in
// extended precision) and the digits after the first "." are counted (k);
// the value is m / 10^k stored as a double. A second "." or an "X" stops the
// reading there and the value is m itself; the run still ends at the first
// character that is not a number character.
//
// Most numbers have a few digits and at most one point: up to 18 digits m is
// gathered exactly in an integer and 10^k is exact, which gives the same bits
// as gathering in extended precision.
inline NumberRun ReadNumber(std::string_view text) {
    constexpr std::size_t kExactDigits = 18;
    std::int64_t m = 0;
    std::size_t digits = 0;
    std::size_t point = std::string_view::npos;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            if (++digits > kExactDigits) return detail::ReadAnyNumber(text);
            m = 10 * m + (c - '0');
        } else if (c == '.' && point == std::string_view::npos) {
            point = i;
        } else {
            break;
        }
    }
    if (i < text.size() && (text[i] == '.' || text[i] == 'X')) return detail::ReadAnyNumber(text);
    const std::size_t fractionDigits = point == std::string_view::npos ? 0 : i - point - 1;
    // A whole number is rounded to a double once either way.
    if (fractionDigits == 0) return {static_cast<double>(m), i};
    return {platform::StoreDouble(static_cast<platform::Extended>(m) /
                                  detail::kExactPowersOfTen[fractionDigits]),
            i};
}

// m / 10^k rounded once to extended precision, for a whole m >= 0. Never
// overflows: a quotient far below the double range comes out as 0.
platform::Extended DivideByPowerOfTen(platform::Extended m, std::size_t k);

}  // namespace fcalcd
