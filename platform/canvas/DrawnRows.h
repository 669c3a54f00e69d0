#pragma once

// What has been drawn on an image since a mark: a span of columns per row,
// or possibly all of it. A copy of the image taken at the mark is brought
// back by copying only these spans, in place of the whole image.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace platform {

class DrawnRows {
  public:
    struct Span {
        std::int32_t lo = std::numeric_limits<std::int32_t>::max();
        std::int32_t hi = std::numeric_limits<std::int32_t>::min();  // exclusive
        bool Empty() const { return lo >= hi; }
    };

    // Nothing is drawn from now on, on an image `height` rows high that
    // matches the copy called `copy`.
    void Mark(int height, std::uint64_t copy) {
        rows_.assign(static_cast<std::size_t>(std::max(height, 0)), Span{});
        copy_ = copy;
        all_ = false;
    }

    // Anything may have been drawn: by a hand that does not tell, or on an
    // image made anew.
    void All() { all_ = true; }

    // Whether the image may differ from the copy `copy` outside the spans:
    // it was not marked as that copy, or all of it may have been drawn.
    bool AllSince(std::uint64_t copy) const { return all_ || copy != copy_; }

    // Pixels [x1, x2) of rows [y1, y2), all on the image.
    void Box(std::int64_t x1, std::int64_t x2, std::int64_t y1, std::int64_t y2) {
        if (all_)
            return;
        if (y2 > static_cast<std::int64_t>(rows_.size())) [[unlikely]] {
            all_ = true;
            return;
        }
        for (std::int64_t y = y1; y < y2; ++y) {
            Span& span = rows_[static_cast<std::size_t>(y)];
            span.lo = std::min(span.lo, static_cast<std::int32_t>(x1));
            span.hi = std::max(span.hi, static_cast<std::int32_t>(x2));
        }
    }
    void Pixel(std::int64_t x, std::int64_t y) { Box(x, x + 1, y, y + 1); }

    // Row y's span, y under the marked height.
    const Span& Row(int y) const { return rows_[static_cast<std::size_t>(y)]; }

  private:
    std::vector<Span> rows_;
    std::uint64_t copy_ = 0;
    bool all_ = true;
};

}  // namespace platform
