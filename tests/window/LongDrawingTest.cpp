// A long drawing through the real window: the window answers while the
// curve is drawn, refuses every other input, and stops where Escape,
// "Ferma", "Esci" or closing the window ask; a stopped drawing keeps what
// was drawn and is recorded as stopped at its sample. Curves evaluated on
// any number of workers are the same, pixel for pixel, to the same fault.

#include <QRadioButton>
#include <QTimer>
#include <functional>

#include "CommandWindowFixture.h"
#include "PlotDrawing.h"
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

    // Clicks "Disegna" and, on each tick of a timer while it draws, runs
    // the next of `duringDrawing`; the last one is to stop it.
    void DrawAndThen(std::vector<std::function<void()>> duringDrawing) {
        QTimer timer;
        std::size_t next = 0;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (!window_.Drawing() || next == duringDrawing.size())
                return;
            ++ticksWhileDrawing_;
            duringDrawing[next++]();
        });
        timer.start(20);
        Click(window_.BtnDisegna);
        timer.stop();
        EXPECT_EQ(next, duringDrawing.size()) << "the drawing ended before it was stopped";
    }

    // The chart drawn again from the record alone, after an erasure.
    QImage RedrawnFromRecord() {
        window_.PntPianoCart->Repaint();
        DrawRecordedOnWindow(*window_.PntPianoCart, LastDrawing());
        return Image().copy();
    }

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
        std::vector<bool> running;
        QObject::connect(&window_, &TFrmPianoCart::drawingStateChanged, &window_,
                         [&](bool on) { running.push_back(on); });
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

        const QImage stopped = Image().copy();
        EXPECT_TRUE(RedrawnFromRecord() == stopped) << "stopped at sample " << k;

        // The next command works as usual.
        Click(window_.BtnCancella);
        EXPECT_TRUE(TakeReports().empty());
        EXPECT_EQ(LastDrawing().kind, DrawingKind::Cleared);
        EXPECT_FALSE(LastDrawingStopped());
    }
}

// The chart is drawn anew at a density that changed during the drawing,
// once the drawing has ended.
TEST_F(LongDrawingTest, ADensityChangedDuringTheDrawingIsRedrawnAfterIt) {
    DrawAndThen({[&] { window_.PntPianoCart->SetDeviceRatioForTest(2); },
                 [&] { QTest::keyClick(window_.txtFunzione, Qt::Key_Escape); }});
    EXPECT_EQ(PlotWidth, 1200);
    EXPECT_EQ(PlotHeight, 800);
    EXPECT_TRUE(LastDrawingStopped());
    const QImage redrawn = Image().copy();
    EXPECT_EQ(redrawn.size(), QSize(1200, 800));
    EXPECT_TRUE(RedrawnFromRecord() == redrawn);
    window_.PntPianoCart->SetDeviceRatioForTest(1);
}

// "Esci" and closing the window stop the drawing, and the program ends.
TEST_F(LongDrawingTest, EsciAndClosingTheWindowStopTheDrawingAndEndTheProgram) {
    const Act ends[] = {
        {"Esci", [](TFrmPianoCart& w) { QTest::mouseClick(w.BtnEsci, Qt::LeftButton); }},
        {"close", [](TFrmPianoCart& w) { w.close(); }},
    };
    for (const Act& end : ends) {
        SCOPED_TRACE(end.name);
        window_.showMaximized();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
        Click(window_.BtnCancella);  // a record with no stop in place of the last one
        ASSERT_FALSE(LastDrawingStopped());
        QTimer::singleShot(0, [&] { DrawAndThen({[&] { end.on(window_); }}); });
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
        guard.start(60000);
        EXPECT_EQ(QCoreApplication::exec(), 0);
        EXPECT_TRUE(LastDrawingStopped());
        EXPECT_TRUE(TakeReports().empty());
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
        for (const int workers : {0, 1, 2, 5}) {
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
