// One full "Disegna" (the grid and the curve over 9 decades of the resonance
// formula) on the offscreen paint box, beside the 8109 evaluations of the
// same formula alone, so the cost of the drawing reads as the difference.

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "PaintBox.h"
#include "PlotDrawing.h"
#include "UVarnek.h"
#include "fcalcd.h"

namespace {

constexpr const char* kResonance = "20*LOG(1/SQRT((1-(X)^(2))^(2)+(0.2*X)^(2)))";
constexpr std::int32_t kDecades = 9;
constexpr double kStartDecade = 0.1;
constexpr double kFullScaleDb = 50;
constexpr int kSamplesPerDecade = 901;

void BM_DisegnaCommand(benchmark::State& state) {
    for (auto _ : state) {
        FrmPianoCart->BtnDisegnaClick();
        benchmark::DoNotOptimize(FrmPianoCart->PntPianoCart->Image().constBits());
    }
    state.SetItemsProcessed(state.iterations() * kDecades * kSamplesPerDecade);
}

void BM_GridAlone(benchmark::State& state) {
    for (auto _ : state) {
        DrawLogGrid(kDecades, kStartDecade);
        benchmark::DoNotOptimize(FrmPianoCart->PntPianoCart->Image().constBits());
    }
}

// The abscissas the curve samples, in its order.
std::vector<double> CurveAbscissas() {
    std::vector<double> xs;
    for (int b = 0; b < kDecades; ++b) {
        const double decadeStart = kStartDecade * std::pow(10.0, b);
        for (int i = 0; i < kSamplesPerDecade; ++i)
            xs.push_back(decadeStart + (decadeStart * 10 * i) / 1000);
    }
    return xs;
}

void BM_EvaluationsAlone(benchmark::State& state) {
    const std::vector<double> xs = CurveAbscissas();
    for (auto _ : state) {
        double sum = 0;
        for (const double x : xs)
            sum += SampleFunction(FormulaError, x);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(xs.size()));
}

BENCHMARK(BM_DisegnaCommand)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EvaluationsAlone)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridAlone)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TFrmPianoCart window;
    FrmPianoCart = &window;
    window.FormCreate();
    DecadeCount = kDecades;
    StartDecade = kStartDecade;
    YFullScale = kFullScaleDb;
    FormulaError = 0;
    fcalcd::CheckFormula(kResonance, FormulaError);
    if (FormulaError != 0)
        return 1;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
