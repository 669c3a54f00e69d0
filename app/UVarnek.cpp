#include "UVarnek.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QShortcut>
#include <QTreeWidget>
#include <algorithm>
#include <optional>
#include <utility>

#include "PlotDrawing.h"
#include "chart/CurvePalette.h"
#include "chart/FormulaBytes.h"
#include "fcalcd.h"
#include "platform/FormatSettings.h"
#include "platform/StrToNum.h"
#include "platform/XMath.h"
#include "widgets/ErrorBox.h"
#include "widgets/PaintBox.h"
#include "window/AccessibleNames.h"
#include "window/ChartActions.h"
#include "window/ChartDescription.h"
#include "window/ChartKeyboard.h"
#include "window/ChartLegend.h"
#include "window/ChartReadout.h"
#include "window/DrawingSession.h"
#include "window/FormulaHistory.h"
#include "window/KeyPointsPanel.h"
#include "window/WindowFrame.h"
#include "window/WindowTexts.h"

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

// The first colour of the palette that no curve of the chart has.
std::size_t FreeColour(const DrawingRecord& chart) {
    for (std::size_t colour = 0;; ++colour)
        if (std::none_of(chart.curves.begin(), chart.curves.end(),
                         [&](const RecordedCurve& curve) { return curve.colour == colour; }))
            return colour;
}

}  // namespace

TFrmPianoCart::TFrmPianoCart(QWidget* parent) : QWidget(parent) {
    BuildDesign(*this, *this);
    BuildFreeSpace(*this, RbtnAsseY2, *this);
    TieCommands();
    move(kRestoredTopLeft);
    resize(kRestoredOuterSize);  // the frame is taken off once it is known
    WatchWindowManagerFrame(this, [this] { FitRestoredFrame(); });

    Session = new DrawingSession(PntPianoCart, BtnEsci);
    Readout = new ChartReadout(PntPianoCart, lblLettura, Session->Record());
    Actions = new ChartActions(this, PntPianoCart, *Session);
    Legend = new ChartLegend(lstLegenda, Session->Record());
    connect(Session, &DrawingSession::runningChanged, this, &TFrmPianoCart::drawingStateChanged);
    connect(Session, &DrawingSession::runningChanged, Readout, &ChartReadout::SetDrawing);
    // Copy and save wait for a first drawing, and for the end of one that runs.
    connect(Session, &DrawingSession::runningChanged, Actions, [this](bool running) {
        Actions->SetAvailable(!running && Session->Record().kind != DrawingKind::None);
    });
    connect(Session, &DrawingSession::runningChanged, Legend, &ChartLegend::DrawingChanged);
    connect(Readout, &ChartReadout::curveValuesRead, Legend, &ChartLegend::ShowValues);
    TieComparison();
    PntPianoCart->OnDensityChange = [this] { DensityChanged(); };
    connect(Session, &DrawingSession::runningChanged, this, [this](bool running) {
        if (!running && densityChanged_)
            PostRedraw();
    });
    History = new FormulaHistory(txtFunzione);
    TieProjects();
    PointsPanel = new KeyPointsPanel(this, PntPianoCart, *Session, *Readout);
    connect(btnPuntiNotevoli, &QPushButton::clicked, PointsPanel->Open(), &QAction::trigger);
    Actions->AddToMenu(PointsPanel->Open());
    NameControls(*this);
    Description = new ChartDescription(PntPianoCart, lblLettura, *Readout, Session->Record());
    new ChartKeyboard(this, PntPianoCart, *Readout);

    FormCreate();
}

// A window command on its keys, run as a command.
QAction* TFrmPianoCart::CommandAction(const char* text, const QKeySequence& keys,
                                      void (TFrmPianoCart::*handler)()) {
    auto* action = new QAction(QString::fromUtf8(text), this);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    connect(action, &QAction::triggered, this, [this, handler] { Command(handler); });
    return action;
}

