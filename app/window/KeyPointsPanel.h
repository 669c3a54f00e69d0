#pragma once

// The panel of the chart's key points: "Punti notevoli" (Ctrl+M, its button
// and the chart's context menu) opens a tool window beside the chart with a
// table of each curve's points, measured on the samples it drew, and the two
// levels they depend on. The table follows the chart: it is measured again
// at the end of every drawing. A row clicked pins the readout's marker at
// the point's own abscissa; Ctrl+C copies the table.

#include <QDialog>
#include <vector>

#include "chart/KeyPoints.h"
#include "chart/MeasuredCurves.h"

class ChartReadout;
class DrawingSession;
class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace platform {
class TPaintBox;
}

class KeyPointsPanel : public QDialog {
    Q_OBJECT

  public:
    // Measures the curves of the session's record as drawn on `chart`, and
    // pins `readout`; `window` holds the command.
    KeyPointsPanel(QWidget* window, platform::TPaintBox* chart, const DrawingSession& session,
                   ChartReadout& readout);

    // "Punti notevoli": shows the panel, measured, in front. Off while a
    // drawing runs.
    QAction* Open() const { return open_; }

    // The table's points, by curve, as last measured.
    const std::vector<MeasuredCurve>& Measured() const { return measured_; }
    const KeyPointSettings& Levels() const { return levels_; }

    QLabel* lblRelativo;
    QLineEdit* txtRelativo;
    QLabel* lblLivello;
    QLineEdit* txtLivello;
    QPushButton* btnCalcola;
    QTableWidget* tblPunti;
    QLabel* lblStato;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void Appear();
    void FollowDrawing(bool running);
    // The boxes, the button and the table: off while a drawing runs.
    void EnableParts(bool enabled);
    // Reads both boxes, then measures with their levels; a box that holds
    // no number shows the conversion's error and changes nothing.
    void ReadLevels();
    void Measure();
    void Fill();
    void PinRow(int row);
    void CopyTable() const;

    platform::TPaintBox* chart_;
    const DrawingSession& session_;
    ChartReadout& readout_;
    QAction* open_;
    KeyPointSettings levels_;
    std::vector<MeasuredCurve> measured_;
    bool stale_ = true;    // a drawing ended since the last measuring
    bool placed_ = false;  // beside the chart, once
};
