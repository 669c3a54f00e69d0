// A long drawing through the real window: the window answers while the
// curve is drawn, refuses every other input, and stops where Escape,
// "Ferma", "Esci" or closing the window ask; a stopped drawing keeps what
// was drawn and is recorded as stopped at its sample. Curves evaluated on
// any number of workers are the same, pixel for pixel, to the same fault.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "CommandWindowFixture.h"
#include "PlotDrawing.h"
#include "window/ChartActions.h"
#include "window/DrawingProgress.h"
#include "window/DrawingSession.h"

namespace {

constexpr std::int64_t kSamplesPerRun = 512;
constexpr std::int64_t kSamplesPerDecade = 901;

// 300 decades of a formula of some thousand characters: seconds of work,
// far more than the tests wait before they stop it.
const QString kLongFormula = QStringLiteral("SIN(X)+").repeated(400) + 'X';

// A way of acting on the window during a drawing.
struct Act {
    const char* name;
    std::function<void(TFrmPianoCart&)> on;
};

class LongDrawingTest : public CommandWindowFixture {
  protected:
    void SetUp() override {
        CommandWindowFixture::SetUp();
        window_.Session->Progress().SetShowAfter(0);
        Submit(kLongFormula);
        FillSettings("300", "1E-150", "1E6");
        Click(window_.btnCoordinate);
        ASSERT_TRUE(TakeReports().empty());
    }

    // Runs `start` and, while the drawing it begins runs, each of
    // `duringDrawing` in turn, each once the drawing in progress has drawn
    // `drawnFirst` samples, a run unless told, and has not been asked to
    // stop; the last one is to stop it. A drawing that `start` leaves posted
    // is drawn too.
    void ActDuring(const std::function<void()>& start,
                   std::vector<std::function<void()>> duringDrawing,
                   std::int64_t drawnFirst = kSamplesPerRun) {
        QTimer timer;
        std::size_t next = 0;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            const DrawingProgress& progress = window_.Session->Progress();
            if (!window_.Drawing() || next == duringDrawing.size() ||
                progress.Drawn() < drawnFirst || progress.Stopped())
                return;
            ++ticksWhileDrawing_;
            duringDrawing[next++]();
        });
        timer.start(20);
        start();
        QCoreApplication::processEvents();
        timer.stop();
        EXPECT_EQ(next, duringDrawing.size()) << "the drawing ended before it was stopped";
    }

    // Clicks "Disegna" and acts during its drawing.
    void DrawAndThen(std::vector<std::function<void()>> duringDrawing) {
        ActDuring([&] { Click(window_.BtnDisegna); }, std::move(duringDrawing));
    }

    void HoverChart(int column) {
        const QPointF at(column, 100);
        QMouseEvent move(QEvent::MouseMove, at, window_.PntPianoCart->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(window_.PntPianoCart, &move);
    }

    // Whether a drawing runs, each time it changes, from here on.
    std::vector<bool>& WatchDrawings() {
        QObject::connect(&window_, &TFrmPianoCart::drawingStateChanged, &window_,
                         [this](bool on) { running_.push_back(on); });
        return running_;
    }

    void TearDown() override {
        QObject::disconnect(&window_, &TFrmPianoCart::drawingStateChanged, nullptr, nullptr);
        CommandWindowFixture::TearDown();
    }

    std::vector<bool> running_;
    int ticksWhileDrawing_ = 0;
};

