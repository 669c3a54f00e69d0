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

// F(x) and the ring only at the columns the curve was drawn on: between
// those of the first and the last sample it drew, which its lines join. The
// columns follow from the grid's scale: 6 decades over 600 pixels take 43
// pixels per unit of ln, so the curve's last sample, 10^6 times the first,
// falls on round(ln(10^6) x 43) = 594; 3 decades take 87, and 170, the last
// sample before the fault of 171!, on round(ln(170) x 87) = 447.
TEST_F(ChartReadoutTest, TheFormulaReadsOnlyWhereTheCurveWasDrawn) {
    struct Case {
        const char* name;
        const char* formula;
        const char* decades;
        const char* start;
        const char* fullScale;
        int column;
        const char* reading;
        bool ring;
    };
    const Case cases[] = {
        {"last sample", "X", "6", "1", "1E6", 594, "X = 998444   Y = 0\nF(x) = 998444", true},
        {"past the last sample", "X", "6", "1", "1E6", 595, "X = 1,02194E6   Y = 0\nF(x) = —",
         false},
        {"end of the chart", "X", "6", "1", "1E6", 599, "X = 1,12156E6   Y = 0\nF(x) = —", false},
        // 168! = 2,526E302 lies on the axis at full scale 1E306, 170! far
        // above the chart.
        {"before the fault", "FACT(X)", "3", "1", "1E306", 446,
         "X = 168,416   Y = 0\nF(x) = 2,52608E302", true},
        {"last before the fault", "FACT(X)", "3", "1", "1E306", 447,
         "X = 170,363   Y = 0\nF(x) = 7,25742E306", false},
        {"past the fault", "FACT(X)", "3", "1", "1E306", 448, "X = 172,332   Y = 0\nF(x) = —",
         false},
        // 0 / 0 at the first sample: nothing of the curve is drawn.
        {"start decade 0", "X+1", "2", "0", "10", 100, "X = 0   Y = 0\nF(x) = —", false},
        // The grid draws no decade: there is no abscissa.
        {"zero decades", "X", "0", "1", "10", 100, "X = —   Y = 0\nF(x) = —", false},
        {"negative decades", "X", "-1", "1", "10", 100, "X = —   Y = 0\nF(x) = —", false},
    };
    for (const Case& c : cases) {
        Submit(QString::fromUtf8(c.formula));
        FillSettings(c.decades, c.start, c.fullScale);
        Click(window_.btnCoordinate);
        Click(window_.BtnDisegna);
        TakeReports();
        Hover(c.column, 200);
        EXPECT_EQ(Reading(), QString::fromUtf8(c.reading)) << c.name;
        EXPECT_EQ(
            ReadChart(LastDrawing(), 600, 400, c.column, 200, ',').curves.at(0).row.has_value(),
            c.ring)
            << c.name;
    }
}

// A curve stopped at 30 % reads up to its last drawn sample: 2 decades from
// 0,1 have 1802 samples; of 541 drawn the last is 0,1 x 6,40 = 0,64, between
// column 241 (0,638433) and 242 (0,643363). The readout line says where it
// stopped.
TEST_F(ChartReadoutTest, AStoppedCurveReadsUpToWhereItStopped) {
    Draw(QStringLiteral("X"));
    DrawingRecord stopped = LastDrawing();
    stopped.curves.at(0).stopped = true;
    stopped.curves.at(0).stopSample = 541;
    EXPECT_EQ(ReadChart(stopped, 600, 400, 241, 100, ',').text,
              QStringLiteral("X = 0,638433   Y = 5\nF(x) = 0,638433"));
    EXPECT_EQ(ReadChart(stopped, 600, 400, 242, 100, ',').text,
              QStringLiteral("X = 0,643363   Y = 5\nF(x) = —"));
    EXPECT_EQ(ReadChart(stopped, 600, 400, 242, 100, ',').curves.at(0).row, std::nullopt);
    EXPECT_EQ(StopNotice(stopped), QStringLiteral("Disegno fermato al 30 %"));
    EXPECT_EQ(StopNotice(LastDrawing()), QString());
}

// A pinned marker keeps its abscissa at a new pixel density: on the chart
// drawn again at twice the density it reads the same X at the column nearest
// it, round(261 / 130 x 200) = 402, and back at the first density it stands
// where it was pinned.
TEST_F(ChartReadoutTest, APinnedMarkerReadsTheSameAbscissaAtAnotherDensity) {
    Draw(QStringLiteral("X"));
    ClickChart(200, 150);
    ASSERT_TRUE(Readout().Pinned());
    const QString atOne = Reading();
    ASSERT_TRUE(atOne.startsWith(QStringLiteral("X = 0,465742   Y = 2,5\n")))
        << atOne.toStdString();

    SetDensity(2);
    EXPECT_TRUE(Readout().Pinned());
    EXPECT_EQ(Readout().MarkedPoint(), QPoint(402, 300));
    EXPECT_EQ(Reading(), atOne);

    SetDensity(1);
    EXPECT_TRUE(Readout().Pinned());
    EXPECT_EQ(Readout().MarkedPoint(), QPoint(200, 150));
    EXPECT_EQ(Reading(), atOne);

    // Pinned at twice the density, it reads the same X at the first.
    SetDensity(2);
    Key(Qt::Key_Right);
    const QString atTwo = Reading();
    SetDensity(1);
    EXPECT_EQ(Reading().section(' ', 0, 2), atTwo.section(' ', 0, 2));
}

}  // namespace
