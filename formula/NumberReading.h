#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "FormulaChars.h"
#include "platform/XMath.h"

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

NumberRun ReadAnyNumber(const char* run);

}  // namespace detail

// Reads the run of number characters ("0" to "9", ".", "X") with which run
// begins; a character that is no number character must follow it somewhere
// (the closing "$" of a framed formula, the end of a C string). The digits are
// gathered into a whole number m (m = 10 m + digit in extended precision) and
// the digits after the first "." are counted (k); the value is m / 10^k
// stored as a double. A second "." or an "X" stops the reading there and the
// value is m itself; the run still ends at the first character that is not a
// number character.
//
// Most numbers have a few digits and at most one point: up to 18 digits m is
// gathered exactly in an integer and 10^k is exact, which gives the same bits
// as gathering in extended precision. Anything else takes the general reading.
inline NumberRun ReadNumber(const char* run) {
    constexpr std::size_t kExactDigits = 18;
    const char* c = run;
    std::uint64_t m = 0;  // wraps harmlessly past 18 digits, which are read again
    const auto digitAt = [](const char* at) {
        return static_cast<unsigned char>(*at) - unsigned{'0'};
    };
    const auto gatherDigits = [&] {
        for (unsigned digit = digitAt(c); digit <= 9; digit = digitAt(++c))
            m = 10 * m + digit;
    };
    gatherDigits();
    const char* const point = c;
    if (*point == '.') {
        ++c;
        gatherDigits();
    }
    const std::size_t length = static_cast<std::size_t>(c - run);
    const std::size_t fractionDigits = *point == '.' ? static_cast<std::size_t>(c - point - 1) : 0;
    const std::size_t digits = static_cast<std::size_t>(point - run) + fractionDigits;
    if (IsNumberChar(*c) || digits > kExactDigits) [[unlikely]]
        return detail::ReadAnyNumber(run);

    const auto whole = static_cast<std::int64_t>(m);
    // A whole number is rounded to a double once either way.
    if (fractionDigits == 0)
        return {static_cast<double>(whole), length};
    // Below 10^18 over at least 10: the quotient lies well inside the double
    // range, so storing it cannot fault.
    return {static_cast<double>(static_cast<platform::Extended>(whole) /
                                detail::kExactPowersOfTen[fractionDigits]),
            length};
}

// m / 10^k rounded once to extended precision, for a whole m >= 0. Never
// overflows: a quotient far below the double range comes out as 0.
platform::Extended DivideByPowerOfTen(platform::Extended m, std::size_t k);

}  // namespace fcalcd
