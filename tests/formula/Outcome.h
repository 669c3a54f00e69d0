#pragma once

// What one evaluation gives, whole: the value's bits, the error byte as the
// evaluation leaves it (also when a fault ends it) and the fault's message.

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>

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

}  // namespace fcalcd::testing
