#pragma once

// The plot workload that the formula benchmark measures and the regression
// check records: four formulas of the kind the program is for, at the
// abscissas of one plot (9 decades of 901 samples from 0.001).

#include <cmath>
#include <string>
#include <vector>

namespace fcalcd::workload {

struct NamedFormula {
    const char* name;
    const char* text;
};

inline const NamedFormula kPlotFormulas[] = {
    {"LowPass", "20*LOG(1/SQRT(1+(X/1000)^(2)))"},
    {"Resonance", "20*LOG(1/SQRT((1-(X)^(2))^(2)+(0.2*X)^(2)))"},
    {"DampedSine", "SIN(X)*EXP(-X/10)"},
    {"Polynomial",
     "0.001257*X^(6)-0.027143*X^(5)+0.154682*X^(4)-0.435218*X^(3)"
     "+1.287573*X^(2)-2.361925*X+3.517376"},
};

// X = D + (D * 10 * i) / 1000 in each decade D, formed in extended precision
// and stored as doubles.
inline std::vector<double> PlotAbscissas() {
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

}  // namespace fcalcd::workload
