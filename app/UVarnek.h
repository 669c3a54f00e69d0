#pragma once

// The window module: the main window with its controls and commands, the plot
// settings the commands write, and (PlotDrawing.h) the grid and curve drawing.

#include <QMargins>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>

#include "chart/DrawingRecord.h"
#include "chart/PlotSettings.h"

class ChartActions;
class ChartReadout;
class DrawingProgress;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class TPaintBox;
}

extern std::int32_t PlotWidth;     // the paint box's size in device pixels,
extern std::int32_t PlotHeight;    // read by FormCreate
extern std::string FormulaText;    // the formula at the last "Inserisci F(x)"
extern std::uint8_t FormulaError;  // 0 accepted, 1 rejected

class TFrmPianoCart : public QWidget {
    Q_OBJECT

public:
    explicit TFrmPianoCart(QWidget* parent = nullptr);

    // The controls, each with its name as Qt object name.
    platform::TPaintBox* PntPianoCart;
    QPushButton* BtnEsci;
    QPushButton* BtnDisegna;
    QPushButton* BtnCancella;
    QLabel* lblDecadi;
    QLineEdit* txtDecadi;
    QPushButton* btnCoordinate;
    QLabel* lblTesto;
    QLabel* lblInizioDec;
    QLineEdit* txtInitDec;
    QLabel* lblAsseX;
    QLabel* lblAsseY;
    QLineEdit* txtYlineare;
    QLabel* lblFunzione;
    QLineEdit* txtFunzione;
    QLineEdit* txtValidita;
    QLabel* lblValidita;
    QPushButton* btnInserisciF;
    QLabel* lblautore;
    QLabel* lblScriviFn;
    QLabel* lblAvviso1;
    QLabel* lblAvviso2;
    QLabel* lblAvviso3;
    QLabel* lblAvviso4;
    QLabel* lblAvviso5;
    QLabel* lblFun01;
    QLabel* lblFun02;
    QLabel* lblFun03;
    QLabel* lblFun04;
    QLabel* lblFun05;
    QLabel* lblFun06;
    QLabel* lblFun07;
    QLabel* lblFun08;
    QLabel* lblFun09;
    QLabel* lblFun10;
    QLabel* lblFun11;
    QLabel* lblFun12;
    QLabel* lblFun13;
    QLabel* lblFun14;
    QLabel* lblFun15;
    QLabel* lblFun16;
    QLabel* lblFun17;
    QLabel* lblFun18;
    QLabel* lblFun19;
    QLabel* lblFun20;
    QLabel* lblFun21;
    QLabel* lblFun22;
    QPushButton* btnAssiLog;
    QGroupBox* grpAsseY;
    QRadioButton* RbtnAsseY1;
    QRadioButton* RbtnAsseY2;
    QLabel* lblLettura;  // the values read off the chart under the pointer

    ChartReadout* Readout;
    ChartActions* Actions;  // copying and saving the chart
    // The drawing in progress: its panel over the chart with btnFerma.
    DrawingProgress* Progress = nullptr;

    // Whether a drawing command is running. Its curve lets the window answer
    // meanwhile, so actions of the window's own may be reached then: they
    // are to wait for its end, which drawingStateChanged(false) tells.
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
    QMargins fittedFrame_;  // the frame the restored bounds were fitted to
    void FollowDensity();
    bool densityChangedMeanwhile_ = false;  // while a drawing ran
    void Draw(DrawingKind kind, const std::function<void()>& steps);
};

// The one window instance, made at start-up.
extern TFrmPianoCart* FrmPianoCart;
