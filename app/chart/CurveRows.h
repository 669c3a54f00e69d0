#pragma once

// The rows of a curve's values on a surface `height` pixels high with
// yFullScale on its top edge, as the curve places its points.

#include <emmintrin.h>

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
    std::int32_t RowOf(double f) const { return RowOfHalf(HalfOf(StoredProduct(f))); }

    // Where the point of f lies, in pixels, before its row is rounded: the
    // half of t above the middle row, held no further off than RowOf holds it.
    double ExactRowOf(double f) const {
        return static_cast<double>(height_ / 2 - platform::Extended{HalfOf(StoredProduct(f))});
    }

  private:
    // t, raising the quotient's fault.
    double StoredProduct(double f) const {
        if (fault_) [[unlikely]]
            platform::RaiseFloatFault(*fault_);
        return platform::StoreDouble(scale_ * f);
    }

    // Half of t. Any half beyond 2^40 puts the row past the 32-bit range
    // either way, so it is held there. Halving a double is exact but for a
    // subnormal t, whose row is the middle one all the same.
    static double HalfOf(double t) {
        constexpr double kFarBeyondAnyRow = 0x1p40;
        return std::clamp(t / 2, -kFarBeyondAnyRow, kFarBeyondAnyRow);
    }

    // A row beyond the 32-bit range is held far off the surface on its own
    // side, so that the segment still runs toward the edge and nothing
    // wraps. The half is rounded to nearest, ties to even, by the SSE unit's
    // conversion in its default mode: what the x87 unit's would give, a
    // value of 2^40 or less fitting either.
    std::int32_t RowOfHalf(double half) const {
        const std::int64_t row = height_ / 2 - _mm_cvtsd_si64(_mm_set_sd(half));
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
