// Settings at and beyond every sensible range, entered and drawn through the
// window's commands: each ends promptly with a drawing or with one error box,
// keeps what was stored, and leaves what was drawn before the error.
// Durations are printed, never limited.

#include <iostream>
#include <optional>

#include "CommandWindowFixture.h"
#include "PlotDrawing.h"

namespace {

using platform::clBlack;
using platform::clWhite;

class ExtremeSettingsTest : public CommandWindowFixture {
  protected:
    // Checks the formula and enters the settings: the grid is drawn, or the
    // box that ended the command is returned.
    std::optional<QString> Enter(const QString& formula, const QString& decades,
                                 const QString& start, const QString& fullScale) {
        Submit(formula);
        FillSettings(decades, start, fullScale);
        TextLog().clear();
        Timed("Inserisci  X, Y with " + decades, window_.btnCoordinate);
        return OnlyReport();
    }

    // Draws the curve: nothing reported, or the one box that ended it.
    std::optional<QString> Draw(const QString& what) {
        TextLog().clear();
        Timed("Disegna with " + what, window_.BtnDisegna);
        return OnlyReport();
    }

    void Timed(const QString& what, QPushButton* button) {
        const double ms = TimedClick(button);
        std::cout << "[ duration ] " << what.toStdString() << ": " << ms << " ms\n";
    }

    std::optional<QString> OnlyReport() {
        const std::vector<QString> reports = TakeReports();
        EXPECT_LE(reports.size(), 1u);
        if (reports.empty())
            return std::nullopt;
        return reports.front();
    }

    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const platform::TextOutCall& call : TextLog())
            texts.push_back(call.text);
        return texts;
    }

    // Black pixels of row y between the frame's columns.
    int BlackInRow(int y) {
        int count = 0;
        for (int x = 1; x < PlotWidth - 1; ++x)
            count += At(x, y) == clBlack;
        return count;
    }

    // The drawing inside the frame, which takes the pen a failed grid left.
    QImage Inside() { return Image().copy(1, 1, PlotWidth - 2, PlotHeight - 2); }

    bool BlackInBox(int x1, int y1, int x2, int y2) {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if (At(x, y) == clBlack)
                    return true;
        return false;
    }
};

const QString kDivisionByZero = QStringLiteral("Floating point division by zero.");
const QString kInvalid = QStringLiteral("Invalid floating point operation.");
const QString kOverflow = QStringLiteral("Floating point overflow.");

TEST_F(ExtremeSettingsTest, ZeroDecadesAnswerEveryDrawingWithTheDivisionByZeroBox) {
    EXPECT_EQ(Enter("5", "0", "0,1", "10"), kDivisionByZero);
    EXPECT_EQ(DecadeCount, 0);
    EXPECT_EQ(StartDecade, 0.1);
    EXPECT_EQ(YFullScale, 10.0);
    // The white field and its frame, nothing more.
    EXPECT_EQ(At(0, 0), clBlack);
    EXPECT_EQ(At(300, 200), clWhite);
    EXPECT_EQ(BlackInRow(100), 0);
    EXPECT_TRUE(TextLog().empty());

    const QImage field = Image().copy();
    for (QPushButton* button : {window_.BtnDisegna, window_.btnAssiLog, window_.BtnCancella}) {
        Click(button);
        EXPECT_EQ(TakeReports(), std::vector<QString>{kDivisionByZero})
            << button->text().toStdString();
        EXPECT_TRUE(Image() == field) << button->text().toStdString();
    }
}

TEST_F(ExtremeSettingsTest, NegativeDecadesDrawNeitherDecadesNorCurve) {
    for (const char* decades : {"-1", "-2147483648"}) {
        EXPECT_EQ(Enter("5", decades, "0,1", "10"), std::nullopt) << decades;
        EXPECT_EQ(DecadeCount, QString(decades).toInt());
        EXPECT_EQ(Texts().size(), 10u) << "the Y labels only";
        const QImage grid = Image().copy();
        EXPECT_EQ(Draw(decades), std::nullopt);
        EXPECT_TRUE(Image() == grid) << decades;
        EXPECT_EQ(BlackInRow(100), 0) << decades;
    }
}

