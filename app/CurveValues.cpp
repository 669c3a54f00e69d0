#include "CurveValues.h"

#include <utility>

#include "fcalcd.h"

namespace {

// Gives the engine's framed formula another text for as long as it lives.
class FramedFormulaStandIn {
public:
    explicit FramedFormulaStandIn(const std::string& text)
        : saved_(std::exchange(fcalcd::FramedFormula, text)) {}
    ~FramedFormulaStandIn() { fcalcd::FramedFormula = std::move(saved_); }
    FramedFormulaStandIn(const FramedFormulaStandIn&) = delete;
    FramedFormulaStandIn& operator=(const FramedFormulaStandIn&) = delete;

private:
    std::string saved_;
};

}  // namespace

double SampleFramed(const std::string& framedFormula, std::uint8_t error, double x) {
    // The engine evaluates its current framed formula; any other text stands
    // in for it during the call.
    if (&framedFormula == &fcalcd::FramedFormula || framedFormula == fcalcd::FramedFormula)
        return fcalcd::EvaluateFormula(error, x);
    const FramedFormulaStandIn standIn(framedFormula);
    return fcalcd::EvaluateFormula(error, x);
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
