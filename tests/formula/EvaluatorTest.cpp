#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "FormulaTestSupport.h"
#include "fcalcd.h"

namespace fcalcd {
namespace {

using testing::CheckAndEvaluate;
using testing::EvaluateAccepted;
using testing::FaultOf;

struct ValueCase {
    std::string formula;
    double x;
    double value;
};

// Each formula, accepted, gives the value exactly, with the byte as expected.
void ExpectEvaluations(const std::vector<ValueCase>& cases, std::uint8_t expectedError) {
    for (const ValueCase& c : cases) {
        const testing::Evaluation result = EvaluateAccepted(c.formula, c.x);
        EXPECT_EQ(result.error, expectedError) << c.formula << " at X = " << c.x;
        EXPECT_EQ(result.value, c.value) << c.formula << " at X = " << c.x;
    }
}

void ExpectExactValues(const std::vector<ValueCase>& cases) { ExpectEvaluations(cases, 0); }

TEST(EvaluateFormula, ReadsOperatorsSignsAndPowersWithTheirPrecedence) {
    ExpectExactValues({
        {"2+3*4", 0, 14},
        {"10-4-3", 0, 3},  // from the left
        {"64/4/2", 0, 8},
        {"-X", 2, -2},
        {"-(X)", 2, -2},   // framed as 0-(X)
        {"-X^(2)", 3, 9},  // the sign belongs to the base
        {"(-X)^(2)", 3, 9},
        {"-(X)^(2)", 3, -9},
        {"X^(2)^(3)", 2, 64},  // (X^2)^3
        {"(2)^(3)", 0, 8},
        {"2^(-1)", 0, 0.5},
        {"(10)^(21)", 0, 1e21},
        {"(X-X)^(2)", 5, 0},
        {"1/0.0000011", 0, 909090.9090909091},
        {"X*(X+1)/2", 100, 5050},
        {"1.2.3", 0, 12},  // a second "." ends the number's reading
        {"3.14.15", 0, 314},
        {"0.5.1", 0, 5},
        {"007", 0, 7},
        {"(1.2.3)*2", 0, 24},  // a lone number in parentheses
        {"(007)^(2)", 0, 49},
        {"0.1+0.2", 0, 0.30000000000000004},
        {"X$X", 4, 4},  // what follows the expression is not read
    });
}

TEST(EvaluateFormula, PowersOfNegativeBasesFollowTheExponentsShape) {
    ExpectExactValues({
        {"(-2)^(2)", 0, 4},
        {"(-2)^(3)", 0, -8},
        {"(-2)^(-3)", 0, -0.125},
        {"(-8)^(1/3)", 0, -2},
        {"(-8)^(-1/3)", 0, -0.5},
        {"(-8)^(2/3)", 0, 3.9999999999999996},
        {"(-8)^(4/2)", 0, 64},
        {"(-8)^(2/(3))", 0, 3.9999999999999996},  // an even numerator: the rest is not looked at
        {"(-8)^(2/X)", 3, 3.9999999999999996},
        {"-X^(2)", 3, 9},
        {"(-1)^(12345678901)", 0, 1},  // parity read from the first ten digits
        {"(-1)^(2147483649)", 0, -1},
        {"(X)^(3)", -2, -8},
    });
}

TEST(EvaluateFormula, RefusedOperationsGiveZeroWithTheByteSet) {
    ExpectEvaluations(
        {
            {"1/0", 0, 0},          {"X/(X-X)", 3, 0},    {"X/(X-X)", -0.5, 0},
            {"1/0.000001", 0, 0},  // its double lies just below 10^-6
            {"1/0+LN(X)", 2, 0},   // the reading goes on after the refusal
            {"1/0*X+1", 2, 0},      {"(0)^(0)", 0, 0},    {"(0)^(-1)", 0, 0},
            {"(10)^(22)", 0, 0},    // |22 ln 10| is above 50
            {"(0.001)^(8)", 0, 0},  // though 10^-24 fits a double
            {"(-8)^(1/2)", 0, 0},   {"(-2)^(0.5)", 0, 0}, {"(-2)^(2.0)", 0, 0},
            {"(-2)^(X)", 2, 0},     {"(-2)^(2*1)", 0, 0}, {"(-2)^((2))", 0, 0},
            {"(-8)^(1/(3))", 0, 0},  // the denominator reads as 0, even
            {"(-8)^(1/2/3)", 0, 0}, {"(-8)^(1/X)", 3, 0},
        },
        1);
}

TEST(EvaluateFormula, TheByteIsNeverCleared) {
    std::uint8_t formulaError = 0;
    CheckFormula("2*-3", formulaError);
    ASSERT_EQ(formulaError, 1);
    std::uint8_t error = formulaError;
    EXPECT_EQ(EvaluateFormula(error, 1), 0);
    EXPECT_EQ(error, 1);

    // The same rejected text, read as if accepted, has a value of its own.
    error = 0;
    EXPECT_EQ(EvaluateFormula(error, 1), -6);
    EXPECT_EQ(error, 0);

    CheckFormula("2^3", formulaError);  // "^" must be followed by "("
    ASSERT_EQ(formulaError, 1);
    error = 0;
    EXPECT_EQ(EvaluateFormula(error, 1), 8);
}

TEST(EvaluateFormula, ARejectedFormulaGivesZeroAtEveryX) {
    for (const double x : {-1e10, -2.5, 0.0, 0.001, 1.0, 1000.0}) {
        const testing::Evaluation result = CheckAndEvaluate("2X+1", x);
        EXPECT_EQ(result.value, 0) << x;
        EXPECT_EQ(result.error, 1) << x;
    }
}

// Text that the check rejected, read with a byte at 0: the evaluation ends,
// reads nothing outside the text, and where it meets no name or no closing
// ")" for a negative base's exponent it refuses.
TEST(EvaluateFormula, ReadsRejectedTextSafely) {
    const ValueCase cases[] = {
        // The exponent's scan reaches the end of the text.
        {"(-2)^(2", 0, 0},
        {"(-2)^(((", 0, 0},
        // No name at the cursor, a name with no argument.
        {"FOO(X)", 0, 0},
        {"SIN", 0, 0},
        {"2*LOGDU(8)", 0, 0},
        {"()", 0, 0},
        {")(", 0, 0},
        {"X+", 0, 0},
        {"X^", 0, 0},
        {"1.5.", 0, 15},
        // What follows the expression is not read.
        {"1,5", 0, 1},
        {"X)", 7, 7},
        // A run that an X stops, alone in parentheses.
        {"(2X)", 3, 2},
        {"(X2)", 3, 3},
        {"2*-3", 0, -6},
        {"2^3", 0, 8},
        {"--X", 1, 0},
    };
    for (const ValueCase& c : cases) {
        std::uint8_t formulaError = 0;
        CheckFormula(c.formula, formulaError);
        ASSERT_EQ(formulaError, 1) << c.formula;
        std::uint8_t error = 0;
        const double value = EvaluateFormula(error, c.x);
        EXPECT_EQ(value, c.value) << c.formula;
        EXPECT_EQ(error, c.value == 0 ? 1 : 0) << c.formula;
    }
}

TEST(EvaluateFormula, ARejectedFormulaIsStillReadAndCanFault) {
    std::uint8_t formulaError = 0;
    CheckFormula("FACT(171)+-1", formulaError);
    ASSERT_EQ(formulaError, 1);
    std::uint8_t error = formulaError;
    EXPECT_THROW(EvaluateFormula(error, 1), platform::FloatingPointError);
}

TEST(EvaluateFormula, OverflowingArithmeticRaisesTheOverflowFault) {
    EXPECT_EQ(FaultOf("FACT(170)*FACT(170)"), "Floating point overflow");
    EXPECT_EQ(FaultOf("FACT(170)*20+FACT(170)*20"), "Floating point overflow");  // the sum
    EXPECT_EQ(FaultOf("-FACT(170)*20-FACT(170)*20"), "Floating point overflow");
    EXPECT_EQ(FaultOf("FACT(170)/0.001"), "Floating point overflow");
    EXPECT_EQ(FaultOf("FACT(170)*20"), "");
}

// An X that is no finite number faults where a value made of it is stored or
// has no logarithm, and is refused where a guard sees it.
TEST(EvaluateFormula, AnXThatIsNotFiniteFaultsOrIsRefusedWhereItIsUsed) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(FaultOf("X^(2)", kNaN), "Invalid floating point operation");
    EXPECT_EQ(FaultOf("X^(0)", kInfinity), "Invalid floating point operation");  // ln(inf) 0
    EXPECT_EQ(FaultOf("2^(X)", kNaN), "Invalid floating point operation");
    EXPECT_EQ(FaultOf("LOG(X)", kInfinity), "Floating point overflow");
    EXPECT_EQ(FaultOf("(0-X)^(3)", -kInfinity), "Floating point overflow");
    ExpectEvaluations(
        {
            {"X^(2)", kInfinity, 0},
            {"X^(-2)", -kInfinity, 0},
            {"LOG(X)", kNaN, 0},
            {"LN(X)", -kInfinity, 0},
            {"EXP(X)", kInfinity, 0},
            {"EXP(X)", kNaN, 0},
        },
        1);
}

TEST(EvaluateFormula, FirstFaultWins) {
    EXPECT_EQ(FaultOf("TRONCA(10000000000000000000)+FACT(171)"),
              "Invalid floating point operation");
    EXPECT_EQ(FaultOf("FACT(171)+TRONCA(10000000000000000000)"), "Floating point overflow");
}

TEST(EvaluateFormula, WithNoFormulaCheckedYetGivesZeroWithTheByteSet) {
    FramedFormula.clear();
    std::uint8_t error = 0;
    EXPECT_EQ(EvaluateFormula(error, 1), 0);
    EXPECT_EQ(error, 1);
}

TEST(EvaluateFormula, ReadsLongFormulasWhole) {
    std::string sum = "11";  // 98 characters, 100 with the frame
    for (int i = 0; i < 48; ++i)
        sum += "+1";
    ASSERT_EQ(sum.size(), 98u);
    EXPECT_EQ(EvaluateAccepted(sum).value, 59);
    EXPECT_EQ(EvaluateAccepted(sum + "+X", 1).value, 60);
    EXPECT_EQ(EvaluateAccepted("-(" + sum + ")").value, -59);

    // A function name and its argument around the hundredth character.
    std::string zeros = "0";
    for (int i = 0; i < 47; ++i)
        zeros += "+0";
    ASSERT_EQ(zeros.size(), 95u);
    for (const auto& [tail, value] : {std::pair{"+SQRT(4)", 2.0}, std::pair{"+LOGDUE(8)*1", 3.0}}) {
        const testing::Evaluation result = EvaluateAccepted(zeros + tail);
        EXPECT_EQ(result.error, 0) << tail;
        EXPECT_EQ(result.value, value) << tail;
    }

    std::string huge = "X";
    for (int i = 0; i < 100000; ++i)
        huge += "+1";
    EXPECT_EQ(EvaluateAccepted(huge, 0.5).value, 100000.5);
}

TEST(EvaluateFormula, EvaluatingTwiceGivesTheSameBits) {
    const std::string formulas[] = {
        "20*LOG(1/SQRT(1+(X/1000)^(2)))", "SIN(X)*EXP(-X/10)",    "(-8)^(2/3)*X",
        "ARCTANH(X/1000)+ARCCOS(X/1000)", "TRONCA(X)-FACT(X/10)",
    };
    for (const std::string& formula : formulas) {
        for (const double x : {0.001, 0.5, 3.0, 999.0}) {
            const testing::Evaluation first = CheckAndEvaluate(formula, x);
            const testing::Evaluation second = CheckAndEvaluate(formula, x);
            EXPECT_EQ(std::bit_cast<std::uint64_t>(first.value),
                      std::bit_cast<std::uint64_t>(second.value))
                << formula << " at X = " << x;
            EXPECT_EQ(first.error, second.error) << formula;
        }
    }
}

}  // namespace
}  // namespace fcalcd
