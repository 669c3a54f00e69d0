#pragma once

// One owner for the window's drawings: the record of the chart they made,
// whether one runs, its pacing (the progress panel, the workers, the stop)
// and how it and each of its curves ended. The window's drawing commands, the redraw at a new pixel
// density and the exports run their steps through it, one at a time; the
// readout, the chart actions and a redraw read its record.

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
    // record and goes on to the caller; one outside the curves, in the grid
    // they follow, marks every curve as faulted before its first sample.
    void Run(const DrawingRecord& drawing, const std::function<void()>& steps);

    // Runs the steps that draw the record again, as a command's: a stop or a
    // fault of theirs marks the record where it happened, so that it tells
    // what the chart shows.
    void Redraw(const std::function<void()>& steps);

    // Runs steps that draw apart from the chart and leave the record as it
    // is (an export), with the same pacing. False when its user stopped them.
    bool RunApart(const std::function<void(const CurvePacing& pacing)>& steps);

    // Draws curve `curve` of the record with the session's pacing. A fault
    // that ends it is marked on the curve, with the sample it happened at,
    // and goes on to the caller; a curve its user stopped is marked with the
    // sample it stopped before. A curve the record does not hold is drawn
    // and marked nowhere.
    void DrawCurve(std::size_t curve, const CurveStep& draw);

    // Asks the running drawing to stop; it does so before its next run of
    // samples.
    void Stop();

    // Stops the running drawing because the chart has changed under it (a
    // new pixel density): its record stays as its steps began it, to be
    // drawn again whole. A stop its user asked for first stays one; steps
    // run apart from the chart go on.
    void Supersede();

    // The panel over the chart, with "Ferma", and the pacing it shows.
    DrawingProgress& Progress() const { return *progress_; }

    // The threads that evaluate a curve ahead of its drawing, beside the
    // window's. Unless set, one per other core for a curve whose first
    // samples show that it is long enough to pay for them
    // (CurvePacing::kWorkersWhenTheyPay); a short curve is evaluated on the
    // window's thread alone, between its answers.
    int Workers() const { return workers_; }
    void SetWorkers(int workers) { workers_ = workers; }

  signals:
    void runningChanged(bool running);

  private:
    // The progress shown and runningChanged told from here to the end of
    // the steps, by a fault too.
    void Paced(const std::function<void()>& steps);

    DrawingProgress* progress_;
    DrawingRecord record_;
    int workers_ = CurvePacing::kWorkersWhenTheyPay;
    bool curveFaulted_ = false;  // a curve of the running steps met a fault
    bool superseded_ = false;    // stopped for a new pixel density
    bool apart_ = false;         // the running steps draw apart from the chart
};
