#pragma once

// The operations of an evaluation, shared by the reading of the text and by
// its prepared form, so that both give the same bits and the same faults.
// Operands are doubles widened to extended precision; every result is stored
// as a double, and a result beyond the double range is an overflow, found at
// once or from the sticky flags afterwards (kCheck).

#include <cmath>
#include <cstdint>
#include <string_view>

#include "platform/XMath.h"

namespace fcalcd {

// What the power of a negative base is, by the shape of its exponent.
enum ExponentClass : std::uint8_t { kNoRealValue = 0, kPositivePower = 1, kNegativePower = 2 };

// For the "^" at caret in a framed text: whether a negative base's power has
// no real value, is |base|^y or is -(|base|^y). Reads only the text after
// caret and never beyond its end.
ExponentClass ClassifyExponent(std::string_view text, std::size_t caret);

namespace arithmetic {

using platform::Extended;
using platform::Store;
using platform::StoreCheck;

// A divisor of this magnitude or less is refused as near zero.
inline constexpr Extended kSmallestDivisor = 1e-6L;
// A power whose logarithm reaches this magnitude is refused.
inline constexpr Extended kLargestLogOfPower = 50;

template <StoreCheck kCheck = StoreCheck::AtOnce>
inline double Sum(double a, double b) {
    return Store<kCheck>(Extended{a} + b);
}
template <StoreCheck kCheck = StoreCheck::AtOnce>
inline double Difference(double a, double b) {
    return Store<kCheck>(Extended{a} - b);
}
template <StoreCheck kCheck = StoreCheck::AtOnce>
inline double Product(double a, double b) {
    return Store<kCheck>(Extended{a} * b);
}

// a / d, refused (error set, 0) for a near-zero d.
template <StoreCheck kCheck = StoreCheck::AtOnce>
inline double Quotient(double a, double d, std::uint8_t& error) {
    if (std::fabs(Extended{d}) <= kSmallestDivisor) {
        error = 1;
        return 0;
    }
    return Store<kCheck>(Extended{a} / d);
}

// magnitude^exponent for a positive magnitude, or its negative, formed as
// exp(ln(magnitude) exponent) in extended precision; refused outside
// (exp(-50), exp(50)). A magnitude is positive or not a number, so its
// logarithm needs no check of its own: that of a NaN is a NaN, which the
// check below raises as the same invalid operation, with nothing done
// between the two places.
template <StoreCheck kCheck = StoreCheck::AtOnce>
inline double PowerOfMagnitude(double magnitude, double exponent, bool negative,
                               std::uint8_t& error) {
    const Extended logOfPower = std::log(Extended{magnitude}) * exponent;
    if (std::fabs(logOfPower) >= kLargestLogOfPower) {
        error = 1;
        return 0;
    }
    // Inside the bound the power lies well within the double range; only a
    // logarithm that is not a number (an exponent that is none) gets past
    // the bound, and its power is an invalid operation when stored (a NaN comes
    // only from an operation that raised its flag before).
    if (kCheck == StoreCheck::AtOnce && std::isnan(logOfPower)) [[unlikely]]
        platform::RaiseFloatFault(platform::FloatFault::InvalidOperation);
    const Extended power = std::exp(logOfPower);
    return static_cast<double>(negative ? -power : power);
}

// Whether a base is neither zero nor positive (negative, or not a number):
// then the exponent's text decides whether its power has a real value.
inline bool NeedsExponentClass(double base) { return !(base == 0 || base > 0); }

// base^exponent once the exponent has been read; negativeClass is the
// exponent's class, used for a base that NeedsExponentClass.
template <StoreCheck kCheck = StoreCheck::AtOnce>
inline double Power(double base, double exponent, ExponentClass negativeClass,
                    std::uint8_t& error) {
    if (base == 0) {
        if (!(exponent > 0))
            error = 1;
        return 0;
    }
    if (base > 0)
        return PowerOfMagnitude<kCheck>(base, exponent, false, error);
    if (negativeClass == kNoRealValue) {
        error = 1;
        return 0;
    }
    return PowerOfMagnitude<kCheck>(-base, exponent, negativeClass == kNegativePower, error);
}

}  // namespace arithmetic
}  // namespace fcalcd
