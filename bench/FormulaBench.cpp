// The formula engine on one plot's worth of abscissas (9 decades of 901
// samples from 0.001), beside four references for each formula:
// - ExtendedMaths: the engine's own extended-precision operations written as
//   native code with the same guards, without any reading: the floor that no
//   reading goes under;
// - Reading: the engine's reference evaluation, which reads the text at every
//   X, as the engine did before it prepared each text once;
// - Native: the same formula in plain double arithmetic;
// - MuParser: a generic expression library that compiles the text to bytecode
//   once, evaluating the same formula in its own syntax with X bound to a
//   double.
// Each case reports the time per evaluation; the engine evaluates the text's
// prepared form in runs, as a drawing does. At the end a table sets the kinds side by side with
// their ratios, from the fastest repetition of each case, and a second one gives the engine and the
// reading against the extended maths from the medians of the repetitions, with their geometric mean
// over the formulas. The machine's load average at the start and at the end of the run comes last,
// since a busy machine moves the ratios.

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "Evaluator.h"
#include "PlotWorkload.h"
#include "fcalcd.h"

namespace {

const std::vector<double> kAbscissas = fcalcd::workload::PlotAbscissas();

void ReportPerEvaluation(benchmark::State& state) {
    state.counters["per_evaluation"] = benchmark::Counter(
        static_cast<double>(kAbscissas.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The engine's arithmetic, written out: operands widened to extended
// precision and every result stored as a double; a power formed as
// exp(ln|base| y). The guards are written out too: a refused operation gives
// 0 and marks the evaluation, whose value is then 0. The powers of these
// formulas have positive bases or whole even exponents: each is |base|^y.
using Extended = long double;
thread_local bool refused = false;
double Refuse() {
    refused = true;
    return 0;
}
double Guarded(double value) {
    const bool wasRefused = refused;
    refused = false;
    return wasRefused ? 0 : value;
}
double Stored(Extended v) { return static_cast<double>(v); }
Extended Wide(double v) { return v; }
double Sum(double a, double b) { return Stored(Wide(a) + b); }
double Difference(double a, double b) { return Stored(Wide(a) - b); }
double Product(double a, double b) { return Stored(Wide(a) * b); }
double Quotient(double a, double b) {
    return std::fabs(Wide(b)) <= 1e-6L ? Refuse() : Stored(Wide(a) / b);
}
double Root(double x) { return x >= 0 ? Stored(std::sqrt(Wide(x))) : Refuse(); }
double Log10(double x) {
    return Wide(x) >= 1e-11L ? Stored(std::log(Wide(x)) / std::log(10.0L)) : Refuse();
}
double Power(double base, double y) {
    if (base == 0)
        return y > 0 ? 0 : Refuse();
    const Extended t = std::log(Wide(std::fabs(base))) * y;
    return std::fabs(t) < 50 ? Stored(std::exp(t)) : Refuse();
}

double LowPass(double x) { return 20 * std::log10(1 / std::sqrt(1 + std::pow(x / 1000, 2))); }
double LowPassExtended(double x) {
    return Guarded(Product(20, Log10(Quotient(1, Root(Sum(1, Power(Quotient(x, 1000), 2)))))));
}

double Resonance(double x) {
    return 20 * std::log10(1 / std::sqrt(std::pow(1 - std::pow(x, 2), 2) + std::pow(0.2 * x, 2)));
}
double ResonanceExtended(double x) {
    const double detuning = Power(Difference(1, Power(x, 2)), 2);
    const double damping = Power(Product(0.2, x), 2);
    return Guarded(Product(20, Log10(Quotient(1, Root(Sum(detuning, damping))))));
}

double DampedSine(double x) { return std::sin(x) * std::exp(-x / 10); }
double DampedSineExtended(double x) {
    // The sine is computed before the exponential's guard is looked at, also
    // where the guard refuses: as the engine reads the formula.
    const double sine = Stored(std::sin(Wide(x)));
    benchmark::DoNotOptimize(sine);
    const double decay = Quotient(-x, 10);
    const double envelope = std::fabs(Wide(decay)) < 25 ? Stored(std::exp(Wide(decay))) : Refuse();
    return Guarded(Product(sine, envelope));
}

double Polynomial(double x) {
    return 0.001257 * std::pow(x, 6) - 0.027143 * std::pow(x, 5) + 0.154682 * std::pow(x, 4) -
           0.435218 * std::pow(x, 3) + 1.287573 * std::pow(x, 2) - 2.361925 * x + 3.517376;
}
double PolynomialExtended(double x) {
    double sum = Product(0.001257, Power(x, 6));
    sum = Difference(sum, Product(0.027143, Power(x, 5)));
    sum = Sum(sum, Product(0.154682, Power(x, 4)));
    sum = Difference(sum, Product(0.435218, Power(x, 3)));
    sum = Sum(sum, Product(1.287573, Power(x, 2)));
    sum = Difference(sum, Product(2.361925, x));
    return Guarded(Sum(sum, 3.517376));
}

struct Formula {
    std::string name;
    std::string engineText;
    std::string muParserText;
    double (*native)(double);
    double (*extendedMaths)(double);
};

using fcalcd::workload::kPlotFormulas;

const Formula kFormulas[] = {
    {kPlotFormulas[0].name, kPlotFormulas[0].text, "20*log10(1/sqrt(1+(x/1000)^2))", LowPass,
     LowPassExtended},
    {kPlotFormulas[1].name, kPlotFormulas[1].text, "20*log10(1/sqrt((1-x^2)^2+(0.2*x)^2))",
     Resonance, ResonanceExtended},
    {kPlotFormulas[2].name, kPlotFormulas[2].text, "sin(x)*exp(-x/10)", DampedSine,
     DampedSineExtended},
    {kPlotFormulas[3].name, kPlotFormulas[3].text,
     "0.001257*x^6-0.027143*x^5+0.154682*x^4-0.435218*x^3+1.287573*x^2-2.361925*x+3.517376",
     Polynomial, PolynomialExtended},
};

// The engine as a drawing calls it: the text's prepared form evaluated at
// runs of this many abscissas, one run between two of its questions whether
// to go on.
constexpr std::size_t kDrawingRun = 64;

// The engine, through the prepared form's runs as the plotter calls it, or
// through the reference reading of the text. Either must give the bits of the
// maths written out, or the comparison would mean nothing.
template <bool kReading>
void Engine(benchmark::State& state, const Formula& formula) {
    std::uint8_t formulaError = 0;
    fcalcd::CheckFormula(formula.engineText, formulaError);
    if (formulaError != 0) {
        state.SkipWithError("formula rejected");
        return;
    }
    const auto prepared = fcalcd::PreparedFormula::Prepare(fcalcd::FramedFormula);
    std::vector<double> values;
    values.reserve(kAbscissas.size());
    // Each with the plotter's private copy of the error byte.
    const auto evaluateAll = [&] {
        values.clear();
        if (kReading) {
            for (const double x : kAbscissas) {
                std::uint8_t error = formulaError;
                values.push_back(fcalcd::EvaluateByReading(fcalcd::FramedFormula, error, x));
            }
            return;
        }
        for (std::size_t k = 0; k < kAbscissas.size(); k += kDrawingRun) {
            const std::size_t count = std::min(kDrawingRun, kAbscissas.size() - k);
            prepared->EvaluateEach(formulaError, {kAbscissas.data() + k, count}, values);
        }
    };
    evaluateAll();
    for (std::size_t k = 0; k < kAbscissas.size(); ++k) {
        if (std::bit_cast<std::uint64_t>(values[k]) !=
            std::bit_cast<std::uint64_t>(formula.extendedMaths(kAbscissas[k]))) {
            state.SkipWithError("the engine's value differs from its maths written out");
            return;
        }
    }
    for (auto _ : state) {
        evaluateAll();
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    ReportPerEvaluation(state);
}

void Native(benchmark::State& state, double (*formula)(double)) {
    for (auto _ : state) {
        for (const double x : kAbscissas)
            benchmark::DoNotOptimize(formula(x));
    }
    ReportPerEvaluation(state);
}

// Far apart, the two double evaluations would say that the texts mean
// different things. They differ only by rounding, which near a root of the
// polynomial is large beside its value, so the bound has a floor.
bool CloseTo(double a, double b) {
    return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

void MuParser(benchmark::State& state, const Formula& formula) {
    double x = 0;
    mu::Parser parser;
    try {
        parser.DefineVar("x", &x);
        parser.SetExpr(formula.muParserText);
        for (const double abscissa : kAbscissas) {
            x = abscissa;
            if (!CloseTo(parser.Eval(), formula.native(abscissa))) {
                state.SkipWithError("muParser's value differs from the native formula's");
                return;
            }
        }
    } catch (const mu::Parser::exception_type& error) {
        state.SkipWithError(error.GetMsg().c_str());
        return;
    }
    for (auto _ : state) {
        for (const double abscissa : kAbscissas) {
            x = abscissa;
            benchmark::DoNotOptimize(parser.Eval());
        }
    }
    ReportPerEvaluation(state);
}

const char* const kKinds[] = {"Engine", "ExtendedMaths", "Native", "MuParser", "Reading"};

double Fastest(const std::vector<double>& values) {
    return *std::min_element(values.begin(), values.end());
}

void RegisterAll() {
    for (const Formula& formula : kFormulas) {
        const std::string suffix = "/" + formula.name;
        for (benchmark::internal::Benchmark* registered :
             {benchmark::RegisterBenchmark((kKinds[0] + suffix).c_str(), Engine<false>, formula),
              benchmark::RegisterBenchmark((kKinds[1] + suffix).c_str(), Native,
                                           formula.extendedMaths),
              benchmark::RegisterBenchmark((kKinds[2] + suffix).c_str(), Native, formula.native),
              benchmark::RegisterBenchmark((kKinds[3] + suffix).c_str(), MuParser, formula),
              benchmark::RegisterBenchmark((kKinds[4] + suffix).c_str(), Engine<true>, formula)}) {
            registered->ComputeStatistics("min", Fastest);
        }
    }
}

// The console output, and then per formula the fastest time per evaluation of
// each kind (over the repetitions) and the ratios that matter: the engine and
// the bare extended maths against the library, and the engine against its
// own maths. A kind left out by a filter shows as "-".
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    RatioReporter() : ConsoleReporter(OO_Tabular), loadAtStart_(Load()) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto counter = run.counters.find("per_evaluation");
            if (!run.error_occurred && run.aggregate_name == "median" &&
                counter != run.counters.end()) {
                median_[run.run_name.str()] = counter->second.value * 1e9;
            }
            const bool fastestSoFar =
                run.run_type == Run::RT_Iteration || run.aggregate_name == "min";
            if (run.error_occurred || !fastestSoFar || counter == run.counters.end())
                continue;
            const std::string name = run.run_name.str();  // without the summary's suffix
            const auto known = fastest_.find(name);
            const double ns = counter->second.value * 1e9;
            fastest_[name] = known == fastest_.end() ? ns : std::min(known->second, ns);
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-12s %8s %8s %8s %9s %11s %10s %13s\n", "ns/eval", "engine", "maths",
                    "native", "muParser", "engine/muP", "maths/muP", "engine/maths");
        for (const Formula& formula : kFormulas) {
            double ns[4];
            for (int kind = 0; kind < 4; ++kind) {
                const auto found = fastest_.find(kKinds[kind] + ("/" + formula.name));
                ns[kind] = found == fastest_.end() ? 0 : found->second;
            }
            std::printf("%-12s", formula.name.c_str());
            for (const double value : ns)
                PrintFigure(value, 9, 1);
            PrintFigure(Ratio(ns[0], ns[3]), 12, 2);
            PrintFigure(Ratio(ns[1], ns[3]), 11, 2);
            PrintFigure(Ratio(ns[0], ns[1]), 14, 2);
            std::printf("\n");
        }
        PrintMedianRatios();
        std::printf("\nload average (1, 5, 15 minutes): %s at the start, %s at the end\n",
                    loadAtStart_.c_str(), Load().c_str());
    }

  private:
    // The engine and the reading against the extended maths, from the medians
    // of the repetitions, and the geometric means of those ratios.
    void PrintMedianRatios() const {
        std::printf("\n%-12s %8s %8s %8s %13s %14s\n", "median", "engine", "maths", "reading",
                    "engine/maths", "reading/maths");
        double logSum[2] = {0, 0};
        int counted[2] = {0, 0};
        for (const Formula& formula : kFormulas) {
            const double engine = Median(kKinds[0], formula), maths = Median(kKinds[1], formula),
                         reading = Median(kKinds[4], formula);
            const double ratios[2] = {Ratio(engine, maths), Ratio(reading, maths)};
            std::printf("%-12s", formula.name.c_str());
            PrintFigure(engine, 9, 1);
            PrintFigure(maths, 9, 1);
            PrintFigure(reading, 9, 1);
            PrintFigure(ratios[0], 14, 3);
            PrintFigure(ratios[1], 15, 3);
            std::printf("\n");
            for (int r = 0; r < 2; ++r) {
                if (ratios[r] == 0)
                    continue;
                logSum[r] += std::log(ratios[r]);
                ++counted[r];
            }
        }
        std::printf("%-12s %26s", "geomean", "");
        for (int r = 0; r < 2; ++r) {
            PrintFigure(counted[r] > 0 ? std::exp(logSum[r] / counted[r]) : 0, 14 + r, 3);
        }
        std::printf("\n");
    }

    double Median(const char* kind, const Formula& formula) const {
        const auto found = median_.find(kind + ("/" + formula.name));
        return found == median_.end() ? 0 : found->second;
    }

    static double Ratio(double a, double b) { return a > 0 && b > 0 ? a / b : 0; }
    // 0 stands for a figure that was not measured.
    static void PrintFigure(double value, int width, int decimals) {
        if (value > 0) {
            std::printf("%*.*f", width, decimals, value);
        } else {
            std::printf("%*s", width, "-");
        }
    }

    std::map<std::string, double> fastest_;
    // The machine's load average, as uptime gives it, to read the ratios by.
    static std::string Load() {
        double load[3];
        if (getloadavg(load, 3) != 3)
            return "unknown";
        char text[48];
        std::snprintf(text, sizeof text, "%.2f %.2f %.2f", load[0], load[1], load[2]);
        return text;
    }

    std::map<std::string, double> median_;
    const std::string loadAtStart_;
};

}  // namespace

int main(int argc, char** argv) {
    // By default many short repetitions in a shuffled order, shown as their
    // summaries: on a shared machine a busy moment then spoils a few
    // repetitions of every case instead of one case, and the fastest
    // repetition is the truest figure. Flags given on the command line come
    // after these and win.
    char repetitions[] = "--benchmark_repetitions=20";
    char minTime[] = "--benchmark_min_time=0.05";
    char shuffled[] = "--benchmark_enable_random_interleaving=true";
    char summariesOnly[] = "--benchmark_display_aggregates_only=true";
    std::vector<char*> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, {repetitions, minTime, shuffled, summariesOnly});
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;
    RegisterAll();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