TEST_F(LongDrawingTest, EscapeAndFermaStopTheDrawingWhereItStandsAndOtherInputIsRefused) {
    const Act stops[] = {
        {"Escape", [](TFrmPianoCart& w) { QTest::keyClick(w.txtFunzione, Qt::Key_Escape); }},
        {"Ferma",
         [](TFrmPianoCart& w) {
             QTest::mouseClick(w.Session->Progress().btnFerma, Qt::LeftButton);
         }},
    };
    for (const Act& stop : stops) {
        SCOPED_TRACE(stop.name);
        ticksWhileDrawing_ = 0;
        bool panelShown = false;
        std::vector<bool>& running = WatchDrawings();
        running.clear();
        DrawAndThen({
            [&] {
                panelShown = window_.Session->Progress().PntProgresso->isVisible();
                Click(window_.btnAssiLog);  // would draw the bare grid
                QTest::keyClicks(window_.txtDecadi, "7");
                window_.RbtnAsseY2->click();
            },
            [&] { stop.on(window_); },
        });
        QObject::disconnect(&window_, &TFrmPianoCart::drawingStateChanged, nullptr, nullptr);

        EXPECT_FALSE(window_.Drawing());
        EXPECT_EQ(running, (std::vector<bool>{true, false}));
        EXPECT_EQ(ticksWhileDrawing_, 2) << "the window answered its timer while drawing";
        EXPECT_TRUE(panelShown);
        EXPECT_FALSE(window_.Session->Progress().PntProgresso->isVisible());
        EXPECT_TRUE(TakeReports().empty());

        EXPECT_EQ(LastDrawing().kind, DrawingKind::GridAndCurve);
        EXPECT_FALSE(LastDrawing().faulted);
        EXPECT_TRUE(LastDrawingStopped());
        const std::int64_t k = LastDrawing().curves.at(0).stopSample;
        EXPECT_GT(k, 0);
        EXPECT_LT(k, 300 * kSamplesPerDecade);
        EXPECT_EQ(k % kSamplesPerRun, 0) << k;
        EXPECT_EQ(YTickCount, 10);
        EXPECT_EQ(window_.txtDecadi->text(), "300");

        EXPECT_TRUE(RecordDrawnAfresh() == Image()) << "stopped at sample " << k;

        // Until the next drawing the readout line says where it stopped, in
        // percent of the curve's samples, when it reads no point.
        const QString notice =
            QStringLiteral("Disegno fermato al %1 %").arg(k * 100 / (300 * kSamplesPerDecade));
        EXPECT_EQ(window_.lblLettura->text(), notice);
        HoverChart(1);
        EXPECT_TRUE(window_.lblLettura->text().startsWith(QStringLiteral("X = ")));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(window_.PntPianoCart, &leave);
        EXPECT_EQ(window_.lblLettura->text(), notice);

        // The next command works as usual.
        Click(window_.BtnCancella);
        EXPECT_TRUE(TakeReports().empty());
        EXPECT_EQ(LastDrawing().kind, DrawingKind::Cleared);
        EXPECT_FALSE(LastDrawingStopped());
        EXPECT_EQ(window_.lblLettura->text(), QString());
    }
}

// A new pixel density stops the drawing where it stands, its record stays
// as the command asked, and the record is drawn once at the new density,
// through the session as a command: with its panel, and stopped by Escape.
// The stopped redraw is recorded where it stopped.
TEST_F(LongDrawingTest, ADensityChangedDuringTheDrawingStopsItAndTheRecordIsDrawnOnceAnew) {
    const std::pair<qreal, qreal> changes[] = {{1, 2}, {2, 1}};
    for (const auto& [from, to] : changes) {
        SCOPED_TRACE("from " + std::to_string(from) + " to " + std::to_string(to));
        SetDensity(from);
        std::vector<bool>& running = WatchDrawings();
        running.clear();
        bool stoppedForTheDensity = false;
        bool panelShown = false;
        ActDuring([&] { Click(window_.BtnDisegna); },
                  {[&] { window_.PntPianoCart->SetDeviceRatioForTest(to); },
                   [&] {
                       stoppedForTheDensity = !LastDrawingStopped() && running.size() == 3;
                       panelShown = window_.Session->Progress().PntProgresso->isVisible();
                       QTest::keyClick(window_.txtFunzione, Qt::Key_Escape);
                   }});
        QObject::disconnect(&window_, &TFrmPianoCart::drawingStateChanged, nullptr, nullptr);

        EXPECT_TRUE(stoppedForTheDensity) << "the command ended, unmarked, and the redraw began";
        EXPECT_TRUE(panelShown);
        EXPECT_EQ(running, (std::vector<bool>{true, false, true, false}));
        EXPECT_TRUE(TakeReports().empty());
        EXPECT_EQ(PlotWidth, 600 * to);
        EXPECT_EQ(PlotHeight, 400 * to);
        EXPECT_EQ(Image().size(), QSize(600, 400) * to);
        EXPECT_TRUE(LastDrawingStopped());
        EXPECT_GE(LastDrawing().curves.at(0).stopSample, kSamplesPerRun);
        EXPECT_TRUE(RecordDrawnAfresh() == Image());
    }
}

