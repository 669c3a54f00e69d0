#pragma once

// The rows of a curve's values on a surface `height` pixels high with
// yFullScale on its top edge, as the curve places its points.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "platform/XMath.h"

class CurveRows {
  public:
    CurveRows(std::int32_t height, double yFullScale) : height_(height) {
        // The same quotient for every sample: worked out once, and a fault
        // of it kept for the first sample, after that sample's evaluation.
        try {
            scale_ = platform::Divide(height, yFullScale);
        } catch (const platform::FloatingPointError& e) {
            fault_ = e.fault();
        }
    }

    // Whether the row of any value faults.
    bool AlwaysFaults() const { return fault_.has_value(); }

    // t = (height / yFullScale) x f, stored as double, and the row of t.
    std::int32_t RowOf(double f) const { return RowOfHalf(HalfOf(f)); }

    // Where the point of f lies, in pixels, before its row is rounded: the
    // half of t above the middle row, held no further off than RowOf holds it.
    double ExactRowOf(double f) const { return static_cast<double>(height_ / 2 - HalfOf(f)); }

  private:
    // Half of t, raising the quotient's fault. Any half beyond 2^40 puts the
    // row past the 32-bit range either way, so it is held there.
    platform::Extended HalfOf(double f) const {
        if (fault_) [[unlikely]]
            platform::RaiseFloatFault(*fault_);
        constexpr platform::Extended kFarBeyondAnyRow = 0x1p40L;
        const double t = platform::StoreDouble(scale_ * f);
        return std::clamp(platform::Extended{t} / 2, -kFarBeyondAnyRow, kFarBeyondAnyRow);
    }

    // A row beyond the 32-bit range, t / 2 beyond the 64-bit range included,
    // is held far off the surface on its own side, so that the segment still
    // runs toward the edge and nothing wraps.
    std::int32_t RowOfHalf(platform::Extended half) const {
        const std::int64_t row = height_ / 2 - platform::Round64(half);
        if (row < std::numeric_limits<std::int32_t>::min())
            return -kFarOffSurface;
        if (row > std::numeric_limits<std::int32_t>::max())
            return height_ + kFarOffSurface;
        return static_cast<std::int32_t>(row);
    }

    static constexpr std::int32_t kFarOffSurface = 1 << 24;  // rows beyond the surface

    std::int32_t height_;
    platform::Extended scale_ = 0;
    std::optional<platform::FloatFault> fault_;
};
