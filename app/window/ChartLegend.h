#pragma once

// The legend of the chart, in a list of the free space: each curve of the
// chart in its order, with a swatch of its colour, its formula as typed
// (elided in the middle when long, whole when pointed at) and, while the
// readout shows, its value at the marker's X. A curve is chosen in the list
// to be removed, from its context menu or with Delete.

#include <QObject>
#include <QStringList>
#include <cstddef>
#include <optional>
#include <vector>

#include "chart/DrawingRecord.h"

class QAction;
class QTreeWidget;

class ChartLegend : public QObject {
    Q_OBJECT

  public:
    // Lists the curves of `drawing`, the record the window keeps.
    ChartLegend(QTreeWidget* list, const DrawingRecord& drawing);

    // Lists the record's curves again, with no values and none chosen.
    void DrawingChanged();
    // Each curve's value, in the chart's order; none clears them.
    void ShowValues(const QStringList& values);

    // The curve chosen in the list, if any.
    std::optional<std::size_t> ChosenCurve() const;
    // "Rimuovi curva", on Delete in the list and in its context menu.
    QAction* Remove() const { return remove_; }
    // Adds a command to the list's context menu, after "Rimuovi curva".
    void AddToMenu(QAction* action);

  private:
    // Whether the rows show the record's curves: their formulas in their
    // colours, in their order.
    bool ListsTheRecord() const;

    QTreeWidget* list_;
    const DrawingRecord& drawing_;
    QAction* remove_;
    QList<QAction*> more_;
    // The curves the list's rows were made for.
    std::vector<RecordedCurve> listed_;
};
