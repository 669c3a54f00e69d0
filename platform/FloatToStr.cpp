/*
 * Writes a double as decimal text in plain or scientific notation. The number is first rounded to
 * a digit string and a decimal exponent, and that exponent then picks the layout. NaN, infinities
 * and zero are answered before the rounding, which expects a finite, non-zero magnitude.
 */
#include "platform/FloatToStr.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace platform {

namespace {

constexpr int kSignificantDigits = 15;

// The value's significant digits, trailing zeros dropped, and the decimal
// exponent of the first digit, after correct rounding to the given number of
// digits (an exact half goes to the even neighbour).
struct Decimal {
    std::string digits;
    int exponent;
};

Decimal RoundToDigits(double magnitude, int significantDigits) {
    char buffer[64];
    // "d.ddde[+-]x"
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::scientific, significantDigits - 1);
    const std::string text(buffer, result.ptr);
    const std::size_t e = text.find('e');
    Decimal decimal;
    // Drops the point: 1234.5 at 15 digits is written "1.23450000000000e+03", giving digits
    // "123450000000000" and exponent 3, then "12345" once the zeros go.
    decimal.digits = text.substr(0, 1) + text.substr(2, e - 2);
    decimal.exponent = std::atoi(text.c_str() + e + 1);
    decimal.digits.erase(decimal.digits.find_last_not_of('0') + 1);
    return decimal;
}

std::string Fixed(const Decimal& d, char separator) {
    const int digitCount = static_cast<int>(d.digits.size());
    // The zeros fill the gap after the separator: 0.00123 has exponent -3 and digits "123", so two
    // zeros go in between.
    if (d.exponent < 0)
        return std::string("0") + separator + std::string(-d.exponent - 1, '0') + d.digits;
    const int integerDigits = d.exponent + 1;
    // Trailing zeros dropped by the rounding are restored here: 1500 has digits "15" and exponent
    // 3, so two zeros are added and no separator is written.
    if (digitCount <= integerDigits)
        return d.digits + std::string(integerDigits - digitCount, '0');
    return d.digits.substr(0, integerDigits) + separator + d.digits.substr(integerDigits);
}

std::string Scientific(const Decimal& d, char separator) {
    std::string text = d.digits.substr(0, 1);
    if (d.digits.size() > 1)
        text += separator + d.digits.substr(1);
    return text + 'E' + std::to_string(d.exponent);
}

}  // namespace

std::string FloatToStr(double value, char decimalSeparator) {
    return FormatSignificant(value, kSignificantDigits, kSignificantDigits, decimalSeparator);
}

std::string FormatSignificant(double value, int significantDigits, int fixedBelowExponent,
                              char decimalSeparator) {
    if (std::isnan(value))
        return "NAN";
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isinf(value))
        return sign + "INF";
    // Catches -0 as well, which therefore loses its sign.
    if (value == 0)
        return "0";
    const Decimal d = RoundToDigits(std::fabs(value), significantDigits);
    // The exponent is the one after rounding, so at 15 digits 999999999999999.875 becomes 1E15 and
    // not a 16-digit integer.
    const bool fixed = d.exponent >= -4 && d.exponent < fixedBelowExponent;
    return sign + (fixed ? Fixed(d, decimalSeparator) : Scientific(d, decimalSeparator));
}

}  // namespace platform