// "Sovrapponi" and "Ridisegna tutte" on their buttons, keys and the chart's
// context menu; removing a curve in the legend; Ctrl+L takes the keys to it.
void TFrmPianoCart::TieComparison() {
    using F = TFrmPianoCart;
    QAction* overlay = CommandAction(kOverlayCurve, Qt::CTRL | Qt::Key_D, &F::btnSovrapponiClick);
    QAction* redraw = CommandAction(kRedrawAll, Qt::CTRL | Qt::Key_R, &F::btnRidisegnaClick);
    connect(btnSovrapponi, &QPushButton::clicked, overlay, &QAction::trigger);
    connect(btnRidisegna, &QPushButton::clicked, redraw, &QAction::trigger);
    Actions->AddToMenu(overlay);
    Actions->AddToMenu(redraw);
    Legend->AddToMenu(redraw);
    connect(Legend->Remove(), &QAction::triggered, this,
            [this] { Command(&F::RemoveChosenCurve); });
    auto* toLegend = new QShortcut(Qt::CTRL | Qt::Key_L, this);
    connect(toLegend, &QShortcut::activated, lstLegenda, [this] { lstLegenda->setFocus(); });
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
// settings and the curves it draws. Once it has ended, by a fault too, the
// readout reads the new drawing, and the chart's description tells the
// fault's message.
void TFrmPianoCart::Draw(const DrawingRecord& drawing, const std::function<void()>& steps) {
    std::string fault;
    const auto drawn = qScopeGuard([this, &fault] {
        Description->SetFault(fault);
        Readout->DrawingChanged();
    });
    densityChanged_ = false;  // the command draws at the density in force
    try {
        Session->Run(drawing, steps);
    } catch (const platform::FloatingPointError& error) {
        fault = error.what();
        throw;
    }
}

// A new drawing of `kind` with the settings in force.
DrawingRecord TFrmPianoCart::NewDrawing(DrawingKind kind) const {
    DrawingRecord drawing;
    drawing.kind = kind;
    drawing.settings = {DecadeCount, StartDecade, YTickCount, YFullScale};
    return drawing;
}

// A curve of the formula last checked, in the palette's colour `colour`.
RecordedCurve TFrmPianoCart::CheckedCurve(std::size_t colour) const {
    RecordedCurve curve;
    curve.framedFormula = fcalcd::FramedFormula;
    curve.typedFormula = typedFormula_.toStdString();
    curve.formulaError = FormulaError;
    curve.colour = colour;
    return curve;
}

void TFrmPianoCart::FormCreate() {
    PlotWidth = PntPianoCart->Width();
    PlotHeight = PntPianoCart->Height();
}

// At a new pixel density the paint box's size is read again, as at
// creation, and the last drawing is to be made anew at the new resolution.
// The paint box may tell it from inside a paint event, where nothing is
// drawn: the redraw waits for the events in hand, and for the end of a
// drawing in progress, which stops where it stands.
void TFrmPianoCart::DensityChanged() {
    FormCreate();
    densityChanged_ = true;
    Session->Supersede();
    PostRedraw();
}

void TFrmPianoCart::PostRedraw() {
    if (!std::exchange(redrawPosted_, true))
        QMetaObject::invokeMethod(
            this,
            [this] {
                redrawPosted_ = false;
                FollowDensity();
            },
            Qt::QueuedConnection);
}

// Draws the record again through the session, with its progress and its
// stop, until the density has held through a whole drawing. The command
// showed its own error: one of the new size is kept in the record alone.
void TFrmPianoCart::FollowDensity() {
    if (Drawing())
        return;  // posted again at its end
    while (std::exchange(densityChanged_, false)) {
        FormCreate();
        try {
            Session->Redraw([this] { DrawRecordedOnWindow(*PntPianoCart, Session->Record()); });
        } catch (const platform::FloatingPointError&) {
        }
    }
}

void TFrmPianoCart::btnAssiLogClick() {
    Draw(NewDrawing(DrawingKind::Grid), [] {
        FrmPianoCart->PntPianoCart->Canvas().Rectangle(0, 0, PlotWidth, PlotHeight);
        DrawLogGrid(DecadeCount, StartDecade);
    });
}

void TFrmPianoCart::btnInserisciFClick() {
    FormulaError = 0;
    typedFormula_ = txtFunzione->text();
    FormulaText = FormulaBytes(typedFormula_);
    fcalcd::CheckFormula(FormulaText, FormulaError);
    // Why it was refused, on the verdict; an accepted formula clears it.
    txtValidita->setToolTip(QString::fromStdString(fcalcd::FormulaErrorReason(FormulaText)));
    if (FormulaError == 1) {
        txtValidita->setText(QString::fromUtf8(kFormulaRejected));
        txtFunzione->setFocus();
        // The cursor stands where the check refused the formula; the box
        // holds one character for each of the formula's bytes.
        txtFunzione->setCursorPosition(static_cast<int>(fcalcd::FormulaErrorPosition(FormulaText)));
    } else {
        txtValidita->setText(QString::fromUtf8(kFormulaAccepted));
        History->Remember(txtFunzione->text());
    }
}

void TFrmPianoCart::RbtnAsseY1Click() { YTickCount = 10; }

void TFrmPianoCart::RbtnAsseY2Click() { YTickCount = 20; }

// The three settings boxes read in their order into the settings; a box
// that holds no number raises its error there, the boxes before it read.
void TFrmPianoCart::ReadSettingsBoxes() {
    const char separator = platform::DecimalSeparator;
    DecadeCount = platform::StrToInt(txtDecadi->text().toStdString());
    StartDecade =
        platform::StoreDouble(platform::StrToFloat(txtInitDec->text().toStdString(), separator));
    YFullScale =
        platform::StoreDouble(platform::StrToFloat(txtYlineare->text().toStdString(), separator));
}

void TFrmPianoCart::btnCoordinateClick() {
    ReadSettingsBoxes();
    Draw(NewDrawing(DrawingKind::Grid), [] { DrawLogGrid(DecadeCount, StartDecade); });
}

void TFrmPianoCart::BtnDisegnaClick() {
    DrawingRecord chart = NewDrawing(DrawingKind::GridAndCurve);
    chart.curves.push_back(CheckedCurve(0));
    Draw(chart, [] {
        // The grid's first step fills the plot's area: erasing first changes
        // a pixel only where that area is not the whole paint box.
        platform::TPaintBox& box = *FrmPianoCart->PntPianoCart;
        if (QSize(box.Width(), box.Height()) != QSize(PlotWidth, PlotHeight))
            box.Repaint();
        DrawLogGrid(DecadeCount, StartDecade);
        PlotCurve(DecadeCount, StartDecade);
    });
}

void TFrmPianoCart::BtnCancellaClick() {
    Draw(NewDrawing(DrawingKind::Cleared), [] {
        FrmPianoCart->PntPianoCart->Repaint();
        FrmPianoCart->PntPianoCart->Canvas().Rectangle(0, 0, PlotWidth, PlotHeight);
        DrawLogGrid(DecadeCount, StartDecade);
    });
}

// The curve "Disegna" would draw now, over the chart as it stands: with the
// chart's settings, in the next free colour. With no chart of curves it is
// "Disegna"; a chart with every colour taken refuses it.
void TFrmPianoCart::btnSovrapponiClick() {
    const DrawingRecord& drawn = Session->Record();
    if (drawn.kind != DrawingKind::GridAndCurve) {
        BtnDisegnaClick();
        return;
    }
    if (drawn.curves.size() >= kMostCurves) {
        platform::ShowErrorBox(QString::fromUtf8(kChartFull).arg(kMostCurves).toStdString());
        return;
    }
    DrawingRecord chart = drawn;
    chart.faulted = false;
    chart.curves.push_back(CheckedCurve(FreeColour(drawn)));
    Draw(chart, [index = chart.curves.size() - 1] { PlotChartCurve(index); });
}

// The settings boxes read as "Inserisci  X, Y" reads them, then their grid
// and every listed curve, each drawn anew whole; a fault ends its curve
// alone.
void TFrmPianoCart::btnRidisegnaClick() {
    ReadSettingsBoxes();
    const DrawingRecord& drawn = Session->Record();
    DrawingRecord chart = NewDrawing(
        drawn.kind == DrawingKind::GridAndCurve ? DrawingKind::GridAndCurve : DrawingKind::Grid);
    for (const RecordedCurve& curve : drawn.curves) {
        RecordedCurve& again = chart.curves.emplace_back();
        again.framedFormula = curve.framedFormula;
        again.typedFormula = curve.typedFormula;
        again.formulaError = curve.formulaError;
        again.colour = curve.colour;
    }
    Draw(chart, [this] {
        PntPianoCart->Repaint();
        DrawRecordedOnWindow(*PntPianoCart, Session->Record());
    });
}

// The chart without the curve chosen in the legend, drawn again as it was
// recorded: the faults it met were told when it was first drawn.
void TFrmPianoCart::RemoveChosenCurve() {
    const std::optional<std::size_t> chosen = Legend->ChosenCurve();
    if (!chosen)
        return;
    DrawingRecord chart = Session->Record();
    chart.curves.erase(chart.curves.begin() + static_cast<std::ptrdiff_t>(*chosen));
    chart.faulted = false;
    Draw(chart, [this] {
        PntPianoCart->Repaint();
        try {
            DrawRecordedOnWindow(*PntPianoCart, Session->Record());
        } catch (const platform::FloatingPointError&) {
        }
    });
}

// Ends the program at once with exit code 0: the event loop stops and the
// start-up returns, asking nothing. A drawing in progress stops first.
void TFrmPianoCart::BtnEsciClick() {
    Session->Stop();
    QCoreApplication::exit(0);
}
