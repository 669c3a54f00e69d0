/*
 * Fills the global record before the drawing steps run, so even a drawing that faults leaves its
 * settings behind for a redraw.
 */
#include "LastDrawing.h"

#include "PlotDrawing.h"
#include "UVarnek.h"
#include "fcalcd.h"

DrawingRecord LastDrawing;

void RecordDrawing(DrawingKind kind, const std::function<void()>& steps) {
    // Starts afresh, so no stop or fault mark of the previous drawing survives.
    LastDrawing = DrawingRecord{};
    LastDrawing.kind = kind;
    LastDrawing.settings = {DecadeCount, StartDecade, YTickCount, YFullScale};
    if (kind == DrawingKind::GridAndCurve) {
        LastDrawing.framedFormula = fcalcd::FramedFormula;
        LastDrawing.formulaError = FormulaError;
    }
    CurveSampleReached = -1;  // stays so unless the curve begins
    CurveStopped = false;
    try {
        steps();
        if (CurveStopped) {
            LastDrawing.stopped = true;
            LastDrawing.stopSample = CurveSampleReached;
        }
    } catch (...) {
        LastDrawing.faulted = true;
        // Still -1 when the fault came before the curve began, as in the grid.
        LastDrawing.faultSample = CurveSampleReached;
        throw;
    }
}

void RedrawLastDrawing() { DrawRecordedOnWindow(LastDrawing); }
