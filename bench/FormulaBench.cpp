// The formula engine on one plot's worth of abscissas (9 decades of 901
// samples from 0.001), beside native code of the same formulas: in plain
// double arithmetic (Native), and as the engine's own extended-precision
// operations without any reading (ExtendedMaths), the floor that no reading
// can go under. Each case reports the time per evaluation; the engine
// re-reads the text every time.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "fcalcd.h"

namespace {

// The abscissas of a plot: X = D + (D * 10 * i) / 1000 in each decade D,
// formed in extended precision and stored as doubles.
std::vector<double> PlotAbscissas() {
    constexpr int kDecades = 9;
    constexpr int kSamplesPerDecade = 901;
    std::vector<double> abscissas;
    abscissas.reserve(kDecades * kSamplesPerDecade);
    for (int b = 0; b < kDecades; ++b) {
        const double decadeBase = 0.001 * std::pow(10.0, b);
        for (int i = 0; i < kSamplesPerDecade; ++i) {
            const long double d = decadeBase;
            abscissas.push_back(static_cast<double>(d + (d * 10 * i) / 1000));
        }
    }
    return abscissas;
}

const std::vector<double> kAbscissas = PlotAbscissas();

void ReportPerEvaluation(benchmark::State& state) {
    state.counters["per_evaluation"] = benchmark::Counter(
        static_cast<double>(kAbscissas.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Engine(benchmark::State& state, const std::string& formula) {
    std::uint8_t formulaError = 0;
    fcalcd::CheckFormula(formula, formulaError);
    if (formulaError != 0) {
        state.SkipWithError("formula rejected");
        return;
    }
    for (auto _ : state) {
        for (const double x : kAbscissas) {
            std::uint8_t error = formulaError;  // the plotter's private copy
            benchmark::DoNotOptimize(fcalcd::EvaluateFormula(error, x));
        }
    }
    ReportPerEvaluation(state);
}

template <typename Formula>
void Native(benchmark::State& state, Formula formula) {
    for (auto _ : state) {
        for (const double x : kAbscissas) benchmark::DoNotOptimize(formula(x));
    }
    ReportPerEvaluation(state);
}

// The engine's arithmetic, written out: operands widened to extended
// precision and every result stored as a double; a power formed as
// exp(ln|base| y), refused (0) where |ln|base| y| reaches 50.
using Extended = long double;
double Stored(Extended v) { return static_cast<double>(v); }
Extended Wide(double v) { return v; }
double Sum(double a, double b) { return Stored(Wide(a) + b); }
double Difference(double a, double b) { return Stored(Wide(a) - b); }
double Product(double a, double b) { return Stored(Wide(a) * b); }
double Quotient(double a, double b) { return Stored(Wide(a) / b); }
double Root(double x) { return Stored(std::sqrt(Wide(x))); }
double Log10(double x) { return Stored(std::log(Wide(x)) / std::log(10.0L)); }
double Power(double base, double y) {
    const Extended t = std::log(Wide(std::fabs(base))) * y;
    return std::fabs(t) < 50 ? Stored(std::exp(t)) : 0;
}

const std::string kLowPass = "20*LOG(1/SQRT(1+(X/1000)^(2)))";
double LowPass(double x) { return 20 * std::log10(1 / std::sqrt(1 + std::pow(x / 1000, 2))); }
double LowPassExtended(double x) {
    return Product(20, Log10(Quotient(1, Root(Sum(1, Power(Quotient(x, 1000), 2))))));
}

const std::string kResonance = "20*LOG(1/SQRT((1-(X)^(2))^(2)+(0.2*X)^(2)))";
double Resonance(double x) {
    return 20 * std::log10(1 / std::sqrt(std::pow(1 - std::pow(x, 2), 2) + std::pow(0.2 * x, 2)));
}
double ResonanceExtended(double x) {
    const double detuning = Power(Difference(1, Power(x, 2)), 2);
    const double damping = Power(Product(0.2, x), 2);
    return Product(20, Log10(Quotient(1, Root(Sum(detuning, damping)))));
}

const std::string kDampedSine = "SIN(X)*EXP(-X/10)";
double DampedSine(double x) { return std::sin(x) * std::exp(-x / 10); }
double DampedSineExtended(double x) {
    const double decay = Quotient(-x, 10);
    const double envelope = std::fabs(decay) < 25 ? Stored(std::exp(Wide(decay))) : 0;
    return Product(Stored(std::sin(Wide(x))), envelope);
}

const std::string kPolynomial =
    "0.001257*X^(6)-0.027143*X^(5)+0.154682*X^(4)-0.435218*X^(3)"
    "+1.287573*X^(2)-2.361925*X+3.517376";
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
    return Sum(sum, 3.517376);
}

BENCHMARK_CAPTURE(Engine, LowPass, kLowPass);
BENCHMARK_CAPTURE(Native, ExtendedMathsLowPass, LowPassExtended);
BENCHMARK_CAPTURE(Native, LowPass, LowPass);
BENCHMARK_CAPTURE(Engine, Resonance, kResonance);
BENCHMARK_CAPTURE(Native, ExtendedMathsResonance, ResonanceExtended);
BENCHMARK_CAPTURE(Native, Resonance, Resonance);
BENCHMARK_CAPTURE(Engine, DampedSine, kDampedSine);
BENCHMARK_CAPTURE(Native, ExtendedMathsDampedSine, DampedSineExtended);
BENCHMARK_CAPTURE(Native, DampedSine, DampedSine);
BENCHMARK_CAPTURE(Engine, Polynomial, kPolynomial);
BENCHMARK_CAPTURE(Native, ExtendedMathsPolynomial, PolynomialExtended);
BENCHMARK_CAPTURE(Native, Polynomial, Polynomial);

}  // namespace
