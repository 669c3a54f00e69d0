#pragma once

// The window module: the main window with its controls and commands, the plot
// settings the commands write, and (PlotDrawing.h) the grid and curve drawing.

#include <QKeySequence>
#include <QMargins>
#include <QString>
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "chart/DrawingRecord.h"
#include "export/ProjectFile.h"
#include "window/FormDesign.h"
#include "window/FreeSpace.h"

class ChartActions;
class ChartDescription;
class ChartLegend;
class ChartReadout;
class DrawingSession;
class FormulaHistory;
class ProjectActions;
class KeyPointsPanel;
class QAction;
class QPushButton;
class ValuesExport;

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

class TFrmPianoCart : public QWidget, public DesignedControls, public FreeSpaceControls {
    Q_OBJECT

  public:
    explicit TFrmPianoCart(QWidget* parent = nullptr);

    ChartReadout* Readout;
    ChartActions* Actions;  // copying and saving the chart
    ChartLegend* Legend;    // the chart's curves in lstLegenda
    // The window's drawings, one at a time: the record of the last one, and
    // the one in progress with its panel over the chart and btnFerma.
    DrawingSession* Session;
    // The formulas "Inserisci F(x)" accepted, for Up and Down in txtFunzione.
    FormulaHistory* History;
    // Projects opened and saved, the recent ones and the examples; the
    // chart's values as CSV (ProjectWindow.cpp).
    ProjectActions* Projects;
    ValuesExport* Values;
    KeyPointsPanel* PointsPanel;  // "Punti notevoli"
    // What a screen reader hears of the chart and its readout.
    ChartDescription* Description;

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

    // The commands that compare curves on one chart, each with its button
    // or legend, its key and its place in a context menu.
    void btnSovrapponiClick();  // Ctrl+D
    void btnRidisegnaClick();   // Ctrl+R
    void RemoveChosenCurve();   // Delete in the legend

    // A project read whole, put into the window by its user's commands:
    // the settings boxes filled and "Inserisci  X, Y", the tick choice, then
    // each curve's formula inserted and drawn, "Disegna" for the first and
    // "Sovrapponi" for the rest, and the marker pinned where the project
    // pinned it. Each command shows its own messages and faults; a curve
    // its user stops ends the opening there.
    void OpenProject(const Project& project);
    // The chart's curves as typed, the settings boxes as they stand, the
    // tick choice and the pinned marker's abscissa.
    Project KeptProject() const;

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
    void TieComparison();
    void TieProjects();
    void ReadSettingsBoxes();
    QAction* CommandAction(const char* text, const QKeySequence& keys,
                           void (TFrmPianoCart::*handler)());
    QMargins fittedFrame_;  // the frame the restored bounds were fitted to
    void DensityChanged();
    void PostRedraw();
    void FollowDensity();
    bool densityChanged_ = false;  // since the chart was last drawn whole
    bool redrawPosted_ = false;
    void Draw(const DrawingRecord& drawing, const std::function<void()>& steps);
    DrawingRecord NewDrawing(DrawingKind kind) const;
    RecordedCurve CheckedCurve(std::size_t colour) const;
    QString typedFormula_;  // the formula's box at the last "Inserisci F(x)"
};

// The one window instance, made at start-up.
extern TFrmPianoCart* FrmPianoCart;
