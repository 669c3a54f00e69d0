// Reading values off the chart: the label under the pointer, the marker over
// the chart's image, pinning by click and keys.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>

#include "CommandWindowFixture.h"
#include "chart/ChartReading.h"
#include "window/ChartReadout.h"

namespace {

class ChartReadoutTest : public CommandWindowFixture {
  protected:
    // The settings of every case: 2 decades from 0,1 (130 px per ln unit),
    // full scale 10 on a 600 x 400 chart.
    void Draw(const QString& formula, const QString& fullScale = QStringLiteral("10")) {
        Submit(formula);
        FillSettings(QStringLiteral("2"), QStringLiteral("0,1"), fullScale);
        Click(window_.btnCoordinate);
        Click(window_.BtnDisegna);
    }

    // Sent straight to the chart: QTest reads the point (0, 0) as the centre.
    void Hover(int column, int row) {
        const QPointF local(column, row);
        QMouseEvent move(QEvent::MouseMove, local, window_.PntPianoCart->mapToGlobal(local),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(window_.PntPianoCart, &move);
    }
    void ClickChart(int column, int row) {
        QTest::mouseClick(window_.PntPianoCart, Qt::LeftButton, {}, QPoint(column, row));
    }
    void Key(Qt::Key key) { QTest::keyClick(window_.PntPianoCart, key); }

    QString Reading() const { return window_.lblLettura->text(); }
    ChartReadout& Readout() { return *window_.Readout; }
};

TEST_F(ChartReadoutTest, LabelSitsUnderTheChartAndIsEmptyBeforeAnyDrawing) {
    EXPECT_EQ(window_.lblLettura->geometry(), QRect(472, 504, 272, 29));
    Hover(100, 100);
    EXPECT_EQ(Reading(), QString());
}

TEST_F(ChartReadoutTest, GridReadsAbscissaAndOrdinate) {
    Click(window_.btnAssiLog);  // 2 decades from 0,1, full scale 0
    Hover(0, 0);
    EXPECT_EQ(Reading(), QStringLiteral("X = 0,1   Y = —"));

    FillSettings(QStringLiteral("2"), QStringLiteral("0,1"), QStringLiteral("10"));
    Click(window_.btnCoordinate);
    struct Point {
        int column, row;
        const char* text;
    };
    const Point points[] = {
        {0, 0, "X = 0,1   Y = 10"},
        {1, 1, "X = 0,100772   Y = 9,95"},
        {130, 200, "X = 0,271828   Y = 0"},  // one ln unit along, on the axis
        {599, 399, "X = 10,0253   Y = -9,95"},
    };
    for (const Point& p : points) {
        Hover(p.column, p.row);
        EXPECT_EQ(Reading(), QString::fromUtf8(p.text)) << p.column << ", " << p.row;
    }

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(window_.PntPianoCart, &leave);
    EXPECT_EQ(Reading(), QString());
}

TEST_F(ChartReadoutTest, CurveReadsTheDrawnFormula) {
    Draw(QStringLiteral("10*X"));
    ASSERT_TRUE(TakeReports().empty());
    Hover(130, 50);
    EXPECT_EQ(Reading(), QStringLiteral("X = 0,271828   Y = 7,5\nF(x) = 2,71828"));
    EXPECT_EQ(Readout().MarkedPoint(), QPoint(130, 50));
    // The ring stands where the curve passes: 200 - round(400 / 10 * 2,71828 / 2).
    EXPECT_EQ(ReadChart(LastDrawing(), 600, 400, 130, 50, ',').curves.at(0).row, 146);

    // Where the curve runs above the chart the value still reads, with no ring.
    Hover(599, 10);
    EXPECT_EQ(Reading(), QStringLiteral("X = 10,0253   Y = 9,5\nF(x) = 100,253"));
    EXPECT_EQ(ReadChart(LastDrawing(), 600, 400, 599, 10, ',').curves.at(0).row, std::nullopt);
}

TEST_F(ChartReadoutTest, ValuesThatCannotBeHadReadAsDash) {
    struct Case {
        const char* formula;
        const char* secondLine;
    };
    const Case cases[] = {
        {"SQRT(X-1)", "F(x) = —"},     // guarded below 1
        {"FACT(X*1000)", "F(x) = —"},  // overflows
        {"2X", "F(x) = —"},            // rejected: the curve is flat on the axis
    };
    for (const Case& c : cases) {
        Submit(QString::fromUtf8(c.formula));
        FillSettings(QStringLiteral("2"), QStringLiteral("0,1"), QStringLiteral("10"));
        Click(window_.btnCoordinate);
        Click(window_.BtnDisegna);
        TakeReports();    // the overflow's box belongs to the drawing
        Hover(200, 200);  // X = 0,465586
        EXPECT_EQ(Reading().section('\n', 1), QString::fromUtf8(c.secondLine)) << c.formula;
    }

    // With no full scale the curve ends at its first sample, and the chart
    // has no ordinate and no value to read.
    Draw(QStringLiteral("X"), QStringLiteral("0"));
    EXPECT_EQ(TakeReports(),
              std::vector<QString>{QStringLiteral("Floating point division by zero.")});
    Hover(130, 20);
    EXPECT_EQ(Reading(), QStringLiteral("X = 0,271828   Y = —\nF(x) = —"));
}

TEST_F(ChartReadoutTest, ReadsTheLastDrawingNotLaterSettings) {
    Draw(QStringLiteral("X"));
    Submit(QStringLiteral("2*X"));  // checked, not drawn
    FillSettings(QStringLiteral("5"), QStringLiteral("3"), QStringLiteral("1"));
    window_.RbtnAsseY2->click();
    Hover(130, 0);
    EXPECT_EQ(Reading(), QStringLiteral("X = 0,271828   Y = 10\nF(x) = 0,271828"));
}

TEST_F(ChartReadoutTest, HoverAndPinLeaveTheImageAsDrawn) {
    Draw(QStringLiteral("X"));
    const QImage drawn = Image().copy();
    Hover(130, 100);
    ClickChart(200, 150);
    Key(Qt::Key_Right);
    QTest::qWait(20);
    EXPECT_EQ(Image(), drawn);
    EXPECT_FALSE(window_.PntPianoCart->grab().toImage().convertToFormat(QImage::Format_RGB32) ==
                 drawn.convertToFormat(QImage::Format_RGB32))
        << "the marker shows on the screen";
}

TEST_F(ChartReadoutTest, PinnedMarkerMovesByKeys) {
    Draw(QStringLiteral("X"));
    ClickChart(200, 150);
    ASSERT_TRUE(Readout().Pinned());
    EXPECT_TRUE(window_.PntPianoCart->hasFocus());
    Hover(300, 10);  // the pointer no longer moves it
    EXPECT_EQ(Readout().MarkedPoint(), QPoint(200, 150));

    const std::pair<Qt::Key, int> steps[] = {
        {Qt::Key_Right, 201}, {Qt::Key_Left, 200}, {Qt::Key_Home, 0},
        {Qt::Key_Left, 0},    {Qt::Key_End, 599},  {Qt::Key_Right, 599},
    };
    for (const auto& [key, column] : steps) {
        Key(key);
        EXPECT_EQ(Readout().MarkedPoint(), QPoint(column, 150)) << "key " << key;
    }
    EXPECT_TRUE(Reading().startsWith(QStringLiteral("X = 10,0253")));

    Key(Qt::Key_Escape);
    EXPECT_FALSE(Readout().Pinned());

    ClickChart(50, 50);
    ASSERT_TRUE(Readout().Pinned());
    ClickChart(60, 50);  // a second click lets go
    EXPECT_FALSE(Readout().Pinned());

    ClickChart(50, 50);
    Click(window_.BtnDisegna);  // a new drawing lets go too
    EXPECT_FALSE(Readout().Pinned());
}

}  // namespace
