/*
 * Adds the buttons and the legend that fill the space the design leaves free, and links them into
 * the tab order behind the last designed control. The buttons come from MakePushButton, so they
 * match the designed ones in font and caption fitting. The form must have its font before this
 * runs, since captions are measured in it and the legend copies it.
 */
#include "window/FreeSpace.h"

#include <QPushButton>
#include <QRect>
#include <QTreeWidget>
#include <iterator>

#include "window/FormDesign.h"
#include "window/WindowTexts.h"

namespace {

// The columns are 104 pixels apart (97 + 7), at x 760, 864 and 968, and the two rows 32 apart (25
// + 7).
const QRect kOverlayButton(760, 504, 97, 25);
const QRect kKeyPointsButton(864, 504, 97, 25);
const QRect kRedrawButton(760, 536, 97, 25);
const QRect kExamplesButton(968, 504, 97, 25);
const QRect kOpenProjectButton(864, 536, 97, 25);
const QRect kSaveProjectButton(968, 536, 97, 25);
// The right edge, 472 + 272 = 744, is that of the chart.
const QRect kLegend(472, 536, 272, 94);  // seven rows of 13 pixels and the frame

}  // namespace

void BuildFreeSpace(QWidget& form, QWidget* lastDesigned, FreeSpaceControls& controls) {
    controls.btnSovrapponi = MakePushButton(&form, "btnSovrapponi", kOverlayButton, kOverlayCurve);
    controls.btnSovrapponi->setToolTip(QString::fromUtf8(kOverlayHint));
    controls.btnPuntiNotevoli =
        MakePushButton(&form, "btnPuntiNotevoli", kKeyPointsButton, kKeyPoints);
    controls.btnPuntiNotevoli->setToolTip(QString::fromUtf8(kKeyPointsHint));
    controls.btnRidisegna = MakePushButton(&form, "btnRidisegna", kRedrawButton, kRedrawAll);
    controls.btnRidisegna->setToolTip(QString::fromUtf8(kRedrawAllHint));

    controls.btnEsempi = MakePushButton(&form, "btnEsempi", kExamplesButton, kExamples);
    controls.btnEsempi->setToolTip(QString::fromUtf8(kExamplesHint));
    controls.btnApriProgetto =
        MakePushButton(&form, "btnApriProgetto", kOpenProjectButton, kOpenProject);
    controls.btnApriProgetto->setToolTip(QString::fromUtf8(kOpenProjectHint));
    controls.btnSalvaProgetto =
        MakePushButton(&form, "btnSalvaProgetto", kSaveProjectButton, kSaveProject);
    controls.btnSalvaProgetto->setToolTip(QString::fromUtf8(kSaveProjectHint));

    controls.lstLegenda = new QTreeWidget(&form);
    controls.lstLegenda->setObjectName(QStringLiteral("lstLegenda"));
    controls.lstLegenda->setGeometry(kLegend);
    controls.lstLegenda->setFont(form.font());
    controls.lstLegenda->setToolTip(QString::fromUtf8(kLegendHint));
    // The legend has to accept focus by Tab as well as by click for its place in the order below
    // to work.
    controls.lstLegenda->setFocusPolicy(Qt::StrongFocus);

    // Follows the screen, upper row, lower row, then legend, and not the order of creation.
    QWidget* const order[] = {lastDesigned,
                              controls.btnSovrapponi,
                              controls.btnPuntiNotevoli,
                              controls.btnEsempi,
                              controls.btnRidisegna,
                              controls.btnApriProgetto,
                              controls.btnSalvaProgetto,
                              controls.lstLegenda};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}
