// Finding a curve's key points beside the drawing's evaluations of the same
// samples. For each formula of the plot workload (9 decades of 901 samples
// from 0.001) one loop times, turn about, FindKeyPoints over the 8109
// abscissas and their evaluations alone as the drawing makes them (the
// prepared formula, a copy of the error byte for each), in thread CPU time.
// The counters give the medians, their ratio, the points found and the
// evaluations the finding took beyond one per sample, per point.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "PlotWorkload.h"
#include "chart/KeyPoints.h"
#include "fcalcd.h"

namespace {

using fcalcd::workload::NamedFormula;

const std::vector<double> kAbscissas = fcalcd::workload::PlotAbscissas();

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double MedianOf(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

double TimeFinding(const CurveFormula& formula) {
    const double start = ThreadSeconds();
    benchmark::DoNotOptimize(FindKeyPoints(formula, kAbscissas).points.data());
    return ThreadSeconds() - start;
}

double TimeEvaluations(const fcalcd::PreparedFormula& prepared, std::uint8_t error) {
    const double start = ThreadSeconds();
    double sum = 0;
    for (const double x : kAbscissas) {
        std::uint8_t copy = error;
        sum += prepared.Evaluate(copy, x);
    }
    benchmark::DoNotOptimize(sum);
    return ThreadSeconds() - start;
}

void FindingBesideEvaluations(benchmark::State& state, const NamedFormula& workload) {
    std::uint8_t error = 0;
    fcalcd::CheckFormula(workload.text, error);
    const CurveFormula formula{fcalcd::FramedFormula, error};
    const std::shared_ptr<const fcalcd::PreparedFormula> prepared =
        fcalcd::PreparedFormula::Prepare(formula.FramedFormula());
    std::vector<double> finding;
    std::vector<double> evaluations;
    for (auto _ : state) {
        // Turn about, so that neither always runs on the other's caches.
        const bool findFirst = finding.size() % 2 == 0;
        if (findFirst)
            finding.push_back(TimeFinding(formula));
        evaluations.push_back(TimeEvaluations(*prepared, error));
        if (!findFirst)
            finding.push_back(TimeFinding(formula));
    }
    const KeyPoints found = FindKeyPoints(formula, kAbscissas);
    const auto points = static_cast<double>(found.points.size());
    const auto samples = static_cast<double>(kAbscissas.size());
    state.counters["find_ms"] = MedianOf(finding) * 1e3;
    state.counters["evaluations_ms"] = MedianOf(evaluations) * 1e3;
    state.counters["ratio"] = MedianOf(finding) / MedianOf(evaluations);
    state.counters["points"] = points;
    state.counters["beyond_samples_per_point"] =
        (static_cast<double>(found.evaluations) - samples) / points;
}

}  // namespace

int main(int argc, char* argv[]) {
    for (const NamedFormula& workload : fcalcd::workload::kPlotFormulas) {
        benchmark::RegisterBenchmark(
            (std::string("FindingBesideEvaluations/") + workload.name).c_str(),
            FindingBesideEvaluations, workload)
            ->Iterations(101)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
