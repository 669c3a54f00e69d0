// The road of one plot through the real window: type a formula, check it,
// enter the settings, draw the grid and then the curve, all by the keyboard
// and the mouse, and read the paint box's image.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "StartUpSettings.h"
#include "TextRecorder.h"
#include "UVarnek.h"
#include "canvas/Canvas.h"
#include "platform/FormatSettings.h"
#include "widgets/ErrorBox.h"
#include "widgets/PaintBox.h"

namespace {

using platform::clBlack;
using platform::clSkyBlue;
using platform::clWhite;

class DrawCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RestoreStartUpSettings();  // whatever a test before this one left
        FrmPianoCart = &window_;
        platform::DecimalSeparator = ',';
        platform::SetErrorReporter(
            [this](const QString& text, const QString&) { errors_.push_back(text.toStdString()); });
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    }

    void TearDown() override {
        platform::SetErrorReporter({});
        FrmPianoCart = nullptr;
    }

    static void Type(QLineEdit* box, const QString& text) {
        box->clear();
        QTest::keyClicks(box, text);
    }

    static void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    void Plot(const QString& formula, const QString& decades, const QString& start,
              const QString& fullScale) {
        Type(window_.txtFunzione, formula);
        Click(window_.btnInserisciF);
        Type(window_.txtDecadi, decades);
        Type(window_.txtInitDec, start);
        Type(window_.txtYlineare, fullScale);
        Click(window_.btnCoordinate);
        Click(window_.BtnDisegna);
    }

    platform::TColor At(int x, int y) {
        return platform::FromQRgb(window_.PntPianoCart->Image().pixel(x, y));
    }

    TFrmPianoCart window_;
    TextRecorder texts_{window_.PntPianoCart->Canvas()};
    std::vector<std::string> errors_;
};

TEST_F(DrawCommandTest, DrawsTheGridAndTheCurveOfX) {
    Plot("x", "2", "0,1", "10");
    EXPECT_EQ(window_.txtValidita->text(), "F(x) esatta");
    EXPECT_TRUE(errors_.empty());
    EXPECT_EQ(DecadeCount, 2);
    EXPECT_EQ(StartDecade, 0.1);
    EXPECT_EQ(YFullScale, 10.0);

    // The grid: a minor line, a horizontal line, the axis, a tick, the frame.
    EXPECT_EQ(At(90, 100), clSkyBlue);
    EXPECT_EQ(At(150, 40), clSkyBlue);
    EXPECT_EQ(At(400, 200), clBlack);
    EXPECT_EQ(At(90, 199), clBlack);
    EXPECT_EQ(At(599, 300), clBlack);
    EXPECT_EQ(At(400, 100), clWhite);
    // The curve of X over it, rounding 2.5 to 2 at X = 0.125.
    EXPECT_EQ(At(29, 198), clBlack);
    EXPECT_EQ(At(29, 197), clWhite);
    EXPECT_EQ(At(30, 197), clBlack);
    EXPECT_EQ(At(598, 1), clBlack);
}

TEST_F(DrawCommandTest, ZeroFullScaleLeavesTheGridAndShowsTheFault) {
    Plot("X", "2", "0,1", "0");
    EXPECT_EQ(errors_, std::vector<std::string>{"Floating point division by zero."});
    EXPECT_EQ(At(90, 100), clSkyBlue);  // the grid stays
    EXPECT_EQ(At(29, 198), clWhite);    // without any curve
    EXPECT_EQ(texts_.calls.back().text, "0");
}

}  // namespace
