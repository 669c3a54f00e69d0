// Feeds arbitrary bytes to the formula check and then to the evaluator at
// several X. A trapped floating-point fault is a normal outcome; any other
// exception, a crash, a sanitizer report or a broken contract is a finding.
// The text is evaluated a second time with the error byte at 0 even when the
// check rejected it, so that the evaluator's reading of any text is fuzzed.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FloatFault.h"
#include "fcalcd.h"

namespace {

void Evaluate(std::uint8_t startingError, double x) {
    std::uint8_t error = startingError;
    try {
        const double value = fcalcd::EvaluateFormula(error, x);
        // The byte is only ever set; a set byte gives 0; every value is finite.
        if (error < startingError || (error != 0 && value != 0) || !std::isfinite(value))
            __builtin_trap();
    } catch (const platform::FloatingPointError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint8_t formulaError = 0;
    fcalcd::CheckFormula(std::string(reinterpret_cast<const char*>(data), size), formulaError);
    if (fcalcd::FramedFormula.size() < size + 2) __builtin_trap();
    for (const double x : {0.001, 1.0, -2.5, 1000.0, 1e10}) {
        Evaluate(formulaError, x);
        if (formulaError != 0) Evaluate(0, x);
    }
    return 0;
}
