// Measuring from the command line through the real program: the points of
// curves whose values filter theory knows, written so that they read back to
// the same doubles, and what each command line exits with.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ShellRun.h"
#include "export/ChartRequest.h"

namespace {

using Real = long double;

struct Outcome {
    int status;
    std::string out;
    std::string errors;
};

// Runs the program under Italian regional settings, whose decimal separator
// is a comma, with no display.
Outcome Measure(const std::string& arguments) {
    const std::string errorsFile = testing::TempDir() +
                                   testing::UnitTest::GetInstance()->current_test_info()->name() +
                                   "_errors.txt";
    const ShellOutcome run = RunShell(
        "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=it_IT.UTF-8 timeout 60 '" +
        std::string(VARNEK_PROGRAM) + "' " + arguments + " 2>'" + errorsFile + "'");
    std::ifstream errors(errorsFile);
    return {run.status, run.output, std::string(std::istreambuf_iterator<char>(errors), {})};
}

// A line of the output: curva, punto, x (empty for a quantity), f(x).
struct Line {
    std::vector<std::string> cells;
    const std::string& Name() const { return cells.at(1); }
    // The number as the program wrote it, read back; and checked to be the
    // text %.17g gives for it, so that nothing was lost on the way.
    double Number(std::size_t cell) const {
        const std::string& text = cells.at(cell);
        const double value = std::strtod(text.c_str(), nullptr);
        char again[32];
        std::snprintf(again, sizeof again, "%.17g", value);
        EXPECT_EQ(text, again);
        return value;
    }
    double X() const { return Number(2); }
    double Value() const { return Number(3); }
};

std::vector<Line> LinesOf(const std::string& out) {
    std::vector<Line> lines;
    std::istringstream text(out);
    std::string row;
    while (std::getline(text, row)) {
        Line line;
        std::istringstream cells(row);
        std::string cell;
        while (std::getline(cells, cell, '\t'))
            line.cells.push_back(cell);
        if (!row.empty() && row.back() == '\t')
            line.cells.push_back("");
        lines.push_back(line);
    }
    return lines;
}

// The points after the header, by curve and name, and the curves' numbers
// in the order their lines come; the header checked.
struct Curves {
    std::map<std::string, std::map<std::string, Line>> points;
    std::vector<std::string> order;
};
Curves CurvesOf(const std::string& out) {
    std::vector<Line> lines = LinesOf(out);
    Curves curves;
    if (lines.empty()) {
        ADD_FAILURE() << "no header";
        return curves;
    }
    EXPECT_EQ(lines.front().cells, (std::vector<std::string>{"curva", "punto", "x", "f(x)"}));
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].cells.size(), 4u) << i;
        const std::string& curve = lines[i].cells.at(0);
        if (curves.order.empty() || curves.order.back() != curve)
            curves.order.push_back(curve);
        curves.points[curve].emplace(lines[i].Name(), lines[i]);
    }
    return curves;
}

// The points of a chart of one curve, by name.
std::map<std::string, Line> PointsOf(const std::string& out) {
    Curves curves = CurvesOf(out);
    EXPECT_EQ(curves.order, std::vector<std::string>{"1"});
    return curves.points["1"];
}

Real RelativeError(Real found, Real exact) { return std::fabs(found - exact) / std::fabs(exact); }

// 20 log10 |H| of the first-order low-pass with its corner at 1000, and
// where it crosses a level.
Real LowPass(Real x) { return -10 * std::log10(1 + (x / 1000) * (x / 1000)); }
Real LowPassCrossing(Real level) { return 1000 * std::sqrt(std::pow(Real{10}, -level / 10) - 1); }

const std::string kLowPass = "'20*LOG(1/SQRT(1+(X/1000)^(2)))' --decades 5 --start 10";

