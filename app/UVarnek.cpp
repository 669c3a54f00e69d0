#include "UVarnek.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <utility>

#include "PlotDrawing.h"
#include "chart/FormulaBytes.h"
#include "fcalcd.h"
#include "platform/FormatSettings.h"
#include "platform/StrToNum.h"
#include "platform/XMath.h"
#include "widgets/ErrorBox.h"
#include "widgets/PaintBox.h"
#include "window/ChartActions.h"
#include "window/ChartReadout.h"
#include "window/DrawingSession.h"
#include "window/KeyPointsPanel.h"
#include "window/WindowFrame.h"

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

constexpr QPoint kRestoredTopLeft(186, 167);    // of the frame
constexpr QSize kRestoredOuterSize(1092, 673);  // frame included

}  // namespace

TFrmPianoCart::TFrmPianoCart(QWidget* parent) : QWidget(parent) {
    BuildDesign(*this, *this);
    TieCommands();
    move(kRestoredTopLeft);
    resize(kRestoredOuterSize);  // the frame is taken off once it is known
    WatchWindowManagerFrame(this, [this] { FitRestoredFrame(); });

    Session = new DrawingSession(PntPianoCart, BtnEsci);
    Readout = new ChartReadout(PntPianoCart, lblLettura, Session->Record());
    Actions = new ChartActions(this, PntPianoCart, Session->Record());
    connect(Session, &DrawingSession::runningChanged, this, &TFrmPianoCart::drawingStateChanged);
    connect(Session, &DrawingSession::runningChanged, Readout, &ChartReadout::SetDrawing);
    // Copy and save wait for a first drawing, and for the end of one that runs.
    connect(Session, &DrawingSession::runningChanged, Actions, [this](bool running) {
        Actions->SetAvailable(!running && Session->Record().kind != DrawingKind::None);
    });
    PntPianoCart->OnDensityChange = [this] { FollowDensity(); };
    PointsPanel = new KeyPointsPanel(this, PntPianoCart, *Session, *Readout);
    PointsPanel->OpenOn(btnPuntiNotevoli);
    Actions->Offer(PointsPanel->Open());

    FormCreate();
}

// Each button and radio button runs its handler as a command.
void TFrmPianoCart::TieCommands() {
    using F = TFrmPianoCart;
    const std::pair<QPushButton*, void (F::*)()> buttons[] = {
        {btnAssiLog, &F::btnAssiLogClick},       {btnInserisciF, &F::btnInserisciFClick},
        {btnCoordinate, &F::btnCoordinateClick}, {BtnDisegna, &F::BtnDisegnaClick},
        {BtnCancella, &F::BtnCancellaClick},     {BtnEsci, &F::BtnEsciClick},
    };
    for (const auto& [button, handler] : buttons)
        connect(button, &QPushButton::clicked, this, [this, handler] { Command(handler); });
    const std::pair<QRadioButton*, void (F::*)()> radios[] = {
        {RbtnAsseY1, &F::RbtnAsseY1Click},
        {RbtnAsseY2, &F::RbtnAsseY2Click},
    };
    for (const auto& [radio, handler] : radios)
        connect(radio, &QRadioButton::toggled, this, [this, handler](bool selected) {
            if (selected)
                Command(handler);
        });
}

// While a drawing runs, only "Esci" is taken.
void TFrmPianoCart::Command(void (TFrmPianoCart::*handler)()) {
    if (!Drawing() || handler == &TFrmPianoCart::BtnEsciClick)
        platform::RunCommand([&] { (this->*handler)(); });
}

bool TFrmPianoCart::Drawing() const { return Session->Running(); }

// Closing the window stops a drawing in progress; the program then ends.
void TFrmPianoCart::closeEvent(QCloseEvent* event) {
    Session->Stop();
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

// Every drawing command runs through the session, which records it with the
// settings and, for a curve, the formula in force. Once it has ended, by a
// fault too, a pixel density that changed meanwhile gets it drawn anew and
// the readout reads the new drawing.
void TFrmPianoCart::Draw(DrawingKind kind, const std::function<void()>& steps) {
    const auto drawn = qScopeGuard([this] { Readout->DrawingChanged(); });
    const auto ended = qScopeGuard([this] {
        if (std::exchange(densityChangedMeanwhile_, false))
            FollowDensity();
    });
    DrawingRecord drawing;
    drawing.kind = kind;
    drawing.settings = {DecadeCount, StartDecade, YTickCount, YFullScale};
    if (kind == DrawingKind::GridAndCurve) {
        drawing.framedFormula = fcalcd::FramedFormula;
        drawing.formulaError = FormulaError;
    }
    Session->Run(drawing, steps);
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
    DrawRecordedOnWindow(*PntPianoCart, Session->Record());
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
        txtFunzione->setCursorPosition(static_cast<int>(fcalcd::FormulaErrorPosition(FormulaText)));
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
    Session->Stop();
    QCoreApplication::exit(0);
}
