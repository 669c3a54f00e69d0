#pragma once

// The evaluations of a curve: the formula's value at each sample's abscissa.
// A run of samples is evaluated apart from drawing it, so that runs can be
// evaluated in pieces or side by side and drawn afterwards in their order.

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "chart/CurveSamples.h"

namespace fcalcd {
class PreparedFormula;
}

// The value of a framed formula at x, evaluated with a private copy of the
// error byte: an error found here is neither kept nor reported.
double SampleFramed(const std::string& framedFormula, std::uint8_t error, double x);

// The values of a run of samples from `first` on, up to the first
// evaluation that faulted.
struct SampleValues {
    std::int64_t first = 0;
    std::vector<double> values;  // of samples first, first + 1, ...
    std::exception_ptr fault;    // of sample first + values.size(), if any
};

// How many samples are evaluated between two questions whether to go on:
// often enough that a long formula keeps the window answering, seldom enough
// to cost nothing beside the evaluations. They are evaluated as one run of
// the prepared form.
inline constexpr std::int64_t kSamplesBetweenQuestions = 64;

// Evaluates samples [first, end) of the table, end <= samples.Total(), in
// their order, each with a private copy of the error byte; stops at the
// first evaluation that raises. goOn, when given, is asked before the first
// sample and every kSamplesBetweenQuestions after; when it answers false the run stops
// there, its values of no use, and false is returned.
bool EvaluateSamples(const fcalcd::PreparedFormula& formula, std::uint8_t error,
                     const CurveSamples& samples, std::int64_t first, std::int64_t end,
                     SampleValues& out, const std::function<bool()>& goOn = {});
