// The panel of the key points through the real window: opened by its
// command, filled with points that filter theory places, following every
// drawing, pinning the readout at a point's own X, copying its table and
// reading its two levels.

#include <QAction>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <cmath>

#include "CommandWindowFixture.h"
#include "canvas/Canvas.h"
#include "chart/CurvePalette.h"
#include "platform/FloatToStr.h"
#include "window/ChartActions.h"
#include "window/ChartReadout.h"
#include "window/DrawingProgress.h"
#include "window/KeyPointsPanel.h"

namespace {

using Real = long double;

// The second-order resonance of zeta 0.1: 1 / (1 - x^2 + j 0.2 x).
const QString kResonance = QStringLiteral("20*LOG(1/SQRT((1-(X)^(2))^(2)+(0.2*X)^(2)))");
constexpr Real kZeta = 0.1L;
const Real kPeakX = std::sqrt(1 - 2 * kZeta * kZeta);
const Real kPeakHeight = -10 * std::log10(4 * kZeta * kZeta * (1 - kZeta * kZeta));
// Where it crosses level: (1 - v)^2 + 4 zeta^2 v = 10^(-level / 10), v = x^2.
Real ResonanceCrossing(Real level, int side) {
    const Real middle = 1 - 2 * kZeta * kZeta;
    return std::sqrt(middle +
                     side * std::sqrt(middle * middle - 1 + std::pow(Real{10}, -level / 10)));
}
Real LowPass(Real x) { return -10 * std::log10(1 + (x / 1000) * (x / 1000)); }
Real Resonance(Real x) {
    return -10 * std::log10((1 - x * x) * (1 - x * x) + 4 * kZeta * kZeta * x * x);
}
// A first-order low-pass with its corner at 1, for the resonance's chart,
// and where it crosses a level.
const QString kCornerAtOne = QStringLiteral("20*LOG(1/SQRT(1+(X)^(2)))");
Real CornerAtOne(Real x) { return -10 * std::log10(1 + x * x); }
Real CornerAtOneCrossing(Real level) { return std::sqrt(std::pow(Real{10}, -level / 10) - 1); }

// As the panel and the readout show a number: 6 significant digits, a comma.
QString Shown(Real value) {
    return QString::fromStdString(
        platform::FormatSignificant(static_cast<double>(value), 6, 6, ','));
}

class KeyPointsPanelTest : public CommandWindowFixture {
  protected:
    KeyPointsPanel& Panel() { return *window_.PointsPanel; }
    QTableWidget& Table() { return *Panel().tblPunti; }

    void Draw(const QString& formula, const char* decades, const char* start,
              const char* fullScale) {
        Submit(formula);
        FillSettings(decades, start, fullScale);
        Click(window_.btnCoordinate);
        Click(window_.BtnDisegna);
    }
    void DrawResonance() { Draw(kResonance, "4", "0,01", "20"); }
    // Opens the panel by its key, in front of the window.
    void Open() {
        QTest::keyClick(&window_, Qt::Key_M, Qt::ControlModifier);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Panel()));
    }

    // The row of the first point of that name of a curve, -1 when there is
    // none.
    int Row(const char* name, const char* curve = "1") {
        for (int row = 0; row < Table().rowCount(); ++row)
            if (Table().item(row, 0)->text() == QLatin1String(curve) &&
                Table().item(row, 1)->text() == QLatin1String(name))
                return row;
        return -1;
    }
    QString Cell(const char* name, int column, const char* curve = "1") {
        const int row = Row(name, curve);
        return row < 0 ? QStringLiteral("(none)") : Table().item(row, column)->text();
    }
    // The curves' numbers, a row each.
    QStringList CurveColumn() {
        QStringList curves;
        for (int row = 0; row < Table().rowCount(); ++row)
            curves << Table().item(row, 0)->text();
        return curves;
    }
    // The colour of a row's swatch, in the middle of its stroke.
    QRgb SwatchColour(int row) {
        const QImage swatch = Table().item(row, 0)->icon().pixmap(QSize(16, 9)).toImage();
        return swatch.pixel(8, 4) & 0xFFFFFF;
    }
    QStringList Names() {
        QStringList names;
        for (int row = 0; row < Table().rowCount(); ++row)
            names << Table().item(row, 1)->text();
        return names;
    }
    void ClickRow(const char* name, const char* curve = "1") {
        const int row = Row(name, curve);
        ASSERT_GE(row, 0) << name;
        const QRect cell = Table().visualItemRect(Table().item(row, 1));
        QTest::mouseClick(Table().viewport(), Qt::LeftButton, {}, cell.center());
    }
};