TEST(PointsCommandTest, LowPassPointsAreWhereTheoryPutsThem) {
    const Outcome outcome = Measure("--points --formula " + kLowPass + " --level -3,0103");
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_EQ(outcome.errors, "");
    const std::map<std::string, Line> points = PointsOf(outcome.out);
    EXPECT_EQ(points.size(), 6u) << outcome.out;

    // Its greatest value drawn is its first sample's, so it has an upper
    // band edge alone, 3 below that value.
    const Real top = LowPass(10);
    EXPECT_EQ(points.at("massimo").X(), 10);
    EXPECT_NEAR(points.at("massimo").Value(), top, 1e-12);
    EXPECT_LE(RelativeError(points.at("banda-sup").X(), LowPassCrossing(top - 3)), 1e-12);
    EXPECT_NEAR(points.at("banda-sup").Value(), top - 3, 3e-12);
    // -3.0103 dB, near the half power, at the corner.
    EXPECT_LE(RelativeError(points.at("livello").X(), LowPassCrossing(-3.0103L)), 1e-12);
    EXPECT_LE(RelativeError(points.at("livello").X(), 1000), 1e-7);
    EXPECT_NEAR(points.at("livello").Value(), -3.0103, 3e-12);
    EXPECT_EQ(points.at("minimo").X(), 1e6);
    EXPECT_NEAR(points.at("minimo").Value(), LowPass(1e6), 1e-12);
    EXPECT_EQ(points.at("pendenza-fine").X(), 1e6);
    EXPECT_NEAR(points.at("pendenza-fine").Value(), -20, 1e-3);
    EXPECT_EQ(points.at("pendenza-inizio").X(), 10);
    EXPECT_FALSE(points.contains("Q"));
}

// The second-order resonance of zeta 0.1 with the band 6 below its peak:
// its edges where (1 - v)^2 + 4 zeta^2 v = 10^(-level / 10), v = x^2.
TEST(PointsCommandTest, ResonanceBandFollowsTheRelativeLevel) {
    const Real zeta = 0.1L;
    const Real peakX = std::sqrt(1 - 2 * zeta * zeta);
    const Real height = -10 * std::log10(4 * zeta * zeta * (1 - zeta * zeta));
    const auto edge = [&](Real level, int side) {
        const Real middle = 1 - 2 * zeta * zeta;
        return std::sqrt(middle +
                         side * std::sqrt(middle * middle - 1 + std::pow(Real{10}, -level / 10)));
    };
    const Real below = edge(height - 6, -1);
    const Real above = edge(height - 6, +1);

    const Outcome outcome = Measure(
        "--points --formula '20*LOG(1/SQRT((1-(X)^(2))^(2)+(0.2*X)^(2)))' --decades 4 "
        "--start 0,01 --relative=-6 --yscale 20 --ticks 20");
    ASSERT_EQ(outcome.status, 0) << outcome.errors;
    const std::map<std::string, Line> points = PointsOf(outcome.out);
    EXPECT_LE(RelativeError(points.at("massimo").X(), peakX), 1e-7);
    EXPECT_NEAR(points.at("massimo").Value(), height, 1e-12);
    EXPECT_LE(RelativeError(points.at("banda-inf").X(), below), 1e-12);
    EXPECT_LE(RelativeError(points.at("banda-sup").X(), above), 1e-12);
    EXPECT_EQ(points.at("larghezza").cells.at(2), "");
    EXPECT_LE(RelativeError(points.at("larghezza").Value(), above - below), 1e-12);
    EXPECT_LE(RelativeError(points.at("centro").Value(), std::sqrt(below * above)), 1e-12);
    EXPECT_LE(RelativeError(points.at("Q").Value(), peakX / (above - below)), 1e-7);
}

// FACT(171) overflows at X = 1710: the curve ends at its last sample before
// it, 1700, whose points come first, then the fault's message.
TEST(PointsCommandTest, AFaultEndsTheCurveAfterThePointsDrawnBeforeIt) {
    const Outcome outcome = Measure(
        "--points --formula '20*LOG(1/SQRT(1+(X/1000)^(2)))+0*FACT(X/10)' --decades 5 --start 10");
    EXPECT_EQ(outcome.status, kExportFailedStatus);
    EXPECT_EQ(outcome.errors, "Floating point overflow.\n");
    const std::map<std::string, Line> points = PointsOf(outcome.out);
    EXPECT_EQ(points.at("massimo").X(), 10);
    EXPECT_EQ(points.at("minimo").X(), 1700);
    EXPECT_NEAR(points.at("minimo").Value(), LowPass(1700), 1e-12);
    EXPECT_EQ(points.at("pendenza-fine").X(), 1700);
    EXPECT_LE(RelativeError(points.at("banda-sup").X(), LowPassCrossing(LowPass(10) - 3)), 1e-12);
    EXPECT_FALSE(points.contains("livello"));  // never down to 0 dB, and not drawn to -20
}

