// The window's side of the work kept in files: a project put into the
// window and taken out of it, and the commands on its buttons, keys and
// context menu.

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "UVarnek.h"
#include "platform/FormatSettings.h"
#include "window/ChartActions.h"
#include "window/ChartReadout.h"
#include "window/DrawingSession.h"
#include "window/ProjectActions.h"
#include "window/ValuesExport.h"

namespace {

// A project's number as the box takes it: a file holds a point or a comma,
// the box the user's decimal separator.
QString InBoxNumber(QString number) {
    const QChar separator = QLatin1Char(platform::DecimalSeparator);
    for (const QChar mark : {QLatin1Char('.'), QLatin1Char(',')})
        if (mark != separator)
            number.replace(mark, separator);
    return number;
}

bool AnyStopped(const DrawingRecord& chart) {
    return std::any_of(chart.curves.begin(), chart.curves.end(),
                       [](const RecordedCurve& curve) { return curve.stopped; });
}

}  // namespace

void TFrmPianoCart::OpenProject(const Project& project) {
    using F = TFrmPianoCart;
    txtDecadi->setText(project.decades);
    txtInitDec->setText(InBoxNumber(project.startDecade));
    txtYlineare->setText(InBoxNumber(project.yFullScale));
    Command(&F::btnCoordinateClick);
    // The radio button runs its command when it turns on.
    (project.ticks == 20 ? RbtnAsseY2 : RbtnAsseY1)->setChecked(true);
    for (qsizetype i = 0; i < project.formulas.size(); ++i) {
        txtFunzione->setText(project.formulas[i]);
        Command(&F::btnInserisciFClick);
        Command(i == 0 ? &F::BtnDisegnaClick : &F::btnSovrapponiClick);
        if (AnyStopped(Session->Record()))
            return;
    }
    if (project.pinnedX && Session->Record().kind == DrawingKind::GridAndCurve)
        Readout->PinAt(*project.pinnedX);
}

Project TFrmPianoCart::KeptProject() const {
    Project project;
    for (const RecordedCurve& curve : Session->Record().curves)
        project.formulas << QString::fromStdString(curve.typedFormula);
    project.decades = txtDecadi->text();
    project.startDecade = txtInitDec->text();
    project.yFullScale = txtYlineare->text();
    project.ticks = RbtnAsseY2->isChecked() ? 20 : 10;
    if (Readout->Pinned())
        project.pinnedX = Readout->PinnedAbscissa();
    return project;
}

// The project commands on their buttons and keys, and with the values'
// export in the chart's context menu; "Esempi" drops its menu down.
void TFrmPianoCart::TieProjects() {
    Projects = new ProjectActions(
        this, *Session, [this] { return KeptProject(); },
        [this](const Project& project) { OpenProject(project); });
    Values = new ValuesExport(this, PntPianoCart, *Session);
    connect(btnApriProgetto, &QPushButton::clicked, Projects->Open(), &QAction::trigger);
    connect(btnSalvaProgetto, &QPushButton::clicked, Projects->Save(), &QAction::trigger);
    btnSalvaProgetto->setEnabled(Projects->Save()->isEnabled());
    connect(Projects->Save(), &QAction::enabledChanged, btnSalvaProgetto, &QWidget::setEnabled);
    btnEsempi->setMenu(Projects->ExamplesMenu());
    for (QAction* action :
         {Projects->Open(), Projects->Save(), Projects->RecentMenu()->menuAction(),
          Projects->ExamplesMenu()->menuAction(), Values->Export()})
        Actions->AddToMenu(action);
}
