#pragma once

// Extended-precision arithmetic that raises the trapped faults.
//
// On x86-64 `long double` is the 80-bit extended format (64-bit mantissa).
// Intermediates are computed in it and rounded to double where a value is
// stored. Each operation that can fault checks its own operands or result, so
// the first fault of a computation is the one raised.

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/FloatFault.h"

namespace platform {

using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "the engine needs the 80-bit extended format of x86-64");

// Rounds to the nearest double (ties to even), as a stored value. A result
// beyond the double range is an overflow.
inline double StoreDouble(Extended v) {
    const double d = static_cast<double>(v);
    if (!std::isfinite(d)) [[unlikely]]
        RaiseFloatFault(std::isnan(d) ? FloatFault::InvalidOperation : FloatFault::Overflow);
    return d;
}

// Where the overflow or invalid operation of a stored value is found: at
// once, by StoreDouble, or after the whole computation, from the processor's
// sticky flags (FaultFlags.h), which a computation that finds one does again
// with the checks made at once to find the first.
enum class StoreCheck { AtOnce, ByFlags };

template <StoreCheck kCheck>
inline double Store(Extended v) {
    if constexpr (kCheck == StoreCheck::AtOnce) {
        return StoreDouble(v);
    } else {
        return static_cast<double>(v);
    }
}

// a / b: 0/0 is an invalid operation, a non-zero a over 0 a division by zero,
// a quotient beyond the extended range an overflow.
inline Extended Divide(Extended a, Extended b) {
    if (b == 0) [[unlikely]]
        RaiseFloatFault(a == 0 ? FloatFault::InvalidOperation : FloatFault::DivisionByZero);
    const Extended q = a / b;
    if (std::isinf(q)) [[unlikely]]
        RaiseFloatFault(FloatFault::Overflow);
    return q;
}

// Natural logarithm: of 0 a division by zero, of a negative number invalid.
inline Extended Ln(Extended x) {
    if (!(x > 0)) [[unlikely]]
        RaiseFloatFault(x == 0 ? FloatFault::DivisionByZero : FloatFault::InvalidOperation);
    return std::log(x);
}

// e^x; a value beyond the extended range is an overflow.
inline Extended Exp(Extended x) {
    const Extended e = std::exp(x);
    if (std::isinf(e)) [[unlikely]]
        RaiseFloatFault(FloatFault::Overflow);
    return e;
}

inline Extended Sqrt(Extended x) {
    if (x < 0) [[unlikely]]
        RaiseFloatFault(FloatFault::InvalidOperation);
    return std::sqrt(x);
}

// Conversions to a signed 64-bit integer: a value of magnitude 2^63 or more
// does not fit and is an invalid operation.
inline bool FitsInt64(Extended x) {
    constexpr Extended kTwoTo63 = 9223372036854775808.0L;
    return x > -kTwoTo63 && x < kTwoTo63;
}

// Truncation toward zero.
inline std::int64_t Trunc64(Extended x) {
    if (!FitsInt64(x)) [[unlikely]]
        RaiseFloatFault(FloatFault::InvalidOperation);
    return static_cast<std::int64_t>(x);
}

// Round to nearest, an exact half going to the even neighbour
// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
inline std::int64_t Round64(Extended x) {
    if (!FitsInt64(x)) [[unlikely]]
        RaiseFloatFault(FloatFault::InvalidOperation);
    // The x87 unit's store, in its default rounding mode (to nearest, ties
    // to even): what llrintl does, without a call for each value.
    std::int64_t rounded;
    asm("fistpll %0" : "=m"(rounded) : "t"(x) : "st");
    return rounded;
}

}  // namespace platform
