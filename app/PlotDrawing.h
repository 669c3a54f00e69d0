#pragma once

// The window's grid and curve: ChartDrawing's routines on the canvas of
// FrmPianoCart->PntPianoCart, with the window's settings and the working
// values below; the curve is paced by the window's drawing session. A
// trapped floating-point fault leaves these routines as
// platform::FloatingPointError; what was drawn before it stays.

#include <cstddef>
#include <cstdint>

#include "chart/ChartDrawing.h"
#include "chart/DrawingRecord.h"

namespace platform {
class TPaintBox;
}

// The window's working values, overwritten by every drawing call.
extern double LogSpan;                // ln(10) x decades
extern std::int32_t PixelsPerLnUnit;  // round(PlotWidth / LogSpan)
extern double DecadeBase;             // 10^b, or the abscissa where decade b starts
extern double YLabelStep;             // YFullScale / 10
extern std::int32_t YLabelSpacing;    // round(PlotHeight / 10)

void DrawLogGrid(std::int32_t decades, double startDecade);
// The first curve of the window's chart, as "Disegna" draws it.
void PlotCurve(std::int32_t decades, double startDecade);
double SampleFunction(std::uint8_t err, double x);

// Curve `index` of the window's chart (its drawing session's record) over
// what the paint box holds, as DrawRecordedCurve draws it, paced by the
// session.
void PlotChartCurve(std::size_t index);

// A recorded drawing made again over the whole of a window's paint box, with
// the window's working values, as a step of the window's drawing session:
// as DrawChart draws it, each curve paced as a command's, a fault raised as
// DrawChart raises it.
void DrawRecordedOnWindow(platform::TPaintBox& box, const DrawingRecord& drawing);
