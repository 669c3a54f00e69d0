#pragma once

// The record of the last drawing. Every drawing command draws through it, so
// that a redraw (at another pixel density, for instance) draws exactly what
// the command drew, from the record alone.

#include "DrawingRecord.h"

extern DrawingRecord LastDrawing;

// Records a drawing of this kind with the settings and the formula in force,
// then draws it on the paint box. A fault that ends the drawing is marked in
// the record, with the curve's sample it happened at, and goes on to the
// caller.
void DrawAndRecord(DrawingKind kind);

// Draws the last drawing again on the paint box as it is now. A fault ends
// it silently; a curve that a fault had ended stops at the same sample.
void RedrawLastDrawing();
