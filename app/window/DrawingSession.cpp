#include "window/DrawingSession.h"

#include <QScopeGuard>

#include "widgets/PaintBox.h"
#include "window/DrawingProgress.h"

DrawingSession::DrawingSession(platform::TPaintBox* chart, QPushButton* exitButton)
    : QObject(chart), progress_(new DrawingProgress(chart, exitButton)) {}

bool DrawingSession::Running() const { return progress_->Running(); }

void DrawingSession::Run(const DrawingRecord& drawing, const std::function<void()>& steps) {
    progress_->Begin();
    emit runningChanged(true);
    const auto ended = qScopeGuard([this] {
        progress_->End();
        emit runningChanged(false);
    });
    record_ = drawing;
    sampleReached_ = -1;  // stays so unless the curve begins
    curveStopped_ = false;
    try {
        steps();
        if (curveStopped_) {
            record_.stopped = true;
            record_.stopSample = sampleReached_;
        }
    } catch (...) {
        record_.faulted = true;
        record_.faultSample = sampleReached_;
        throw;
    }
}

void DrawingSession::DrawCurve(const CurveStep& draw) {
    draw({workers_, progress_}, sampleReached_);
    curveStopped_ = progress_->Stopped();
}

void DrawingSession::Stop() { progress_->Stop(); }
