#pragma once

// The window's grid and curve: ChartDrawing's routines on the canvas of
// FrmPianoCart->PntPianoCart, with the window's settings and the working
// values below. A trapped floating-point fault leaves these routines as
// platform::FloatingPointError; what was drawn before it stays.

#include <cstdint>

#include "chart/ChartDrawing.h"
#include "chart/DrawingRecord.h"

// The window's working values, overwritten by every drawing call.
extern double LogSpan;                // ln(10) x decades
extern std::int32_t PixelsPerLnUnit;  // round(PlotWidth / LogSpan)
extern double DecadeBase;             // 10^b, or the abscissa where decade b starts
extern double YLabelStep;             // YFullScale / 10
extern std::int32_t YLabelSpacing;    // round(PlotHeight / 10)
// The sample the window's last curve reached, counted from 0 in the order
// they are taken: after a fault, the one whose fault ended the curve.
extern std::int64_t CurveSampleReached;
// Whether the window's last curve was stopped, at CurveSampleReached, before
// its end.
extern bool CurveStopped;

void DrawLogGrid(std::int32_t decades, double startDecade);
void PlotCurve(std::int32_t decades, double startDecade);
double SampleFunction(std::uint8_t err, double x);

// A recorded drawing made again on the paint box, with the window's
// working values; shows no error.
void DrawRecordedOnWindow(const DrawingRecord& drawing);
