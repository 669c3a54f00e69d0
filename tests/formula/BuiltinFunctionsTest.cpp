/*
 * Evaluates formulas that call the built-in functions and compares the outcome with quoted values,
 * with exact ones and with the standard library. An evaluation ends in one of three ways: a value
 * with error 0, a refusal by a function's guard with error 1 and value 0, or a fault that stops it
 * with a message. EvaluateAccepted serves the first two and FaultOf the third. The tables place
 * arguments on both sides of each limit, so a case in one test often has its neighbour in another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "FormulaTestSupport.h"
#include "FunctionNames.h"
#include "fcalcd.h"

namespace fcalcd {
namespace {

using testing::EvaluateAccepted;
using testing::FaultOf;
using testing::TenDigits;

// A formula and its expected value, compared to ten digits in the first test and exactly in the
// second.
struct Quoted {
    std::string formula;
    double value;
};

TEST(BuiltinFunctions, GiveTheirValuesToTenDigits) {
    // Several arguments sit just inside a limit whose other side is tested further down: LN at
    // 1.1e-11 against 1e-11, EXP at 24.9 against 25, TAN at 1.53 against 1.531. ARCTANH does not
    // refuse 1 or beyond: it gives the value it has at 0.999999999, with the argument's sign.
    const Quoted cases[] = {
        {"SQRT(4)", 2},
        {"SQR(4)", 16},
        {"LOGDUE(8)", 3},
        {"LOG(8)", 0.903089987},
        {"ARCTANH(0.5)", 0.5493061443},
        {"ARCTAN(0.5)", 0.463647609},
        {"SINH(0)", 0},
        {"SIN(0)", 0},
        {"ARCSIN(0.5)", 0.5235987756},
        {"ARCSIN(0.999999)", 1.569382113},  // its double lies below the band's edge
        {"ARCCOS(-0.5)", 2.094395103},
        {"ARCCOS(0.5)", 1.047197551},
        {"ARCCOS(-1)", 3.141592654},
        {"ARCCOS(0.0000011)", 1.570795227},
        {"ARCCOS(-0.0000011)", 1.570797427},
        {"ARCTANH(1)", 10.70820652},
        {"ARCTANH(5)", 10.70820652},
        {"ARCTANH(0.999999999)", 10.70820652},
        {"ARCTANH(-1)", -10.70820652},
        {"ARCCOSH(2)", 1.316957897},
        {"ARCSINH(1)", 0.881373587},
        {"ARCSINH(-1)", -0.881373587},
        {"ARCTAN(1)", 0.7853981634},
        {"LOG(100)", 2},
        {"LOG(1000)", 3},
        {"LN(1)", 0},
        {"LOGDUE(1024)", 10},
        {"LOGDUE(0.5)", -1},
        {"LN(0.000000000011)", -25.23312584},
        {"EXP(1)", 2.718281828},
        {"EXP(24.9)", 6.515272720e10},
        {"TAN(1.53)", 24.49841044},
        {"TAN(-1.53)", -24.49841044},
        {"SQRT(2)", 1.414213562},
        {"SINH(1)", 1.175201194},
        {"COSH(1)", 1.543080635},
        {"TANH(1)", 0.761594156},
        {"TANH(1000)", 1},
        {"SINH(710)", 1.116997383e308},
    };
    for (const Quoted& c : cases) {
        const testing::Evaluation result = EvaluateAccepted(c.formula);
        EXPECT_EQ(result.error, 0) << c.formula;
        // Both sides go through TenDigits, so digits past the tenth, which the quoted values do
        // not have, cannot fail the test.
        EXPECT_EQ(TenDigits(result.value), TenDigits(c.value)) << c.formula;
    }
}

TEST(BuiltinFunctions, GiveExactValuesWhereTheyAreWhole) {
    // Near the ends ARCSIN and ARCCOS give the constant 1.570796, not half of pi:
    // ARCSIN(0.9999991) does, while ARCSIN(0.999999) in the test above is still computed. TRONCA
    // rounds down, so -2.5 gives -3. FACT drops the fraction and gives 1 below zero.
    // 9007199254740993 is 2^53 + 1, which no double holds, so the result is 2^53.
    const Quoted cases[] = {
        {"ARCSIN(1)", 1.570796},
        {"ARCSIN(-1)", -1.570796},
        {"ARCSIN(0.9999991)", 1.570796},
        {"ARCCOS(0)", 1.570796},
        {"ARCCOS(0.000001)", 1.570796},
        {"ARCCOS(1)", 0},
        {"ARCCOSH(1)", 0},
        {"SQR(-3)", 9},
        {"ABS(-2.5)", 2.5},
        {"SQRT(0)", 0},
        {"TRONCA(2.7)", 2},
        {"TRONCA(-2.5)", -3},
        {"TRONCA(-2)", -2},
        {"TRONCA(-0.5)", -1},
        {"TRONCA(0)", 0},
        {"TRONCA(9007199254740993)", 9007199254740992},
        {"FACT(5)", 120},
        {"FACT(5.9)", 120},
        {"FACT(0)", 1},
        {"FACT(-1)", 1},
        {"FACT(-3.5)", 1},
        {"FACT(FACT(3))", 720},
        {"FACT(22)", 1124000727777607680000.0},
        {"FACT(170)", 7.257415615307994e306},  // partial products rounded on the way
        {"ARCCOSH(0.5)+1", 1},                 // 0 below 1, without an error
    };
    for (const Quoted& c : cases) {
        const testing::Evaluation result = EvaluateAccepted(c.formula);
        EXPECT_EQ(result.error, 0) << c.formula;
        // No tolerance here: the doubles must be equal, so 1.5707963 in place of 1.570796 would
        // fail.
        EXPECT_EQ(result.value, c.value) << c.formula;
    }
}

TEST(BuiltinFunctions, GuardsRefuseArgumentsOutsideTheirDomain) {
    // All of these are well formed and pass the formula check; the refusal comes only when they
    // are evaluated. LN(0)+1 must give 0 and not 1, since an error sets the value of the whole
    // formula to 0.
    const std::string refused[] = {
        "ARCSIN(1.0001)",
        "ARCSIN(-1.0001)",
        "ARCCOS(1.5)",
        "ARCCOS(-1.0001)",
        "LOG(0)",
        "LOG(-5)",
        "LN(0)",
        "LN(-1)",
        "LOGDUE(0)",
        "LN(0.00000000001)",
        "LOG(0.00000000001)",
        "LOGDUE(0.00000000001)",
        "EXP(25)",
        "EXP(30)",
        "EXP(-25)",
        "EXP(-30)",
        "TAN(1.5708)",
        "TAN(1.531)",
        "TAN(-1.5708)",
        "SQRT(-1)",
        "SQRT(-0.000001)",
        "LN(0)+1",
        "SQRT(LN(0))",  // the failure inside is kept
    };
    for (const std::string& formula : refused) {
        const testing::Evaluation result = EvaluateAccepted(formula);
        EXPECT_EQ(result.error, 1) << formula;
        EXPECT_EQ(result.value, 0) << formula;
    }
}

TEST(BuiltinFunctions, UnguardedFaultsEndTheEvaluationWithTheirMessage) {
    // These arguments pass the guards and fail in the arithmetic. 170! is about 7.26e306 and still
    // fits a double, but 171 times that does not. 100! is about 9.3e157, so its square is too
    // large as well. TRONCA needs a value inside the range of a 64-bit integer, and -2^63 itself
    // is already refused.
    const std::pair<std::string, std::string> faults[] = {
        {"FACT(171)", "Floating point overflow"},
        {"FACT(1000000000)", "Floating point overflow"},
        {"SINH(711)", "Floating point overflow"},
        {"SINH(-711)", "Floating point overflow"},
        {"COSH(-711)", "Floating point overflow"},
        {"TANH(12000)", "Floating point overflow"},
        {"TANH(-12000)", "Floating point overflow"},
        {"SQR(FACT(100))", "Floating point overflow"},
        {"EXP(24)*SINH(20000)", "Floating point overflow"},
        {"TRONCA(10000000000000000000)", "Invalid floating point operation"},
        {"TRONCA(-9223372036854775808)", "Invalid floating point operation"},
        {"FACT(-10000000000000000000)", "Invalid floating point operation"},
        {"ARCSINH(-10000000000)", "Floating point division by zero"},
    };
    for (const auto& [formula, message] : faults)
        EXPECT_EQ(FaultOf(formula), message) << formula;
    // An empty message means that no fault occurred. This is 2^63 - 1024, the nearest double
    // inside the limit.
    EXPECT_EQ(FaultOf("TRONCA(9223372036854774784)"), "");  // the largest double below 2^63
}

// The value of NAME(X) at x.
double ValueAt(std::string_view name, double x) {
    // Only the value is returned, not the error, so a refused x would arrive as 0 and look like a
    // wrong result. Callers must keep x inside the function's domain.
    return EvaluateAccepted(std::string(name) + "(X)", x).value;
}

// One function with the range to sample, both ends included, and the reference to compare it with.
struct CrossCheck {
    std::string_view name;
    double from, to;
    std::function<double(double)> reference;
};

TEST(BuiltinFunctions, AgreeWithTheStandardLibraryInsideTheirDomains) {
    // ARCCOS adds 3.141592654, not pi, below zero.
    const double halfTurnExcess = 3.141592654 - M_PI;
    // The ranges stay clear of the places where a function departs from the library on purpose:
    // ARCSIN stops at 0.999, before its constant band, and TAN at 1.5. ARCCOS takes two rows,
    // leaving out the band around zero. Its excess below zero is about 4.1e-10, far more than the
    // tolerance, so the reference has to add it.
    const CrossCheck checks[] = {
        {"SIN", -20, 20, [](double x) { return std::sin(x); }},
        {"COS", -20, 20, [](double x) { return std::cos(x); }},
        {"TAN", -1.5, 1.5, [](double x) { return std::tan(x); }},
        {"ARCTAN", -50, 50, [](double x) { return std::atan(x); }},
        {"ARCSIN", -0.999, 0.999, [](double x) { return std::asin(x); }},
        {"ARCCOS", 0.001, 1, [](double x) { return std::acos(x); }},
        {"ARCCOS", -1, -0.001, [&](double x) { return std::acos(x) + halfTurnExcess; }},
        {"SINH", -30, 30, [](double x) { return std::sinh(x); }},
        {"COSH", -30, 30, [](double x) { return std::cosh(x); }},
        {"TANH", -10, 10, [](double x) { return std::tanh(x); }},
        {"ARCSINH", -50, 50, [](double x) { return std::asinh(x); }},
        {"ARCCOSH", 1, 100, [](double x) { return std::acosh(x); }},
        {"ARCTANH", -0.999, 0.999, [](double x) { return std::atanh(x); }},
        {"EXP", -24.9, 24.9, [](double x) { return std::exp(x); }},
        {"LN", 1e-10, 1e6, [](double x) { return std::log(x); }},
        {"LOG", 1e-10, 1e6, [](double x) { return std::log10(x); }},
        {"LOGDUE", 1e-10, 1e6, [](double x) { return std::log2(x); }},
        {"SQRT", 0, 1e6, [](double x) { return std::sqrt(x); }},
        {"SQR", -1e6, 1e6, [](double x) { return x * x; }},
        {"ABS", -1e6, 1e6, [](double x) { return std::fabs(x); }},
        {"TRONCA", -1000.3, 1000.7, [](double x) { return std::floor(x); }},
        {"FACT", 0, 170.9, [](double x) { return std::round(std::tgamma(std::trunc(x) + 1)); }},
    };
    for (const CrossCheck& check : checks) {
        constexpr int kSteps = 400;
        // Runs to kSteps included, which makes 401 points; SIN from -20 to 20 is thus tried every
        // 0.1.
        for (int i = 0; i <= kSteps; ++i) {
            const double x = check.from + (check.to - check.from) * i / kSteps;
            const double expected = check.reference(x);
            // The tolerance grows with the expected value, 1e-10 for a result of 100, and the
            // added 1e-15 leaves some room where the expected value is 0, as for SIN at 0.
            EXPECT_NEAR(ValueAt(check.name, x), expected, 1e-12 * std::fabs(expected) + 1e-15)
                << check.name << "(" << x << ")";
        }
    }
}

// Asks for equal bits, not closeness: a logarithm of the base kept between calls must not change
// the last digit of a result.
TEST(BuiltinFunctions, LogarithmsOfTheBasesAreTheBitsOfALogarithmTakenAtEveryCall) {
    volatile long double two = 2, ten = 10;  // kept from being folded at compile time
    for (const double x : {1e-10, 0.3, 2.0, 7.0, 1000.0, 123456.789, 1e300}) {
        // The cast selects the long double logarithm, and the quotient is rounded to double only
        // once, at the end. Working in double throughout could differ in the last bit.
        EXPECT_EQ(ValueAt("LOGDUE", x), double(std::log((long double)x) / std::log(two))) << x;
        EXPECT_EQ(ValueAt("LOG", x), double(std::log((long double)x) / std::log(ten))) << x;
    }
}

}  // namespace
}  // namespace fcalcd
