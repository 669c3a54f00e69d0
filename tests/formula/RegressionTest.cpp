// Keeps today's outcomes of the engine: value bits, error byte and fault, on
// seeded random formulas at many abscissas, on the benchmark's formulas at
// every abscissa of a plot, and on nestings near and beyond the bound. The
// outcomes are folded into one digest per block of cases; the digests in
// RegressionDigests.inc were recorded from the engine as it was before its
// evaluation was reworked. Each case is also evaluated by the reference
// reading of the text, and the first case where the two differ is named.
//
// The extended logarithms, exponentials and trigonometric functions come
// from the processor's x87 instructions, whose last bit differs between
// processors for a few arguments. The outcomes are therefore recorded once
// for each kind of processor they were seen on, and a run passes when it
// matches one recording whole: a change of the engine shows as a block that
// no recording has.
//
// On a mismatch the test names the first block that differs from the closest
// recording and lists its cases with their outcomes now. To see which case
// changed, write every case on both versions and compare the files:
//   VARNEK_REGRESSION_CASES=<file> formula_tests --gtest_filter='Regression.*'
// To record the digests on a new kind of processor (with the engine
// unchanged), or anew when a change of outcome is intended:
//   VARNEK_REGRESSION_RECORD=1 formula_tests --gtest_filter='Regression.*'
// prints a recording to add to RegressionDigests.inc.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <span>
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
using testing::WithoutByte;

struct RecordedGroup {
    std::string_view name;
    std::vector<std::uint64_t> blocks;
};

constexpr std::size_t kGroups = 4;

// The outcomes of every group as one kind of processor gave them.
struct Recording {
    std::string_view processor;
    RecordedGroup groups[kGroups];
};

