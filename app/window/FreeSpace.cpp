#include "window/FreeSpace.h"

#include <QPushButton>
#include <QRect>
#include <QTreeWidget>

#include "window/FormDesign.h"
#include "window/WindowTexts.h"

namespace {

const QRect kOverlayButton(760, 504, 97, 25);
const QRect kRedrawButton(760, 536, 97, 25);
const QRect kLegend(472, 536, 272, 94);  // seven rows of 13 pixels and the frame

}  // namespace

void BuildFreeSpace(QWidget& form, QWidget* lastDesigned, FreeSpaceControls& controls) {
    controls.btnSovrapponi = MakePushButton(&form, "btnSovrapponi", kOverlayButton, kOverlayCurve);
    controls.btnSovrapponi->setToolTip(QString::fromUtf8(kOverlayHint));
    controls.btnRidisegna = MakePushButton(&form, "btnRidisegna", kRedrawButton, kRedrawAll);
    controls.btnRidisegna->setToolTip(QString::fromUtf8(kRedrawAllHint));

    controls.lstLegenda = new QTreeWidget(&form);
    controls.lstLegenda->setObjectName(QStringLiteral("lstLegenda"));
    controls.lstLegenda->setGeometry(kLegend);
    controls.lstLegenda->setFont(form.font());
    controls.lstLegenda->setToolTip(QString::fromUtf8(kLegendHint));
    controls.lstLegenda->setFocusPolicy(Qt::StrongFocus);

    QWidget::setTabOrder(lastDesigned, controls.btnSovrapponi);
    QWidget::setTabOrder(controls.btnSovrapponi, controls.btnRidisegna);
    QWidget::setTabOrder(controls.btnRidisegna, controls.lstLegenda);
}
