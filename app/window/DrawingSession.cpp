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
    sampleReached_ = -1;  // stays so unless the curve begins
    curveStopped_ = false;
    superseded_ = false;
    try {
        Paced(steps);
    } catch (...) {
        record_.faulted = true;
        record_.faultSample = sampleReached_;
        record_.stopped = false;
        record_.stopSample = -1;
        throw;
    }
    if (curveStopped_ && !superseded_) {
        record_.stopped = true;
        record_.stopSample = sampleReached_;
        record_.faulted = false;
        record_.faultSample = -1;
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

void DrawingSession::DrawCurve(const CurveStep& draw) {
    draw({workers_, progress_}, sampleReached_);
    curveStopped_ = progress_->Stopped();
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
