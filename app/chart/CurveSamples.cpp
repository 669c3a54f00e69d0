#include "chart/CurveSamples.h"

#include <algorithm>
#include <bit>

#include "chart/PlotScale.h"

using platform::Extended;
using platform::StoreDouble;

namespace {

// 10^309 overflows, so no table goes beyond 309 decades.
constexpr std::int64_t kMostDecadesTaken = 309;

}  // namespace

CurveSamples::CurveSamples(std::int32_t decades, double startDecade, std::int32_t pixelsPerLnUnit)
    : total_(std::int64_t{std::max(decades, 0)} * kPerDecade) {
    samples_.reserve(std::min<std::int64_t>(std::max(decades, 0), kMostDecadesTaken) * kPerDecade);
    double decadeBase = 0;
    try {
        for (std::int32_t b = 0; b < decades; ++b) {
            decadeBase = PowerOfTen(b);
            decadeBase = StoreDouble(Extended{startDecade} * decadeBase);
            decadeBases_.push_back(decadeBase);
            for (int i = 0; i < kPerDecade; ++i) {
                const Extended base = decadeBase;
                const double x = StoreDouble(base + (base * 10 * i) / 1000);
                const std::int32_t column =
                    ColumnOf(platform::Divide(x, startDecade), pixelsPerLnUnit);
                samples_.push_back({x, column});
            }
        }
    } catch (const platform::FloatingPointError& e) {
        fault_ = Fault{e.fault(), decadeBase};
    }
}

std::shared_ptr<const CurveSamples> CurveSamplesFor(std::int32_t decades, double startDecade,
                                                    std::int32_t pixelsPerLnUnit) {
    // The start decade by its bits, so that 0 and -0 each get their own.
    struct Key {
        std::int32_t decades;
        std::uint64_t startDecade;
        std::int32_t pixelsPerLnUnit;
        bool operator==(const Key&) const = default;
    };
    static Key keptKey{};
    static std::shared_ptr<const CurveSamples> kept;
    const Key key{decades, std::bit_cast<std::uint64_t>(startDecade), pixelsPerLnUnit};
    if (!kept || !(key == keptKey)) {
        kept = std::make_shared<const CurveSamples>(decades, startDecade, pixelsPerLnUnit);
        keptKey = key;
    }
    return kept;
}
