/*
 * Writes the session's record as a CSV file on command: the chooser gives the path, ChartCsv the
 * text and WriteChartFile the file, with an error box for a failure. The action is switched on and
 * off by runningChanged, and folder_ carries the last folder over to the next dialog.
 */
#include "window/ValuesExport.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

#include "export/ChartData.h"
#include "export/ChartFile.h"
#include "widgets/ErrorBox.h"
#include "widgets/PaintBox.h"
#include "window/DrawingSession.h"
#include "window/WindowTexts.h"

ValuesExport::ValuesExport(QWidget* window, platform::TPaintBox* chart, DrawingSession& session)
    : QObject(window),
      chart_(chart),
      session_(session),
      export_(new QAction(QString::fromUtf8(kExportValues), window)),
      chooser_(AskForFile),
      folder_(QDir::homePath()) {
    export_->setEnabled(false);
    connect(export_, &QAction::triggered, this, &ValuesExport::AskAndWrite);
    connect(&session_, &DrawingSession::runningChanged, this, [this](bool running) {
        export_->setEnabled(!running && !session_.Record().curves.empty());
    });
}

void ValuesExport::SetFileChooser(FileChooser chooser) {
    // An empty function brings the standard dialog back, so chooser_ can be called without a test.
    chooser_ = chooser ? std::move(chooser) : FileChooser(AskForFile);
}

void ValuesExport::AskAndWrite() {
    if (session_.Running() || session_.Record().curves.empty())
        return;
    const QString path =
        chooser_(chart_->window(), {kExportValuesCaption, kValuesFilter, "csv", true, folder_,
                                    QString::fromUtf8(kDefaultValuesFile)});
    if (path.isEmpty())
        return;
    folder_ = QFileInfo(path).absolutePath();
    // Built after the dialog closes, so a cancelled export costs nothing and the chart's width is
    // the one it has by then.
    const QByteArray csv = QByteArray::fromStdString(ChartCsv(session_.Record(), chart_->Width()));
    if (const QString failure = WriteChartFile(path, csv); !failure.isEmpty())
        platform::ShowErrorBox(failure.toStdString());
}
