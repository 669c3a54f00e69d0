// The record of the last drawing, made by the window's commands, and the
// redraw from it when the paint box's pixel density changes.

#include <QRadioButton>

#include "CommandWindowFixture.h"

namespace {

using F = TFrmPianoCart;

const QString kDivisionByZero = QStringLiteral("Floating point division by zero.");
const QString kOverflow = QStringLiteral("Floating point overflow.");

struct Plot {
    const char* name;
    QString formula;
    QString decades, start, fullScale;
    QPushButton* TFrmPianoCart::*command;
};

class LastDrawingTest : public CommandWindowFixture {
  protected:
    // Checks the formula, enters the settings and runs the command.
    void Run(const Plot& plot) {
        Submit(plot.formula);
        FillSettings(plot.decades, plot.start, plot.fullScale);
        Click(window_.btnCoordinate);
        TakeReports();
        Click(window_.*plot.command);
    }

    // Changes every setting and the formula without drawing.
    void ChangeEverythingButTheDrawing() {
        window_.RbtnAsseY2->click();
        Submit("1");
        FillSettings("5", "1", "1");
    }
};

// A record as the commands make it: a fault is marked on the drawing and on
// its curve, with the curve's sample it happened at (-1 in the grid, before
// the curve's first).
DrawingRecord Record(DrawingKind kind, PlotSettings settings, std::string framedFormula = "",
                     std::uint8_t formulaError = 0, bool faulted = false,
                     std::int64_t faultSample = -1) {
    DrawingRecord record;
    record.kind = kind;
    record.settings = settings;
    record.faulted = faulted;
    if (!framedFormula.empty()) {
        RecordedCurve& curve = record.curves.emplace_back();
        curve.framedFormula = std::move(framedFormula);
        curve.formulaError = formulaError;
        curve.faulted = faulted;
        curve.faultSample = faultSample;
    }
    return record;
}

void ExpectRecord(const DrawingRecord& actual, const DrawingRecord& expected, const char* name) {
    EXPECT_EQ(actual.kind, expected.kind) << name;
    EXPECT_EQ(actual.settings, expected.settings) << name;
    EXPECT_EQ(actual.faulted, expected.faulted) << name;
    ASSERT_EQ(actual.curves.size(), expected.curves.size()) << name;
    for (std::size_t i = 0; i < expected.curves.size(); ++i) {
        EXPECT_EQ(actual.curves[i].framedFormula, expected.curves[i].framedFormula) << name;
        EXPECT_EQ(actual.curves[i].formulaError, expected.curves[i].formulaError) << name;
        EXPECT_EQ(actual.curves[i].faulted, expected.curves[i].faulted) << name;
        EXPECT_EQ(actual.curves[i].faultSample, expected.curves[i].faultSample) << name;
    }
}

TEST_F(LastDrawingTest, EachDrawingCommandRecordsWhatItDrew) {
    using K = DrawingKind;
    struct Case {
        Plot plot;
        DrawingRecord expected;
    };
    const Case cases[] = {
        {{"Disegna Assi Log", "X", "3", "0,2", "5", &F::btnAssiLog},
         Record(K::Grid, {3, 0.2, 10, 5})},
        {{"Inserisci  X, Y", "X", "4", "0,5", "-1", &F::btnCoordinate},
         Record(K::Grid, {4, 0.5, 10, -1})},
        {{"Cancella", "X", "2", "0,1", "10", &F::BtnCancella},
         Record(K::Cleared, {2, 0.1, 10, 10})},
        {{"Disegna", "x", "2", "0,1", "10", &F::BtnDisegna},
         Record(K::GridAndCurve, {2, 0.1, 10, 10}, "$X$", 0)},
        {{"Disegna, rejected formula", "2X", "2", "0,1", "10", &F::BtnDisegna},
         Record(K::GridAndCurve, {2, 0.1, 10, 10}, "$2X$", 1)},
        // 171! overflows: sample 71 of the third decade, from 100 in steps of 1.
        {{"Disegna, overflow mid-curve", "FACT(X)", "3", "1", "1E306", &F::BtnDisegna},
         Record(K::GridAndCurve, {3, 1, 10, 1e306}, "$FACT(X)$", 0, true, 2 * 901 + 71)},
        // The first sample divides by the zero full scale after its evaluation.
        {{"Disegna, zero full scale", "X", "2", "0,1", "0", &F::BtnDisegna},
         Record(K::GridAndCurve, {2, 0.1, 10, 0}, "$X$", 0, true, 0)},
        // The grid ends it before the curve begins.
        {{"Disegna, zero decades", "X", "0", "0,1", "10", &F::BtnDisegna},
         Record(K::GridAndCurve, {0, 0.1, 10, 10}, "$X$", 0, true, -1)},
        {{"Inserisci  X, Y, zero decades", "X", "0", "0,1", "10", &F::btnCoordinate},
         Record(K::Grid, {0, 0.1, 10, 10}, "", 0, true, -1)},
    };
    for (const Case& c : cases) {
        Run(c.plot);
        ExpectRecord(LastDrawing(), c.expected, c.plot.name);
    }
}

// The tick choice, a checked formula and a failed conversion draw nothing
// and leave the record as it was.
TEST_F(LastDrawingTest, CommandsThatDoNotDrawKeepTheRecord) {
    Run({"Disegna", "X", "2", "0,1", "10", &F::BtnDisegna});
    const DrawingRecord drawn = LastDrawing();
    window_.RbtnAsseY2->click();
    Submit("SIN(X)");
    FillSettings("3", "abc", "1");
    Click(window_.btnCoordinate);
    EXPECT_EQ(TakeReports(), std::vector<QString>{"'abc' is not a valid floating point value."});
    EXPECT_EQ(DecadeCount, 3);
    ExpectRecord(LastDrawing(), drawn, "after commands that do not draw");
}

// At a new density the chart is drawn again from its record, pixel for pixel
// as its command draws it there, whatever the settings hold meanwhile, and
// without an error box; going back gives the first drawing again.
TEST_F(LastDrawingTest, ANewPixelDensityRedrawsTheLastDrawingFromItsRecord) {
    struct Case {
        Plot plot;
        std::vector<QString> reports;  // of the command
    };
    const Case cases[] = {
        {{"grid", "X", "3", "0,2", "5", &F::btnAssiLog}, {}},
        {{"curve", "SIN(X)", "2", "1", "1", &F::BtnDisegna}, {}},
        {{"curve ended by a fault", "FACT(X)", "3", "1", "1E306", &F::BtnDisegna}, {kOverflow}},
        {{"grid ended by a fault", "X", "0", "0,1", "10", &F::BtnCancella}, {kDivisionByZero}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plot.name);
        SetDensity(1);
        window_.RbtnAsseY1->click();
        Run(c.plot);
        EXPECT_EQ(TakeReports(), c.reports);
        const QImage atOne = Image().copy();
        ChangeEverythingButTheDrawing();

        SetDensity(2);
        EXPECT_TRUE(TakeReports().empty());
        EXPECT_EQ(PlotWidth, 1200);
        EXPECT_EQ(PlotHeight, 800);
        const QImage redrawn = Image().copy();
        EXPECT_EQ(redrawn.size(), QSize(1200, 800));
        EXPECT_EQ(YTickCount, 20) << "the window's settings are given back";

        window_.RbtnAsseY1->click();
        Run(c.plot);
        EXPECT_EQ(TakeReports(), c.reports);
        EXPECT_TRUE(Image() == redrawn);

        SetDensity(1);
        EXPECT_TRUE(TakeReports().empty());
        EXPECT_EQ(PlotWidth, 600);
        EXPECT_TRUE(Image() == atOne);
    }
}

}  // namespace