// Every decade has its line and label, and the constant curve runs along its
// row over the whole width.
TEST_F(ExtremeSettingsTest, TenToThreeHundredAndNineDecadesDrawWholly) {
    struct Case {
        const char* decades;
        int pixelsPerLnUnit;
        int decadeLinesInside;  // between the frame's columns; -1: not counted
        const char* lastDecadeLabel;
    };
    const Case cases[] = {
        {"10", 26, 9, "100000000"},
        {"20", 13, 19, "1E18"},
        {"30", 9, 28, "1E28"},  // the 30th decade starts at column 601
        // At one pixel per unit the minor lines fall on some decade lines.
        {"309", 1, -1, "1E307"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Enter("5", c.decades, "0,1", "10"), std::nullopt) << c.decades;
        EXPECT_EQ(Draw(c.decades), std::nullopt) << c.decades;
        EXPECT_EQ(PixelsPerLnUnit, c.pixelsPerLnUnit) << c.decades;
        const std::vector<std::string> texts = Texts();
        const int decades = QString(c.decades).toInt();
        ASSERT_EQ(texts.size(), decades + 10u) << c.decades;
        EXPECT_EQ(texts[decades - 1], c.lastDecadeLabel);
        if (c.decadeLinesInside >= 0) {
            EXPECT_EQ(BlackInRow(300), c.decadeLinesInside) << c.decades;
        }
        EXPECT_EQ(BlackInRow(100), PlotWidth - 2) << c.decades << ": the curve of 5";
    }
}

TEST_F(ExtremeSettingsTest, HugeDecadeCountsEndWithTheOverflowBoxAfterDecade308) {
    for (const char* decades : {"310", "2147483647"}) {
        EXPECT_EQ(Enter("5", decades, "0,1", "10"), kOverflow) << decades;
        EXPECT_EQ(DecadeCount, QString(decades).toInt());
        EXPECT_EQ(Texts().size(), 309u) << "the labels of decades 0 to 308";
        const QImage grid = Inside();
        EXPECT_EQ(Draw(decades), kOverflow);
        EXPECT_TRUE(Inside() == grid) << "no curve";
    }
}

TEST_F(ExtremeSettingsTest, StartDecadesAtTheEndsOfTheRange) {
    struct Case {
        const char* start;
        const char* decades;
        std::vector<std::string> decadeLabels;
        std::optional<QString> report;  // of Disegna
        int lastCurveColumn;            // of the constant curve on row 100; -1: none
    };
    const Case cases[] = {
        {"0", "2", {"0", "0"}, kInvalid, -1},
        {"1E-300", "2", {"1E-300", "1E-299"}, std::nullopt, 598},
        {"1E300", "2", {"1E300", "1E301"}, std::nullopt, 598},
        // X passes the double range at 1.8E308, after column 551.
        {"1E300",
         "9",
         {"1E300", "1E301", "1E302", "1E303", "1E304", "1E305", "1E306", "1E307", "1E308"},
         kOverflow,
         550},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Enter("5", c.decades, c.start, "10"), std::nullopt) << c.start;
        EXPECT_EQ(StartDecade, QString(c.start).toDouble());
        std::vector<std::string> labels = Texts();
        labels.resize(labels.size() - 10);  // the Y labels follow
        EXPECT_EQ(labels, c.decadeLabels);
        const QImage grid = Image().copy();

        EXPECT_EQ(Draw(QString("start ") + c.start), c.report) << c.start;
        if (c.lastCurveColumn < 0) {
            EXPECT_TRUE(Image() == grid) << c.start;
            continue;
        }
        for (int x = 0; x <= c.lastCurveColumn; ++x)
            ASSERT_EQ(At(x, 100), clBlack) << c.start << " column " << x;
        for (int x = c.lastCurveColumn + 2; x < PlotWidth - 1; ++x)
            ASSERT_NE(At(x, 100), clBlack) << c.start << " column " << x;
    }
}

// From -0.1 the abscissas are negative and lie on the columns of 0.1:
// X = -0.5 on column 209, ten rows below the axis.
TEST_F(ExtremeSettingsTest, NegativeStartDecadeDrawsTheNegativeAbscissas) {
    EXPECT_EQ(Enter("X", "2", "-0,1", "10"), std::nullopt);
    EXPECT_EQ(Texts()[0], "-0,1");
    EXPECT_EQ(Texts()[1], "-1");
    EXPECT_EQ(Draw("start -0,1"), std::nullopt);
    EXPECT_EQ(At(209, 210), clBlack);
    EXPECT_EQ(At(209, 190), platform::clSkyBlue) << "the mirror image of X from 0.1";
}

