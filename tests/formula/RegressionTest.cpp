// Keeps today's outcomes of the engine: value bits, error byte and fault, on
// seeded random formulas at many abscissas, on the benchmark's formulas at
// every abscissa of a plot, and on nestings near and beyond the bound. The
// outcomes are folded into one digest per block of cases; the digests in
// RegressionDigests.inc were recorded from the engine as it was before its
// evaluation was reworked. Each case is also evaluated by the reference
// reading of the text, and the first case where the two differ is named.
//
// On a mismatch the test names the first block that differs and lists its
// cases with their outcomes now. To see which case changed, write every case
// on both versions and compare the files:
//   VARNEK_REGRESSION_CASES=<file> formula_tests --gtest_filter='Regression.*'
// To record the digests anew (only when a change of outcome is intended):
//   VARNEK_REGRESSION_RECORD=1 formula_tests --gtest_filter='Regression.*'
// prints the contents of RegressionDigests.inc.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Evaluator.h"
#include "FormulaGenerator.h"
#include "FormulaReader.h"
#include "Outcome.h"
#include "PlotWorkload.h"
#include "fcalcd.h"

namespace fcalcd {
namespace {

using testing::FormulaGenerator;
using testing::Outcome;
using testing::Random;

struct RecordedGroup {
    std::string_view name;
    std::vector<std::uint64_t> blocks;
};

const RecordedGroup kRecorded[] = {
#include "RegressionDigests.inc"
};

constexpr std::size_t kCasesPerBlock = 1024;

double ReadFramedFormula(std::uint8_t& error, double x) {
    return EvaluateByReading(FramedFormula, error, x);
}

// FNV-1a, 64 bits.
class Digest {
  public:
    void Add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i)
            value_ = (value_ ^ bytes[i]) * 0x100000001B3ull;
    }
    template <typename T>
    void AddValue(const T& value) {
        Add(&value, sizeof value);
    }
    void AddText(std::string_view text) {
        AddValue(text.size());
        Add(text.data(), text.size());
    }
    std::uint64_t Value() const { return value_; }

  private:
    std::uint64_t value_ = 0xCBF29CE484222325ull;
};

std::string Shortened(const std::string& formula) {
    constexpr std::size_t kShown = 80;
    if (formula.size() <= kShown)
        return "\"" + formula + "\"";
    return "\"" + formula.substr(0, kShown) + "...\" (" + std::to_string(formula.size()) +
           " characters)";
}

// The cases of one group, evaluated in order and digested per block; the
// first block that differs from the recorded digests is listed.
class Group {
  public:
    Group(const RecordedGroup& recorded, std::ofstream* caseLog)
        : recorded_(recorded), caseLog_(caseLog) {}

    // Checks formula, then evaluates it at each x with the checker's byte,
    // and, when the check rejected it, also with a byte at 0, so that the
    // reading of any text is kept.
    void Add(const std::string& formula, const std::vector<double>& abscissas) {
        std::uint8_t formulaError = 0;
        CheckFormula(formula, formulaError);
        const auto shared = std::make_shared<const std::string>(formula);
        for (const double x : abscissas) {
            Evaluate(shared, x, formulaError);
            if (formulaError != 0)
                Evaluate(shared, x, 0);
        }
    }

    // The digests of the blocks, the last one possibly short.
    const std::vector<std::uint64_t>& Blocks() {
        if (!blockCases_.empty())
            CloseBlock();
        return blocks_;
    }

    // The first block that differs, with its cases as they come out now;
    // empty when none does.
    const std::string& Mismatch() const { return mismatch_; }

    // The first case where EvaluateFormula and the reference reading of the
    // text disagree; empty when they never do.
    const std::string& Disagreement() const { return disagreement_; }

  private:
    struct Case {
        std::shared_ptr<const std::string> formula;
        double x;
        std::uint8_t startError;
        Outcome outcome;

        std::string Describe() const {
            char where[64];
            std::snprintf(where, sizeof where, " at X = %a, byte %u: ", x, startError);
            return Shortened(*formula) + where + outcome.Describe();
        }
    };

    void Evaluate(const std::shared_ptr<const std::string>& formula, double x,
                  std::uint8_t startError) {
        const Outcome outcome = testing::Observe(EvaluateFormula, startError, x);
        const Outcome read = testing::Observe(ReadFramedFormula, startError, x);
        if (read != outcome && disagreement_.empty()) {
            disagreement_ = Case{formula, x, startError, outcome}.Describe() +
                            "\n  but the reading gives " + read.Describe();
        }
        block_.AddText(*formula);
        block_.AddValue(x);
        block_.AddValue(startError);
        block_.AddValue(outcome.valueBits);
        block_.AddValue(outcome.error);
        block_.AddText(outcome.fault);
        blockCases_.push_back({formula, x, startError, outcome});
        if (caseLog_ != nullptr)
            *caseLog_ << recorded_.name << ' ' << blocks_.size() << ' '
                      << blockCases_.back().Describe() << '\n';
        if (blockCases_.size() == kCasesPerBlock)
            CloseBlock();
    }

