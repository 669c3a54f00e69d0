// "Disegna" beside its evaluations alone. For each formula of the plot
// workload (9 decades of 901 samples from 0.001) one loop runs, turn about,
// the whole command on the offscreen paint box (erasing, the grid, the
// curve) and the evaluations of the same 8109 abscissas alone, in runs as
// the drawing makes them, timing each
// in thread CPU time so that other work on the machine counts for neither.
// The command's time counts any worker threads that evaluate its curve. The
// counters give the medians and their ratio: what the drawing costs beyond
// its evaluations. The grid alone is timed on its own.
//
// The workers' pay: "Disegna" of a 9-decade and of a 300-decade curve, turn
// about with its samples evaluated on the window's thread alone, beside one
// worker per other core, and with the workers its first run decides on (the
// window's default), timed on the wall clock; the counters give the medians
// and the speed-ups of the workers and of the default over the window's
// thread alone, and the time of the curve's evaluations alone.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "PlotDrawing.h"
#include "UVarnek.h"
#include "chart/CurveSamples.h"
#include "chart/CurveValues.h"
#include "fcalcd.h"
#include "widgets/PaintBox.h"
#include "window/DrawingSession.h"

namespace {

constexpr std::int32_t kDecades = 9;
constexpr double kStartDecade = 0.001;
constexpr int kRepetitions = 101;

struct Workload {
    const char* name;
    const char* formula;
    double yFullScale;
};

const Workload kWorkloads[] = {
    {"LowPass", "20*LOG(1/SQRT(1+(X/1000)^(2)))", 50},
    {"Resonance", "20*LOG(1/SQRT((1-(X)^(2))^(2)+(0.2*X)^(2)))", 50},
    {"DampedSine", "SIN(X)*EXP(-X/10)", 1},
    {"Polynomial",
     "0.001257*X^(6)-0.027143*X^(5)+0.154682*X^(4)-0.435218*X^(3)"
     "+1.287573*X^(2)-2.361925*X+3.517376",
     1e6},
};

// The abscissas the curve samples over `decades` decades from startDecade,
// in its order, from the curve's own table.
std::vector<double> CurveAbscissas(std::int32_t decades = kDecades,
                                   double startDecade = kStartDecade) {
    const CurveSamples samples(decades, startDecade, 1);
    std::vector<double> xs;
    for (std::int64_t k = 0; k < samples.Taken(); ++k)
        xs.push_back(samples[k].x);
    return xs;
}

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double ProcessSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

void Enter(const Workload& workload) {
    DecadeCount = kDecades;
    StartDecade = kStartDecade;
    YFullScale = workload.yFullScale;
    FormulaError = 0;
    fcalcd::CheckFormula(workload.formula, FormulaError);
}

double Disegna(double (*clock)() = ProcessSeconds) {
    const double start = clock();
    FrmPianoCart->BtnDisegnaClick();
    benchmark::ClobberMemory();
    return clock() - start;
}

// The curve's evaluations alone, made as the drawing makes them: the
// formula's prepared form at runs of the samples between two questions.
double Evaluations(const std::vector<double>& xs) {
    const double start = ThreadSeconds();
    const auto prepared = fcalcd::PreparedFormula::Prepare(fcalcd::FramedFormula);
    std::vector<double> values;
    values.reserve(xs.size());
    const auto run = static_cast<std::size_t>(kSamplesBetweenQuestions);
    for (std::size_t k = 0; k < xs.size(); k += run)
        prepared->EvaluateEach(FormulaError, {xs.data() + k, std::min(run, xs.size() - k)}, values);
    benchmark::DoNotOptimize(values.data());
    return ThreadSeconds() - start;
}

void DisegnaBesideEvaluations(benchmark::State& state, const Workload& workload) {
    Enter(workload);
    if (FormulaError != 0) {
        state.SkipWithError("formula rejected");
        return;
    }
    const std::vector<double> xs = CurveAbscissas();
    std::vector<double> disegna;
    std::vector<double> evaluations;
    for (auto _ : state) {
        // Turn about, so that neither always runs on the other's caches.
        if (disegna.size() % 2 == 0) {
            disegna.push_back(Disegna());
            evaluations.push_back(Evaluations(xs));
        } else {
            evaluations.push_back(Evaluations(xs));
            disegna.push_back(Disegna());
        }
    }
    const double disegnaMedian = Median(disegna);
    const double evaluationsMedian = Median(evaluations);
    state.counters["disegna_ms"] = disegnaMedian * 1e3;
    state.counters["evaluations_ms"] = evaluationsMedian * 1e3;
    state.counters["ratio"] = disegnaMedian / evaluationsMedian;
}

// LowPass over its workload's 9 decades, and LowPass and DampedSine over 300
// from 10^-150 (the second argument picks the workload).
void WorkersBesideTheWindowsThread(benchmark::State& state) {
    const auto decades = static_cast<std::int32_t>(state.range(0));
    Enter(kWorkloads[state.range(1)]);
    DecadeCount = decades;
    StartDecade = decades == kDecades ? kStartDecade : 1e-150;
    DrawingSession& session = *FrmPianoCart->Session;
    const int kept = session.Workers();
    const int otherCores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()) - 1);
    const int choices[] = {0, otherCores, CurvePacing::kWorkersWhenTheyPay};
    constexpr int kChoices = std::size(choices);
    std::vector<double> times[kChoices];
    int round = 0;
    for (auto _ : state) {
        // Each in turn goes first.
        for (int turn = 0; turn < kChoices; ++turn) {
            const int choice = (turn + round) % kChoices;
            session.SetWorkers(choices[choice]);
            times[choice].push_back(Disegna(WallSeconds));
        }
        ++round;
    }
    session.SetWorkers(kept);
    std::vector<double> evaluations;
    const std::vector<double> xs = CurveAbscissas(decades, StartDecade);
    for (int i = 0; i < 11; ++i)
        evaluations.push_back(Evaluations(xs));
    state.counters["evaluations_ms"] = Median(evaluations) * 1e3;
    state.counters["workers"] = otherCores;
    state.counters["thread_ms"] = Median(times[0]) * 1e3;
    state.counters["workers_ms"] = Median(times[1]) * 1e3;
    state.counters["default_ms"] = Median(times[2]) * 1e3;
    state.counters["speedup"] = Median(times[0]) / Median(times[1]);
    state.counters["default_speedup"] = Median(times[0]) / Median(times[2]);
}
BENCHMARK(WorkersBesideTheWindowsThread)
    ->Args({kDecades, 0})
    ->Args({300, 0})
    ->Args({300, 2})
    ->Iterations(31)
    ->Unit(benchmark::kMillisecond);

void BM_GridAlone(benchmark::State& state) {
    Enter(kWorkloads[0]);
    for (auto _ : state) {
        DrawLogGrid(kDecades, kStartDecade);
        benchmark::DoNotOptimize(FrmPianoCart->PntPianoCart->Image().constBits());
    }
}
BENCHMARK(BM_GridAlone)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TFrmPianoCart window;
    FrmPianoCart = &window;
    window.FormCreate();

    for (const Workload& workload : kWorkloads)
        benchmark::RegisterBenchmark(
            (std::string("DisegnaBesideEvaluations/") + workload.name).c_str(),
            DisegnaBesideEvaluations, workload)
            ->Iterations(kRepetitions)
            ->Unit(benchmark::kMillisecond);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
