#pragma once

// The pacing of a drawing in progress, the drawing session's part that the
// user sees. While its curve is drawn the window keeps answering: every few milliseconds the events
// waiting are handled, after a while a panel over the chart shows how far the curve has come, and
// Escape or its "Ferma" stops the drawing where it stands. Meanwhile every other input is refused
// (eaten, not kept for later), except the window's closing and the button given as the way out,
// which stop the drawing too.

#include <QElapsedTimer>
#include <QObject>
#include <cstdint>

#include "chart/ChartDrawing.h"

class QPushButton;
class QWidget;

class DrawingProgress : public QObject, public CurveWatcher {
    Q_OBJECT

  public:
    // The panel is painted over `chart`; `exitButton` stays usable.
    DrawingProgress(QWidget* chart, QPushButton* exitButton);

    // A drawing command begins and ends; they pair up, by a fault too.
    void Begin();
    void End();
    bool Running() const { return running_; }

    // Asks the running drawing to stop; it does so before its next run.
    void Stop();
    // Whether the running or last drawing was asked to stop.
    bool Stopped() const { return stopped_; }

    bool GoOn(std::int64_t drawn, std::int64_t total) override;
    // The samples the running or last drawing had drawn when it last asked.
    std::int64_t Drawn() const { return drawn_; }

    // How long a drawing runs before the panel shows; 300 ms unless set.
    void SetShowAfter(int milliseconds) { showAfter_ = milliseconds; }

    QWidget* PntProgresso;  // the panel
    QPushButton* btnFerma;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    class Panel;

    Panel* panel_;
    QPushButton* exitButton_;
    bool running_ = false;
    bool stopped_ = false;
    bool answered_ = false;  // events were handled during this drawing
    std::int64_t drawn_ = 0;
    QElapsedTimer clock_;
    qint64 answeredAt_ = 0;
    int showAfter_ = 300;
};
