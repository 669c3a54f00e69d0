#include "chart/CurveSamples.h"

#include <algorithm>
#include <bit>
#include <thread>

#include "chart/PlotScale.h"

using platform::Extended;
using platform::StoreDouble;

namespace {

// 10^309 overflows, so no table goes beyond 309 decades.
constexpr std::int64_t kMostDecadesTaken = 309;
// A table of fewer decades than this is taken on one thread: beside its
// few milliseconds, starting another would not pay.
constexpr std::int32_t kDecadesWorthSharing = 32;

}  // namespace

// The samples of decades [first, end), each decade's base known, written to
// their places; the first fault is kept and ends the share.
void CurveSamples::TakeDecades(std::int32_t first, std::int32_t end, double startDecade,
                               std::int32_t pixelsPerLnUnit, std::optional<SampleFault>& fault) {
    for (std::int32_t b = first; b < end; ++b) {
        const Extended base = decadeBases_[static_cast<std::size_t>(b)];
        for (int i = 0; i < kPerDecade; ++i) {
            const std::int64_t k = std::int64_t{b} * kPerDecade + i;
            try {
                const double x = StoreDouble(base + (base * 10 * i) / 1000);
                const std::int32_t column =
                    ColumnOf(platform::Divide(x, startDecade), pixelsPerLnUnit);
                samples_[k] = {x, column};
            } catch (const platform::FloatingPointError& e) {
                fault = SampleFault{k, Fault{e.fault(), static_cast<double>(base)}};
                return;
            }
        }
    }
}

// The decades' bases come first, up to the first that faults; then the
// samples of the decades before it, in shares of whole decades when there
// are threads to share them. Taken in order, a sample's fault comes before
// that of any later sample and of any later decade's base.
CurveSamples::CurveSamples(std::int32_t decades, double startDecade, std::int32_t pixelsPerLnUnit,
                           int threads)
    : total_(std::int64_t{std::max(decades, 0)} * kPerDecade) {
    decadeBases_.reserve(static_cast<std::size_t>(
        std::min<std::int64_t>(std::max(decades, 0), kMostDecadesTaken + 1)));
    double decadeBase = 0;
    std::optional<Fault> baseFault;
    try {
        for (std::int32_t b = 0; b < decades; ++b) {
            decadeBase = PowerOfTen(b);
            decadeBase = StoreDouble(Extended{startDecade} * decadeBase);
            decadeBases_.push_back(decadeBase);
        }
    } catch (const platform::FloatingPointError& e) {
        baseFault = Fault{e.fault(), decadeBase};
    }

    const auto withBases = static_cast<std::int32_t>(decadeBases_.size());
    taken_ = std::int64_t{withBases} * kPerDecade;
    samples_ = std::make_unique_for_overwrite<CurveSample[]>(static_cast<std::size_t>(taken_));
    const int shares = std::clamp(withBases / kDecadesWorthSharing, 1, std::max(threads, 1));
    std::vector<std::optional<SampleFault>> faults(static_cast<std::size_t>(shares));
    {
        std::vector<std::jthread> others;
        const auto shareStart = [&](int share) {
            return static_cast<std::int32_t>(std::int64_t{withBases} * share / shares);
        };
        for (int share = 1; share < shares; ++share)
            others.emplace_back([&, share] {
                TakeDecades(shareStart(share), shareStart(share + 1), startDecade, pixelsPerLnUnit,
                            faults[static_cast<std::size_t>(share)]);
            });
        TakeDecades(0, shareStart(1), startDecade, pixelsPerLnUnit, faults.front());
    }

    fault_ = baseFault;
    for (const auto& fault : faults) {
        if (fault) {
            taken_ = fault->sample;
            fault_ = fault->fault;
            break;
        }
    }
}

std::shared_ptr<const CurveSamples> CurveSamplesFor(std::int32_t decades, double startDecade,
                                                    std::int32_t pixelsPerLnUnit, int threads) {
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
        kept = std::make_shared<const CurveSamples>(decades, startDecade, pixelsPerLnUnit, threads);
        keptKey = key;
    }
    return kept;
}
