#pragma once

// Copying and saving the chart: "Copia grafico" (Ctrl+C outside an edit
// box) puts the retained image on the clipboard; "Salva grafico…" (Ctrl+S)
// asks for a file and writes the chart in the format its name asks for. A
// chart made again for the file is drawn through the drawing session, with
// its progress and its stop; a stopped one, or one a fault ended, writes
// nothing. Both sit in the chart's context menu and are off until something
// is drawn, and while a drawing runs.

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "export/ChartExport.h"

class DrawingSession;
class QAction;
class QWidget;

namespace platform {
class TPaintBox;
}

// The file a user chose to save into, and the format of its type.
struct ChartFileChoice {
    QString path;
    ChartFormat format;
};

class ChartActions : public QObject {
    Q_OBJECT

  public:
    // Asks where to save, starting in `folder` with a default name; nothing
    // when the user cancels. Tests put their own in place of the dialog.
    using FileChooser =
        std::function<std::optional<ChartFileChoice>(QWidget* parent, const QString& folder)>;

    // Saves the record of `session`'s last drawing.
    ChartActions(QWidget* window, platform::TPaintBox* chart, DrawingSession& session);

    QAction* Copy() const { return copy_; }
    QAction* Save() const { return save_; }

    // Off before the first drawing and while one runs.
    void SetAvailable(bool available);
    // Adds another of the window's chart commands to the chart's context
    // menu, after these two.
    void AddToMenu(QAction* action);
    void SetFileChooser(FileChooser chooser);

  private:
    void CopyChart();
    void SaveChart();

    platform::TPaintBox* chart_;
    DrawingSession& session_;
    QAction* copy_;
    QAction* save_;
    QList<QAction*> more_;
    FileChooser chooser_;
    QString folder_;  // where the last file went, for this session
};
