#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The formula a curve plotted, evaluated as its samples were: each time with
// a copy of the error byte it was drawn with.
struct CurveFormula {
    std::string framedFormula;
    std::uint8_t error = 0;

    // F(x); none (a "—") where the copy of the byte comes back set or the
    // evaluation faults.
    std::optional<double> At(double x) const;
};