const Recording kRecordings[] = {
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

// The cases of one group, evaluated in order and digested per block; for
// each recording, the blocks that differ from it are counted and the first
// is listed.
class Group {
  public:
    Group(std::size_t g, std::ofstream* caseLog)
        : g_(g),
          caseLog_(caseLog),
          differing_(std::size(kRecordings)),
          mismatch_(std::size(kRecordings)) {}

    // Checks formula, then evaluates it at each x with the checker's byte,
    // and, when the check rejected it, also with a byte at 0, so that the
    // reading of any text is kept. The abscissas are evaluated in one run by
    // the prepared form too, which must give what they gave one by one.
    void Add(const std::string& formula, const std::vector<double>& abscissas) {
        std::uint8_t formulaError = 0;
        CheckFormula(formula, formulaError);
        const auto shared = std::make_shared<const std::string>(formula);
        std::vector<Outcome> withByte, withoutByte;
        for (const double x : abscissas) {
            withByte.push_back(WithoutByte(Evaluate(shared, x, formulaError)));
            if (formulaError != 0)
                withoutByte.push_back(WithoutByte(Evaluate(shared, x, 0)));
        }
        const auto prepared = PreparedFormula::Prepare(FramedFormula);
        const auto evaluateEach = [&](std::uint8_t error, std::span<const double> xs,
                                      std::vector<double>& values) {
            prepared->EvaluateEach(error, xs, values);
        };
        CompareRun(shared, abscissas, formulaError, withByte,
                   testing::ObserveEach(evaluateEach, formulaError, abscissas));
        if (formulaError != 0) {
            CompareRun(shared, abscissas, 0, withoutByte,
                       testing::ObserveEach(evaluateEach, 0, abscissas));
        }
    }

    // The digests of the blocks, the last one possibly short.
    const std::vector<std::uint64_t>& Blocks() {
        if (!blockCases_.empty())
            CloseBlock();
        return blocks_;
    }

    // How many blocks differ from recording r, a missing or extra one
    // included, and the first of them with its cases as they come out now.
    std::size_t Differing(std::size_t r) {
        const std::size_t recorded = kRecordings[r].groups[g_].blocks.size();
        const std::size_t now = Blocks().size();
        return differing_[r] + (now < recorded ? recorded - now : 0);
    }
    const std::string& Mismatch(std::size_t r) const { return mismatch_[r]; }

    // The first case where EvaluateFormula and the reference reading of the
    // text disagree, or a run and EvaluateFormula; empty when they never do.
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

    void CompareRun(const std::shared_ptr<const std::string>& formula,
                    const std::vector<double>& abscissas, std::uint8_t startError,
                    const std::vector<Outcome>& oneByOne, const std::vector<Outcome>& run) {
        if (!disagreement_.empty() || run == oneByOne)
            return;
        // A run longer than the abscissas is named at the last of them.
        const std::size_t differs =
            std::mismatch(oneByOne.begin(), oneByOne.end(), run.begin(), run.end()).first -
            oneByOne.begin();
        const std::size_t k = std::min(differs, oneByOne.size() - 1);
        disagreement_ = Case{formula, abscissas[k], startError, oneByOne[k]}.Describe() +
                        " one by one,\n  but a run gives " +
                        (k < run.size() ? run[k].Describe() : std::string("nothing"));
    }

    Outcome Evaluate(const std::shared_ptr<const std::string>& formula, double x,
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
            *caseLog_ << Name() << ' ' << blocks_.size() << ' ' << blockCases_.back().Describe()
                      << '\n';
        if (blockCases_.size() == kCasesPerBlock)
            CloseBlock();
        return outcome;
    }

    std::string_view Name() const { return kRecordings[0].groups[g_].name; }

    void CloseBlock() {
        const std::size_t b = blocks_.size();
        blocks_.push_back(block_.Value());
        for (std::size_t r = 0; r < std::size(kRecordings); ++r) {
            const std::vector<std::uint64_t>& recorded = kRecordings[r].groups[g_].blocks;
            if (b < recorded.size() && recorded[b] == blocks_[b])
                continue;
            if (differing_[r]++ != 0)
                continue;
            mismatch_[r] = std::string(Name()) + ": block " + std::to_string(b) + " (cases " +
                           std::to_string(b * kCasesPerBlock) +
                           " on) differs from the recorded outcomes; one of these changed:\n";
            for (const Case& c : blockCases_)
                mismatch_[r] += "  " + c.Describe() + "\n";
        }
        blockCases_.clear();
        block_ = Digest();
    }

    std::size_t g_;  // the group's place in a recording
    std::ofstream* caseLog_;
    Digest block_;
    std::vector<Case> blockCases_;
    std::vector<std::uint64_t> blocks_;
    std::vector<std::size_t> differing_;  // by recording
    std::vector<std::string> mismatch_;   // by recording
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

// The processor's model, as the system names it, for the recordings.
std::string ProcessorName() {
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    while (std::getline(cpuinfo, line)) {
        if (line.rfind("model name", 0) == 0 && line.find(':') != std::string::npos)
            return line.substr(line.find(':') + 2);
    }
    return "an unnamed processor";
}

TEST(Regression, TodaysOutcomesAreKept) {
    const char* const caseLogPath = std::getenv("VARNEK_REGRESSION_CASES");
    std::ofstream caseLog;
    if (caseLogPath != nullptr)
        caseLog.open(caseLogPath);
    std::ofstream* const log = caseLog.is_open() ? &caseLog : nullptr;

    void (*const generators[])(Group&) = {GenerateWellFormed, GenerateMutated, PlotWorkload,
                                          DeepNestings};
    static_assert(std::size(generators) == kGroups);
    std::vector<std::size_t> differing(std::size(kRecordings));
    std::vector<std::string> mismatch(std::size(kRecordings));
    std::ostringstream record;
    record << "{\"" << ProcessorName() << "\", {\n";
    for (std::size_t g = 0; g < kGroups; ++g) {
        Group group(g, log);
        generators[g](group);
        record << "{\"" << kRecordings[0].groups[g].name << "\", {";
        for (const std::uint64_t block : group.Blocks()) {
            char hex[24];
            std::snprintf(hex, sizeof hex, "0x%016llxull,", static_cast<unsigned long long>(block));
            record << hex;
        }
        record << "}},\n";
        for (std::size_t r = 0; r < std::size(kRecordings); ++r) {
            differing[r] += group.Differing(r);
            if (mismatch[r].empty())
                mismatch[r] = group.Mismatch(r);
        }
        EXPECT_TRUE(group.Disagreement().empty())
            << kRecordings[0].groups[g].name << ": " << group.Disagreement();
    }
    record << "}},\n";
    const auto closest = std::min_element(differing.begin(), differing.end());
    const std::size_t r = static_cast<std::size_t>(closest - differing.begin());
    EXPECT_EQ(*closest, 0u) << "No recording matches this processor (" << ProcessorName()
                            << "). The closest, made on " << kRecordings[r].processor
                            << ", differs in " << *closest << " blocks:\n"
                            << mismatch[r];
    if (std::getenv("VARNEK_REGRESSION_RECORD") != nullptr)
        std::printf("%s", record.str().c_str());
}

}  // namespace
}  // namespace fcalcd
