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
// The sample PlotCurve is taking, counted from 0 in the order they are
// taken; after a fault, the one whose fault ended the curve.
extern std::int64_t CurveSample;

void DrawLogGrid(std::int32_t decades, double startDecade);
// Takes the first sampleLimit samples only, all of them when it is negative:
// a redraw stops where a fault had ended the drawing.
void PlotCurve(std::int32_t decades, double startDecade, std::int64_t sampleLimit = -1);
double SampleFunction(std::uint8_t err, double x);
