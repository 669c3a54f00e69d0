#pragma once

// The 21 functions of the formula language, with their domain guards.
// Guards and values are computed in extended precision and each value is
// stored as a double once, when it is yielded. Defined here, so that an
// evaluation takes them in without a call.

#include <cmath>
#include <cstdint>

#include "FunctionNames.h"
#include "platform/XMath.h"

namespace fcalcd {

namespace builtin {

using platform::Extended;

// ARCTANH bounds its argument to this instead of refusing it; the bound is
// compared in extended precision and the replacement is its double.
inline constexpr Extended kArcTanhBound = 0.999999999L;
inline constexpr double kArcTanhReplacement = 0.999999999;
// ARCSIN and ARCCOS give this double (not pi/2) at the ends of their bands.
inline constexpr double kRightAngle = 1.570796;
inline constexpr Extended kArcSinBand = 0.999999L;
inline constexpr Extended kArcCosBand = 0.000001L;
inline constexpr Extended kHalfTurn = 3.141592654L;
// The logarithms refuse arguments below this, and a NaN: what they take has
// a logarithm, and needs no check of its own.
inline constexpr Extended kSmallestLogArgument = 1e-11L;
// TAN is refused where |cos x| is this or less.
inline constexpr Extended kSmallestTanCosine = 0.04L;
// EXP is refused for |x| of this or more.
inline constexpr Extended kExpBound = 25;

// ln 2 and ln 10, formed once: the same bits as taking the logarithms at
// every call.
extern const Extended kLnTwo;
extern const Extended kLnTen;

// 1 x 1 x 2 x ... x n, each partial product stored as a double; 1 for n <= 0.
// From 171 on the product leaves the double range: an overflow fault.
double Factorial(std::int64_t n);

// A failing domain guard: the error byte is set and the value is 0.
inline double Refuse(std::uint8_t& error) {
    error = 1;
    return 0;
}

}  // namespace builtin

// The value of the named function at x; a failing domain guard sets error
// and gives 0. A value is stored as kCheck says.
template <platform::StoreCheck kCheck = platform::StoreCheck::AtOnce>
[[gnu::always_inline]] inline double ApplyFunction(FunctionId function, double x,
                                                   std::uint8_t& error) {
    using namespace builtin;
    const Extended X = x;
    switch (function) {
    case FunctionId::ArcTanh: {
        const Extended bounded = X < -kArcTanhBound  ? -kArcTanhReplacement
                                 : X > kArcTanhBound ? kArcTanhReplacement
                                                     : x;
        return platform::Store<kCheck>(0.5L * platform::Ln((1 + bounded) / (1 - bounded)));
    }
    case FunctionId::ArcSinh:
        // Far below zero the sum cancels to exactly 0: a division-by-zero fault.
        return platform::Store<kCheck>(platform::Ln(platform::Sqrt(X * X + 1) + X));
    case FunctionId::ArcCosh:
        // Below 1 the value is 0 and the error byte is left as it is.
        if (!(X >= 1))
            return 0;
        return platform::Store<kCheck>(platform::Ln(platform::Sqrt(X * X - 1) + X));
    case FunctionId::ArcTan:
        return platform::Store<kCheck>(std::atan(X));
    case FunctionId::ArcSin:
        if (!(std::fabs(X) <= 1))
            return Refuse(error);
        if (X > kArcSinBand)
            return kRightAngle;
        if (X < -kArcSinBand)
            return -kRightAngle;
        return platform::Store<kCheck>(std::atan(X / platform::Sqrt(1 - X * X)));
    case FunctionId::ArcCos: {
        if (!(std::fabs(X) <= 1))
            return Refuse(error);
        if (std::fabs(X) < kArcCosBand)
            return kRightAngle;
        const Extended angle = std::atan(platform::Sqrt(1 - X * X) / X);
        return platform::Store<kCheck>(X > 0 ? angle : angle + kHalfTurn);
    }
    case FunctionId::LogDue:
        if (!(X >= kSmallestLogArgument))
            return Refuse(error);
        return platform::Store<kCheck>(std::log(X) / kLnTwo);
    case FunctionId::Tronca: {
        // Rounds down: the whole part toward zero, less 1 for a negative x
        // with a fraction.
        std::int64_t whole = platform::Trunc64(X);
        if (X < 0 && X != Extended(whole))
            --whole;
        return platform::Store<kCheck>(Extended(whole));
    }
    case FunctionId::SinH: {
        const Extended up = platform::Exp(X);
        const Extended down = platform::Exp(-X);
        return platform::Store<kCheck>((up - down) / 2);
    }
    case FunctionId::CosH: {
        const Extended up = platform::Exp(X);
        const Extended down = platform::Exp(-X);
        return platform::Store<kCheck>((up + down) / 2);
    }
    case FunctionId::TanH: {
        const Extended up = platform::Exp(X);
        const Extended down = platform::Exp(-X);
        return platform::Store<kCheck>((up - down) / (up + down));
    }
    case FunctionId::Sqrt:
        if (!(X >= 0))
            return Refuse(error);
        return platform::Store<kCheck>(std::sqrt(X));
    case FunctionId::Fact:
        return builtin::Factorial(platform::Trunc64(X));
    case FunctionId::Sqr:
        return platform::Store<kCheck>(X * X);
    case FunctionId::Sin:
        return platform::Store<kCheck>(std::sin(X));
    case FunctionId::Cos:
        return platform::Store<kCheck>(std::cos(X));
    case FunctionId::Tan: {
        const Extended cosine = std::cos(X);
        if (!(std::fabs(cosine) > kSmallestTanCosine))
            return Refuse(error);
        return platform::Store<kCheck>(std::sin(X) / cosine);
    }
    case FunctionId::Exp:
        if (!(std::fabs(X) < kExpBound))
            return Refuse(error);
        // Inside the bound the value is well within the double range.
        return static_cast<double>(std::exp(X));
    case FunctionId::Abs:
        return std::fabs(x);
    case FunctionId::Log:
        if (!(X >= kSmallestLogArgument))
            return Refuse(error);
        return platform::Store<kCheck>(std::log(X) / kLnTen);
    case FunctionId::Ln:
        if (!(X >= kSmallestLogArgument))
            return Refuse(error);
        return platform::Store<kCheck>(std::log(X));
    case FunctionId::None:
        break;
    }
    return Refuse(error);
}

}  // namespace fcalcd
