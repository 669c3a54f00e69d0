#pragma once

#include <array>

namespace fcalcd {

constexpr bool IsDigit(char c) { return static_cast<unsigned char>(c - '0') <= 9; }
constexpr bool IsLetter(char c) { return static_cast<unsigned char>(c - 'A') <= 'Z' - 'A'; }

namespace detail {

inline constexpr std::array<bool, 256> kNumberChars = [] {
    std::array<bool, 256> table{};
    for (char c = '0'; c <= '9'; ++c)
        table[static_cast<unsigned char>(c)] = true;
    table['.'] = table['X'] = true;
    return table;
}();

}  // namespace detail

// The characters that start a number or the variable, and those that a
// number's run takes in: "0" to "9", "." and "X". One look-up, as the reading
// asks this of nearly every character.
constexpr bool IsNumberChar(char c) { return detail::kNumberChars[static_cast<unsigned char>(c)]; }

}  // namespace fcalcd
