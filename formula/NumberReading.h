#pragma once

#include <cstddef>
#include <string_view>

#include "XMath.h"

namespace fcalcd {

// A number as the formula writes it: its value and the length of its run.
struct NumberRun {
    double value;
    std::size_t length;
};

// Reads the run of number characters ("0" to "9", ".", "X") at the start of
// text. The digits are gathered into a whole number m (m = 10 m + digit in
// extended precision) and the digits after the first "." are counted (k);
// the value is m / 10^k stored as a double. A second "." or an "X" stops the
// reading there and the value is m itself; the run still ends at the first
// character that is not a number character.
NumberRun ReadNumber(std::string_view text);

// m / 10^k rounded once to extended precision, for a whole m >= 0. Never
// overflows: a quotient below the double range comes out as 0 or as a value
// that stores as 0.
platform::Extended DivideByPowerOfTen(platform::Extended m, std::size_t k);

}  // namespace fcalcd
