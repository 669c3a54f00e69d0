// The key points of curves whose points filter theory knows in closed form,
// found over the abscissas a drawing samples.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "chart/KeyPoints.h"
#include "fcalcd.h"

namespace {

using Real = long double;
using Kind = KeyPointKind;

constexpr Real kPi = std::numbers::pi_v<Real>;
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr Real kTenthOfADecade = 1.25892541179416721042395410639580060609L;  // 10^0.1
const Real kHalfPower = -10 * std::log10(Real{2});                           // in dB

// The abscissas a curve of `decades` from `start` samples, in drawing order:
// X = D + (D x 10 x i) / 1000, i = 0 ... 900, in each decade D = start x 10^b,
// formed in extended precision and stored as doubles; only those before
// `stop`, where a drawing stopped or faulted.
std::vector<double> DrawnAbscissas(double start, int decades, double stop = kInfinity) {
    std::vector<double> xs;
    for (int b = 0; b < decades; ++b) {
        const Real decade = static_cast<double>(start * std::pow(Real{10}, b));
        for (int i = 0; i <= 900; ++i) {
            const double x = static_cast<double>(decade + (decade * 10 * i) / 1000);
            if (!(std::fabs(x) < std::fabs(stop)))
                return xs;
            xs.push_back(x);
        }
    }
    return xs;
}

// The slopes per decade over the first and the last tenth of a decade.
Real SlopeAtStart(const std::function<Real(Real)>& f, Real x) {
    return (f(x * kTenthOfADecade) - f(x)) * 10;
}
Real SlopeAtEnd(const std::function<Real(Real)>& f, Real x) {
    return (f(x) - f(x / kTenthOfADecade)) * 10;
}

// 20 log10 |H| of a second-order resonance 1 / (1 - u^2 + j 2 zeta u), u = x / omega.
struct Resonance {
    Real zeta;
    Real omega = 1;