// The redraw of a whole record, "Ferma" stops it too; idle, a new density
// draws the record again once the events in hand are handled, never where
// the paint box tells the change.
TEST_F(LongDrawingTest, FermaStopsTheRedrawAndAnIdleChangeIsRedrawnAfterTheEventsInHand) {
    // A whole record of the long curve: a command the density stops.
    ActDuring([&] { Click(window_.BtnDisegna); },
              {[&] { window_.PntPianoCart->SetDeviceRatioForTest(2); },
               [&] { QTest::mouseClick(window_.Session->Progress().btnFerma, Qt::LeftButton); }});
    ASSERT_TRUE(LastDrawingStopped());
    const std::int64_t firstStop = LastDrawing().curves.at(0).stopSample;

    for (const qreal ratio : {1, 2}) {
        SCOPED_TRACE("to " + std::to_string(ratio));
        std::vector<bool>& running = WatchDrawings();
        running.clear();
        window_.PntPianoCart->SetDeviceRatioForTest(ratio);
        EXPECT_TRUE(running.empty()) << "drawn where the paint box told the change";
        QCoreApplication::processEvents();
        QObject::disconnect(&window_, &TFrmPianoCart::drawingStateChanged, nullptr, nullptr);
        EXPECT_EQ(running, (std::vector<bool>{true, false}));
        EXPECT_EQ(LastDrawing().curves.at(0).stopSample, firstStop)
            << "a stopped record draws as far";
        EXPECT_TRUE(RecordDrawnAfresh() == Image());
    }
}

// A long export runs through the session: its panel shows, Escape and
// "Ferma" stop it, and a stopped one writes nothing, leaving a file that
// was there. The record is of a curve stopped after 40 runs, and the
// exports draw as far, so stopping them after one leaves most undone.
TEST_F(LongDrawingTest, ALongExportShowsItsProgressAndAStoppedOneWritesNothing) {
    ActDuring([&] { Click(window_.BtnDisegna); },
              {[&] { QTest::keyClick(window_.txtFunzione, Qt::Key_Escape); }}, 40 * kSamplesPerRun);
    ASSERT_TRUE(LastDrawingStopped());
    const DrawingRecord drawn = LastDrawing();
    const QImage image = Image().copy();

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString kept = folder.filePath(QStringLiteral("vecchio.png"));
    QFile old(kept);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("vecchio");
    old.close();
    struct Case {
        ChartFormat format;
        QString path;
        Act stop;
    };
    const Act escape{"Escape",
                     [](TFrmPianoCart& w) { QTest::keyClick(w.txtFunzione, Qt::Key_Escape); }};
    const Act ferma{"Ferma", [](TFrmPianoCart& w) {
                        QTest::mouseClick(w.Session->Progress().btnFerma, Qt::LeftButton);
                    }};
    const Case cases[] = {
        {ChartFormat::Png2x, kept, escape},
        {ChartFormat::Png4x, folder.filePath(QStringLiteral("grafico.png")), ferma},
        {ChartFormat::Svg, folder.filePath(QStringLiteral("grafico.svg")), escape},
        {ChartFormat::Pdf, folder.filePath(QStringLiteral("grafico.pdf")), ferma},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString() + ", " + c.stop.name);
        window_.Actions->SetFileChooser([&](QWidget*, const QString&) {
            return std::optional<ChartFileChoice>({c.path, c.format});
        });
        bool panelShown = false;
        ActDuring([&] { window_.Actions->Save()->trigger(); }, {[&] {
                      panelShown = window_.Session->Progress().PntProgresso->isVisible();
                      c.stop.on(window_);
                  }});
        EXPECT_TRUE(panelShown);
        EXPECT_TRUE(TakeReports().empty());
        EXPECT_EQ(LastDrawing().curves.at(0).stopSample, drawn.curves.at(0).stopSample);
        EXPECT_TRUE(Image() == image);
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"vecchio.png"});
    QFile still(kept);
    ASSERT_TRUE(still.open(QIODevice::ReadOnly));
    EXPECT_EQ(still.readAll(), QByteArray("vecchio"));
}

