#pragma once

// One owner for the window's drawings: the record of the chart they made,
// whether one runs, its pacing (the progress panel, the workers, the stop)
// and how it and each of its curves ended. The window's drawing commands run their steps through
// it, one at a time; the readout, the chart actions and a redraw read its record.

#include <QObject>
#include <cstddef>
#include <functional>

#include "chart/ChartDrawing.h"
#include "chart/DrawingRecord.h"

class DrawingProgress;
class QPushButton;

namespace platform {
class TPaintBox;
}

class DrawingSession : public QObject {
    Q_OBJECT

  public:
    // The progress panel is painted over `chart`; `exitButton` stays usable
    // while a drawing runs.
    DrawingSession(platform::TPaintBox* chart, QPushButton* exitButton);

    // What the drawing commands drew and how the last ended; of kind None
    // before the first. It stays at the same place for the session's life.
    const DrawingRecord& Record() const { return record_; }

    // Whether a drawing command is running. Its curve lets the window answer
    // meanwhile; runningChanged(false) tells its end.
    bool Running() const;

    // Runs one drawing command's steps, with `drawing` (its kind, settings
    // and curves) as the new record. A fault that ends them is marked in the
    // record and goes on to the caller.
    void Run(const DrawingRecord& drawing, const std::function<void()>& steps);

    // Draws curve `curve` of the record with the session's pacing. A fault
    // that ends it is marked on the curve, with the sample it happened at,
    // and goes on to the caller; a curve its user stopped is marked with the
    // sample it stopped before. A curve the record does not hold is drawn
    // and marked nowhere.
    void DrawCurve(std::size_t curve, const CurveStep& draw);

    // Asks the running drawing to stop; it does so before its next run of
    // samples.
    void Stop();

    // The panel over the chart, with "Ferma", and the pacing it shows.
    DrawingProgress& Progress() const { return *progress_; }

    // The threads that evaluate a curve ahead of its drawing. None unless
    // set: measured on two cores, where the machine's other work shares
    // them, workers cost more than they save (bench/DrawingBench.cpp), so
    // the window's thread evaluates, between its answers.
    int Workers() const { return workers_; }
    void SetWorkers(int workers) { workers_ = workers; }

  signals:
    void runningChanged(bool running);

  private:
    DrawingProgress* progress_;
    DrawingRecord record_;
    int workers_ = 0;
};
