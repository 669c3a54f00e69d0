/*
 * Checks ReadNumber against a slower reference that gathers the digits one at a time in extended
 * precision. Runs of digits, points and X go through both readings, which must agree to the last
 * bit of the double, and ReadNumber must also consume the run whole. Seeded random runs cover the
 * broad range, while fixed cases sit at the edges where rounding, underflow or overflow sets in.
 * The last test goes through whole formulas instead, to show that values and faults come out of an
 * evaluation unchanged.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "FormulaTestSupport.h"
#include "NumberReading.h"
#include "platform/FloatFault.h"

namespace fcalcd {
namespace {

// m / 10^k rounded once to extended: by one division while 10^k is exact,
// beyond that by the C library's correctly rounded reading of "<m>e-<k>",
// m written out in full.
long double ReferenceQuotient(long double m, std::size_t k) {
    // 10^27 is the last exact power because 5^27 still fits the 64-bit significand and 5^28 does
    // not. The loop's products are therefore exact, and only the division rounds.
    if (k <= 27) {
        long double power = 1;
        for (std::size_t i = 0; i < k; ++i)
            power *= 10;
        return m / power;
    }
    // Must hold every digit of m plus the exponent: the longest run compared here has 300 + 4600
    // digits, about 4906 characters. A cut text would lose its exponent and read as a huge number.
    std::vector<char> text(5100);
    std::snprintf(text.data(), text.size(), "%.0Lfe-%zu", m, k);
    return std::strtold(text.data(), nullptr);
}

// The straightforward reading: every digit gathered in extended precision.
double ReferenceReading(const std::string& run) {
    long double m = 0;
    std::size_t fractionDigits = 0;
    bool inFraction = false, stopped = false;
    for (const char c : run) {
        if (c >= '0' && c <= '9') {
            if (stopped)
                continue;
            // Past 64 significant bits this step rounds, so the order of the operations is part of
            // the expected result.
            m = 10 * m + (c - '0');
            if (inFraction)
                ++fractionDigits;
        } else if (c == '.') {
            stopped = stopped || inFraction;
            inFraction = true;
        } else {
            stopped = true;
        }
    }
    // A stopped run is never scaled: "1.2.3" gathers 12 and gives 12, not 1.2. The cast is a
    // second rounding, after the extended one.
    return double(stopped || fractionDigits == 0 ? m : ReferenceQuotient(m, fractionDigits));
}

void ExpectSameAsReference(const std::string& run) {
    // The "$" is not part of the run, so the length shows that reading ended exactly before it.
    const NumberRun read = ReadNumber((run + "$").c_str());
    EXPECT_EQ(read.length, run.size()) << run;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(read.value),
              std::bit_cast<std::uint64_t>(ReferenceReading(run)))
        << run << " read as " << read.value;
}

std::string Digits(std::mt19937_64& random, std::size_t count) {
    std::string digits;
    for (std::size_t i = 0; i < count; ++i)
        digits += char('0' + random() % 10);
    return digits;
}

TEST(ReadNumber, GivesTheBitsOfTheStraightforwardExtendedReading) {
    std::mt19937_64 random(20240611);
    for (int i = 0; i < 200000; ++i) {
        const std::size_t wholeDigits = random() % 42;
        const std::size_t fractionDigits = random() % 64;
        std::string run = Digits(random, wholeDigits);
        if (random() % 8 != 0)
            run += "." + Digits(random, fractionDigits);
        // Only a run with no whole digits and no point is empty; a lone "." stays as it is.
        if (run.empty())
            run = "0";
        ExpectSameAsReference(run);
        if (HasFailure())
            return;
    }
}

TEST(ReadNumber, AroundTheEndsOfTheIntegerGatheringAndOfTheExactPowers) {
    // The first three are 2^64 - 1, 2^64 and 2^64 + 3; the last needs 65 bits, so it rounds even
    // in extended precision. The small fractions have 27 and 28 digits, one on each side of the
    // reference's switch from division to strtold.
    const std::string cases[] = {
        "18446744073709551615",
        "18446744073709551616",
        "18446744073709551619",
        "1844674407370955161.5",
        "184467440737095516.15",
        "99999999999999999999",
        "0.000000000000000000000000001",
        "0.0000000000000000000000000001",
        "123456789012345678901234567.89",
        "1.0000000000000000000000000001",
        "0.1",
        "0.2",
        "0.3",
        "1.5",
        "2.5",
        "0.000001",
        "0.0000011",
        "1000",
        "0.5.1",
        "1.2.3",
        "3.14.15",
        "007",
        ".",
        ".5",
        "5.",
        "1.5X2",
        "12X.5",
        "X",
    };
    for (const std::string& run : cases)
        ExpectSameAsReference(run);
}

TEST(ReadNumber, StopsAtASecondPointOrAnXButTakesTheWholeRun) {
    EXPECT_EQ(ReadNumber("1.2.3)").value, 12);
    EXPECT_EQ(ReadNumber("1.2.3)").length, 5u);
    EXPECT_EQ(ReadNumber("1.5X7+").value, 15);
    EXPECT_EQ(ReadNumber("1.5X7+").length, 5u);
    EXPECT_EQ(ReadNumber("0.25*").value, 0.25);
}

TEST(ReadNumber, LongFractionsUnderflowSilentlyAndKeepTheirDigits) {
    const std::string tiny = "0." + std::string(5000, '0') + "1";
    EXPECT_EQ(ReadNumber(tiny.c_str()).value, 0);

    std::mt19937_64 random(7);
    // These counts lead from normal doubles through the subnormal ones to zero.
    for (const std::size_t zeros : {280u, 300u, 307u, 320u, 322u, 330u}) {
        ExpectSameAsReference("0." + std::string(zeros, '0') + Digits(random, 25));
    }
    // Thousands of digits after the point, the whole number still inside the
    // extended range.
    for (const std::size_t digits : {100u, 1000u, 4000u, 4600u}) {
        ExpectSameAsReference("0." + Digits(random, digits));
        ExpectSameAsReference(Digits(random, 300) + "." + Digits(random, digits));
    }
}

TEST(ReadNumber, ANumberBeyondTheRangeIsAnOverflow) {
    const std::string beyondDouble = "1" + std::string(400, '0');
    const std::string beyondExtended = "1" + std::string(5000, '0');
    // The value is below 1, yet its 5000 digits gathered as a whole number exceed the extended
    // range, which ends near 1.19e4932.
    const std::string beyondExtendedAsFraction = "0." + std::string(5000, '9');
    for (const std::string& run : {beyondDouble, beyondExtended, beyondExtendedAsFraction}) {
        try {
            ReadNumber(run.c_str());
            ADD_FAILURE() << "no fault for " << run.size() << " characters";
        } catch (const platform::FloatingPointError& fault) {
            EXPECT_STREQ(fault.what(), "Floating point overflow");
        }
    }
    EXPECT_EQ(ReadNumber(("1" + std::string(300, '0')).c_str()).value, 1e300);
}

TEST(ReadNumber, InAFormula) {
    EXPECT_EQ(testing::EvaluateAccepted("0.1*X", 10).value, 0.1 * 10);
    EXPECT_EQ(testing::EvaluateAccepted("0." + std::string(400, '0') + "1+X", 2).value, 2);
    EXPECT_EQ(testing::FaultOf("1" + std::string(400, '0') + "+X"), "Floating point overflow");
}

}  // namespace
}  // namespace fcalcd
