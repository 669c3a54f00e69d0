#pragma once

// Copying and saving the chart: "Copia grafico" (Ctrl+C outside an edit
// box) puts the retained image on the clipboard; "Salva grafico…" (Ctrl+S)
// asks for a file and writes the chart in the chosen format. Both sit in the
// chart's context menu and are off until something is drawn, and while a
// drawing runs. The menu offers the chart's other commands after them.

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "chart/DrawingRecord.h"
#include "export/ChartExport.h"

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

    ChartActions(QWidget* window, platform::TPaintBox* chart, const DrawingRecord& drawing);

    QAction* Copy() const { return copy_; }
    QAction* Save() const { return save_; }

    // Adds another chart command to the chart's context menu, after these.
    void Offer(QAction* action);
    // The context menu's commands, in its order.
    QList<QAction*> MenuActions() const;

    // Off before the first drawing and while one runs.
    void SetAvailable(bool available);
    void SetFileChooser(FileChooser chooser);

  private:
    void CopyChart();
    void SaveChart();

    platform::TPaintBox* chart_;
    const DrawingRecord& drawing_;
    QAction* copy_;
    QAction* save_;
    QList<QAction*> offered_;
    FileChooser chooser_;
    QString folder_;  // where the last file went, for this session
};
