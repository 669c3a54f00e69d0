// Feeds arbitrary bytes to the formula check and then to the evaluator at
// several X. A trapped floating-point fault is a normal outcome; any other
// exception, a crash, a sanitizer report or a broken contract is a finding.
// The text is evaluated a second time with the error byte at 0 even when the
// check rejected it, so that the evaluator's reading of any text is fuzzed.
// Every evaluation through the prepared form must give what the reference
// reading of the text gives: the value's bits, the error byte and the fault.

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Evaluator.h"
#include "Outcome.h"
#include "fcalcd.h"

namespace {

using fcalcd::testing::Observe;
using fcalcd::testing::Outcome;
using fcalcd::testing::WithoutByte;

double ReadFramedFormula(std::uint8_t& error, double x) {
    return fcalcd::EvaluateByReading(fcalcd::FramedFormula, error, x);
}

void Evaluate(std::uint8_t startingError, double x) {
    const Outcome prepared = Observe(fcalcd::EvaluateFormula, startingError, x);
    if (prepared != Observe(ReadFramedFormula, startingError, x))
        __builtin_trap();
    if (!prepared.fault.empty())
        return;
    // The byte is only ever set; a set byte gives 0; every value is finite.
    const double value = std::bit_cast<double>(prepared.valueBits);
    if (prepared.error < startingError || (prepared.error != 0 && value != 0) ||
        !std::isfinite(value))
        __builtin_trap();
}

// The abscissas in one run of the prepared form, with its values stored
// unchecked, give what they give one by one.
void EvaluateInOneRun(std::uint8_t startError, std::span<const double> xs) {
    const auto prepared = fcalcd::PreparedFormula::Prepare(fcalcd::FramedFormula);
    const auto evaluateEach = [&](std::uint8_t error, std::span<const double> run,
                                  std::vector<double>& values) {
        prepared->EvaluateEach(error, run, values);
    };
    const std::vector<Outcome> inRun = fcalcd::testing::ObserveEach(evaluateEach, startError, xs);
    for (std::size_t k = 0; k < xs.size(); ++k) {
        if (inRun[k] != WithoutByte(Observe(fcalcd::EvaluateFormula, startError, xs[k])))
            __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string formula(reinterpret_cast<const char*>(data), size);
    std::uint8_t formulaError = 0;
    fcalcd::CheckFormula(formula, formulaError);
    if (fcalcd::FramedFormula.size() < size + 2)
        __builtin_trap();
    // The refusal's place lies within the typed text, and there is one
    // exactly when the check refuses.
    const std::size_t refusedAt = fcalcd::FormulaErrorPosition(formula);
    if ((refusedAt == std::string::npos) != (formulaError == 0))
        __builtin_trap();
    if (refusedAt != std::string::npos && refusedAt > size)
        __builtin_trap();

    const double abscissas[] = {0.001, 1.0,  -2.5,   1000.0,
                                1e10,  -0.0, 1e-310, -9223372036854775808.0};
    for (const double x : abscissas) {
        Evaluate(formulaError, x);
        if (formulaError != 0)
            Evaluate(0, x);
    }
    EvaluateInOneRun(formulaError, abscissas);
    if (formulaError != 0)
        EvaluateInOneRun(0, abscissas);
    return 0;
}
