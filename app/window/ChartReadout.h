#pragma once

// Reading values off the chart: while the pointer is over the paint box, a
// label shows the abscissa, the ordinate and the drawn formula's value at
// that column (each curve's goes to the legend), and a marker (a dotted line
// through the column, a ring where each curve passes) is painted over the
// chart without touching its image.
// A click, or F6 from the keyboard (ChartKeyboard.h), pins the marker; the
// arrow keys, Home and End then move it, and Escape or another click lets
// it go. A pinned marker holds its abscissa,
// so that it reads the same X on the chart drawn again at another pixel
// density. With no point read, the label tells where a curve its user
// stopped ends.

#include <QObject>
#include <QPoint>
#include <QSize>
#include <QStringList>
#include <cstddef>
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
    // nothing, and its drawing's end turns it on again, where it was on a
    // chart of another density too.
    void SetDrawing(bool running);

    // Pins the marker at abscissa x itself, not at a column's: the label
    // reads x, and each curve drawn there its exact value at x; the marker
    // stands at the column nearest x, its Y where curve `curve` (from 0)
    // passes there, in the middle of the chart where it passes off it.
    // Moving the marker afterwards reads columns again.
    void PinAt(double x, std::size_t curve = 0);

    // Pins the marker from the keyboard, as a click would: where it was last
    // pinned, else at the chart's middle column and row.
    void PinFromKeyboard();

    bool Pinned() const { return pinned_; }
    // The marked point in device pixels, when there is one.
    std::optional<QPoint> MarkedPoint() const { return point_; }
    // The abscissa a pinned marker holds.
    std::optional<double> PinnedAbscissa() const { return pinnedAbscissa_; }

  signals:
    // Each curve's value at the marked column, in the chart's order; none
    // while nothing is read.
    void curveValuesRead(const QStringList& values);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    class Marker;

    void PointAt(const QPointF& position);
    std::optional<QPoint> DeviceAt(const QPointF& position) const;
    std::optional<QPoint> UnderPointer() const;
    void MoveTo(std::optional<QPoint> point);
    void FitToChart();
    bool HandleKey(int key);
    void Show();

    platform::TPaintBox* chart_;
    QLabel* label_;
    const DrawingRecord& drawing_;
    Marker* marker_;
    std::optional<QPoint> point_;
    QSize pointOn_;  // the chart's size in device pixels where point_ was read
    bool pinned_ = false;
    std::optional<double> pinnedAbscissa_;
    std::optional<QPoint> lastPinned_;  // where the marker was last pinned
    bool off_ = false;
};
