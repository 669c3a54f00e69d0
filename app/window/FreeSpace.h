#pragma once

// The controls added to the design, all in its free space: right of the
// warnings and under the readout (from x 472, y 536), and under the
// right-hand texts (from x 760, y 504), within a client area of about
// 1084 x 640. They come after the designed controls in the tab order.
//
// The free space as a whole, with the places kept for what comes later:
//
//   x 472 ......... 744   760 ..... 857   864 ..... 961   968 .... 1065
//   y 504  lblLettura      btnSovrapponi   (punti notevoli)
//   y 536  lstLegenda      btnRidisegna    (progetto)      (esempi)
//   y 568    (7 rows,      (free)          (free)          (free)
//   y 600     to y 630)    (free)          (free)          (free)
//
// Buttons are 97 x 25, as "Cancella" and "Esci", 7 pixels apart.

class QPushButton;
class QTreeWidget;
class QWidget;

struct FreeSpaceControls {
    QPushButton* btnSovrapponi;  // a curve over the chart as it stands
    QPushButton* btnRidisegna;   // the grid and every listed curve again
    QTreeWidget* lstLegenda;     // the chart's curves, their colours and values
};

// Makes the controls, children of `form`, and puts them in the tab order
// after `lastDesigned`.
void BuildFreeSpace(QWidget& form, QWidget* lastDesigned, FreeSpaceControls& controls);
