#pragma once

// The semi-log grid and the curve, drawn on the canvas of
// FrmPianoCart->PntPianoCart. A trapped floating-point fault leaves these
// routines as platform::FloatingPointError; what was drawn before it stays.

#include <cstdint>

// Working values, overwritten by every drawing call.
extern double LogSpan;                // ln(10) x decades
extern std::int32_t PixelsPerLnUnit;  // round(PlotWidth / LogSpan)
extern double DecadeBase;             // 10^b, or the abscissa where decade b starts
extern double YLabelStep;             // YFullScale / 10
extern std::int32_t YLabelSpacing;    // round(PlotHeight / 10)

void DrawLogGrid(std::int32_t decades, double startDecade);
void PlotCurve(std::int32_t decades, double startDecade);
double SampleFunction(std::uint8_t err, double x);

// The scale a grid of `decades` decades takes over `width` pixels; zero
// decades raise the division by zero.
std::int32_t PixelsPerLnUnitOf(std::int32_t width, std::int32_t decades);
// The row of a curve's point scaled to t = (PlotHeight / YFullScale) x f.
std::int32_t CurveRow(double t);
