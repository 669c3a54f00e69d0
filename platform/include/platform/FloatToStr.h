#pragma once

#include <string>

namespace platform {

// The general number format of the axis labels: the value rounded to 15
// significant digits, trailing zeros dropped, the decimal separator only
// when fraction digits remain. Fixed notation when 0.0001 <= |value| < 10^15
// after rounding, otherwise scientific («1E-5», «1,5E20»: no "+", no leading
// zeros in the exponent). Zero, negative zero included, is "0".
std::string FloatToStr(double value, char decimalSeparator);

// The same format with significantDigits digits, fixed notation when
// 0.0001 <= |value| < 10^fixedBelowExponent after rounding: FloatToStr is
// FormatSignificant(value, 15, 15, separator).
std::string FormatSignificant(double value, int significantDigits, int fixedBelowExponent,
                              char decimalSeparator);

}  // namespace platform
