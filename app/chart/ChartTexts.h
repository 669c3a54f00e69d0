#pragma once

// The Italian texts of what the chart reads at a pixel, in one place to be
// proofread together.

// The abscissa (%1) and the ordinate (%2) under the pointer, and the line
// with the drawn formula's value after them.
inline constexpr const char* kReadingXY = "X = %1   Y = %2";
inline constexpr const char* kReadingFormula = "\nF(x) = ";
// A value that cannot be had.
inline constexpr const char* kNoValue = "—";
// The columns of a table of key points: the curve's number, the point's
// name, its abscissa and the value there.
inline constexpr const char* kKeyPointColumns[] = {"curva", "punto", "x", "f(x)"};
// The readout line after a curve its user stopped: where it stopped, in
// percent of its samples (%1).
inline constexpr const char* kCurveStoppedAt = "Disegno fermato al %1 %";

// What the chart shows, told to assistive technology: its grid (the decades
// %1, the start decade %2, the Y full scale %3, the ticks %4), each curve (its
// number %1, colour %2 and formula %3) and how the last drawing ended.
inline constexpr const char* kSummaryEmpty = "Grafico vuoto: nulla è ancora disegnato.";
inline constexpr const char* kSummaryGrid =
    "Griglia semilogaritmica: decadi %1, decade iniziale %2, fondo scala Y %3, tacche %4.";
inline constexpr const char* kSummaryNoCurve = "Nessuna curva.";
inline constexpr const char* kSummaryCurve = "Curva %1, %2: F(x) = %3";
// A curve drawn with a refused formula, and why it was refused (%1).
inline constexpr const char* kSummaryRefused = ", formula errata: %1";
inline constexpr const char* kSummaryCurveFaulted = ", interrotta da un errore";
// The fault that ended the last drawing, with its message (%1) when known.
inline constexpr const char* kSummaryFault = "Disegno interrotto dall'errore: %1";
inline constexpr const char* kSummaryFaulted = "Disegno interrotto da un errore.";
