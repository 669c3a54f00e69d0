#include "chart/CurveFormula.h"

#include "fcalcd.h"
#include "platform/FloatFault.h"

std::optional<double> CurveFormula::At(double x) const {
    try {
        std::uint8_t copy = error;
        const double value = fcalcd::EvaluateFramed(framedFormula, copy, x);
        if (copy != 0)
            return std::nullopt;
        return value;
    } catch (const platform::FloatingPointError&) {
        return std::nullopt;
    }
}
