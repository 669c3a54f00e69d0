#include "window/DrawingSession.h"

#include <QScopeGuard>

#include "widgets/PaintBox.h"
#include "window/DrawingProgress.h"

DrawingSession::DrawingSession(platform::TPaintBox* chart, QPushButton* exitButton)
    : QObject(chart), progress_(new DrawingProgress(chart, exitButton)) {}

bool DrawingSession::Running() const { return progress_->Running(); }

void DrawingSession::Paced(const std::function<void()>& steps) {
    progress_->Begin();
    emit runningChanged(true);
    const auto ended = qScopeGuard([this] {
        progress_->End();
        emit runningChanged(false);
    });
    steps();
}

void DrawingSession::Run(const DrawingRecord& drawing, const std::function<void()>& steps) {
    record_ = drawing;
    curveFaulted_ = false;
    superseded_ = false;
    try {
        Paced(steps);
    } catch (...) {
        record_.faulted = true;
        if (!curveFaulted_)
            for (RecordedCurve& curve : record_.curves)
                curve.MarkFault(-1);
        throw;
    }
}

void DrawingSession::Redraw(const std::function<void()>& steps) {
    const DrawingRecord drawn = record_;
    Run(drawn, steps);
}

bool DrawingSession::RunApart(const std::function<void(const CurvePacing& pacing)>& steps) {
    apart_ = true;
    const auto ended = qScopeGuard([this] { apart_ = false; });
    Paced([&] { steps({workers_, progress_}); });
    return !progress_->Stopped();
}

void DrawingSession::DrawCurve(std::size_t curve, const CurveStep& draw) {
    // The sample the curve reached, counted from 0 in the order they are
    // taken: after a fault, the one whose fault ended it; -1 until it begins.
    std::int64_t sampleReached = -1;
    // The window's routines drawn alone, outside a command, have no curve
    // of the record to mark.
    RecordedCurve* recorded = curve < record_.curves.size() ? &record_.curves[curve] : nullptr;
    try {
        draw({workers_, progress_}, sampleReached);
    } catch (...) {
        curveFaulted_ = true;
        if (recorded)
            recorded->MarkFault(sampleReached);
        throw;
    }
    // A drawing stopped for a new density keeps its record, to be drawn
    // again whole.
    if (recorded && progress_->Stopped() && !superseded_)
        recorded->MarkStop(sampleReached);
}

void DrawingSession::Stop() {
    superseded_ = false;
    progress_->Stop();
}

void DrawingSession::Supersede() {
    if (Running() && !apart_ && !progress_->Stopped()) {
        superseded_ = true;
        progress_->Stop();
    }
}
