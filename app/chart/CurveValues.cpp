#include "chart/CurveValues.h"

#include "fcalcd.h"

double SampleFramed(const std::string& framedFormula, std::uint8_t error, double x) {
    return fcalcd::EvaluateFramed(framedFormula, error, x);
}

bool EvaluateSamples(const fcalcd::PreparedFormula& formula, std::uint8_t error,
                     const CurveSamples& samples, std::int64_t first, std::int64_t end,
                     SampleValues& out, const std::function<bool()>& goOn) {
    // Often enough that a long formula keeps the window answering, seldom
    // enough to cost nothing beside the evaluations.
    constexpr std::int64_t kSamplesBetweenQuestions = 64;
    out.first = first;
    out.values.clear();
    out.fault = nullptr;
    try {
        for (std::int64_t k = first; k < end; ++k) {
            if (goOn && (k - first) % kSamplesBetweenQuestions == 0 && !goOn())
                return false;
            std::uint8_t copy = error;
            out.values.push_back(formula.Evaluate(copy, samples[k].x));
        }
    } catch (...) {
        out.fault = std::current_exception();
    }
    return true;
}
