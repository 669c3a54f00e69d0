#pragma once

// What one evaluation gives, whole: the value's bits, the error byte as the
// evaluation leaves it (also when a fault ends it) and the fault's message.

#include <bit>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "platform/FloatFault.h"

namespace fcalcd::testing {

struct Outcome {
    std::uint64_t valueBits = 0;  // 0 when a fault ended the evaluation
    std::uint8_t error = 0;
    std::string fault;  // empty when none was raised

    bool operator==(const Outcome&) const = default;

    std::string Describe() const {
        char text[96];
        std::snprintf(text, sizeof text, "value %a (bits %016llx), byte %u",
                      std::bit_cast<double>(valueBits), static_cast<unsigned long long>(valueBits),
                      error);
        return fault.empty() ? text : std::string(text) + ", fault \"" + fault + "\"";
    }
};

// How a failed comparison shows an outcome.
inline void PrintTo(const Outcome& outcome, std::ostream* out) { *out << outcome.Describe(); }

// evaluate(error, x) with a byte that starts at startError.
template <typename Evaluate>
Outcome Observe(Evaluate&& evaluate, std::uint8_t startError, double x) {
    Outcome outcome;
    outcome.error = startError;
    try {
        outcome.valueBits = std::bit_cast<std::uint64_t>(evaluate(outcome.error, x));
    } catch (const platform::FloatingPointError& fault) {
        outcome.fault = fault.what();
    }
    return outcome;
}

// What evaluating each of xs in runs gives, evaluateEach(startError, xs,
// values) appending the values of a run up to its first fault and raising
// it: each abscissa's value bits or fault, the runs going on after a fault
// from the next abscissa. Each evaluation's error byte is a private copy,
// not seen: 0 in every outcome. A run that stops short without a fault
// leaves the outcomes of the abscissas after it marked as missing.
template <typename EvaluateEach>
std::vector<Outcome> ObserveEach(EvaluateEach&& evaluateEach, std::uint8_t startError,
                                 std::span<const double> xs) {
    std::vector<Outcome> outcomes;
    std::vector<double> values;
    while (outcomes.size() < xs.size()) {
        values.clear();
        std::string fault;
        try {
            evaluateEach(startError, xs.subspan(outcomes.size()), values);
        } catch (const platform::FloatingPointError& raised) {
            fault = raised.what();
        }
        for (const double value : values)
            outcomes.push_back({std::bit_cast<std::uint64_t>(value), 0, ""});
        if (fault.empty() && outcomes.size() < xs.size()) {
            outcomes.resize(xs.size(), {0, 0, "missing"});
        } else if (!fault.empty()) {
            outcomes.push_back({0, 0, fault});
        }
    }
    return outcomes;
}

// The outcome as a run sees it: without the error byte.
inline Outcome WithoutByte(Outcome outcome) {
    outcome.error = 0;
    return outcome;
}

}  // namespace fcalcd::testing
