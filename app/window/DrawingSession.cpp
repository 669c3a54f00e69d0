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
    try {
        steps();
    } catch (...) {
        record_.faulted = true;
        throw;
    }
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
        if (recorded) {
            recorded->faulted = true;
            recorded->faultSample = sampleReached;
        }
        throw;
    }
    if (recorded && progress_->Stopped()) {
        recorded->stopped = true;
        recorded->stopSample = sampleReached;
    }
}

void DrawingSession::Stop() { progress_->Stop(); }
