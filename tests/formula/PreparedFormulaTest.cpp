#include <gtest/gtest.h>

#include <cstdint>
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
using testing::Outcome;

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
// abscissas, and all meet the reference reading's outcomes.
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
