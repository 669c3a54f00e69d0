#pragma once

// The Italian texts that the window's additions to its design show, in one
// place to be proofread together: the chart's commands, the save dialog and
// the progress panel. The designed texts stay in the design's tables
// (FormDesign.cpp), the controls' accessible names in theirs
// (AccessibleNames.cpp).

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

// The comparison of curves: its commands, on their buttons, keys and menus,
// what their buttons and the legend tell when pointed at, and the refusal of
// one curve too many (%1, the most a chart holds).
inline constexpr const char* kOverlayCurve = "Sovrapponi";
inline constexpr const char* kRedrawAll = "Ridisegna tutte";
inline constexpr const char* kRemoveCurve = "Rimuovi curva";
inline constexpr const char* kOverlayHint =
    "Disegna la curva dell'ultima F(x) inserita sopra quelle del grafico, nel colore che "
    "segue (Ctrl+D)";
inline constexpr const char* kRedrawAllHint =
    "Legge le impostazioni X, Y e ridisegna la griglia e tutte le curve della legenda (Ctrl+R)";
inline constexpr const char* kLegendHint =
    "Le curve del grafico, con il loro valore nella X letta sul grafico (Ctrl+L; Canc toglie "
    "la curva scelta)";
inline constexpr const char* kChartFull =
    "Il grafico ha già %1 curve, il massimo: per sovrapporne un'altra toglierne prima una "
    "dalla legenda.";

// The chart's description for a screen reader ends, while the marker is
// pinned, with what it reads there (%1).
inline constexpr const char* kPinnedReading = "Segno fissato: %1.";
