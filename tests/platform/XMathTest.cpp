/*
 * Checks the extended precision arithmetic of the platform namespace by its results and by the
 * faults it raises. Calls that must fail go through one helper, which catches the exception and
 * compares its kind and text. The others compare values exactly, since rounding and silent
 * underflow are what they pin down.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "platform/XMath.h"

namespace {

using platform::Extended;
using platform::FloatFault;
using platform::FloatingPointError;

// A call that returns is a failure too, so a fault that goes missing cannot pass. Only
// FloatingPointError is caught here; another exception leaves the helper.
template <typename F>
void ExpectFault(F&& f, FloatFault fault, const std::string& message) {
    try {
        f();
        ADD_FAILURE() << "no fault raised, expected " << message;
    } catch (const FloatingPointError& e) {
        EXPECT_EQ(e.fault(), fault);
        EXPECT_EQ(std::string(e.what()), message);
    }
}

TEST(StoreDouble, RoundsHalfwayCasesToEven) {
    // 1 + 2^-53 lies exactly half-way between 1 and the next double.
    const Extended half = 1.0L + 0x1p-53L;
    EXPECT_EQ(platform::StoreDouble(half), 1.0);
    // Half-way between 1 + 2^-52, whose last bit is odd, and 1 + 2^-51, so this tie goes up where
    // the first went down.
    const Extended halfAboveOdd = 1.0L + 3 * 0x1p-53L;
    EXPECT_EQ(platform::StoreDouble(halfAboveOdd), 1.0 + 0x1p-51);
}

TEST(StoreDouble, BeyondTheDoubleRangeIsAnOverflow) {
    ExpectFault([] { platform::StoreDouble(Extended(DBL_MAX) * 2); }, FloatFault::Overflow,
                "Floating point overflow");
    // About 2.2E-318, a subnormal double: small, but not zero.
    EXPECT_EQ(platform::StoreDouble(Extended(DBL_MIN) / 1e10L), double(Extended(DBL_MIN) / 1e10L))
        << "underflow passes silently";
}

TEST(Faults, EachOperationRaisesItsOwnFault) {
    ExpectFault([] { platform::Divide(1, 0); }, FloatFault::DivisionByZero,
                "Floating point division by zero");
    ExpectFault([] { platform::Divide(0, 0); }, FloatFault::InvalidOperation,
                "Invalid floating point operation");
    ExpectFault([] { platform::Divide(LDBL_MAX, 0.5L); }, FloatFault::Overflow,
                "Floating point overflow");
    ExpectFault([] { platform::Ln(0); }, FloatFault::DivisionByZero,
                "Floating point division by zero");
    ExpectFault([] { platform::Ln(-1); }, FloatFault::InvalidOperation,
                "Invalid floating point operation");
    ExpectFault([] { platform::Exp(12000); }, FloatFault::Overflow, "Floating point overflow");
    ExpectFault([] { platform::Sqrt(-1e-30L); }, FloatFault::InvalidOperation,
                "Invalid floating point operation");
    ExpectFault([] { platform::Trunc64(9223372036854775808.0L); }, FloatFault::InvalidOperation,
                "Invalid floating point operation");
    // -2^63 fits an int64_t, yet a fault is expected for it.
    ExpectFault([] { platform::Round64(-9223372036854775808.0L); }, FloatFault::InvalidOperation,
                "Invalid floating point operation");
}

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    struct Case {
        Extended in;
        std::int64_t out;
    };
    for (const Case& c : {Case{2.5L, 2}, Case{3.5L, 4}, Case{-2.5L, -2}, Case{0.5L, 0},
                          Case{299.34L, 299}, Case{-0.49L, 0}, Case{130.288L, 130}}) {
        EXPECT_EQ(platform::Round64(c.in), c.out) << double(c.in);
    }
    EXPECT_EQ(platform::Trunc64(-2.9L), -2);
    // 2^63 - 1 needs 63 significant bits, more than a double holds.
    EXPECT_EQ(platform::Trunc64(9223372036854775807.0L), INT64_MAX);
}

TEST(Exp, SmallResultsUnderflowSilently) {
    EXPECT_EQ(platform::Exp(-12000), 0.0L);
    EXPECT_EQ(platform::Ln(1), 0.0L);
}

}  // namespace
