// The grid and the curve on the real window's 600 x 400 paint box, with a
// comma as decimal separator.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "PlotDrawing.h"
#include "TextRecorder.h"
#include "UVarnek.h"
#include "fcalcd.h"
#include "platform/FloatFault.h"
#include "platform/FormatSettings.h"
#include "widgets/PaintBox.h"

namespace {

using platform::clBlack;
using platform::clSkyBlue;
using platform::clWhite;
using platform::TColor;
using platform::TextOutCall;

using Points = std::set<std::pair<int, int>>;
using Texts = std::vector<std::string>;

// The minor lines of the start-up grid, 2 decades from 0.1.
const std::vector<int> kMinorLinesOfTwoDecades = {90,  143, 180, 209, 233, 253, 270, 286,
                                                  389, 442, 480, 509, 532, 552, 570, 585};

class PlotDrawingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window_ = std::make_unique<TFrmPianoCart>();
        FrmPianoCart = window_.get();
        window_->FormCreate();
        texts_ = std::make_unique<TextRecorder>(Canvas());
        ASSERT_EQ(PlotWidth, 600);
        ASSERT_EQ(PlotHeight, 400);
        platform::DecimalSeparator = ',';
        DecadeCount = 2;
        StartDecade = 0.1;
        YTickCount = 10;
        YFullScale = 10;
        Submit("X");
    }

    void TearDown() override {
        texts_.reset();
        FrmPianoCart = nullptr;
    }

    static void Submit(const std::string& formula) {
        FormulaError = 0;
        fcalcd::CheckFormula(formula, FormulaError);
    }

    platform::TCanvas& Canvas() { return window_->PntPianoCart->Canvas(); }
    std::vector<TextOutCall>& TextLog() { return texts_->calls; }
    void StopRecordingTexts() { texts_.reset(); }
    QImage& Image() { return window_->PntPianoCart->Image(); }
    TColor At(int x, int y) { return Canvas().Pixel(x, y); }

    // The curve alone, on a white surface with the pen black.
    void PlotOnWhite(std::int32_t decades, double startDecade) {
        Image().fill(Qt::white);
        PlotCurve(decades, startDecade);
    }

    Points Painted(TColor color) {
        Points points;
        for (int y = 0; y < Image().height(); ++y)
            for (int x = 0; x < Image().width(); ++x)
                if (At(x, y) == color)
                    points.insert({x, y});
        return points;
    }

    Texts TextsDrawn() {
        Texts texts;
        for (const TextOutCall& call : TextLog())
            texts.push_back(call.text);
        return texts;
    }

    // Runs a drawing call that must end with a trapped fault.
    template <typename Draw>
    std::string FaultOf(Draw draw) {
        try {
            draw();
        } catch (const platform::FloatingPointError& e) {
            return e.what();
        }
        return "no fault";
    }

  private:
    std::unique_ptr<TFrmPianoCart> window_;
    std::unique_ptr<TextRecorder> texts_;
};

TEST_F(PlotDrawingTest, StartUpGridLinesAndTicks) {
    DrawLogGrid(2, 0.1);
    EXPECT_NEAR(LogSpan, 4.60517018598809, 1e-14);
    EXPECT_EQ(PixelsPerLnUnit, 130);

    const std::set<int> minor(kMinorLinesOfTwoDecades.begin(), kMinorLinesOfTwoDecades.end());
    const std::set<int> black = {0, 299, 599};  // decade lines and the frame
    for (int x = 0; x < 600; ++x) {
        const TColor line = black.count(x) ? clBlack : minor.count(x) ? clSkyBlue : clWhite;
        EXPECT_EQ(At(x, 100), line) << "column " << x;
        // Row 199 shows the ticks; row 201 is crossed by the decade labels.
        EXPECT_EQ(At(x, 199), minor.count(x) ? clBlack : line) << "column " << x;
        if (minor.count(x)) {
            EXPECT_EQ(At(x, 201), clBlack) << "column " << x;
        }
    }

    // Column 150 crosses every horizontal line and no vertical one.
    for (int y = 0; y < 400; ++y) {
        const bool frameOrAxis = y == 0 || y == 399 || y == 200;
        const bool horizontal = y % 40 == 0;
        EXPECT_EQ(At(150, y), frameOrAxis  ? clBlack
                              : horizontal ? clSkyBlue
                                           : clWhite)
            << "row " << y;
    }

    EXPECT_EQ(Canvas().Pen.Color, clBlack);
    EXPECT_EQ(Canvas().Pen.Style, platform::psSolid);
}

