#include <gtest/gtest.h>
#include <pthread.h>

#include <functional>
#include <string>

#include "FormulaReader.h"
#include "FormulaTestSupport.h"
#include "PreparedFormula.h"
#include "fcalcd.h"

namespace fcalcd {
namespace {

using testing::CheckAndEvaluate;
using testing::EvaluateAccepted;

std::string Repeat(const std::string& text, int times) {
    std::string repeated;
    repeated.reserve(text.size() * times);
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

// open * depth + inner + ")" * depth
std::string Nested(const std::string& open, int depth, const std::string& inner) {
    return Repeat(open, depth) + inner + std::string(depth, ')');
}

// The deepest nesting of each kind the evaluator follows: every "(" is one
// level and a function call one more.
struct Deepest {
    std::string formula;
    double x;
    double value;
};

std::vector<Deepest> DeepestFormulas() {
    return {
        {Nested("(", kMaxNesting, "X"), 3, 3},
        {Nested("-(", kMaxNesting, "X"), 3, 3},  // framed as 0-(-(...: 0 - (-X)
        {Nested("1*(", kMaxNesting, "X"), 3, 3},
        {Nested("1/(", kMaxNesting, "X"), 1, 1},
        {Nested("X^(", kMaxNesting, "X"), 1, 1},
        {Nested("ABS(", kMaxNesting / 2, "X"), -3, 3},
    };
}

TEST(Nesting, TheDeepestNestingFollowedIsEvaluated) {
    for (const Deepest& deepest : DeepestFormulas()) {
        const testing::Evaluation result = EvaluateAccepted(deepest.formula, deepest.x);
        EXPECT_EQ(result.error, 0) << deepest.formula.substr(0, 12);
        EXPECT_EQ(result.value, deepest.value) << deepest.formula.substr(0, 12);
    }
}

TEST(Nesting, DeeperTextGivesZeroWithTheByteSetAndComputesNothingMore) {
    const std::string deeper[] = {
        Nested("(", kMaxNesting + 1, "X"),
        Nested("(", 200000, "X"),
        Nested("ABS(", kMaxNesting / 2 + 1, "X"),
        Nested("COSH(", kMaxNesting, "X"),  // its values would overflow on the way out
        Nested("X^(", 100000, "1"),
    };
    for (const std::string& formula : deeper) {
        const testing::Evaluation result = EvaluateAccepted(formula, 2);
        EXPECT_EQ(result.error, 1) << formula.substr(0, 12);
        EXPECT_EQ(result.value, 0) << formula.substr(0, 12);
    }
}

TEST(Nesting, RejectedTextIsBoundedToo) {
    // Names without parentheses nest through their arguments.
    std::uint8_t formulaError = 0;
    CheckFormula(Repeat("SIN", 50000) + "(X)", formulaError);
    ASSERT_EQ(formulaError, 1);
    std::uint8_t error = 0;
    EXPECT_EQ(EvaluateFormula(error, 1), 0);
    EXPECT_EQ(error, 1);
}

// Runs work on a thread with a stack of the given size.
void RunOnStack(std::size_t bytes, std::function<void()> work) {
    pthread_attr_t attributes;
    ASSERT_EQ(pthread_attr_init(&attributes), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, bytes), 0);
    pthread_t thread;
    auto run = [](void* argument) -> void* {
        (*static_cast<std::function<void()>*>(argument))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attributes, run, &work), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

// Checks and evaluates each deepest formula on a thread with a stack of the
// given size (the process stops here if it does not fit).
void ExpectTheDeepestEvaluatedOnStack(std::size_t bytes,
                                      const std::function<double(double)>& evaluate) {
    for (const Deepest& deepest : DeepestFormulas()) {
        std::uint8_t formulaError = 1;
        CheckFormula(deepest.formula, formulaError);
        ASSERT_EQ(formulaError, 0);
        double value = 0;
        RunOnStack(bytes, [&] { value = evaluate(deepest.x); });
        EXPECT_EQ(value, deepest.value) << deepest.formula.substr(0, 12);
    }
}

// The window evaluates on the main thread, whose stack is 8 MiB; the deepest
// nesting must fit in half of that.
TEST(Nesting, TheDeepestNestingFitsInHalfTheMainThreadsStack) {
    ExpectTheDeepestEvaluatedOnStack(4 << 20, [](double x) {
        std::uint8_t error = 0;
        return EvaluateFormula(error, x);
    });
}

// Worker threads size their stacks from the preparation's documented need;
// the evaluation of a prepared form does not recurse.
TEST(Nesting, PreparationFitsTheStackThatItDocuments) {
    ExpectTheDeepestEvaluatedOnStack(
        kMaxNesting * PreparedFormula::kPrepareStackPerLevel + (64 << 10), [](double x) {
            std::uint8_t error = 0;
            return PreparedFormula::Prepare(FramedFormula)->Evaluate(error, x);
        });
}

}  // namespace
}  // namespace fcalcd