    void CloseBlock() {
        const std::size_t b = blocks_.size();
        blocks_.push_back(block_.Value());
        if (mismatch_.empty() &&
            (b >= recorded_.blocks.size() || recorded_.blocks[b] != blocks_[b])) {
            mismatch_ = std::string(recorded_.name) + ": block " + std::to_string(b) + " (cases " +
                        std::to_string(b * kCasesPerBlock) +
                        " on) differs from the recorded outcomes; "
                        "one of these changed:\n";
            for (const Case& c : blockCases_)
                mismatch_ += "  " + c.Describe() + "\n";
        }
        blockCases_.clear();
        block_ = Digest();
    }

    const RecordedGroup& recorded_;
    std::ofstream* caseLog_;
    Digest block_;
    std::vector<Case> blockCases_;
    std::vector<std::uint64_t> blocks_;
    std::string mismatch_;
    std::string disagreement_;
};

std::vector<double> Abscissas(Random& random, std::size_t count) {
    std::vector<double> abscissas;
    for (std::size_t i = 0; i < count; ++i)
        abscissas.push_back(testing::RandomAbscissa(random));
    return abscissas;
}

constexpr std::size_t kRandomFormulas = 60000;

void GenerateWellFormed(Group& group) {
    Random random(20261216);
    FormulaGenerator generator(random);
    for (std::size_t i = 0; i < kRandomFormulas; ++i) {
        const int depth = random.OneIn(40) ? 7 : 1 + static_cast<int>(random.Below(4));
        const std::string formula = generator.WellFormed(depth);
        group.Add(formula, Abscissas(random, 3));
    }
}

void GenerateMutated(Group& group) {
    Random random(61216202);
    FormulaGenerator generator(random);
    for (std::size_t i = 0; i < kRandomFormulas; ++i) {
        const std::string formula =
            generator.Mutated(generator.WellFormed(1 + static_cast<int>(random.Below(3))));
        group.Add(formula, Abscissas(random, 2));
    }
}

void PlotWorkload(Group& group) {
    const std::vector<double> abscissas = workload::PlotAbscissas();
    for (const workload::NamedFormula& formula : workload::kPlotFormulas)
        group.Add(formula.text, abscissas);
}

std::string Repeat(const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

// Nestings at, just below and beyond the bound, of every kind that nests,
// with faults and refusals before and after the place where the bound is met.
void DeepNestings(Group& group) {
    const std::vector<double> abscissas = {3, -2, 0, 1e300};
    for (const int depth : {kMaxNesting - 1, kMaxNesting, kMaxNesting + 1}) {
        for (const std::string open :
             {"(", "-(", "1*(", "1/(", "X^(", "(-X)^(", "ABS(", "SIN(", "COSH(", "(0)^(", "X+("}) {
            const std::string nested = Repeat(open, depth) + "X" + std::string(depth, ')');
            group.Add(nested, abscissas);
            group.Add("FACT(171)+" + nested, abscissas);
            group.Add(nested + "+FACT(171)", abscissas);
            group.Add("1/0+" + nested + "*TRONCA(10000000000000000000)", abscissas);
        }
        // Half the depth in calls: each is a name and a parenthesis.
        group.Add(Repeat("LN(", depth / 2) + "X" + std::string(depth / 2, ')'), abscissas);
        group.Add(Repeat("(", depth) + "X" + std::string(depth - 1, ')'),
                  abscissas);  // one ")" short
    }
    group.Add(Repeat("SIN", 30000) + "(X)", abscissas);  // names without parentheses nest too
}

TEST(Regression, TodaysOutcomesAreKept) {
    const char* const caseLogPath = std::getenv("VARNEK_REGRESSION_CASES");
    std::ofstream caseLog;
    if (caseLogPath != nullptr)
        caseLog.open(caseLogPath);
    std::ofstream* const log = caseLog.is_open() ? &caseLog : nullptr;

    void (*const generators[])(Group&) = {GenerateWellFormed, GenerateMutated, PlotWorkload,
                                          DeepNestings};
    ASSERT_EQ(std::size(kRecorded), std::size(generators));
    std::ostringstream record;
    for (std::size_t g = 0; g < std::size(generators); ++g) {
        Group group(kRecorded[g], log);
        generators[g](group);
        const std::vector<std::uint64_t>& blocks = group.Blocks();
        record << "{\"" << kRecorded[g].name << "\", {";
        for (const std::uint64_t block : blocks) {
            char hex[24];
            std::snprintf(hex, sizeof hex, "0x%016llxull,", static_cast<unsigned long long>(block));
            record << hex;
        }
        record << "}},\n";
        EXPECT_EQ(blocks.size(), kRecorded[g].blocks.size())
            << kRecorded[g].name << ": the count of blocks";
        EXPECT_TRUE(group.Mismatch().empty()) << group.Mismatch();
        EXPECT_TRUE(group.Disagreement().empty())
            << kRecorded[g].name << ": " << group.Disagreement();
    }
    if (std::getenv("VARNEK_REGRESSION_RECORD") != nullptr)
        std::printf("%s", record.str().c_str());
}

}  // namespace
}  // namespace fcalcd
