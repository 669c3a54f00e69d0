#pragma once

// The Italian texts of what the chart reads at a pixel, in one place to be
// proofread together.

// The abscissa (%1) and the ordinate (%2) under the pointer, and the line
// with the drawn formula's value after them.
inline constexpr const char* kReadingXY = "X = %1   Y = %2";
inline constexpr const char* kReadingFormula = "\nF(x) = ";
// A value that cannot be had.
inline constexpr const char* kNoValue = "—";
// The readout line after a curve its user stopped: where it stopped, in
// percent of its samples (%1).
inline constexpr const char* kCurveStoppedAt = "Disegno fermato al %1 %";