TEST_F(PlotDrawingTest, StartUpGridLabels) {
    DrawLogGrid(2, 0.1);
    const std::vector<TextOutCall> expected = {
        {1, 200, "0,1"}, {300, 200, "1"},  // decades
        {2, 400, "-10"}, {2, 360, "-8"},  {2, 320, "-6"}, {2, 280, "-4"}, {2, 240, "-2"},  // Y
        {2, 160, "2"},   {2, 120, "4"},   {2, 80, "6"},   {2, 40, "8"},   {2, 0, "10"},
    };
    EXPECT_EQ(TextLog(), expected);
    EXPECT_EQ(YLabelSpacing, 40);
    EXPECT_DOUBLE_EQ(YLabelStep, 1.0);

    // The Y labels are drawn last: their white boxes cover the lines beneath.
    EXPECT_EQ(At(2, 40), clWhite);
    EXPECT_EQ(At(60, 40), clSkyBlue);
    // The decade labels are crossed by the lines drawn after them.
    EXPECT_EQ(At(1, 200), clBlack);
}

// Without an observer the texts are written and forgotten: a recorder
// installed afterwards sees only what is drawn while it is there.
TEST_F(PlotDrawingTest, TextsAreKeptOnlyWhileObserved) {
    StopRecordingTexts();
    for (int i = 0; i < 200; ++i)
        DrawLogGrid(30, 0.1);
    EXPECT_FALSE(Canvas().TextOutObserver);

    {
        TextRecorder recorder(Canvas());
        DrawLogGrid(2, 0.1);
        EXPECT_EQ(recorder.calls.size(), 12u);  // 2 decade labels and 10 Y labels
    }
    EXPECT_FALSE(Canvas().TextOutObserver);
}

TEST_F(PlotDrawingTest, TwentyTicksGiveLinesEveryTwentyPixelsAndTheSameLabels) {
    YTickCount = 20;
    DrawLogGrid(2, 0.1);
    for (int y = 1; y < 399; ++y) {
        const TColor expected = y == 200 ? clBlack : y % 20 == 0 ? clSkyBlue : clWhite;
        EXPECT_EQ(At(150, y), expected) << "row " << y;
    }
    EXPECT_EQ(TextsDrawn(),
              (Texts{"0,1", "1", "-10", "-8", "-6", "-4", "-2", "2", "4", "6", "8", "10"}));
}

// The whole-pixel scale for 1 to 9 decades: pixels per unit of ln, the last
// minor line, and where the curve ends.
TEST_F(PlotDrawingTest, ScaleForOneToNineDecades) {
    struct Case {
        int decades;
        int pixelsPerLnUnit;
        int lastMinorLine;
        int curveEnd;
    };
    const Case cases[] = {
        {1, 261, 573, 601}, {2, 130, 585, 599}, {3, 87, 592, 601},
        {4, 65, 592, 599},  {5, 52, 593, 599},  {6, 43, 590, 594},
        {7, 37, 592, 596},  {8, 33, 604, 608},  {9, 29, 598, 601},
    };
    Submit("5");  // row 100 all along
    for (const Case& c : cases) {
        DrawLogGrid(c.decades, 0.1);
        EXPECT_EQ(PixelsPerLnUnit, c.pixelsPerLnUnit) << c.decades << " decades";
        if (c.lastMinorLine < 600) {
            EXPECT_EQ(At(c.lastMinorLine, 100), clSkyBlue) << c.decades << " decades";
            EXPECT_NE(At(c.lastMinorLine + 1, 100), clSkyBlue) << c.decades << " decades";
        }

        PlotOnWhite(c.decades, 0.1);
        // The curve's last point is not drawn; beyond the edge it is clipped.
        const int lastDrawn = std::min(c.curveEnd - 1, 599);
        EXPECT_EQ(At(lastDrawn, 100), clBlack) << c.decades << " decades";
        if (c.curveEnd < 600) {
            EXPECT_EQ(At(c.curveEnd, 100), clWhite) << c.decades << " decades";
        }
    }
}

