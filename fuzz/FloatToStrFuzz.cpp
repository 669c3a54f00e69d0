// Turns the input's first eight bytes into a double and writes it with
// FloatToStr, with "," and with "." as the decimal separator. For every
// finite value the text must be in the general number format (an optional
// "-", at most 15 significant digits, no trailing zero after the separator,
// "E" and an exponent without "+" or leading zeros only outside
// 0.0001 <= |value| < 10^15), and StrToFloat must read it back to the value
// rounded to 15 significant digits.

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "SameDouble.h"
#include "platform/FloatToStr.h"
#include "platform/StrToNum.h"

namespace {

// The value rounded to 15 significant digits, written as C's "%.14e" does
// (correctly rounded, ties to even), read back to extended precision.
long double RoundedTo15Digits(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    return std::strtold(buffer, nullptr);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The shape of the general format; says whether the text is scientific.
bool WellFormed(const std::string& text, char separator, bool& scientific) {
    std::size_t pos = text.starts_with('-') ? 1 : 0;
    std::size_t significant = 0;
    bool leading = true;
    const auto digits = [&](bool counted) {
        const std::size_t start = pos;
        for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
            if (counted && !(leading && text[pos] == '0')) {
                leading = false;
                ++significant;
            }
        }
        return pos - start;
    };
    const std::size_t integerStart = pos;
    const std::size_t integerDigits = digits(true);
    if (integerDigits == 0)
        return false;
    if (pos < text.size() && text[pos] == separator) {
        ++pos;
        if (digits(true) == 0 || text[pos - 1] == '0')
            return false;
    }
    scientific = pos < text.size() && text[pos] == 'E';
    if (scientific) {
        // One non-zero digit before the separator.
        if (integerDigits != 1 || text[integerStart] == '0')
            return false;
        ++pos;
        if (pos < text.size() && text[pos] == '-')
            ++pos;
        if (pos < text.size() && text[pos] == '0')
            return false;
        if (digits(false) == 0)
            return false;
    }
    return pos == text.size() && significant <= 15;
}

void Check(double value, char separator) {
    const std::string text = platform::FloatToStr(value, separator);
    if (value == 0) {
        if (text != "0")
            __builtin_trap();
        return;
    }
    bool scientific = false;
    if (!WellFormed(text, separator, scientific) || text.starts_with('-') != std::signbit(value))
        __builtin_trap();
    const long double rounded = RoundedTo15Digits(value);
    const bool fixedRange = std::fabs(rounded) >= 0.0001L && std::fabs(rounded) < 1e15L;
    if (scientific == fixedRange)
        __builtin_trap();
    long double readBack = 0;
    try {
        readBack = platform::StrToFloat(text, separator);
    } catch (const platform::ConversionError&) {
        __builtin_trap();
    }
    if (!SameDouble(readBack, rounded))
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, data, size < sizeof bits ? size : sizeof bits);
    const double value = std::bit_cast<double>(bits);
    if (!std::isfinite(value))
        return 0;
    Check(value, ',');
    Check(value, '.');
    return 0;
}