    Real Db(Real x) const {
        const Real u = x / omega;
        return -10 * std::log10((1 - u * u) * (1 - u * u) + (2 * zeta * u) * (2 * zeta * u));
    }
    Real PeakX() const { return omega * std::sqrt(1 - 2 * zeta * zeta); }
    Real PeakHeight() const { return -10 * std::log10(4 * zeta * zeta * (1 - zeta * zeta)); }
    // Where the curve crosses level: (1 - v)^2 + 4 zeta^2 v = 10^(-level / 10), v = u^2.
    Real Crossing(Real level, int side) const {
        const Real middle = 1 - 2 * zeta * zeta;
        const Real v =
            middle + side * std::sqrt(middle * middle - 1 + std::pow(Real{10}, -level / 10));
        return omega * std::sqrt(v);
    }
};

// 20 log10 |H| of the band-pass c u / (1 - u^2 + j c u): |(1 - x^2) / (c x)| = g
// at its crossings of -10 log10(1 + g^2).
struct BandPass {
    Real c;
    Real Db(Real x) const {
        return 20 * std::log10(c * x) - 10 * std::log10((1 - x * x) * (1 - x * x) + c * c * x * x);
    }
    Real Crossing(Real level, int side) const {
        const Real g = std::sqrt(std::pow(Real{10}, -level / 10) - 1);
        return (side * c * g + std::sqrt(c * c * g * g + 4)) / 2;
    }
};

struct Expected {
    Kind kind;
    std::optional<Real> x;
    Real value;
    Real xTolerance;      // relative
    Real valueTolerance;  // absolute
};

// F there is the level to within what half a double of X makes of it: 1e-12
// of a level far from 0.
Expected Crossing(Kind kind, Real x, Real level) {
    return {kind, x, level, 1e-12L, 1e-12L * std::max(Real{1}, std::fabs(level))};
}
// Where F is resolved to the last double, as SIN and TAN are around their
// zeros: the neighbouring double nearer to the crossing.
Expected AtNearestDouble(Kind kind, double x, Real level) { return {kind, x, level, 0, 1e-12L}; }

// The double nearest to k pi. A long double alone may misplace a multiple of
// pi that lies nearly half-way between two doubles: k pi is carried as a long
// double and what it leaves.
double NearestDoubleToMultipleOfPi(int k) {
    constexpr Real kPiLeft = -5.01655761266833202345e-20L;  // pi - kPi
    const Real product = k * kPi;
    const Real left = std::fma(Real(k), kPi, -product) + k * kPiLeft;
    const double rounded = static_cast<double>(product);
    double nearest = rounded;
    for (const double beside :
         {std::nextafter(rounded, -kInfinity), std::nextafter(rounded, kInfinity)}) {
        if (std::fabs((product - beside) + left) < std::fabs((product - nearest) + left))
            nearest = beside;
    }
    return nearest;
}
// A peak is flat: its abscissa is known to far fewer digits than its height.
Expected Peak(Kind kind, Real x, Real height) { return {kind, x, height, 1e-7L, 1e-12L}; }
// An extreme at a drawn end or next to a sample without a value: the sample itself.
Expected AtSample(Kind kind, double x, Real value) { return {kind, x, value, 0, 1e-12L}; }
Expected Slope(Kind kind, double x, Real value) { return {kind, x, value, 0, 1e-10L}; }
Expected Quantity(Kind kind, Real value, Real relative) {
    return {kind, std::nullopt, value, 0, relative * std::fabs(value)};
}

struct Case {
    std::string name;
    std::string formula;
    std::vector<double> abscissas;
    KeyPointSettings settings;
    std::vector<Kind> checked;  // the kinds whose points are all expected; none: every kind
    std::vector<Expected> expected;
    std::optional<double> endSlope = std::nullopt;  // what filter theory rounds pendenza-fine to
};

std::vector<Case> Cases() {
    std::vector<Case> cases;
    const std::vector<Kind> levelOnly{Kind::Livello};

    {
        // First-order low-pass: its drawn maximum is its first sample, so it
        // has an upper band edge but no band.
        const auto lowPass = [](Real x) { return -10 * std::log10(1 + (x / 1000) * (x / 1000)); };
        const auto crossing = [](Real level) {
            return 1000 * std::sqrt(std::pow(Real{10}, -level / 10) - 1);
        };
        const std::vector<double> xs = DrawnAbscissas(10, 5);
        const Real top = lowPass(xs.front());
        const double level = -3.0103;
        const auto points = [&](const std::vector<double>& drawn) {
            return std::vector<Expected>{
                AtSample(Kind::Massimo, drawn.front(), top),
                AtSample(Kind::Minimo, drawn.back(), lowPass(drawn.back())),
                Crossing(Kind::BandaSup, crossing(top - 3), top - 3),
                Crossing(Kind::Livello, crossing(level), level),
                Slope(Kind::PendenzaInizio, drawn.front(), SlopeAtStart(lowPass, drawn.front())),
                Slope(Kind::PendenzaFine, drawn.back(), SlopeAtEnd(lowPass, drawn.back())),
            };
        };
        cases.push_back(
            {"LowPass", "20*LOG(1/SQRT(1+(X/1000)^(2)))", xs, {-3, level}, {}, points(xs), -20});

        // The same curve drawn up to its fault: FACT(171) overflows at 1710.
        const std::vector<double> drawn = DrawnAbscissas(10, 5, 1710);
        cases.push_back({"LowPassFaulted",
                         "20*LOG(1/SQRT(1+(X/1000)^(2)))+0*FACT(X/10)",
                         drawn,
                         {-3, level},
                         {},
                         points(drawn)});

        cases.push_back(
            {"LowPassAboveItsLevel", "20*LOG(1/SQRT(1+(X/1000)^(2)))", xs, {-3, 1}, levelOnly, {}});
    }
    {
        // Second-order resonance, zeta = 0.1: a peak between samples, its
        // band, and its 0 dB crossing at sqrt(2 - 4 zeta^2) = 1.4.
        const Resonance resonance{0.1L};
        const auto db = [&](Real x) { return resonance.Db(x); };
        const Real edge = resonance.PeakHeight() - 3;
        const Real below = resonance.Crossing(edge, -1);
        const Real above = resonance.Crossing(edge, +1);
        const std::vector<double> xs = DrawnAbscissas(0.01, 4);
        const std::string formula = "20*LOG(1/SQRT((1-(X)^(2))^(2)+(0.2*X)^(2)))";
        cases.push_back({"Resonance",
                         formula,
                         xs,
                         {},
                         {},
                         {
                             Peak(Kind::Massimo, resonance.PeakX(), resonance.PeakHeight()),
                             AtSample(Kind::Minimo, xs.back(), db(xs.back())),
                             Crossing(Kind::BandaInf, below, edge),
                             Crossing(Kind::BandaSup, above, edge),
                             Quantity(Kind::Larghezza, above - below, 1e-12L),
                             Quantity(Kind::Centro, std::sqrt(below * above), 1e-12L),
                             Quantity(Kind::Q, resonance.PeakX() / (above - below), 1e-7L),
                             Crossing(Kind::Livello, 1.4L, 0),
                             Slope(Kind::PendenzaInizio, xs.front(), SlopeAtStart(db, xs.front())),
                             Slope(Kind::PendenzaFine, xs.back(), SlopeAtEnd(db, xs.back())),
                         },
                         -40});

        // Stopped at 0.5, before its peak: the greatest value drawn is the
        // last sample's, with no band, and the curve never came down to 0 dB.
        const std::vector<double> drawn = DrawnAbscissas(0.01, 4, 0.5000001);
        cases.push_back(
            {"ResonanceStopped",
             formula,
             drawn,
             {},
             {},
             {
                 AtSample(Kind::Massimo, drawn.back(), db(drawn.back())),
                 AtSample(Kind::Minimo, drawn.front(), db(drawn.front())),
                 Slope(Kind::PendenzaInizio, drawn.front(), SlopeAtStart(db, drawn.front())),
                 Slope(Kind::PendenzaFine, drawn.back(), SlopeAtEnd(db, drawn.back())),
             }});

        cases.push_back(
            {"ResonanceBelowItsBand", formula, xs, {1, 0}, {Kind::BandaInf, Kind::BandaSup}, {}});
    }
    {
        // A resonance of Q 1000 at 1.005, between the samples at 1 and 1.01:
        // both band edges lie between those two samples, below the level.
        const Resonance resonance{0.0005L, 1.005L};
        const Real edge = resonance.PeakHeight() - 3;
        const Real below = resonance.Crossing(edge, -1);
        const Real above = resonance.Crossing(edge, +1);
        cases.push_back({"ResonanceNarrowerThanTheSamples",
                         "20*LOG(1/SQRT((1-(X/1.005)^(2))^(2)+(0.001*X/1.005)^(2)))",
                         DrawnAbscissas(0.01, 4),
                         {},
                         {Kind::Massimo, Kind::BandaInf, Kind::BandaSup, Kind::Larghezza,
                          Kind::Centro, Kind::Q},
                         {
                             Peak(Kind::Massimo, resonance.PeakX(), resonance.PeakHeight()),
                             Crossing(Kind::BandaInf, below, edge),
                             Crossing(Kind::BandaSup, above, edge),
                             Quantity(Kind::Larghezza, above - below, 1e-12L),
                             Quantity(Kind::Centro, std::sqrt(below * above), 1e-12L),
                             Quantity(Kind::Q, resonance.PeakX() / (above - below), 1e-7L),
                         }});
    }
    {
        // Second-order band-pass of Q 1 / (2 zeta) = 5 at its half-power
        // points, centred on 1; its -20 dB crossings on both sides.
        const BandPass bandPass{0.2L};
        const auto db = [&](Real x) { return bandPass.Db(x); };
        const Real below = bandPass.Crossing(kHalfPower, -1);
        const Real above = bandPass.Crossing(kHalfPower, +1);
        const std::vector<double> xs = DrawnAbscissas(0.01, 4);
        cases.push_back(
            {"BandPass",
             "20*LOG(0.2*X/SQRT((1-(X)^(2))^(2)+(0.2*X)^(2)))",
             xs,
             {static_cast<double>(kHalfPower), -20},
             // Its ends tie in theory (H(1/x) = H(x)): rounding picks its minimum.
             {Kind::Massimo, Kind::BandaInf, Kind::BandaSup, Kind::Larghezza, Kind::Centro, Kind::Q,
              Kind::Livello, Kind::PendenzaInizio, Kind::PendenzaFine},
             {
                 Peak(Kind::Massimo, 1, 0),
                 Crossing(Kind::BandaInf, below, kHalfPower),
                 Crossing(Kind::BandaSup, above, kHalfPower),
                 Quantity(Kind::Larghezza, 0.2L, 1e-12L),
                 Quantity(Kind::Centro, 1, 1e-12L),
                 Quantity(Kind::Q, 5, 1e-7L),
                 Crossing(Kind::Livello, bandPass.Crossing(-20, -1), -20),
                 Crossing(Kind::Livello, bandPass.Crossing(-20, +1), -20),
                 Slope(Kind::PendenzaInizio, xs.front(), SlopeAtStart(db, xs.front())),
                 Slope(Kind::PendenzaFine, xs.back(), SlopeAtEnd(db, xs.back())),
             },
             -20});
    }
    {
        // Third-order Butterworth written as 1 / (s^3 + 2 s^2 + 2 s + 1):
        // |H|^2 = 1 / (1 + x^6), half power at its corner 1, -60 per decade
        // at the end.
        const auto db = [](Real x) { return -10 * std::log10(1 + std::pow(x, 6)); };
        const auto crossing = [](Real level) {
            return std::pow(std::pow(Real{10}, -level / 10) - 1, Real{1} / 6);
        };
        const std::vector<double> xs = DrawnAbscissas(0.01, 4);
        const Real top = db(xs.front());
        cases.push_back({"ButterworthThirdOrder",
                         "20*LOG(1/SQRT((1-2*(X)^(2))^(2)+(2*X-(X)^(3))^(2)))",
                         xs,
                         {-3, static_cast<double>(kHalfPower)},
                         {},
                         {
                             AtSample(Kind::Massimo, xs.front(), top),
                             AtSample(Kind::Minimo, xs.back(), db(xs.back())),
                             Crossing(Kind::BandaSup, crossing(top - 3), top - 3),
                             Crossing(Kind::Livello, 1, kHalfPower),
                             Slope(Kind::PendenzaInizio, xs.front(), SlopeAtStart(db, xs.front())),
                             Slope(Kind::PendenzaFine, xs.back(), SlopeAtEnd(db, xs.back())),
                         },
                         -60});
    }
    {
        // TAN crosses 0 at k pi only; its poles, some with a sample without a
        // value next to them and some between two samples that have values,
        // are no crossings.
        std::vector<Expected> zeros;
        for (int k = 1; k * kPi < 100; ++k)
            zeros.push_back(AtNearestDouble(Kind::Livello, NearestDoubleToMultipleOfPi(k), 0));
        cases.push_back(
            {"TangentWithPoles", "TAN(X)", DrawnAbscissas(0.1, 3), {}, levelOnly, zeros});
    }
    {
        // SIN(X/2) and -SIN(X/2) from 1 to 10: a peak and a trough at pi and
        // 3 pi, in either order, both between samples. The band 0.02 below
        // the peak: |sin(X/2)| = 0.98 at 2a, 2 pi - 2a, 2 pi + 2a, 4 pi - 2a,
        // a = asin(0.98).
        const Real a = std::asin(0.98L);
        const std::vector<double> xs = DrawnAbscissas(1, 1);
        const auto halfSine = [&](const char* name, const char* formula, int sign) {
            const auto curve = [sign](Real x) { return sign * std::sin(x / 2); };
            const Real peak = sign > 0 ? kPi : 3 * kPi;
            const Real below = peak - kPi + 2 * a;
            const Real above = peak + kPi - 2 * a;
            cases.push_back(
                {name,
                 formula,
                 xs,
                 {-0.02, 0},
                 {},
                 {
                     Peak(Kind::Massimo, peak, 1),
                     Peak(Kind::Minimo, 4 * kPi - peak, -1),
                     Crossing(Kind::BandaInf, below, 0.98L),
                     Crossing(Kind::BandaSup, above, 0.98L),
                     Quantity(Kind::Larghezza, above - below, 1e-12L),
                     Quantity(Kind::Centro, std::sqrt(below * above), 1e-12L),
                     Quantity(Kind::Q, peak / (above - below), 1e-7L),
                     Crossing(Kind::Livello, 2 * kPi, 0),
                     Slope(Kind::PendenzaInizio, xs.front(), SlopeAtStart(curve, xs.front())),
                     Slope(Kind::PendenzaFine, xs.back(), SlopeAtEnd(curve, xs.back())),
                 }});
        };
        halfSine("GreatestBeforeLeast", "SIN(X/2)", +1);
        halfSine("LeastBeforeGreatest", "-SIN(X/2)", -1);
    }
    {
        // SIN crosses 0 more than a hundred times from 1 to 1000: the first
        // hundred in order of X, also on a chart of negative abscissas.
        std::vector<Expected> first;
        std::vector<Expected> mostNegative;
        const int last = static_cast<int>(1000 / kPi);
        for (int k = 1; k <= kMostLevelCrossings; ++k) {
            first.push_back(AtNearestDouble(Kind::Livello, NearestDoubleToMultipleOfPi(k), 0));
            mostNegative.push_back(
                AtNearestDouble(Kind::Livello, NearestDoubleToMultipleOfPi(k - last - 1), 0));
        }
        cases.push_back(
            {"SineHundredCrossings", "SIN(X)", DrawnAbscissas(1, 3), {}, levelOnly, first});
        cases.push_back({"SineNegativeAbscissas",
                         "SIN(X)",
                         DrawnAbscissas(-1, 3),
                         {},
                         levelOnly,
                         mostNegative});
    }
    {
        // From 1 to 10: a sample exactly on the level is the crossing, also
        // where the curve stays on it before going on; touching it is none.
        const std::vector<double> xs = DrawnAbscissas(1, 1);
        cases.push_back(
            {"SampleOnTheLevel", "X-2", xs, {}, levelOnly, {Crossing(Kind::Livello, 2, 0)}});
        cases.push_back({"StepOntoTheLevel",
                         "TRONCA(X)-2",
                         xs,
                         {},
                         levelOnly,
                         {Crossing(Kind::Livello, 2, 0)}});
        cases.push_back({"TouchingTheLevel", "(X-2)^(2)", xs, {}, levelOnly, {}});

        // 1 / (X^2 - 2) changes sign through a pole at sqrt(2) that no
        // abscissa reaches, growing without a guard refusing it: neither a
        // crossing nor an extreme lies there. The greatest and least values
        // drawn are the samples beside it. X*X is stored as a double.
        const auto pole = [](Real x) { return 1 / (Real{static_cast<double>(x * x)} - 2); };
        double before = 0;
        double after = 0;
        for (const double x : xs) {
            if (x * x < 2)
                before = x;
            else if (after == 0)
                after = x;
        }
        const Real edge = pole(after) - 3;
        cases.push_back(
            {"PoleWithoutAGuard",
             "(X*X-2)^(-1)",
             xs,
             {},
             {},
             {
                 AtSample(Kind::Massimo, after, pole(after)),
                 AtSample(Kind::Minimo, before, pole(before)),
                 Crossing(Kind::BandaSup, std::sqrt(2 + 1 / edge), edge),
                 Slope(Kind::PendenzaInizio, xs.front(), SlopeAtStart(pole, xs.front())),
                 Slope(Kind::PendenzaFine, xs.back(), SlopeAtEnd(pole, xs.back())),
             }});
    }
    {
        // A notch whose sample at 1 has no value (LOG of 0): the curve is
        // two stretches. Its least value drawn is the sample before the gap;
        // its fall towards the gap is not measured, and a band edge stays in
        // the maximum's stretch.
        const auto db = [](Real x) { return 20 * std::log10(std::fabs(1 - x * x)); };
        const auto below = [](Real level) { return std::sqrt(1 - std::pow(Real{10}, level / 20)); };
        const auto above = [](Real level) { return std::sqrt(1 + std::pow(Real{10}, level / 20)); };
        const std::vector<double> xs = DrawnAbscissas(0.1, 2);
        double lastBeforeTheGap = 0;
        for (const double x : xs) {
            if (x < 1)
                lastBeforeTheGap = x;
        }
        const std::string formula = "20*LOG(ABS(1-(X)^(2)))";
        const Real top = db(xs.back());
        cases.push_back({"NotchWithAGap",
                         formula,
                         xs,
                         {-3, -20},
                         {},
                         {
                             AtSample(Kind::Massimo, xs.back(), top),
                             AtSample(Kind::Minimo, lastBeforeTheGap, db(lastBeforeTheGap)),
                             Crossing(Kind::BandaInf, above(top - 3), top - 3),
                             Crossing(Kind::Livello, below(-20), -20),
                             Crossing(Kind::Livello, above(-20), -20),
                             Slope(Kind::PendenzaInizio, xs.front(), SlopeAtStart(db, xs.front())),
                             Slope(Kind::PendenzaFine, xs.back(), SlopeAtEnd(db, xs.back())),
                         }});
        // -40 is crossed before the gap only: the samples after it stay above
        // -34. -60 is crossed only inside the samples' spacing next to it.
        cases.push_back({"NotchLevelBeforeTheGap",
                         formula,
                         xs,
                         {static_cast<double>(-40 - top), -40},
                         {Kind::BandaInf, Kind::BandaSup, Kind::Livello},
                         {Crossing(Kind::Livello, below(-40), -40)}});
        cases.push_back({"NotchLevelInTheGap", formula, xs, {-3, -60}, levelOnly, {}});
    }
    return cases;
}

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class KeyPointsTheory : public ::testing::TestWithParam<Case> {};

CurveFormula Accepted(const std::string& formula) {
    std::uint8_t error = 1;
    fcalcd::CheckFormula(formula, error);
    EXPECT_EQ(error, 0) << formula;
    return {fcalcd::FramedFormula, error};
}

TEST_P(KeyPointsTheory, PointsAreWhereTheoryPutsThem) {
    const Case& c = GetParam();
    const CurveFormula formula = Accepted(c.formula);
    const KeyPoints found = FindKeyPoints(formula, c.abscissas, c.settings);

    std::vector<KeyPoint> checked;
    for (const KeyPoint& point : found.points) {
        if (c.checked.empty() ||
            std::find(c.checked.begin(), c.checked.end(), point.kind) != c.checked.end())
            checked.push_back(point);
    }
    ASSERT_EQ(checked.size(), c.expected.size());
    for (std::size_t i = 0; i < checked.size(); ++i) {
        const KeyPoint& point = checked[i];
        const Expected& expected = c.expected[i];
        SCOPED_TRACE(testing::Message() << "point " << i << ", " << KeyPointName(expected.kind));
        EXPECT_EQ(point.kind, expected.kind);
        ASSERT_EQ(point.x.has_value(), expected.x.has_value());
        if (expected.x) {
            EXPECT_LE(std::fabs(*point.x - *expected.x),
                      expected.xTolerance * std::fabs(*expected.x))
                << "x = " << *point.x;
        }
        EXPECT_LE(std::fabs(point.value - expected.value), expected.valueTolerance)
            << "value = " << point.value;
        if (point.kind == Kind::PendenzaFine && c.endSlope) {
            EXPECT_NEAR(point.value, *c.endSlope, 1e-3 * std::fabs(*c.endSlope));
        }
    }
}

// Every point that lies at an X carries the engine's own value there.
TEST_P(KeyPointsTheory, ValuesAreTheEnginesAtTheirX) {
    const Case& c = GetParam();
    const CurveFormula formula = Accepted(c.formula);
    for (const KeyPoint& point : FindKeyPoints(formula, c.abscissas, c.settings).points) {
        if (!point.x || point.kind == Kind::PendenzaInizio || point.kind == Kind::PendenzaFine)
            continue;
        std::uint8_t error = formula.Error();
        EXPECT_EQ(point.value, fcalcd::EvaluateFramed(formula.FramedFormula(), error, *point.x))
            << KeyPointName(point.kind) << " at " << *point.x;
        EXPECT_EQ(error, 0);
    }
}

// The drawing's evaluations and a few hundred per point: each sample is
// evaluated once.
TEST_P(KeyPointsTheory, CostsTheSamplesAndAFewHundredEvaluationsPerPoint) {
    const Case& c = GetParam();
    const KeyPoints found = FindKeyPoints(Accepted(c.formula), c.abscissas, c.settings);
    EXPECT_LE(found.evaluations,
              static_cast<std::int64_t>(c.abscissas.size() + 300 * found.points.size()));
}

INSTANTIATE_TEST_SUITE_P(Curves, KeyPointsTheory, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return info.param.name;
                         });

TEST(KeyPoints, NamesAreTheListsWords) {
    const std::vector<std::string> names{
        "massimo", "minimo", "banda-inf", "banda-sup",       "larghezza",
        "centro",  "Q",      "livello",   "pendenza-inizio", "pendenza-fine"};
    for (int kind = 0; kind < static_cast<int>(names.size()); ++kind)
        EXPECT_EQ(KeyPointName(static_cast<Kind>(kind)), names[static_cast<std::size_t>(kind)]);
}

TEST(KeyPoints, NoSamplesGiveNoPoints) {
    const KeyPoints found = FindKeyPoints(Accepted("X"), {});
    EXPECT_TRUE(found.points.empty());
    EXPECT_EQ(found.evaluations, 0);
}

}  // namespace
