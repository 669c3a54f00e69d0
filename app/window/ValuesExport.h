#pragma once

// "Esporta dati CSV…": the samples the chart's curves drew, as CSV for a
// spreadsheet (export/ChartData.h), saved whole or not at all. Off until a
// chart of curves is drawn, and while a drawing runs.

#include <QObject>
#include <QString>

#include "window/FileQuestion.h"

class DrawingSession;
class QAction;
class QWidget;

namespace platform {
class TPaintBox;
}

class ValuesExport : public QObject {
    Q_OBJECT

  public:
    // The values of `session`'s chart, drawn on `chart`.
    ValuesExport(QWidget* window, platform::TPaintBox* chart, DrawingSession& session);

    QAction* Export() const { return export_; }
    void SetFileChooser(FileChooser chooser);

  private:
    void AskAndWrite();

    platform::TPaintBox* chart_;
    DrawingSession& session_;
    QAction* export_;
    FileChooser chooser_;
    QString folder_;  // where the last file went, for this session
};