// Two formulas are two curves, numbered in their order, each measured over
// the samples it drew: the first whole, the second up to its fault, whose
// message comes after both curves' points.
TEST(PointsCommandTest, EachFormulaIsACurveInItsOrder) {
    const Outcome outcome = Measure(
        "--points --formula '20*LOG(1/SQRT(1+(X/1000)^(2)))' --formula "
        "'20*LOG(1/SQRT(1+(X/1000)^(2)))+0*FACT(X/10)' --decades 5 --start 10");
    EXPECT_EQ(outcome.status, kExportFailedStatus);
    EXPECT_EQ(outcome.errors, "Floating point overflow.\n");
    Curves curves = CurvesOf(outcome.out);
    ASSERT_EQ(curves.order, (std::vector<std::string>{"1", "2"})) << outcome.out;
    const std::map<std::string, Line>& whole = curves.points["1"];
    const std::map<std::string, Line>& faulted = curves.points["2"];
    EXPECT_EQ(whole.at("minimo").X(), 1e6);
    EXPECT_NEAR(whole.at("minimo").Value(), LowPass(1e6), 1e-12);
    EXPECT_NEAR(whole.at("pendenza-fine").Value(), -20, 1e-3);
    EXPECT_EQ(faulted.at("minimo").X(), 1700);
    EXPECT_NEAR(faulted.at("minimo").Value(), LowPass(1700), 1e-12);
    // The same curve up to 1700: the same band edge, to the last bit.
    for (const auto* points : {&whole, &faulted})
        EXPECT_LE(RelativeError(points->at("banda-sup").X(), LowPassCrossing(LowPass(10) - 3)),
                  1e-12);
    EXPECT_EQ(whole.at("banda-sup").X(), faulted.at("banda-sup").X());
}

TEST(PointsCommandTest, WhatEachCommandLineGives) {
    struct Case {
        std::string arguments;
        int status;
        const char* errors;  // the start of what it says
        const char* out;     // all it writes on standard output
    };
    const Case cases[] = {
        {"--points --formula '2X'", kFormulaRefusedStatus,
         "F(x) errata (posizione 2): manca un operatore tra 2 e X\n", ""},
        {"--points --formula X --decades tre", kExportFailedStatus,
         "'tre' is not a valid integer value.\n", ""},
        {"--points --formula X --relative 3dB", kExportFailedStatus,
         "'3dB' is not a valid floating point value.\n", ""},
        {"--points --formula X --level 1E5000", kExportFailedStatus,
         "'1E5000' is not a valid floating point value.\n", ""},
        {"--points --formula X --decades 0", kExportFailedStatus,
         "Floating point division by zero.\n", "curva\tpunto\tx\tf(x)\n"},
        // The grid faults at its 309th decade, before the curve begins.
        {"--points --formula X --decades 400 --start 1", kExportFailedStatus,
         "Floating point overflow.\n", "curva\tpunto\tx\tf(x)\n"},
        {"--points", kUsageExitStatus, "varnek: --points vuole anche --formula", ""},
        {"--points --formula X --formula '2X'", kFormulaRefusedStatus,
         "F(x) errata (formula 2, posizione 2): manca un operatore tra 2 e X\n", ""},
        {"--points --formula X --formula X --formula X --formula X --formula X --formula X "
         "--formula X --formula X",
         kUsageExitStatus, "varnek: --formula è data 8 volte", ""},
        {"--points --formula X --scale 2", kUsageExitStatus,
         "varnek: l'opzione --scale vale solo con --export", ""},
        {"--points --formula X --ticks 15", kUsageExitStatus,
         "varnek: valore non ammesso per --ticks", ""},
        {"--points --export chart.png --formula X", kUsageExitStatus,
         "varnek: le opzioni --export e --points non vanno insieme", ""},
        {"--export chart.png --level 0", kUsageExitStatus,
         "varnek: l'opzione --level vale solo con --points", ""},
        {"--relative -3", kUsageExitStatus, "varnek: l'opzione --relative vale solo con --points",
         ""},
        {"--points=1 --formula X", kUsageExitStatus,
         "varnek: l'opzione --points non vuole un valore", ""},
    };
    for (const Case& c : cases) {
        const Outcome outcome = Measure(c.arguments);
        EXPECT_EQ(outcome.status, c.status) << c.arguments << "\n" << outcome.errors;
        EXPECT_EQ(outcome.errors.rfind(c.errors, 0), 0u) << c.arguments << "\n" << outcome.errors;
        EXPECT_EQ(outcome.out, c.out) << c.arguments;
    }
}

}  // namespace
