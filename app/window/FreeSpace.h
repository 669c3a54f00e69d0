#pragma once

// The controls added to the design, all in its free space: right of the
// warnings and under the readout (from x 472, y 536), and under the
// right-hand texts (from x 760, y 504), within a client area of about
// 1084 x 640. They come after the designed controls in the tab order.
//
// The free space as a whole, and the places still free:
//
//   x 472 ......... 744   760 ..... 857   864 ..... 961     968 .... 1065
//   y 504  lblLettura      btnSovrapponi   btnPuntiNotevoli  btnEsempi
//   y 536  lstLegenda      btnRidisegna    btnApriProgetto   btnSalvaProgetto
//   y 568    (7 rows,      (free)          (free)            (free)
//   y 600     to y 630)    (free)          (free)            (free)
//
// Buttons are 97 x 25, as "Cancella" and "Esci", 7 pixels apart. The tab
// order follows the map, row by row and left to right, then the legend.

class QPushButton;
class QTreeWidget;
class QWidget;

struct FreeSpaceControls {
    QPushButton* btnSovrapponi;     // a curve over the chart as it stands
    QPushButton* btnPuntiNotevoli;  // the panel of the curves' key points
    QPushButton* btnEsempi;         // the worked examples, in its drop-down menu
    QPushButton* btnRidisegna;      // the grid and every listed curve again
    QPushButton* btnApriProgetto;   // a project file opened
    QPushButton* btnSalvaProgetto;  // the chart's curves and settings saved
    QTreeWidget* lstLegenda;        // the chart's curves, their colours and values
};

// Makes the controls, children of `form`, and puts them in the tab order
// after `lastDesigned`.
void BuildFreeSpace(QWidget& form, QWidget* lastDesigned, FreeSpaceControls& controls);
