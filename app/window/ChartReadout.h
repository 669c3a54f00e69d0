#pragma once

// Reading values off the chart: while the pointer is over the paint box, a
// label shows the abscissa, the ordinate and the drawn formula's value at
// that column, and a marker (a dotted line through the column, a ring where
// the curve passes) is painted over the chart without touching its image.
// A click pins the marker; the arrow keys, Home and End then move it, and
// Escape or another click lets it go.

#include <QObject>
#include <QPoint>
#include <cstdint>
#include <optional>

#include "chart/DrawingRecord.h"

class QLabel;
class QWidget;

namespace platform {
class TPaintBox;
}

class ChartReadout : public QObject {
    Q_OBJECT

  public:
    // Reads `drawing`, the record the window keeps of its last drawing.
    ChartReadout(platform::TPaintBox* chart, QLabel* label, const DrawingRecord& drawing);

    // A new drawing lets go of a pinned marker and reads the point again.
    void DrawingChanged();
    // While a drawing runs the readout is off: it shows nothing and reads
    // nothing, and its drawing's end turns it on again.
    void SetDrawing(bool running);

    // Pins the marker at abscissa x itself, not at a column's: the label
    // reads x and the drawn formula's value there, and the ring stands on
    // the curve's row for that value. Moving the marker afterwards reads
    // columns again.
    void PinAt(double x);

    bool Pinned() const { return pinned_; }
    // The marked point in device pixels, when there is one.
    std::optional<QPoint> MarkedPoint() const { return point_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    class Marker;

    void PointAt(const QPointF& position);
    void MoveTo(std::optional<QPoint> point, std::optional<double> abscissa = std::nullopt);
    bool HandleKey(int key);
    void Show();

    platform::TPaintBox* chart_;
    QLabel* label_;
    const DrawingRecord& drawing_;
    Marker* marker_;
    std::optional<QPoint> point_;
    std::optional<double> abscissa_;  // read at point_ in place of its column's
    bool pinned_ = false;
    bool off_ = false;
};