TEST_F(ExtremeSettingsTest, FullScalesAtTheEndsOfTheRange) {
    struct Case {
        const char* formula;
        const char* fullScale;
        std::vector<std::string> upperLabels;  // from the top down to the axis
        std::optional<QString> report;         // of Disegna
        int x, y;  // a pixel of the curve; x < 0: none on the surface off the axis
    };
    const Case cases[] = {
        {"X", "0", {"0", "0", "0", "0", "0"}, kDivisionByZero, -1, 0},
        {"X", "-10", {"-10", "-8", "-6", "-4", "-2"}, std::nullopt, 209, 210},
        // Rows far off the surface: X - 0.5 crosses the axis at column 209
        // in one stroke from the bottom edge to the top.
        {"X-0.5",
         "1E-300",
         {"1E-300", "8E-301", "6E-301", "4E-301", "2E-301"},
         std::nullopt,
         209,
         50},
        {"X-0.5",
         "-1E-300",
         {"-1E-300", "-8E-301", "-6E-301", "-4E-301", "-2E-301"},
         std::nullopt,
         209,
         350},
        // 400 / 1E-300 x 450000 is beyond the double range; the samples
        // before it lie far above the surface, reached by a stroke up column 0.
        {"X*1000000",
         "1E-300",
         {"1E-300", "8E-301", "6E-301", "4E-301", "2E-301"},
         kOverflow,
         0,
         40},
        {"X", "1E300", {"1E300", "8E299", "6E299", "4E299", "2E299"}, std::nullopt, -1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Enter(c.formula, "2", "0,1", c.fullScale), std::nullopt) << c.fullScale;
        EXPECT_EQ(YFullScale, QString(c.fullScale).toDouble());
        const std::vector<std::string> texts = Texts();
        ASSERT_EQ(texts.size(), 12u);
        EXPECT_EQ(std::vector<std::string>(texts.rbegin(), texts.rbegin() + 5), c.upperLabels);
        const QImage grid = Image().copy();

        EXPECT_EQ(Draw(QString("full scale ") + c.fullScale), c.report) << c.fullScale;
        if (c.x < 0) {
            EXPECT_TRUE(Image() == grid) << c.fullScale;
        } else {
            EXPECT_NE(platform::FromQRgb(grid.pixel(c.x, c.y)), clBlack);
            EXPECT_EQ(At(c.x, c.y), clBlack) << c.formula << " with " << c.fullScale;
        }
    }
}

// A value beyond the double range ends the curve at the sample before it:
// its last stroke rises off the top, and nothing is drawn to its right.
TEST_F(ExtremeSettingsTest, ValuesOverflowingMidCurveLeaveTheCurveUpToTheLastSample) {
    struct Case {
        const char* formula;
        const char* fullScale;
        int lastColumn;  // of the stroke toward the top edge
    };
    const Case cases[] = {
        {"FACT(X)", "1E306", 446},  // 170! from column 446 up; 171! overflows
        {"SINH(X)", "1E308", 571},  // X = 705 .. 710 share column 571; SINH(711) overflows
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Enter(c.formula, "3", "1", c.fullScale), std::nullopt) << c.formula;
        EXPECT_EQ(Draw(c.formula), kOverflow) << c.formula;
        for (int y = 0; y < 150; ++y)
            ASSERT_EQ(At(c.lastColumn, y), clBlack) << c.formula << " row " << y;
        EXPECT_FALSE(BlackInBox(c.lastColumn + 2, 1, PlotWidth - 2, 190)) << c.formula;
        EXPECT_EQ(FormulaError, 0);
    }
}

}  // namespace

// Formulas far longer and deeper than anyone types are checked and drawn in
// full: a sum of 50001 terms X, and X inside 10000 parentheses.
TEST_F(ExtremeSettingsTest, HugeFormulasAreDrawnInFull) {
    struct Case {
        QString formula;
        const char* fullScale;
        int x, y;  // the curve at X = 0.5, a quarter of the full scale
    };
    const Case cases[] = {
        {QStringLiteral("X+").repeated(50000) + 'X', "100002", 209, 150},
        {QString(10000, '(') + 'X' + QString(10000, ')'), "2", 209, 150},
    };
    for (const Case& c : cases) {
        const QString size = QString::number(c.formula.size()) + " characters";
        EXPECT_EQ(Enter(c.formula, "2", "0,1", c.fullScale), std::nullopt) << size.toStdString();
        EXPECT_EQ(FormulaError, 0) << size.toStdString();
        EXPECT_EQ(Draw(size), std::nullopt) << size.toStdString();
        EXPECT_EQ(At(c.x, c.y), clBlack) << size.toStdString();
    }
}
