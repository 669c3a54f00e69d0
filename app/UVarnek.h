#pragma once

// The window module: the main window with its controls and commands, the plot
// settings the commands write, and (PlotDrawing.h) the grid and curve drawing.

#include <QMargins>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

#include "chart/DrawingRecord.h"
#include "window/FormDesign.h"

class ChartActions;
class ChartReadout;
class DrawingSession;
class KeyPointsPanel;

// The plot settings: written by the window's commands, read by the grid and
// curve drawing.
extern std::int32_t DecadeCount;  // 2 at start
extern double StartDecade;        // 0.1 at start
extern std::int32_t YTickCount;   // 10 or 20; 10 at start
extern double YFullScale;         // 0 at start

extern std::int32_t PlotWidth;     // the paint box's size in device pixels,
extern std::int32_t PlotHeight;    // read by FormCreate
extern std::string FormulaText;    // the formula at the last "Inserisci F(x)"
extern std::uint8_t FormulaError;  // 0 accepted, 1 rejected

class TFrmPianoCart : public QWidget, public DesignedControls {
    Q_OBJECT

  public:
    explicit TFrmPianoCart(QWidget* parent = nullptr);

    ChartReadout* Readout;
    ChartActions* Actions;  // copying and saving the chart
    // The window's drawings, one at a time: the record of the last one, and
    // the one in progress with its panel over the chart and btnFerma.
    DrawingSession* Session;
    KeyPointsPanel* PointsPanel;  // "Punti notevoli"

    // Whether a drawing command is running, as the session tells. Its curve
    // lets the window answer meanwhile, so actions of the window's own may be
    // reached then: they are to wait for its end, which
    // drawingStateChanged(false) tells.
    bool Drawing() const;

    // Runs one of the handlers below as a command, through the error box.
    void Command(void (TFrmPianoCart::*handler)());

    // The event handlers; each is one command, run through the error box.
    void FormCreate();
    void btnAssiLogClick();
    void btnInserisciFClick();
    void RbtnAsseY1Click();
    void RbtnAsseY2Click();
    void btnCoordinateClick();
    void BtnDisegnaClick();
    void BtnCancellaClick();
    void BtnEsciClick();

  signals:
    void drawingStateChanged(bool running);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // Gives the restored window its designed outer size, once the window
    // system's frame is known.
    void FitRestoredFrame();
    void TieCommands();
    QMargins fittedFrame_;  // the frame the restored bounds were fitted to
    void FollowDensity();
    bool densityChangedMeanwhile_ = false;  // while a drawing ran
    void Draw(DrawingKind kind, const std::function<void()>& steps);
};

// The one window instance, made at start-up.
extern TFrmPianoCart* FrmPianoCart;
