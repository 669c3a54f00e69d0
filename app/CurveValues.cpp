#include "CurveValues.h"

#include <utility>

#include "fcalcd.h"

double SampleFramed(const std::string& framedFormula, std::uint8_t error, double x) {
    return fcalcd::EvaluateFramed(framedFormula, error, x);
}

void EvaluateSamples(const std::string& framedFormula, std::uint8_t error,
                     const CurveSamples& samples, std::int64_t first, std::int64_t end,
                     SampleValues& out) {
    out.first = first;
    out.values.clear();
    out.fault = nullptr;
    try {
        for (std::int64_t k = first; k < end; ++k)
            out.values.push_back(SampleFramed(framedFormula, error, samples[k].x));
    } catch (...) {
        out.fault = std::current_exception();
    }
}
