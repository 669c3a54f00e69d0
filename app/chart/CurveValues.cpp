/*
 * Evaluates a formula at one abscissa, or over a run of table samples in batches, where a fault is
 * stored beside the values that preceded it instead of being thrown.
 */
#include "chart/CurveValues.h"

#include <algorithm>

#include "fcalcd.h"

double SampleFramed(const std::string& framedFormula, std::uint8_t error, double x) {
    return fcalcd::EvaluateFramed(framedFormula, error, x);
}

bool EvaluateSamples(const fcalcd::PreparedFormula& formula, std::uint8_t error,
                     const CurveSamples& samples, std::int64_t first, std::int64_t end,
                     SampleValues& out, const std::function<bool()>& goOn) {
    out.first = first;
    out.values.clear();
    out.fault = nullptr;
    try {
        double abscissas[kSamplesBetweenQuestions];
        for (std::int64_t k = first; k < end; k += kSamplesBetweenQuestions) {
            if (goOn && !goOn())
                return false;
            // The last batch may be short: samples [0, 100) go as 64, then 36.
            const std::int64_t count = std::min(kSamplesBetweenQuestions, end - k);
            for (std::int64_t i = 0; i < count; ++i)
                abscissas[i] = samples[k + i].x;
            formula.EvaluateEach(error, {abscissas, static_cast<std::size_t>(count)}, out.values);
        }
    } catch (...) {
        // A fault still returns true; false means only that goOn stopped the run. An exception
        // from goOn itself is kept here too.
        out.fault = std::current_exception();
    }
    return true;
}
