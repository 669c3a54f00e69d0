#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "Evaluator.h"
#include "FormulaGenerator.h"
#include "Outcome.h"
#include "PreparedFormula.h"
#include "fcalcd.h"

namespace fcalcd {
namespace {

using testing::Observe;
using testing::ObserveEach;
using testing::Outcome;
using testing::WithoutByte;

constexpr int kFaultFlags = FE_OVERFLOW | FE_INVALID | FE_DIVBYZERO;

// The prepared form of framed evaluated at each of xs in runs, as a drawing
// evaluates its samples.
std::vector<Outcome> InRuns(const PreparedFormula& prepared, std::uint8_t startError,
                            std::span<const double> xs) {
    return ObserveEach(
        [&](std::uint8_t error, std::span<const double> run, std::vector<double>& values) {
            prepared.EvaluateEach(error, run, values);
        },
        startError, xs);
}

Outcome Reading(const std::string& framed, std::uint8_t startError, double x) {
    return Observe(
        [&](std::uint8_t& error, double at) { return EvaluateByReading(framed, error, at); },
        startError, x);
}

// The cache is keyed on the text itself: writing FramedFormula directly, even
// in place with the same length, is seen by the next evaluation.
TEST(EvaluateFormula, FollowsEveryChangeOfTheFramedFormula) {
    FramedFormula = "$X+1$";
    std::uint8_t error = 0;
    EXPECT_EQ(EvaluateFormula(error, 2), 3);
    FramedFormula[3] = '5';
    EXPECT_EQ(EvaluateFormula(error, 2), 7);
    FramedFormula = "$X*2$";
    EXPECT_EQ(EvaluateFormula(error, 2), 4);
    FramedFormula = "$X*2";  // no closing "$": nothing to read
    EXPECT_EQ(EvaluateFormula(error, 2), 0);
    EXPECT_EQ(error, 1);
}

TEST(EvaluateFramed, GivesWhatEvaluateFormulaGivesAndLeavesFramedFormulaAlone) {
    std::uint8_t formulaError = 0;
    CheckFormula("(-8)^(1/3)*X+LN(X)", formulaError);
    const std::string drawn = FramedFormula;
    CheckFormula("SIN(X)", formulaError);
    for (const double x : {-2.0, 0.0, 0.5, 3.0}) {
        const Outcome framed =
            Observe([&](std::uint8_t& e, double at) { return EvaluateFramed(drawn, e, at); }, 0, x);
        EXPECT_EQ(FramedFormula, "$SIN(X)$");
        EXPECT_EQ(framed, Reading(drawn, 0, x)) << x;
        EXPECT_EQ(Observe(EvaluateFormula, 0, x), Reading("$SIN(X)$", 0, x)) << x;
    }
    EXPECT_EQ(Observe([](std::uint8_t& e, double at) { return EvaluateFramed("", e, at); }, 0, 1),
              (Outcome{0, 1, ""}));
}

// Several threads evaluate one prepared form at once, each over all the
// abscissas, one by one or in runs, and all meet the reference reading's
// outcomes.
TEST(PreparedFormula, EvaluatesOnSeveralThreadsAtOnce) {
    const std::string framed[] = {"$20*LOG(1/SQRT((1-(X)^(2))^(2)+(0.2*X)^(2)))$",
                                  "$FACT(X)*(-8)^(2/3)/(X-3)+TRONCA(X)$", "$SINH(X)^(X)$"};
    testing::Random random(7);
    std::vector<double> abscissas;
    for (int i = 0; i < 2000; ++i)
        abscissas.push_back(testing::RandomAbscissa(random));
    for (const std::string& text : framed) {
        std::vector<Outcome> expected;
        for (const double x : abscissas)
            expected.push_back(Reading(text, 0, x));
        const auto prepared = PreparedFormula::Prepare(text);
        std::vector<int> mismatches(4, 0);
        std::vector<std::thread> threads;
        for (std::size_t t = 0; t < mismatches.size(); ++t) {
            threads.emplace_back([&, t] {
                // The odd threads evaluate in runs, whose faults set and clear
                // the flags of their own thread alone.
                if (t % 2 == 1) {
                    const std::vector<Outcome> outcomes = InRuns(*prepared, 0, abscissas);
                    for (std::size_t i = 0; i < abscissas.size(); ++i)
                        mismatches[t] += outcomes[i] != WithoutByte(expected[i]);
                    return;
                }
                for (std::size_t i = 0; i < abscissas.size(); ++i) {
                    const auto evaluate = [&](std::uint8_t& e, double at) {
                        return prepared->Evaluate(e, at);
                    };
                    if (Observe(evaluate, 0, abscissas[i]) != expected[i])
                        ++mismatches[t];
                }
            });
        }
        for (std::thread& thread : threads)
            thread.join();
        for (const int count : mismatches)
            EXPECT_EQ(count, 0) << text;
    }
}

// A run stores its values unchecked and looks at the processor's flags once;
// it must give what the abscissas give one by one: the value of each up to
// the first fault, and that fault, also where an overflow left unchecked
// comes before a fault that a check finds at once (an overflow of X*X, then
// the logarithm of 0 in ARCSINH), where a refusal comes before a fault, and
// at abscissas that are not finite. No fault's flag is left set afterwards.
TEST(PreparedFormula, RunsGiveWhatEachAbscissaGivesAlone) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<double> abscissas = {1,    -2,  0,   1e200, 3,    -1e200, 0.5,     1e-310,
                                           1e10, inf, 4,   -inf,  nan,  2,      -9.2e18, 1e154,
                                           171,  -1,  1e6, 1e300, -0.0, 7,      1e-6,    30};
    const std::string formulas[] = {
        "X*X+ARCSINH(-X)",  "1/0+X*X",         "EXP(X*X)",       "X+1",     "LN(X)*X*X",
        "SQRT(X)*1000",     "FACT(X)",         "TRONCA(X)*X",    "(X)^(X)", "1/X",
        "X*X*X-ARCTANH(X)", "SINH(X)/COSH(X)", "(-X)^(1/3)*X*X", "X$",      "TAN(X)+X*X*X*X*X*X"};
    for (const std::string& formula : formulas) {
        std::uint8_t formulaError = 0;
        CheckFormula(formula, formulaError);
        const auto prepared = PreparedFormula::Prepare(FramedFormula);
        for (const std::uint8_t startError : {formulaError, std::uint8_t{0}}) {
            std::vector<Outcome> oneByOne;
            for (const double x : abscissas)
                oneByOne.push_back(WithoutByte(Observe(EvaluateFormula, startError, x)));
            EXPECT_EQ(InRuns(*prepared, startError, abscissas), oneByOne) << formula;
            EXPECT_EQ(std::fetestexcept(kFaultFlags), 0) << formula;
        }
    }
}

// Flags left set by work before a run do not stand for a fault of its own.
TEST(PreparedFormula, RunsIgnoreFlagsThatWereSetBefore) {
    const auto prepared = PreparedFormula::Prepare("$X*X-1/X$");
    const std::vector<double> abscissas = {0.5, 2, 1e100};
    std::vector<double> values;
    std::feraiseexcept(kFaultFlags);
    prepared->EvaluateEach(0, abscissas, values);
    EXPECT_EQ(values, (std::vector<double>{-1.75, 3.5, 1e200}));
    EXPECT_EQ(std::fetestexcept(kFaultFlags), 0);
}

// A term of a polynomial on the right of a sum or a difference is computed in
// the sum's step: its refusals and faults keep their places among the others.
TEST(PreparedFormula, TermsOfPolynomialsKeepTheirFaultsAndRefusals) {
    const std::string huge = "1" + std::string(300, '0');  // times X at 1E10: an overflow
    const std::string formulas[] = {
        "X-X^(2)+X^(3)",        "X-0.5*X^(3)",       "1-X^(3)+X^(0.5)",
        "X+" + huge + "*X^(2)", "FACT(171)-X^(2)",   "1/0+" + huge + "*X^(2)",
        "X-X^(-99)+FACT(171)",  "2*X^(2)-3*X^(3)+X", "X^(2)+3*X-0.5*X",
        "1/0-" + huge + "*X",   "(0.2*X)^(2)",       "1-2*X",
    };
    for (const std::string& formula : formulas) {
        std::uint8_t formulaError = 0;
        CheckFormula(formula, formulaError);
        ASSERT_EQ(formulaError, 0) << formula;
        for (const double x : {-2.0, 0.0, 0.5, 3.0, 1e10, -1e10}) {
            EXPECT_EQ(Observe(EvaluateFormula, 0, x), Reading(FramedFormula, 0, x))
                << formula << " at " << x;
        }
    }
}

}  // namespace
}  // namespace fcalcd
