#pragma once

// The main window's design: its caption, icon, font and colours, and every
// control with its name, place, text, font, colours and tab order. Kept
// apart from the window's commands, which UVarnek.cpp holds and ties to the
// buttons.

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QRect;
class QWidget;

namespace platform {
class TPaintBox;
}

// The verdicts of "Inserisci F(x)".
inline constexpr const char* kFormulaAccepted = "F(x) esatta";
inline constexpr const char* kFormulaRejected = "F(x) errata ";

// The controls, each with its name as Qt object name.
struct DesignedControls {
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
};

// Makes the window's controls as designed, children of `form`.
void BuildDesign(QWidget& form, DesignedControls& controls);

// A push button as the design makes its own: named, placed, in the window's
// font, regular or bold, its caption condensed to fit, and pressed by Enter.
QPushButton* MakePushButton(QWidget* parent, const char* name, const QRect& geometry,
                            const char* caption, bool bold = false);
