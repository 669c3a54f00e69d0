/*
 * Prepares a formula once and evaluates it on demand, a set error byte or a floating-point fault
 * giving no value.
 */
#include "chart/CurveFormula.h"

#include <utility>

#include "platform/FloatFault.h"

// prepared_ reads the member, the parameter being moved from by then, so framedFormula_ must stay
// declared before it.
CurveFormula::CurveFormula(std::string framedFormula, std::uint8_t error)
    : framedFormula_(std::move(framedFormula)),
      error_(error),
      prepared_(fcalcd::PreparedFormula::Prepare(framedFormula_)) {}

std::optional<double> CurveFormula::At(double x) const {
    try {
        std::uint8_t copy = error_;
        const double value = prepared_->Evaluate(copy, x);
        if (copy != 0)
            return std::nullopt;
        return value;
    } catch (const platform::FloatingPointError&) {
        return std::nullopt;
    }
}
