#pragma once

// The abscissas a curve samples and the columns they fall on. They depend on
// the number of decades, the start decade and the horizontal scale alone, so
// a table of them is made once and serves every curve drawn with the same
// three; the evaluations are all that is left to do per drawing.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/FloatFault.h"

struct CurveSample {
    double x;             // the abscissa
    std::int32_t column;  // round(ln(x / startDecade) x pixelsPerLnUnit)
};

class CurveSamples {
  public:
    static constexpr int kPerDecade = 901;  // from the decade's value to ten times it

    // A fault that taking a sample raises, before the sample's evaluation.
    struct Fault {
        platform::FloatFault fault;
        double decadeBase;  // what the decade base held when it was raised
    };

    // Takes the samples in the curve's order, each as the curve's own steps
    // compute it, up to the first that faults; a long table is shared among
    // up to `threads` threads, with the same samples and the same fault.
    CurveSamples(std::int32_t decades, double startDecade, std::int32_t pixelsPerLnUnit,
                 int threads = 1);

    // All samples of the curve: 901 per decade, none for decades <= 0.
    std::int64_t Total() const { return total_; }
    // Samples [0, Taken()) are in the table; when Taken() < Total(), taking
    // sample Taken() raises Fault().
    std::int64_t Taken() const { return taken_; }
    const CurveSample& operator[](std::int64_t k) const { return samples_[k]; }
    // The decade base (startDecade x 10^b) while sample k of decade b is drawn.
    double DecadeBaseOf(std::int64_t k) const { return decadeBases_[k / kPerDecade]; }
    const std::optional<Fault>& SamplingFault() const { return fault_; }

  private:
    struct SampleFault {
        std::int64_t sample;
        Fault fault;
    };
    void TakeDecades(std::int32_t first, std::int32_t end, double startDecade,
                     std::int32_t pixelsPerLnUnit, std::optional<SampleFault>& fault);

    std::int64_t total_ = 0;
    // Left unwritten until the threads that take the samples write them, so
    // that the memory is touched first by them, side by side.
    std::unique_ptr<CurveSample[]> samples_;
    std::int64_t taken_ = 0;
    std::vector<double> decadeBases_;
    std::optional<Fault> fault_;
};

// The table for these three, the one kept from the last call when it
// matches, else one taken by up to `threads` threads. For one caller at a
// time; a table handed out stays valid while it is held.
std::shared_ptr<const CurveSamples> CurveSamplesFor(std::int32_t decades, double startDecade,
                                                    std::int32_t pixelsPerLnUnit, int threads = 1);
