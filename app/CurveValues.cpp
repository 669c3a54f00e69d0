/*
 * Evaluates a formula at one abscissa or over a range of curve samples, keeping a fault as data
 * beside the values.
 */
#include "CurveValues.h"

#include "PreparedFormula.h"
#include "fcalcd.h"

double SampleFramed(const std::string& framedFormula, std::uint8_t error, double x) {
    return fcalcd::EvaluateFramed(framedFormula, error, x);
}

// Covers first up to but not including end; values[i] belongs to sample first + i. An abandoned or
// faulted run keeps the values before it.
void EvaluateSamples(const fcalcd::PreparedFormula& formula, std::uint8_t error,
                     const CurveSamples& samples, std::int64_t first, std::int64_t end,
                     SampleValues& out, const std::atomic<bool>* abandon) {
    out.first = first;
    out.values.clear();
    out.fault = nullptr;
    try {
        for (std::int64_t k = first; k < end; ++k) {
            if (abandon && abandon->load(std::memory_order_relaxed)) [[unlikely]]
                return;
            std::uint8_t copy = error;
            out.values.push_back(formula.Evaluate(copy, samples[k].x));
        }
    } catch (...) {
        out.fault = std::current_exception();
    }
}
