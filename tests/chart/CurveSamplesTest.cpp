// A curve's table of samples is the same whether one thread takes it or
// several share it: the same abscissas and columns, and the same first
// fault, at the same sample, with the same decade base.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "chart/CurveSamples.h"
#include "platform/FloatFault.h"

namespace {

struct TableCase {
    const char* what;
    std::int32_t decades;
    double startDecade;
    std::int64_t taken;  // known from the decades' ranges, not from the table
    bool faults;
};

// 5 x 10^307 x (1 + i / 100) passes DBL_MAX = 1.797...e308 from i = 260 on.
constexpr std::int64_t kPastTheDoubles = 307 * CurveSamples::kPerDecade + 260;

const TableCase kTables[] = {
    {"300 decades from 10^-150", 300, 1e-150, 300 * CurveSamples::kPerDecade, false},
    {"an abscissa beyond the doubles in decade 307", 309, 5, kPastTheDoubles, true},
    {"the base of decade 309", 2147483647, 0.1, 309 * CurveSamples::kPerDecade, true},
    {"a column of a zero start", 64, 0, 0, true},
};

TEST(CurveSamplesTest, SharedAmongThreadsTheTableIsTheSame) {
    constexpr std::int32_t kPixelsPerLnUnit = 1;
    for (const TableCase& table : kTables) {
        const CurveSamples alone(table.decades, table.startDecade, kPixelsPerLnUnit);
        ASSERT_EQ(alone.Taken(), table.taken) << table.what;
        ASSERT_EQ(alone.SamplingFault().has_value(), table.faults) << table.what;
        for (const int threads : {2, 3, 7}) {
            const CurveSamples shared(table.decades, table.startDecade, kPixelsPerLnUnit, threads);
            const std::string what = std::string(table.what) + ", " + std::to_string(threads);
            ASSERT_EQ(shared.Taken(), alone.Taken()) << what;
            for (std::int64_t k = 0; k < alone.Taken(); ++k) {
                ASSERT_EQ(std::bit_cast<std::uint64_t>(shared[k].x),
                          std::bit_cast<std::uint64_t>(alone[k].x))
                    << what << ", sample " << k;
                ASSERT_EQ(shared[k].column, alone[k].column) << what << ", sample " << k;
                ASSERT_EQ(shared.DecadeBaseOf(k), alone.DecadeBaseOf(k)) << what;
            }
            ASSERT_EQ(shared.SamplingFault().has_value(), table.faults) << what;
            if (table.faults) {
                EXPECT_EQ(shared.SamplingFault()->fault, alone.SamplingFault()->fault) << what;
                EXPECT_EQ(std::bit_cast<std::uint64_t>(shared.SamplingFault()->decadeBase),
                          std::bit_cast<std::uint64_t>(alone.SamplingFault()->decadeBase))
                    << what;
            }
        }
    }
}

}  // namespace
