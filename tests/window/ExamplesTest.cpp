// The worked examples built into the program: each is a project the reader
// takes, whose curves are the filters they are named after and draw without
// a fault.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cmath>

#include "chart/FormulaBytes.h"
#include "export/ChartExport.h"
#include "export/ProjectFile.h"
#include "export/SettingsNumber.h"
#include "fcalcd.h"

namespace {

QString Resource(const QString& name) { return QStringLiteral(":/esempi/") + name; }

// The value of a formula at x, from the engine.
double ValueAt(const QString& formula, double x) {
    std::uint8_t error = 0;
    fcalcd::CheckFormula(FormulaBytes(formula), error);
    const double value = fcalcd::EvaluateFormula(error, x);
    EXPECT_EQ(error, 0) << formula.toStdString() << " at " << x;
    return value;
}

// The gain in dB of a magnitude.
double Decibels(double magnitude) { return 20 * std::log10(magnitude); }

TEST(ExamplesTest, TheSixExamplesAreBuiltIn) {
    EXPECT_EQ(QDir(QStringLiteral(":/esempi")).entryList(),
              QStringList({"butterworth-terzo-ordine.varnek", "confronto-ordini.varnek",
                           "passa-alto.varnek", "passa-banda.varnek", "passa-basso.varnek",
                           "risonanza.varnek"}));
}

// Points of each curve known from filter theory: a first-order corner is
// 1/sqrt(2), one decade past it 1/sqrt(101); an n-th order Butterworth is
// 1/sqrt(1 + x^(2n)); a resonance with damping z peaks at
// x = sqrt(1 - 2 z^2) with 1 / (2 z sqrt(1 - z^2)); the band-pass of the same
// denominator is 1 at its centre.
TEST(ExamplesTest, EachExampleIsItsFilterAndDrawsWithoutAFault) {
    const double zeta = 0.1;
    struct Point {
        int curve;
        double x;
        double decibels;
    };
    struct Case {
        const char* file;
        std::vector<Point> points;
    };
    const Case cases[] = {
        {"passa-basso.varnek",
         {{0, 1000, Decibels(1 / std::sqrt(2.0))}, {0, 10000, Decibels(1 / std::sqrt(101.0))}}},
        {"passa-alto.varnek",
         {{0, 1000, Decibels(1 / std::sqrt(2.0))}, {0, 100, Decibels(0.1 / std::sqrt(1.01))}}},
        {"risonanza.varnek",
         {{0, std::sqrt(1 - 2 * zeta * zeta),
           Decibels(1 / (2 * zeta * std::sqrt(1 - zeta * zeta)))}}},
        {"passa-banda.varnek", {{0, 1, 0}}},
        {"butterworth-terzo-ordine.varnek",
         {{0, 1, Decibels(1 / std::sqrt(2.0))}, {0, 10, Decibels(1 / std::sqrt(1 + 1e6))}}},
        {"confronto-ordini.varnek",
         {{0, 1, Decibels(1 / std::sqrt(2.0))},
          {1, 1, Decibels(1 / std::sqrt(2.0))},
          {0, 10, Decibels(1 / std::sqrt(101.0))},
          {1, 10, Decibels(1 / std::sqrt(10001.0))}}},
    };
    for (const Case& c : cases) {
        const ProjectReading reading = ReadProjectFile(Resource(QString::fromUtf8(c.file)));
        ASSERT_TRUE(reading.project) << c.file << ": " << reading.problem.toStdString();
        const Project& project = *reading.project;
        for (const QString& formula : project.formulas)
            EXPECT_EQ(fcalcd::FormulaErrorPosition(FormulaBytes(formula)), std::string::npos)
                << c.file;
        for (const Point& point : c.points)
            EXPECT_NEAR(ValueAt(project.formulas[point.curve], point.x), point.decibels, 1e-9)
                << c.file << " curve " << point.curve << " at " << point.x;

        DrawingRecord drawing;
        drawing.kind = DrawingKind::GridAndCurve;
        drawing.settings = {
            platform::StrToInt(project.decades.toStdString()),
            platform::StoreDouble(ReadSettingsNumber(project.startDecade.toStdString())),
            project.ticks,
            platform::StoreDouble(ReadSettingsNumber(project.yFullScale.toStdString()))};
        for (const QString& formula : project.formulas) {
            std::uint8_t error = 0;
            fcalcd::CheckFormula(FormulaBytes(formula), error);
            RecordedCurve curve;
            curve.framedFormula = fcalcd::FramedFormula;
            drawing.curves = {curve};
            EXPECT_EQ(RenderChart(drawing, 1).fault, std::nullopt) << c.file;
        }
    }
}

// The format's documentation shows one of the examples whole.
TEST(ExamplesTest, TheDocumentedExampleIsOneOfThem) {
    QFile documentation(QStringLiteral(VARNEK_SOURCE_DIR "/docs/progetto.md"));
    ASSERT_TRUE(documentation.open(QIODevice::ReadOnly));
    const QByteArray text = documentation.readAll();
    const qsizetype start = text.indexOf("```\n") + 4;
    const QByteArray shown = text.mid(start, text.indexOf("```\n", start) - start);
    QFile example(Resource(QStringLiteral("confronto-ordini.varnek")));
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    EXPECT_EQ(shown.toStdString(), example.readAll().toStdString());
}

}  // namespace
