#pragma once

// The Italian texts that the window's additions to its design show, in one
// place to be proofread together: the chart's commands, the save dialog and
// the progress panel. The designed texts stay in the design's tables
// (FormDesign.cpp).

// The chart's commands, on their keys and in its context menu.
inline constexpr const char* kCopyChart = "Copia grafico";
inline constexpr const char* kSaveChart = "Salva grafico…";

// The save dialog: its caption and the name it proposes.
inline constexpr const char* kSaveDialogCaption = "Salva grafico";
inline constexpr const char* kDefaultChartFile = "grafico.png";

// The progress panel: how far the curve has come (%1, in percent), and the
// button that stops it.
inline constexpr const char* kCurveProgress = "Disegno della curva: %1 %";
inline constexpr const char* kStopDrawing = "Ferma";
