#include "UVarnek.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QLineEdit>
#include <QScopeGuard>

#include <utility>

#include "window/ChartActions.h"
#include "window/ChartReadout.h"
#include "window/DrawingProgress.h"
#include "widgets/ErrorBox.h"
#include "window/FormDesign.h"
#include "platform/FormatSettings.h"
#include "chart/FormulaBytes.h"
#include "LastDrawing.h"
#include "widgets/PaintBox.h"
#include "PlotDrawing.h"
#include "platform/StrToNum.h"
#include "window/WindowFrame.h"
#include "platform/XMath.h"
#include "fcalcd.h"

std::int32_t DecadeCount = 2;
double StartDecade = 0.1;
std::int32_t YTickCount = 10;
double YFullScale = 0;
std::int32_t PlotWidth = 0;
std::int32_t PlotHeight = 0;
std::string FormulaText;
std::uint8_t FormulaError = 0;

TFrmPianoCart* FrmPianoCart = nullptr;

namespace {

constexpr QPoint kRestoredTopLeft(186, 167);   // of the frame
constexpr QSize kRestoredOuterSize(1092, 673);  // frame included

}  // namespace

TFrmPianoCart::TFrmPianoCart(QWidget* parent) : QWidget(parent) {
    BuildDesign(*this);
    move(kRestoredTopLeft);
    resize(kRestoredOuterSize);  // the frame is taken off once it is known
    WatchWindowManagerFrame(this, [this] { FitRestoredFrame(); });
    PntPianoCart->OnDensityChange = [this] { FollowDensity(); };

    Readout = new ChartReadout(PntPianoCart, lblLettura, LastDrawing);
    Actions = new ChartActions(this, PntPianoCart, LastDrawing);
    Progress = new DrawingProgress(PntPianoCart, BtnEsci);
    connect(Progress, &DrawingProgress::runningChanged, this, &TFrmPianoCart::drawingStateChanged);
    connect(Progress, &DrawingProgress::runningChanged, Readout, &ChartReadout::SetDrawing);
    // Copy and save wait for a first drawing, and for the end of one that runs.
    connect(Progress, &DrawingProgress::runningChanged, Actions, [this](bool running) {
        Actions->SetAvailable(!running && LastDrawing.kind != DrawingKind::None);
    });

    FormCreate();
}

// While a drawing runs, only "Esci" is taken.
void TFrmPianoCart::Command(void (TFrmPianoCart::*handler)()) {
    if (!Drawing() || handler == &TFrmPianoCart::BtnEsciClick)
        platform::RunCommand([&] { (this->*handler)(); });
}

// Null while the window is being built.
bool TFrmPianoCart::Drawing() const { return Progress != nullptr && Progress->Running(); }

// Closing the window stops a drawing in progress; the program then ends.
void TFrmPianoCart::closeEvent(QCloseEvent* event) {
    Progress->Stop();
    QWidget::closeEvent(event);
}

void TFrmPianoCart::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        FitRestoredFrame();
}

void TFrmPianoCart::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    FitRestoredFrame();
}

void TFrmPianoCart::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitRestoredFrame();
}

// The window opens maximized, before its frame is known. Restored, it takes
// the designed outer bounds with the frame the window manager gives it, which
// is known only once the window is mapped and may differ from the frame of
// the maximized window: the bounds are fitted again whenever the frame
// changes (a change the manager makes alone is watched for), never when only
// the user moves or sizes the window. Without a
// frame (no window manager) the designed bounds hold as they are.
void TFrmPianoCart::FitRestoredFrame() {
    if (windowState() != Qt::WindowNoState)
        return;
    const QMargins frame = WindowManagerFrame(this);
    if (frame.isNull() || frame == fittedFrame_)
        return;
    fittedFrame_ = frame;
    setGeometry(QRect(kRestoredTopLeft, kRestoredOuterSize).marginsRemoved(frame));
}

// Every drawing command is recorded; once it has ended, by a fault too, the
// readout reads the new drawing, and a pixel density that changed meanwhile
// gets it drawn anew.
void TFrmPianoCart::Draw(DrawingKind kind, const std::function<void()>& steps) {
    const auto drawn = qScopeGuard([this] { Readout->DrawingChanged(); });
    Progress->Begin();
    const auto ended = qScopeGuard([this] {
        Progress->End();
        if (std::exchange(densityChangedMeanwhile_, false))
            FollowDensity();
    });
    RecordDrawing(kind, steps);
}

void TFrmPianoCart::FormCreate() {
    PlotWidth = PntPianoCart->Width();
    PlotHeight = PntPianoCart->Height();
}

// At a new pixel density the paint box's size is read again, as at
// creation, and the last drawing is made anew at the new resolution.
void TFrmPianoCart::FollowDensity() {
    if (Drawing()) {
        densityChangedMeanwhile_ = true;
        return;
    }
    FormCreate();
    if (FrmPianoCart == this)
        RedrawLastDrawing();
}

void TFrmPianoCart::btnAssiLogClick() {
    Draw(DrawingKind::Grid, [] {
        FrmPianoCart->PntPianoCart->Canvas().Rectangle(0, 0, PlotWidth, PlotHeight);
        DrawLogGrid(DecadeCount, StartDecade);
    });
}

void TFrmPianoCart::btnInserisciFClick() {
    FormulaError = 0;
    FormulaText = FormulaBytes(txtFunzione->text());
    fcalcd::CheckFormula(FormulaText, FormulaError);
    if (FormulaError == 1) {
        txtValidita->setText(QString::fromUtf8(kFormulaRejected));
        txtFunzione->setFocus();
        // The cursor stands where the check refused the formula; the box
        // holds one character for each of the formula's bytes.
        txtFunzione->setCursorPosition(
            static_cast<int>(fcalcd::FormulaErrorPosition(FormulaText)));
    } else {
        txtValidita->setText(QString::fromUtf8(kFormulaAccepted));
    }
}

void TFrmPianoCart::RbtnAsseY1Click() { YTickCount = 10; }

void TFrmPianoCart::RbtnAsseY2Click() { YTickCount = 20; }

void TFrmPianoCart::btnCoordinateClick() {
    const char separator = platform::DecimalSeparator;
    DecadeCount = platform::StrToInt(txtDecadi->text().toStdString());
    StartDecade =
        platform::StoreDouble(platform::StrToFloat(txtInitDec->text().toStdString(), separator));
    YFullScale =
        platform::StoreDouble(platform::StrToFloat(txtYlineare->text().toStdString(), separator));
    Draw(DrawingKind::Grid, [] { DrawLogGrid(DecadeCount, StartDecade); });
}

void TFrmPianoCart::BtnDisegnaClick() {
    Draw(DrawingKind::GridAndCurve, [] {
        FrmPianoCart->PntPianoCart->Repaint();
        DrawLogGrid(DecadeCount, StartDecade);
        PlotCurve(DecadeCount, StartDecade);
    });
}

void TFrmPianoCart::BtnCancellaClick() {
    Draw(DrawingKind::Cleared, [] {
        FrmPianoCart->PntPianoCart->Repaint();
        FrmPianoCart->PntPianoCart->Canvas().Rectangle(0, 0, PlotWidth, PlotHeight);
        DrawLogGrid(DecadeCount, StartDecade);
    });
}

// Ends the program at once with exit code 0: the event loop stops and the
// start-up returns, asking nothing. A drawing in progress stops first.
void TFrmPianoCart::BtnEsciClick() {
    Progress->Stop();
    QCoreApplication::exit(0);
}