// "Esci" and closing the window stop the drawing, or the redraw at a new
// density, and the program ends.
TEST_F(LongDrawingTest, EsciAndClosingTheWindowStopTheDrawingAndEndTheProgram) {
    const Act ends[] = {
        {"Esci", [](TFrmPianoCart& w) { QTest::mouseClick(w.BtnEsci, Qt::LeftButton); }},
        {"close", [](TFrmPianoCart& w) { w.close(); }},
    };
    for (const bool redraw : {false, true}) {
        for (const Act& end : ends) {
            SCOPED_TRACE(std::string(end.name) + (redraw ? " during the redraw" : ""));
            window_.showMaximized();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
            SetDensity(1);
            Click(window_.BtnCancella);  // a record with no stop in place of the last one
            ASSERT_FALSE(LastDrawingStopped());
            std::vector<std::function<void()>> acts = {[&] { end.on(window_); }};
            if (redraw)
                acts.insert(acts.begin(), [&] { window_.PntPianoCart->SetDeviceRatioForTest(2); });
            QTimer::singleShot(0, [&] { DrawAndThen(acts); });
            QTimer guard;
            guard.setSingleShot(true);
            QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
            guard.start(60000);
            EXPECT_EQ(QCoreApplication::exec(), 0);
            EXPECT_TRUE(LastDrawingStopped());
            EXPECT_EQ(Image().size(), redraw ? QSize(1200, 800) : QSize(600, 400));
            EXPECT_TRUE(TakeReports().empty());
        }
    }
}

// Evaluated on the drawing's thread or on any number of workers, a curve
// is the same, and so is the fault that ends it mid-way and its record.
TEST(CurveWorkersTest, AnyNumberOfWorkersDrawsTheSameCurveToTheSameFault) {
    struct Case {
        const char* name;
        const char* formula;
        const char* fullScale;
        std::int64_t faultSample;
    };
    const Case cases[] = {
        {"whole", "SIN(X)*X-LN(X)", "100", -1},
        // 171! in the third decade, in the fourth run of samples.
        {"overflow mid-curve", "FACT(X)", "1E306", 2 * kSamplesPerDecade + 71},
    };
    for (const Case& c : cases) {
        std::vector<QImage> images;
        std::vector<DrawingRecord> records;
        for (const int workers : {0, 1, 2, 5, CurvePacing::kWorkersWhenTheyPay}) {
            SCOPED_TRACE(std::string(c.name) + ", workers " + std::to_string(workers));
            RestoreStartUpSettings();
            platform::DecimalSeparator = ',';
            std::vector<QString> reports;
            platform::SetErrorReporter(
                [&](const QString& text, const QString&) { reports.push_back(text); });
            TFrmPianoCart window;
            FrmPianoCart = &window;
            window.Session->SetWorkers(workers);
            window.txtFunzione->setText(c.formula);
            window.btnInserisciF->click();
            window.txtDecadi->setText("3");
            window.txtInitDec->setText("1");
            window.txtYlineare->setText(c.fullScale);
            window.btnCoordinate->click();
            window.BtnDisegna->click();
            images.push_back(window.PntPianoCart->Image().copy());
            records.push_back(window.Session->Record());
            EXPECT_EQ(reports.size(), records.back().faulted ? 1u : 0u);
            FrmPianoCart = nullptr;
            platform::SetErrorReporter({});
        }
        EXPECT_EQ(records[0].faulted, c.faultSample >= 0) << c.name;
        EXPECT_EQ(records[0].curves.at(0).faultSample, c.faultSample) << c.name;
        for (std::size_t i = 1; i < images.size(); ++i) {
            EXPECT_TRUE(images[i] == images[0]) << c.name << ", case " << i;
            EXPECT_EQ(records[i].faulted, records[0].faulted) << c.name;
            EXPECT_EQ(records[i].curves.at(0).faultSample, records[0].curves.at(0).faultSample)
                << c.name;
            EXPECT_FALSE(records[i].curves.at(0).stopped) << c.name;
        }
    }
}

}  // namespace
