#pragma once

// The chart from the keyboard alone. F6 gives it the focus, without a place
// in the design's tab order, and pins the readout's marker at once, so that
// the reading shows and the arrow keys, Home, End and Escape work as after a
// click. The Menu key and Shift+F10 open its context menu at the marker, or
// at its centre when nothing is pinned.

#include <QObject>

class ChartReadout;
class QWidget;

namespace platform {
class TPaintBox;
}

class ChartKeyboard : public QObject {
    Q_OBJECT

  public:
    // F6 works anywhere in `window`.
    ChartKeyboard(QWidget* window, platform::TPaintBox* chart, ChartReadout& readout);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void OpenMenu();

    platform::TPaintBox* chart_;
    ChartReadout& readout_;
};
