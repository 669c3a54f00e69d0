#pragma once

// The record of the last drawing. Every drawing command records what it
// draws, so that a redraw (at another pixel density, for instance), the
// readout and the exports use what was drawn, from the record alone.

#include <functional>

#include "chart/DrawingRecord.h"

extern DrawingRecord LastDrawing;

// Records a drawing of this kind with the settings and the formula in
// force, then runs the command's drawing steps. A fault that ends them is
// marked in the record, with the curve's sample it happened at, and goes on
// to the caller; a curve its user stopped is marked with the sample it
// stopped before.
void RecordDrawing(DrawingKind kind, const std::function<void()>& steps);

// Draws the last drawing again on the paint box as it is now. A fault ends
// it silently; a curve that a fault or its user had ended stops at the same
// sample.
void RedrawLastDrawing();