TEST_F(KeyPointsPanelTest, ItsCommandOpensAToolWindowBesideTheWindow) {
    EXPECT_EQ(Panel().Open()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
    EXPECT_TRUE(window_.Actions->AddedToMenu().contains(Panel().Open()));
    EXPECT_FALSE(Panel().isVisible());

    Open();
    ASSERT_TRUE(Panel().isVisible());
    EXPECT_EQ(Panel().objectName(), QStringLiteral("FrmPuntiNotevoli"));
    EXPECT_EQ(Panel().windowTitle(), QStringLiteral("Punti notevoli"));
    EXPECT_EQ(Panel().windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_FALSE(Panel().isModal());
    // Nothing drawn yet: nothing to measure.
    EXPECT_EQ(Table().rowCount(), 0);
    EXPECT_EQ(Panel().lblStato->text(),
              QStringLiteral("Nessuna curva da misurare: disegnarne una con «Disegna»."));
    QStringList columns;
    for (int column = 0; column < Table().columnCount(); ++column)
        columns << Table().horizontalHeaderItem(column)->text();
    EXPECT_EQ(columns, (QStringList{"curva", "punto", "x", "f(x)"}));

    Panel().hide();
    Click(window_.btnPuntiNotevoli);
    EXPECT_TRUE(Panel().isVisible());
    EXPECT_EQ(Panel().txtRelativo->text(), QStringLiteral("-3"));
    EXPECT_EQ(Panel().txtLivello->text(), QStringLiteral("0"));
    EXPECT_TRUE(TakeReports().empty());
}

TEST_F(KeyPointsPanelTest, TableHoldsTheResonancesPointsInTheLocale) {
    DrawResonance();
    Open();
    EXPECT_EQ(Names(), (QStringList{"massimo", "minimo", "banda-inf", "banda-sup", "larghezza",
                                    "centro", "Q", "livello", "pendenza-inizio", "pendenza-fine"}));
    const Real below = ResonanceCrossing(kPeakHeight - 3, -1);
    const Real above = ResonanceCrossing(kPeakHeight - 3, +1);
    EXPECT_EQ(Cell("massimo", 0), QStringLiteral("1"));
    EXPECT_EQ(Cell("massimo", 2), Shown(kPeakX));
    EXPECT_EQ(Cell("massimo", 3), Shown(kPeakHeight));
    EXPECT_EQ(Cell("banda-inf", 2), Shown(below));
    EXPECT_EQ(Cell("banda-sup", 2), Shown(above));
    EXPECT_EQ(Cell("banda-sup", 3), Shown(kPeakHeight - 3));
    EXPECT_EQ(Cell("larghezza", 2), QString());
    EXPECT_EQ(Cell("larghezza", 3), Shown(above - below));
    EXPECT_EQ(Cell("centro", 3), Shown(std::sqrt(below * above)));
    EXPECT_EQ(Cell("Q", 3), Shown(kPeakX / (above - below)));
    EXPECT_EQ(Cell("livello", 2), QStringLiteral("1,4"));  // 0 dB at sqrt(2 - 4 zeta^2)
    EXPECT_EQ(Cell("pendenza-fine", 2), QStringLiteral("100"));
    EXPECT_EQ(Cell("pendenza-fine", 3).left(3), QStringLiteral("-40"));
}

// A new drawing, a clearing, a fault and a stop each measure the table
// again, over the samples drawn.
TEST_F(KeyPointsPanelTest, TableFollowsTheChart) {
    Open();
    DrawResonance();
    EXPECT_EQ(Table().rowCount(), 10);

    Click(window_.BtnCancella);
    EXPECT_EQ(Table().rowCount(), 0);
    EXPECT_EQ(Panel().lblStato->text(),
              QStringLiteral("Nessuna curva da misurare: disegnarne una con «Disegna»."));

    // FACT(171) overflows at X = 1710: the last sample drawn is at 1700.
    Draw(QStringLiteral("20*LOG(1/SQRT(1+(X/1000)^(2)))+0*FACT(X/10)"), "5", "10", "50");
    EXPECT_EQ(TakeReports(), (std::vector<QString>{QStringLiteral("Floating point overflow.")}));
    EXPECT_EQ(Names(),
              (QStringList{"massimo", "minimo", "banda-sup", "pendenza-inizio", "pendenza-fine"}));
    EXPECT_EQ(Cell("minimo", 2), QStringLiteral("1700"));
    EXPECT_EQ(Cell("minimo", 3), Shown(LowPass(1700)));

    // A hidden panel is measured when it shows again.
    Panel().hide();
    DrawResonance();
    EXPECT_EQ(Table().rowCount(), 5);
    Open();
    EXPECT_EQ(Table().rowCount(), 10);
}

TEST_F(KeyPointsPanelTest, AStoppedDrawingIsMeasuredOverTheSamplesItDrew) {
    // Seconds of work over 300 decades, stopped as soon as it runs.
    window_.Session->Progress().SetShowAfter(0);
    Open();
    Submit(QStringLiteral("SIN(X)+").repeated(400) + 'X');
    FillSettings("300", "1E-150", "1E6");
    Click(window_.btnCoordinate);
    bool offWhileDrawing = false;
    int ticks = 0;
    QTimer stopper;
    QObject::connect(&stopper, &QTimer::timeout, [&] {
        if (!window_.Drawing())
            return;
        offWhileDrawing = !Panel().Open()->isEnabled() && !Table().isEnabled();
        // Some runs of samples drawn, however long the first one takes.
        if (window_.Session->Progress().Drawn() > 0 && ++ticks == 3)
            window_.Session->Stop();
    });
    stopper.start(20);
    Click(window_.BtnDisegna);
    stopper.stop();
    ASSERT_TRUE(LastDrawingStopped());
    EXPECT_TRUE(offWhileDrawing);
    EXPECT_TRUE(Panel().Open()->isEnabled());

    // The last sample drawn: sample k - 1 of decade b, X = D + D x 10 x i /
    // 1000 with D = 1E-150 x 10^b, worked out here in another order of
    // rounding, so to within a few ulps; the samples beside it lie a
    // thousandth or more away.
    const std::int64_t last = LastDrawing().curves.at(0).stopSample - 1;
    ASSERT_GE(last, 0);
    const Real decade = static_cast<double>(1e-150L * std::pow(Real{10}, last / 901));
    const double x = static_cast<double>(decade + (decade * 10 * (last % 901)) / 1000);
    ASSERT_GE(Row("pendenza-fine"), 0);
    const std::vector<KeyPoint>& points = Panel().Measured().at(0).points.points;
    EXPECT_EQ(points.back().kind, KeyPointKind::PendenzaFine);
    EXPECT_LE(std::fabs(*points.back().x - x), 1e-12 * x) << *points.back().x << " for " << x;
}

// The readout then shows the point's X and F(x) at that X, not at a
// column's: at the upper band edge the curve falls steeply, and the column's
// abscissa reads another value.
TEST_F(KeyPointsPanelTest, ARowClickedPinsTheReadoutAtItsX) {
    DrawResonance();
    Open();
    ClickRow("banda-sup");
    const Real above = ResonanceCrossing(kPeakHeight - 3, +1);
    EXPECT_TRUE(window_.Readout->Pinned());
    const QString reading = window_.lblLettura->text();
    EXPECT_TRUE(reading.startsWith("X = " + Shown(above) + "   Y = ")) << reading.toStdString();
    EXPECT_TRUE(reading.endsWith("\nF(x) = " + Shown(kPeakHeight - 3))) << reading.toStdString();

    // Its column as the grid places X: 4 decades over 600 pixels are 65
    // pixels per unit of ln; its row where the full scale 20 puts F.
    const long pixelsPerLnUnit = std::lround(600 / (std::log(10.0) * 4));
    ASSERT_TRUE(window_.Readout->MarkedPoint());
    EXPECT_EQ(window_.Readout->MarkedPoint()->x(),
              std::lround(std::log(above / 0.01L) * pixelsPerLnUnit));
    EXPECT_EQ(window_.Readout->MarkedPoint()->y(),
              200 - std::lround((kPeakHeight - 3) * (400 / 20) / 2));

    // A quantity has no X: the marker stays.
    ClickRow("Q");
    EXPECT_EQ(window_.lblLettura->text(), reading);
    ClickRow("massimo");
    EXPECT_TRUE(window_.lblLettura->text().endsWith("\nF(x) = " + Shown(kPeakHeight)));
}

// The low-pass with its corner at 1 over the resonance: its points after
// the resonance's, each row beside its curve's colour; the table follows an
// overlay, a removal from the legend and "Ridisegna tutte".
TEST_F(KeyPointsPanelTest, EachCurveOfTheChartHasItsRows) {
    Open();
    DrawResonance();
    Submit(kCornerAtOne);
    Click(window_.btnSovrapponi);
    ASSERT_EQ(LastDrawing().curves.size(), 2u);
    const QStringList lowPassNames = {"massimo", "minimo", "banda-sup", "pendenza-inizio",
                                      "pendenza-fine"};
    EXPECT_EQ(Names(), (QStringList{"massimo", "minimo", "banda-inf", "banda-sup", "larghezza",
                                    "centro", "Q", "livello", "pendenza-inizio", "pendenza-fine"} +
                        lowPassNames));
    EXPECT_EQ(CurveColumn(), QStringList(10, "1") + QStringList(5, "2"));
    const auto colour = [](std::size_t curve) {
        return platform::ToQRgb(kCurvePalette[curve].color) & 0xFFFFFF;
    };
    EXPECT_EQ(SwatchColour(0), colour(0));
    EXPECT_EQ(SwatchColour(14), colour(1));
    // The low-pass's greatest value is its first sample's, at 0.01.
    EXPECT_EQ(Cell("massimo", 2, "2"), QStringLiteral("0,01"));
    EXPECT_EQ(Cell("banda-sup", 2, "2"), Shown(CornerAtOneCrossing(CornerAtOne(0.01L) - 3)));
    EXPECT_EQ(Cell("minimo", 3, "2"), Shown(CornerAtOne(100)));
    EXPECT_EQ(Cell("banda-sup", 2), Shown(ResonanceCrossing(kPeakHeight - 3, +1)));

    // The resonance removed, the low-pass is curve 1, in its own colour.
    window_.lstLegenda->setFocus();
    window_.lstLegenda->setCurrentItem(window_.lstLegenda->topLevelItem(0));
    QTest::keyClick(window_.lstLegenda, Qt::Key_Delete);
    ASSERT_EQ(LastDrawing().curves.size(), 1u);
    EXPECT_EQ(Names(), lowPassNames);
    EXPECT_EQ(CurveColumn(), QStringList(5, "1"));
    EXPECT_EQ(SwatchColour(0), colour(1));

    // Drawn again over two decades from 1: its greatest value is then at 1.
    FillSettings("2", "1", "20");
    Click(window_.btnRidisegna);
    EXPECT_EQ(Cell("massimo", 2), QStringLiteral("1"));
    EXPECT_EQ(Cell("massimo", 3), Shown(CornerAtOne(1)));
    EXPECT_TRUE(TakeReports().empty());
}

// A row of the second curve pins the marker at its exact X: the legend
// shows each curve's exact value there.
TEST_F(KeyPointsPanelTest, APinnedRowGivesEveryCurvesValueAtItsX) {
    DrawResonance();
    Submit(kCornerAtOne);
    Click(window_.btnSovrapponi);
    Open();
    ClickRow("banda-sup", "2");
    const Real x = CornerAtOneCrossing(CornerAtOne(0.01L) - 3);
    ASSERT_TRUE(window_.Readout->Pinned());
    ASSERT_TRUE(window_.Readout->PinnedAbscissa());
    EXPECT_LE(std::fabs(*window_.Readout->PinnedAbscissa() - x) / x, 1e-12);
    EXPECT_TRUE(window_.lblLettura->text().startsWith("X = " + Shown(x) + "   Y = "))
        << window_.lblLettura->text().toStdString();
    ASSERT_EQ(window_.lstLegenda->topLevelItemCount(), 2);
    EXPECT_EQ(window_.lstLegenda->topLevelItem(0)->text(1), Shown(Resonance(x)));
    EXPECT_EQ(window_.lstLegenda->topLevelItem(1)->text(1), Shown(CornerAtOne(0.01L) - 3));
    // The marker's Y on the clicked row's curve: its row where the full
    // scale 20 puts the value.
    ASSERT_TRUE(window_.Readout->MarkedPoint());
    EXPECT_EQ(window_.Readout->MarkedPoint()->y(),
              200 - std::lround((CornerAtOne(0.01L) - 3) * (400 / 20) / 2));
}

// Every digit of the points, with the locale's comma, one line per point.
TEST_F(KeyPointsPanelTest, CtrlCCopiesTheTableWithTabs) {
    DrawResonance();
    Open();
    QGuiApplication::clipboard()->clear();
    Table().setFocus();
    QTest::keyClick(&Table(), Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines.front(), QStringLiteral("curva\tpunto\tx\tf(x)"));
    const QStringList peak = lines.at(1).split('\t');
    ASSERT_EQ(peak.size(), 4);
    EXPECT_EQ(peak.at(1), QStringLiteral("massimo"));
    EXPECT_FALSE(peak.at(3).contains('.'));
    bool number = false;
    const double height = QString(peak.at(3)).replace(',', '.').toDouble(&number);
    ASSERT_TRUE(number) << peak.at(3).toStdString();
    EXPECT_EQ(height, Panel().Measured().at(0).points.points.front().value);
    EXPECT_NEAR(height, kPeakHeight, 1e-12);
    EXPECT_EQ(lines.at(5).split('\t').at(2), QString());  // larghezza has no X

    // Elsewhere in the panel too.
    QGuiApplication::clipboard()->clear();
    Panel().btnCalcola->setFocus();
    QTest::keyClick(Panel().btnCalcola, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().split('\n').size(), 12);

    // In a box, Ctrl+C copies its selected text.
    Panel().txtRelativo->setFocus();
    Panel().txtRelativo->selectAll();
    QTest::keyClick(Panel().txtRelativo, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("-3"));
}

TEST_F(KeyPointsPanelTest, LevelsAreReadFromTheBoxes) {
    DrawResonance();
    Open();
    Panel().txtRelativo->setText(QStringLiteral("-6"));
    Panel().txtLivello->setText(QStringLiteral("-20,5"));
    Click(Panel().btnCalcola);
    EXPECT_TRUE(TakeReports().empty());
    EXPECT_EQ(Panel().Levels().relative, -6);
    EXPECT_EQ(Panel().Levels().level, -20.5);
    EXPECT_EQ(Cell("banda-inf", 2), Shown(ResonanceCrossing(kPeakHeight - 6, -1)));
    EXPECT_EQ(Cell("banda-sup", 2), Shown(ResonanceCrossing(kPeakHeight - 6, +1)));
    EXPECT_EQ(Cell("livello", 2), Shown(ResonanceCrossing(-20.5L, +1)));
    const QStringList measured = Names();

    // A box without a number says so and changes nothing, the other box's
    // good number included.
    Panel().txtRelativo->setText(QStringLiteral("-1"));
    Panel().txtLivello->setText(QStringLiteral("dieci"));
    QTest::keyClick(Panel().txtLivello, Qt::Key_Return);
    EXPECT_EQ(
        TakeReports(),
        (std::vector<QString>{QStringLiteral("'dieci' is not a valid floating point value.")}));
    EXPECT_EQ(Panel().Levels().relative, -6);
    EXPECT_EQ(Names(), measured);

    // Enter in a box measures again.
    Panel().txtLivello->setText(QStringLiteral("0"));
    QTest::keyClick(Panel().txtRelativo, Qt::Key_Return);
    EXPECT_EQ(Panel().Levels().relative, -1);
    EXPECT_EQ(Cell("livello", 2), QStringLiteral("1,4"));
}

}  // namespace
