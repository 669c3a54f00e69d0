#pragma once

// Helpers shared by the formula engine tests: check a formula and evaluate it
// as the plotter does, with the checker's verdict as the evaluation's byte.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "fcalcd.h"
#include "platform/FloatFault.h"

namespace fcalcd::testing {

struct Evaluation {
    double value;
    std::uint8_t error;  // the evaluation's byte after the call
};

// The check's verdict on formula: 0 accepted, 1 refused.
inline std::uint8_t Verdict(const std::string& formula) {
    std::uint8_t error = 7;  // the check sets it either way
    CheckFormula(formula, error);
    return error;
}

// Checks formula, then evaluates it at x with a byte that starts at the
// checker's verdict.
inline Evaluation CheckAndEvaluate(const std::string& formula, double x = 0) {
    std::uint8_t formulaError = 0;
    CheckFormula(formula, formulaError);
    std::uint8_t error = formulaError;
    const double value = EvaluateFormula(error, x);
    return {value, error};
}

// Evaluates a formula the checker accepts; the checker's verdict is asserted.
inline Evaluation EvaluateAccepted(const std::string& formula, double x = 0) {
    std::uint8_t formulaError = 1;
    CheckFormula(formula, formulaError);
    EXPECT_EQ(formulaError, 0) << formula << " should be accepted";
    std::uint8_t error = 0;
    const double value = EvaluateFormula(error, x);
    return {value, error};
}

// The value rounded to ten significant digits, as values are quoted.
inline std::string TenDigits(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

// The message of the fault that evaluating an accepted formula raises, or ""
// when none is raised.
inline std::string FaultOf(const std::string& formula, double x = 0) {
    try {
        EvaluateAccepted(formula, x);
    } catch (const platform::FloatingPointError& fault) {
        return fault.what();
    }
    return "";
}

}  // namespace fcalcd::testing
