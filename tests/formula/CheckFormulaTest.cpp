#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "FormulaTestSupport.h"
#include "FunctionNames.h"
#include "fcalcd.h"

namespace fcalcd {
namespace {

struct Framing {
    std::string formula;
    std::string framed;
};

using testing::Verdict;

TEST(CheckFormula, FramesUpperCasedTextAndPutsZeroBeforeLeadingMinusParen) {
    const Framing cases[] = {
        {"X", "$X$"},
        {"x", "$X$"},
        {"2*sin(x)", "$2*SIN(X)$"},
        {"-(X)", "$0-(X)$"},
        {"-(x)^(2)", "$0-(X)^(2)$"},
        {"-X", "$-X$"},
        {"-", "$-$"},
        {"", "$$"},
        {"2*-x", "$2*-X$"},  // rejected texts are framed too
        {"è x;", "$è X;$"},  // only "a" to "z" change case
    };
    for (const Framing& c : cases) {
        Verdict(c.formula);
        EXPECT_EQ(FramedFormula, c.framed) << c.formula;
    }
}

TEST(CheckFormula, AcceptsWellFormedFormulas) {
    const std::string accepted[] = {
        "X",
        "x",
        "-(X)",
        "-(X)^(2)",
        "-X",
        "2*X",
        "20*LOG(X)",
        "2^(X)",
        "X^(2)",
        "(X)^(2)",
        "X^(2)^(3)",
        "1/(X*X)",
        "10*X^(3)-2",
        "LOG(X)^(2)",
        "X^(-1)",
        "SIN(X)",
        "sin(x)",
        "Sqrt(X)",
        "SQRT(X)",
        "SQR(X)",
        "SINH(X)",
        "ARCSIN(X)",
        "ARCSINH(X)",
        "EXP(X)",
        "LN(X)",
        "LOGDUE(X)",
        "FACT(3)",
        "TRONCA(X)",
        "ABS(-X)",
        "SIN(COS(X))",
        "-SIN(X)",
        "2*(-X)",
        "X-(-1)",
        "(-(X))",
        "0.5",
        "1.5",
        "1.2.3",
        "((X))",
        "X$X",
        "007",
        "20*LOG(1/SQRT(1+(X/1000)^(2)))",
        "(-8)^(2/3)",
        "EXP(-X)*COS(2*X)",
    };
    for (const std::string& formula : accepted)
        EXPECT_EQ(Verdict(formula), 0) << formula;
}

TEST(CheckFormula, AcceptsEveryFunctionName) {
    for (const std::string_view name : FunctionNames) {
        const std::string formula = std::string(name) + "(X)";
        EXPECT_EQ(Verdict(formula), 0) << formula;
        EXPECT_EQ(Verdict("2*" + formula + "+1"), 0) << formula;
    }
}

TEST(CheckFormula, RejectsMalformedFormulas) {
    const std::string rejected[] = {
        "2X",
        "X2",  // a digit and X may not touch
        "2(X)",
        "(X)(X)",  // no implied multiplication
        "X^2",
        "X^-1",  // "^" must be followed by "("
        "SIN X",
        "SIN(X) ",
        "2*SIN (X)",
        "SINX",
        "SIN",
        "COSHSIN(X)",
        "FOO(X)",
        "SINH",
        "2*-X",
        "X--1",
        "X+-1",  // an operator followed by "-"
        "+X",
        "",
        "-",
        "-(",
        ".5",
        "1.",
        "1,5",
        "1E3",
        "X*2.5E1",
        "(X",
        "(SQRT(X)",
        "X)",
        "SQRT(X))",
        "()",
        ")(X",
        "X*",
        "X^",
        "X^()",
        std::string("X+\0", 3),
        "X\t",
        "\xE8",
    };
    for (const std::string& formula : rejected)
        EXPECT_EQ(Verdict(formula), 1) << formula;
}

// The cursor's place in the typed text for a refused formula: before the
// second character of the first refused pair, or at the end.
TEST(FormulaErrorPosition, StandsBeforeTheFirstRefusedCharacterOrAtTheEnd) {
    const std::pair<std::string, std::size_t> cases[] = {
        {"FOO(X)", 0},                       // an unknown name: before its first letter
        {"2*FOO(X)", 2}, {"COSHSIN(X)", 4},  // COSH is found, then "H" may not be followed by "S"
        {"SINX", 3},     {"2X", 1},         {"X2", 1},
        {"X)", 1},       {"(X))+1", 3},  // a ")" with none open
        {"X^2", 2},                      // "^" without "("
        {"2*-X", 2},     {"X Y", 1},        {"1,5", 1},
        {"2+", 2},       {"", 0},           {"SIN", 3},    // the refusal falls on the end
        {"(X", 2},       {"((X)", 4},       {"sin(x", 5},  // only the parentheses do not balance
        {"-(X", 3},  // framed with a "0" in front, which does not count
        {"-(2X)", 3},    {"-(X)2", 4},
    };
    for (const auto& [formula, position] : cases) {
        EXPECT_EQ(FormulaErrorPosition(formula), position) << formula;
        EXPECT_EQ(Verdict(formula), 1) << formula;  // the same verdict as the check's
    }
    for (const std::string formula : {"X", "-(X)", "SQRT(X)^(2)"}) {
        EXPECT_EQ(FormulaErrorPosition(formula), std::string::npos) << formula;
    }
}

TEST(FormulaErrorPosition, LeavesTheFramedFormulaAlone) {
    Verdict("X+1");
    FormulaErrorPosition("2X");
    EXPECT_EQ(FramedFormula, "$X+1$");
}

TEST(CheckFormula, ClearsTheByteOfAnAcceptedFormula) {
    std::uint8_t error = 1;
    CheckFormula("X", error);
    EXPECT_EQ(error, 0);
}

TEST(CheckFormula, HasNoLimitOnLengthOrNesting) {
    std::string sum = "X";
    for (int i = 0; i < 50000; ++i)
        sum += "+X";
    EXPECT_EQ(Verdict(sum), 0);
    EXPECT_EQ(FramedFormula.size(), sum.size() + 2);

    const int depth = 200000;
    const std::string nested = std::string(depth, '(') + "X" + std::string(depth, ')');
    EXPECT_EQ(Verdict(nested), 0);
    EXPECT_EQ(Verdict(nested + ")"), 1);
    EXPECT_EQ(Verdict("(" + nested), 1);
}

TEST(FunctionNames, LongerNameComesBeforeTheNameItBeginsWith) {
    for (std::size_t i = 0; i < FunctionNames.size(); ++i) {
        for (std::size_t j = i + 1; j < FunctionNames.size(); ++j) {
            EXPECT_FALSE(FunctionNames[j].starts_with(FunctionNames[i]))
                << FunctionNames[j] << " must come before " << FunctionNames[i];
        }
    }
}

TEST(FunctionNames, HaveTheLengthsTheCheckTries) {
    for (const std::string_view name : FunctionNames) {
        EXPECT_TRUE(name.size() == 2 || name.size() == 3 || name.size() == 4 || name.size() == 6 ||
                    name.size() == 7)
            << name;
    }
}

TEST(FunctionNames, LookupTakesTheLongestNameAtThePlace) {
    for (const std::string_view name : FunctionNames) {
        EXPECT_EQ(NameOf(FindFunctionName(std::string(name) + "(X)$")), name);
    }
    EXPECT_EQ(FindFunctionName("SQRT(4)"), FunctionId::Sqrt);
    EXPECT_EQ(FindFunctionName("LOGDUE"), FunctionId::LogDue);
    EXPECT_EQ(FindFunctionName("LOGDU"), FunctionId::Log);
    EXPECT_EQ(FindFunctionName("ARCTA"), FunctionId::None);  // cut short of every name
    EXPECT_EQ(FindFunctionName("L"), FunctionId::None);
    EXPECT_EQ(FindFunctionName("$"), FunctionId::None);
    EXPECT_EQ(FindFunctionName(""), FunctionId::None);

    // Letters after the name, with eight characters or more to look at and
    // with fewer.
    const std::pair<std::string_view, FunctionId> followed[] = {
        {"SQRTX(4)+1$", FunctionId::Sqrt},     {"SQRTX$", FunctionId::Sqrt},
        {"LOGDU(XXXXXXXX)$", FunctionId::Log}, {"ARCTANH(", FunctionId::ArcTanh},
        {"ARCTANHX(X)$", FunctionId::ArcTanh}, {"ARCTA(XXXXXXXX)$", FunctionId::None},
        {"AB\x80S(X)+1$", FunctionId::None},   {"LN\xff", FunctionId::Ln},
    };
    for (const auto& [text, id] : followed)
        EXPECT_EQ(FindFunctionName(text), id) << text;
}

}  // namespace
}  // namespace fcalcd
