// Curves compared on one chart: "Sovrapponi" over the chart as it stands,
// each curve in its colour, the limit of seven, the legend with its values,
// removing a curve, "Ridisegna tutte", a fault in an overlay and a new
// pixel density.

#include <QAction>
#include <QLabel>
#include <QRadioButton>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>
#include <set>

#include "CommandWindowFixture.h"
#include "chart/ChartReading.h"
#include "window/ChartLegend.h"

namespace {

// Okabe and Ito's colours in the order the curves take them after black,
// their sky blue and yellow left out, and Tol's wine last.
const QRgb kCurveColours[] = {
    qRgb(0x00, 0x00, 0x00), qRgb(0xD5, 0x5E, 0x00), qRgb(0x00, 0x9E, 0x73), qRgb(0xCC, 0x79, 0xA7),
    qRgb(0xE6, 0x9F, 0x00), qRgb(0x00, 0x72, 0xB2), qRgb(0x88, 0x22, 0x55),
};

const QString kLowPass = QStringLiteral("20*LOG(1/SQRT(1+(X)^(2)))");
const QString kOverflow = QStringLiteral("Floating point overflow.");

class OverlayTest : public CommandWindowFixture {
  protected:
    // 2 decades from 0,1 (130 pixels per unit of ln), and the full scale.
    void Settings(const QString& fullScale) {
        FillSettings(QStringLiteral("2"), QStringLiteral("0,1"), fullScale);
        Click(window_.btnCoordinate);
    }
    void Draw(const QString& formula) {
        Submit(formula);
        Click(window_.BtnDisegna);
    }
    void Overlay(const QString& formula) {
        Submit(formula);
        Click(window_.btnSovrapponi);
    }

    QRgb Pixel(int x, int y) { return Image().pixel(x, y); }

    // The row a constant C lies on, on a chart 400 pixels high with this
    // full scale: 200 - round(400 / fullScale x C / 2).
    static int RowOfConstant(double constant, double fullScale) {
        return 200 - static_cast<int>(std::lround(400 / fullScale * constant / 2));
    }

