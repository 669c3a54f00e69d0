#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "fcalcd.h"

// The formula a curve plotted, evaluated as its samples were: each time with
// a copy of the error byte it was drawn with, on the prepared form the
// drawing evaluates.
class CurveFormula {
  public:
    CurveFormula(std::string framedFormula, std::uint8_t error);

    // F(x); none (a "—") where the copy of the byte comes back set or the
    // evaluation faults.
    std::optional<double> At(double x) const;

    const std::string& FramedFormula() const { return framedFormula_; }
    std::uint8_t Error() const { return error_; }

  private:
    std::string framedFormula_;
    std::uint8_t error_;
    std::shared_ptr<const fcalcd::PreparedFormula> prepared_;
};