TEST_F(PlotDrawingTest, OneDecadeLines) {
    DrawLogGrid(1, 0.1);
    const std::set<int> minor = {181, 287, 362, 420, 468, 508, 543, 573};
    for (int x = 1; x < 599; ++x)
        EXPECT_EQ(At(x, 100), minor.count(x) ? clSkyBlue : clWhite) << "column " << x;
    EXPECT_EQ(TextsDrawn().front(), "0,1");
}

// The Y labels from the bottom up, the one of -YFullScale first.
TEST_F(PlotDrawingTest, YLabelTexts) {
    const std::pair<double, Texts> cases[] = {
        {0, {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
        {1, {"-1", "-0,8", "-0,6", "-0,4", "-0,2", "0,2", "0,4", "0,6", "0,8", "1"}},
        {3, {"-3", "-2,4", "-1,8", "-1,2", "-0,6", "0,6", "1,2", "1,8", "2,4", "3"}},
        {0.0001,
         {"-0,0001", "-8E-5", "-6E-5", "-4E-5", "-2E-5", "2E-5", "4E-5", "6E-5", "8E-5", "0,0001"}},
        {-1, {"1", "0,8", "0,6", "0,4", "0,2", "-0,2", "-0,4", "-0,6", "-0,8", "-1"}},
    };
    for (const auto& [fullScale, expected] : cases) {
        YFullScale = fullScale;
        TextLog().clear();
        DrawLogGrid(1, 0.1);
        const Texts texts = TextsDrawn();
        EXPECT_EQ(Texts(texts.begin() + 1, texts.end()), expected) << "YFullScale " << fullScale;
    }
}

TEST_F(PlotDrawingTest, DecadeLabelTexts) {
    struct Case {
        int decades;
        double startDecade;
        Texts expected;
    };
    const Case cases[] = {
        {3, 0.2, {"0,2", "2", "20"}},
        {4, 0.00001, {"1E-5", "0,0001", "0,001", "0,01"}},
        {2, 0, {"0", "0"}},
        {2, -0.1, {"-0,1", "-1"}},
    };
    for (const Case& c : cases) {
        TextLog().clear();
        DrawLogGrid(c.decades, c.startDecade);
        const Texts texts = TextsDrawn();
        EXPECT_EQ(Texts(texts.begin(), texts.begin() + c.decades), c.expected)
            << "start " << c.startDecade;
    }
}

TEST_F(PlotDrawingTest, StartDecadeChangesOnlyTheDecadeLabels) {
    DrawLogGrid(2, 0.1);
    const QImage reference = Image().copy();
    const auto referenceLog = TextLog();
    for (const double start : {0.2, -0.1, 0.0}) {
        TextLog().clear();
        DrawLogGrid(2, start);
        ASSERT_EQ(TextLog().size(), referenceLog.size());
        for (std::size_t i = 0; i < referenceLog.size(); ++i) {
            EXPECT_EQ(TextLog()[i].x, referenceLog[i].x);
            EXPECT_EQ(TextLog()[i].y, referenceLog[i].y);
        }
        for (int x = 0; x < 600; ++x)  // row 100 holds no label
            EXPECT_EQ(At(x, 100), platform::FromQRgb(reference.pixel(x, 100))) << start;
    }
}

TEST_F(PlotDrawingTest, ZeroDecadesDrawOnlyTheFieldAndItsFrame) {
    Image().fill(Qt::red);
    EXPECT_EQ(FaultOf([] { DrawLogGrid(0, 0.1); }), "Floating point division by zero");
    Points frame;
    for (int x = 0; x < 600; ++x)
        frame.insert({{x, 0}, {x, 399}});
    for (int y = 0; y < 400; ++y)
        frame.insert({{0, y}, {599, y}});
    EXPECT_EQ(Painted(clBlack), frame);
    EXPECT_EQ(Painted(clWhite).size(), 600u * 400u - frame.size());
    EXPECT_TRUE(TextLog().empty());
}

TEST_F(PlotDrawingTest, NegativeDecadesDrawNoVerticalLinesAndKeepThePenInForce) {
    DrawLogGrid(-1, 0.1);
    EXPECT_LT(PixelsPerLnUnit, 0);
    EXPECT_EQ(At(300, 40), clBlack);  // the horizontal lines take the pen in force
    for (int x = 1; x < 599; ++x)
        EXPECT_EQ(At(x, 100), clWhite) << "column " << x;
    EXPECT_EQ(At(300, 200), clBlack);
    EXPECT_EQ(TextsDrawn().size(), 10u);  // the Y labels only
}

// With 10 decades and more the line values leave 32 bits; every decade still
// draws, and the curve follows.
TEST_F(PlotDrawingTest, TenAndMoreDecadesDrawEveryDecade) {
    for (const int decades : {10, 12}) {
        TextLog().clear();
        Canvas().Pen.Color = clBlack;
        DrawLogGrid(decades, 0.1);
        const Texts texts = TextsDrawn();
        ASSERT_EQ(texts.size(), decades + 10u);
        EXPECT_EQ(texts[decades - 1], decades == 10 ? "100000000" : "10000000000");
        int decadeLines = 0;
        for (int x = 1; x < 599; ++x)
            decadeLines += At(x, 100) == clBlack;
        EXPECT_EQ(decadeLines, decades - 1) << decades << " decades";
        EXPECT_EQ(Canvas().Pen.Color, clBlack);
    }
    Submit("5");
    PlotOnWhite(10, 0.1);  // ends on column 599, left out
    EXPECT_EQ(At(598, 100), clBlack);
}

TEST_F(PlotDrawingTest, HugeDecadeCountsEndWithAnOverflowAt10To309) {
    Submit("5");
    EXPECT_EQ(FaultOf([] { DrawLogGrid(2147483647, 0.1); }), "Floating point overflow");
    EXPECT_EQ(TextLog().size(), 309u);  // decades 0 .. 308 were labelled
    EXPECT_EQ(FaultOf([] { PlotCurve(2147483647, 0.1); }), "Floating point overflow");
}

TEST_F(PlotDrawingTest, CurveOfXRoundsHalvesToEven) {
    PlotOnWhite(2, 0.1);
    EXPECT_EQ(PixelsPerLnUnit, 130);
    // From the left end of the axis up to the first sample (0, 198).
    EXPECT_EQ(At(0, 200), clBlack);
    EXPECT_EQ(At(0, 199), clBlack);
    EXPECT_EQ(At(0, 198), clBlack);
    EXPECT_EQ(At(0, 197), clWhite);
    // X = 0.125: 20 x 0.125 = 2.5 rounds to 2, so (29, 198), not (29, 197).
    EXPECT_EQ(At(29, 198), clBlack);
    EXPECT_EQ(At(29, 197), clWhite);
    EXPECT_EQ(At(30, 197), clBlack);
    // X = 1 ends the first decade and starts the second.
    EXPECT_EQ(At(299, 180), clBlack);
    // The last samples, from X = 9.98, fall on (599, 0), which is never drawn;
    // the segment toward it draws (598, 1).
    EXPECT_EQ(At(598, 1), clBlack);
    EXPECT_EQ(At(599, 0), clWhite);
    EXPECT_EQ(FormulaError, 0);
}

TEST_F(PlotDrawingTest, ConstantRisesFromTheAxisAndRunsAlongItsRow) {
    Submit("5");
    PlotOnWhite(2, 0.1);
    Points expected;
    for (int y = 101; y <= 200; ++y)
        expected.insert({0, y});
    for (int x = 0; x <= 598; ++x)
        expected.insert({x, 100});
    EXPECT_EQ(Painted(clBlack), expected);
}

TEST_F(PlotDrawingTest, RejectedFormulaRunsAlongTheAxis) {
    Submit("2X");
    ASSERT_EQ(FormulaError, 1);
    PlotOnWhite(2, 0.1);
    Points expected;
    for (int x = 0; x <= 598; ++x)
        expected.insert({x, 200});
    EXPECT_EQ(Painted(clBlack), expected);
    EXPECT_EQ(FormulaError, 1);
}

TEST_F(PlotDrawingTest, SampleFunctionEvaluatesWithAPrivateErrorByte) {
    EXPECT_EQ(SampleFunction(0, 3.5), 3.5);
    EXPECT_EQ(SampleFunction(1, 3.5), 0.0);  // an error byte already set gives 0
    EXPECT_EQ(FormulaError, 0);
}

// Negative abscissas fall on the columns of their magnitude: the curve of X
// from -0.1 is the mirror image of the curve from 0.1 about the axis.
TEST_F(PlotDrawingTest, NegativeStartDecadeMirrorsTheCurveOfX) {
    PlotOnWhite(2, 0.1);
    const QImage positive = Image().copy();
    PlotOnWhite(2, -0.1);
    for (int y = 1; y < 400; ++y)
        for (int x = 0; x < 600; ++x)
            ASSERT_EQ(At(x, y), platform::FromQRgb(positive.pixel(x, 400 - y))) << x << "," << y;
    EXPECT_EQ(At(29, 202), clBlack);
}

TEST_F(PlotDrawingTest, CurveFaultsLeaveTheGrid) {
    struct Case {
        double yFullScale;
        double startDecade;
        const char* message;
    };
    const Case cases[] = {
        {0, 0.1, "Floating point division by zero"},
        {10, 0, "Invalid floating point operation"},
    };
    for (const Case& c : cases) {
        YFullScale = c.yFullScale;
        DrawLogGrid(2, c.startDecade);
        const QImage grid = Image().copy();
        EXPECT_EQ(FaultOf([&] { PlotCurve(2, c.startDecade); }), c.message);
        EXPECT_TRUE(Image() == grid) << c.message;
    }
    EXPECT_EQ(FaultOf([] { PlotCurve(0, 0.1); }), "Floating point division by zero");
}

TEST_F(PlotDrawingTest, NegativeDecadesPlotNothing) {
    PlotOnWhite(-3, 0.1);
    EXPECT_TRUE(Painted(clBlack).empty());
}

// Rows far beyond the 32-bit and the 64-bit range are held off the surface on
// their own side: the first segment runs straight to the edge, and nothing
// else is drawn.
TEST_F(PlotDrawingTest, RowsBeyondTheIntegerRangeStayOffTheSurface) {
    struct Case {
        double yFullScale;
        int fromRow;
        int toRow;
    };
    const Case cases[] = {
        {1e-12, 0, 200},     // t / 2 from 2e13: beyond 32 bits
        {-1e-12, 200, 399},  // the same below the surface
        {1e-300, 0, 200},    // beyond 64 bits
        {-1e-300, 200, 399},
    };
    for (const Case& c : cases) {
        YFullScale = c.yFullScale;
        PlotOnWhite(2, 0.1);
        Points expected;
        for (int y = c.fromRow; y <= c.toRow; ++y)
            expected.insert({0, y});
        EXPECT_EQ(Painted(clBlack), expected) << "YFullScale " << c.yFullScale;
    }
}

// A fault leaves each working value as the steps before it set it: the
// values of a step not reached keep what they held.
TEST_F(PlotDrawingTest, FaultsLeaveTheWorkingValuesTheStepsBeforeThemSet) {
    struct Values {
        double logSpan;
        std::int32_t pixelsPerLnUnit;
        double decadeBase;
        double yLabelStep;
        std::int32_t yLabelSpacing;
        bool operator==(const Values&) const = default;
    };
    const auto held = [] {
        return Values{LogSpan, PixelsPerLnUnit, DecadeBase, YLabelStep, YLabelSpacing};
    };
    constexpr double kUntouched = -7;
    const double ln10 = std::log(10.0L);
    const double hugeSpan = static_cast<double>(std::log(10.0L) * 2147483647);
    const auto times = [](double start, double power) {
        return static_cast<double>(static_cast<long double>(start) * power);
    };
    struct Case {
        const char* what;
        const char* formula;
        double yFullScale;
        bool curve;  // the grid when false
        std::int32_t decades;
        double startDecade;
        const char* message;
        Values expected;
    };
    const Case cases[] = {
        {"grid of 0 decades",
         "X",
         10,
         false,
         0,
         0.1,
         "Floating point division by zero",
         {0, -7, kUntouched, kUntouched, -7}},
        {"grid at 10^309",
         "X",
         10,
         false,
         2147483647,
         0.1,
         "Floating point overflow",
         {hugeSpan, 0, 1e308, kUntouched, -7}},
        {"curve of 0 decades",
         "X",
         10,
         true,
         0,
         0.1,
         "Floating point division by zero",
         {0, -7, kUntouched, kUntouched, -7}},
        {"curve at 10^309",
         "0",
         10,
         true,
         2147483647,
         0.1,
         "Floating point overflow",
         {hugeSpan, 0, times(0.1, 1e308), kUntouched, -7}},
        {"column of start 0",
         "X",
         10,
         true,
         2,
         0,
         "Invalid floating point operation",
         {2 * ln10, 130, 0, kUntouched, -7}},
        {"row of full scale 0",
         "X",
         0,
         true,
         2,
         0.1,
         "Floating point division by zero",
         {2 * ln10, 130, 0.1, kUntouched, -7}},
        {"abscissa beyond doubles",
         "0",
         10,
         true,
         3,
         1e307,
         "Floating point overflow",
         {3 * ln10, 87, times(1e307, 10), kUntouched, -7}},
        {"evaluation",
         "SINH(X)",
         1e308,
         true,
         3,
         1,
         "Floating point overflow",
         {3 * ln10, 87, 100, kUntouched, -7}},
    };
    for (const Case& c : cases) {
        Submit(c.formula);
        YFullScale = c.yFullScale;
        LogSpan = DecadeBase = YLabelStep = kUntouched;
        PixelsPerLnUnit = YLabelSpacing = -7;
        const std::string fault = c.curve ? FaultOf([&] { PlotCurve(c.decades, c.startDecade); })
                                          : FaultOf([&] { DrawLogGrid(c.decades, c.startDecade); });
        EXPECT_EQ(fault, c.message) << c.what;
        const Values values = held();
        EXPECT_DOUBLE_EQ(values.logSpan, c.expected.logSpan) << c.what;
        EXPECT_EQ(values.pixelsPerLnUnit, c.expected.pixelsPerLnUnit) << c.what;
        EXPECT_EQ(values.decadeBase, c.expected.decadeBase) << c.what;
        EXPECT_EQ(values.yLabelStep, c.expected.yLabelStep) << c.what;
        EXPECT_EQ(values.yLabelSpacing, c.expected.yLabelSpacing) << c.what;
    }
}

}  // namespace