    QTreeWidget& Legend() { return *window_.lstLegenda; }
    QStringList LegendColumn(int column) {
        QStringList texts;
        for (int i = 0; i < Legend().topLevelItemCount(); ++i)
            texts << Legend().topLevelItem(i)->text(column);
        return texts;
    }
};

// Each overlay lies on the row its own value puts it, in its colour, over
// the grid; everywhere else the chart stays as the first curve left it.
TEST_F(OverlayTest, OverlaysLieOnTheirOwnRowsInTheirColoursAndLeaveTheFirstCurve) {
    Settings(QStringLiteral("50"));
    Draw(kLowPass);  // 0 to -20 dB: rows 200 and below
    const QImage first = Image().copy();
    const double constants[] = {10, 20, 30, 40, 45, 48};
    std::set<int> overlayRows;
    for (std::size_t k = 0; k < std::size(constants); ++k) {
        const double c = constants[k];
        Overlay(QString::number(c));
        ASSERT_TRUE(TakeReports().empty()) << c;
        const int row = RowOfConstant(c, 50);
        overlayRows.insert(row);
        // Every curve begins on the axis at the left edge, so column 0 is
        // where they meet; from column 1 on nothing crosses.
        for (int x = 1; x < 599; ++x)
            ASSERT_EQ(Pixel(x, row), kCurveColours[k + 1]) << "overlay " << c << ", column " << x;
        for (int y = 0; y < 400; ++y) {
            if (overlayRows.contains(y))
                continue;
            for (int x = 1; x < 600; ++x)
                ASSERT_EQ(Pixel(x, y), first.pixel(x, y)) << x << ", " << y;
        }
    }
    ASSERT_EQ(LastDrawing().curves.size(), 7u);
    for (std::size_t k = 0; k < 7; ++k)
        EXPECT_EQ(LastDrawing().curves[k].colour, k);
    EXPECT_EQ(LegendColumn(0), (QStringList{kLowPass, "10", "20", "30", "40", "45", "48"}));
}

TEST_F(OverlayTest, AnEighthCurveIsRefusedWithTheLimitNamed) {
    Settings(QStringLiteral("50"));
    Draw(QStringLiteral("1"));
    for (const char* constant : {"2", "3", "4", "5", "6", "7"})
        Overlay(QString::fromLatin1(constant));
    ASSERT_TRUE(TakeReports().empty());
    const QImage seven = Image().copy();

    const QString refusal = QStringLiteral(
        "Il grafico ha già 7 curve, il massimo: per sovrapporne un'altra toglierne prima una "
        "dalla legenda.");
    Overlay(QStringLiteral("8"));
    EXPECT_EQ(TakeReports(), std::vector<QString>{refusal});
    QTest::keyClick(&window_, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(TakeReports(), std::vector<QString>{refusal}) << "Ctrl+D";
    EXPECT_EQ(LastDrawing().curves.size(), 7u);
    EXPECT_EQ(Image(), seven);
}

// With no chart of curves, "Sovrapponi" is "Disegna", with the settings in
// force; Ctrl+D runs it too.
TEST_F(OverlayTest, WithNoChartSovrapponiDrawsAsDisegna) {
    Settings(QStringLiteral("10"));
    Submit(QStringLiteral("X"));
    Click(window_.btnSovrapponi);
    const QImage overlaid = Image().copy();
    EXPECT_EQ(LastDrawing().kind, DrawingKind::GridAndCurve);
    EXPECT_EQ(LastDrawing().curves.size(), 1u);

    Click(window_.BtnDisegna);
    EXPECT_EQ(Image(), overlaid);

    Click(window_.BtnCancella);
    QTest::keyClick(&window_, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(Image(), overlaid);
    EXPECT_TRUE(TakeReports().empty());
}

// Delete in the legend removes the chosen curve: the others are drawn again
// in their own colours, and its colour is the next one given.
TEST_F(OverlayTest, RemovingACurveDrawsTheOthersAgainInTheirColours) {
    Settings(QStringLiteral("50"));
    Draw(kLowPass);
    const QImage first = Image().copy();
    Overlay(QStringLiteral("10"));
    Overlay(QStringLiteral("20"));

    Legend().setFocus();
    Legend().setCurrentItem(Legend().topLevelItem(1));
    QTest::keyClick(&Legend(), Qt::Key_Delete);
    EXPECT_TRUE(TakeReports().empty());
    ASSERT_EQ(LastDrawing().curves.size(), 2u);
    EXPECT_EQ(LastDrawing().curves[1].colour, 2u);
    EXPECT_EQ(LegendColumn(0), (QStringList{kLowPass, "20"}));
    const int removed = RowOfConstant(10, 50);
    const int kept = RowOfConstant(20, 50);
    for (int x = 1; x < 599; ++x) {
        EXPECT_EQ(Pixel(x, removed), first.pixel(x, removed)) << x;
        EXPECT_EQ(Pixel(x, kept), kCurveColours[2]) << x;
    }

    Overlay(QStringLiteral("30"));
    EXPECT_EQ(LastDrawing().curves[2].colour, 1u);
    EXPECT_EQ(Pixel(300, RowOfConstant(30, 50)), kCurveColours[1]);

    // Nothing chosen, nothing removed.
    Legend().clearSelection();
    QTest::keyClick(&Legend(), Qt::Key_Delete);
    EXPECT_EQ(LastDrawing().curves.size(), 3u);
}

// "Ridisegna tutte" reads the settings boxes, as "Inserisci  X, Y" does,
// and draws their grid with every listed curve in its colour: as "Disegna"
// and "Sovrapponi" draw them with those settings.
TEST_F(OverlayTest, RidisegnaTutteDrawsEveryCurveWithTheSettingsInTheBoxes) {
    Settings(QStringLiteral("10"));
    Draw(QStringLiteral("X"));
    Overlay(QStringLiteral("5"));

    FillSettings(QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("20"));
    window_.RbtnAsseY2->click();
    QTest::keyClick(&window_, Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(TakeReports().empty());
    EXPECT_EQ(LastDrawing().settings, (PlotSettings{3, 1, 20, 20}));
    ASSERT_EQ(LastDrawing().curves.size(), 2u);
    EXPECT_EQ(LastDrawing().curves[1].colour, 1u);
    for (int x = 1; x < 599; x += 7)
        EXPECT_EQ(Pixel(x, RowOfConstant(5, 20)), kCurveColours[1]) << x;
    const QImage redrawn = Image().copy();

    Click(window_.btnCoordinate);
    Draw(QStringLiteral("X"));
    const QImage alone = Image().copy();
    Overlay(QStringLiteral("5"));
    EXPECT_EQ(Image(), redrawn);

    // A chart of one curve comes back as "Disegna" drew it.
    Draw(QStringLiteral("X"));
    Click(window_.btnRidisegna);
    EXPECT_EQ(Image(), alone);
}

// A fault ends its own curve: the others are drawn whole, and the first
// fault is told once.
TEST_F(OverlayTest, RidisegnaTutteGoesOnPastACurvesFault) {
    Settings(QStringLiteral("20"));
    Draw(QStringLiteral("5"));
    Overlay(QStringLiteral("FACT(X)"));
    Overlay(QStringLiteral("10"));
    ASSERT_TRUE(TakeReports().empty());

    // From 10 on, 171! overflows at 171 = 100 + 71, in the second decade.
    FillSettings(QStringLiteral("3"), QStringLiteral("10"), QStringLiteral("20"));
    Click(window_.btnRidisegna);
    EXPECT_EQ(TakeReports(), std::vector<QString>{kOverflow});
    const DrawingRecord& chart = LastDrawing();
    EXPECT_TRUE(chart.faulted);
    EXPECT_FALSE(chart.curves[0].faulted);
    EXPECT_TRUE(chart.curves[1].faulted);
    EXPECT_EQ(chart.curves[1].faultSample, 901 + 71);
    EXPECT_FALSE(chart.curves[2].faulted);
    for (int x = 1; x < 599; x += 7)
        EXPECT_EQ(Pixel(x, RowOfConstant(10, 20)), kCurveColours[2]) << x;
}

// An overlay that meets a fault tells it, keeps the curves drawn before it
// and stays in the legend, read only where it was drawn.
TEST_F(OverlayTest, AFaultInAnOverlayKeepsTheCurvesBeforeIt) {
    Settings(QStringLiteral("50"));
    Draw(kLowPass);
    const QImage first = Image().copy();

    // 171! overflows: at X = 0,171, sample 71 of the first decade.
    Overlay(QStringLiteral("FACT(X*1000)"));
    EXPECT_EQ(TakeReports(), std::vector<QString>{kOverflow});
    ASSERT_EQ(LastDrawing().curves.size(), 2u);
    EXPECT_TRUE(LastDrawing().faulted);
    EXPECT_FALSE(LastDrawing().curves[0].faulted);
    EXPECT_TRUE(LastDrawing().curves[1].faulted);
    EXPECT_EQ(LastDrawing().curves[1].faultSample, 71);
    // Its points, far above the chart, leave only its rise on column 0.
    for (int y = 0; y < 400; ++y)
        for (int x = 1; x < 600; ++x)
            ASSERT_EQ(Pixel(x, y), first.pixel(x, y)) << x << ", " << y;

    // Read before its fault (X = 0,116626) and after it (X = 0,465586).
    for (const auto& [column, drawn] : {std::pair{20, true}, std::pair{200, false}}) {
        const ChartReading reading = ReadChart(LastDrawing(), 600, 400, column, 100, ',');
        ASSERT_EQ(reading.curves.size(), 2u);
        EXPECT_NE(reading.curves[0].value, QStringLiteral("—")) << column;
        EXPECT_EQ(reading.curves[1].value != QStringLiteral("—"), drawn) << column;
    }

    Overlay(QStringLiteral("10"));
    EXPECT_TRUE(TakeReports().empty());
    EXPECT_FALSE(LastDrawing().faulted);
    EXPECT_EQ(LastDrawing().curves[2].colour, 2u);
}

// At a pinned column the legend gives each curve's value, the readout's
// label X and Y alone, and the marker a ring on each curve.
TEST_F(OverlayTest, TheLegendReadsEachCurveAtThePinnedColumn) {
    Settings(QStringLiteral("10"));
    Draw(QStringLiteral("10*X"));
    Overlay(QStringLiteral("X"));
    Overlay(QStringLiteral("SQRT(X)"));
    EXPECT_EQ(LegendColumn(1), (QStringList{"", "", ""}));

    // One unit of ln along: X = e / 10.
    QTest::mouseClick(window_.PntPianoCart, Qt::LeftButton, {}, QPoint(130, 50));
    EXPECT_EQ(window_.lblLettura->text(), QStringLiteral("X = 0,271828   Y = 7,5"));
    EXPECT_EQ(LegendColumn(1), (QStringList{"2,71828", "0,271828", "0,521371"}));
    std::vector<std::optional<std::int32_t>> rings;
    for (const CurveReading& curve : ReadChart(LastDrawing(), 600, 400, 130, 50, ',').curves)
        rings.push_back(curve.row);
    // 200 - round(400 / 10 x F / 2) for each.
    EXPECT_EQ(rings, (std::vector<std::optional<std::int32_t>>{146, 195, 190}));

    QTest::keyClick(window_.PntPianoCart, Qt::Key_Escape);
    EXPECT_EQ(LegendColumn(1), (QStringList{"", "", ""}));

    const QTreeWidgetItem* item = Legend().topLevelItem(2);
    EXPECT_EQ(item->toolTip(0), QStringLiteral("SQRT(X) (verde bluastro)"));
}

// At a new density the chart is drawn again with all its curves, as its
// commands draw it there.
TEST_F(OverlayTest, ANewPixelDensityDrawsEveryCurveAgain) {
    const auto chart = [&] {
        Settings(QStringLiteral("50"));
        Draw(kLowPass);
        Overlay(QStringLiteral("20*LOG(1/SQRT(1+(X)^(4)))"));
        Overlay(QStringLiteral("20*LOG(1/SQRT(1+(X/10)^(2)))"));
    };
    chart();
    const QImage atOne = Image().copy();
    SetDensity(2);
    const QImage redrawn = Image().copy();
    EXPECT_EQ(redrawn.size(), QSize(1200, 800));
    chart();
    EXPECT_EQ(Image(), redrawn);
    SetDensity(1);
    EXPECT_EQ(Image(), atOne);
    EXPECT_TRUE(TakeReports().empty());
}

// The added controls lie in the free space, clear of every designed one,
// and their commands sit on their keys.
TEST_F(OverlayTest, TheAddedControlsLieInTheFreeSpace) {
    const QRect client(0, 0, 1084, 633);
    QWidget* const added[] = {window_.btnSovrapponi, window_.btnRidisegna, window_.lstLegenda};
    for (QWidget* control : added) {
        const QRect place = control->geometry();
        const bool belowReadout = place.left() >= 472 && place.top() >= 536;
        const bool belowTexts = place.left() >= 760 && place.top() >= 504;
        EXPECT_TRUE(belowReadout || belowTexts) << control->objectName().toStdString();
        EXPECT_TRUE(client.contains(place)) << control->objectName().toStdString();
        for (const QWidget* other : window_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const bool designed =
                !other->objectName().isEmpty() &&
                std::find(std::begin(added), std::end(added), other) == std::end(added);
            EXPECT_FALSE(designed && place.intersects(other->geometry()))
                << control->objectName().toStdString() << " and "
                << other->objectName().toStdString();
        }
    }
    EXPECT_EQ(window_.btnSovrapponi->text(), QStringLiteral("Sovrapponi"));
    EXPECT_EQ(window_.btnRidisegna->text(), QStringLiteral("Ridisegna tutte"));
    QStringList keys;
    for (const QAction* action : window_.actions())
        keys << action->text() + ' ' + action->shortcut().toString();
    EXPECT_TRUE(keys.contains(QStringLiteral("Sovrapponi Ctrl+D")))
        << keys.join(", ").toStdString();
    EXPECT_TRUE(keys.contains(QStringLiteral("Ridisegna tutte Ctrl+R")))
        << keys.join(", ").toStdString();
    EXPECT_EQ(window_.Legend->Remove()->shortcut(), QKeySequence(QKeySequence::Delete));
}

}  // namespace
