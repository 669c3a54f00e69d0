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

// The panel of the key points: its command and title, the boxes of the two
// levels with their hints, the button that measures again, and what it
// says beside the table.
inline constexpr const char* kKeyPoints = "Punti notevoli";
inline constexpr const char* kKeyPointsHint =
    "Trova il massimo, il minimo, la banda, gli attraversamenti di un livello e le pendenze di "
    "ogni curva del grafico (Ctrl+M)";
inline constexpr const char* kRelativeLevel = "Livello &relativo R:";
inline constexpr const char* kRelativeLevelHint =
    "La banda va da un lato all'altro del massimo fin dove la curva scende a massimo + R "
    "(con -3, i punti a -3 dB)";
inline constexpr const char* kAbsoluteLevel = "Livello &assoluto A:";
inline constexpr const char* kAbsoluteLevelHint =
    "Sono elencati i punti dove la curva attraversa A (con 0, gli attraversamenti di 0 dB)";
inline constexpr const char* kMeasureAgain = "&Calcola";
inline constexpr const char* kCopyTable = "Copia tabella";
inline constexpr const char* kPointsHint =
    "Un clic su una riga ferma il segno del grafico nel punto; Ctrl+C copia la tabella.";
inline constexpr const char* kNoCurveToMeasure =
    "Nessuna curva da misurare: disegnarne una con «Disegna».";
inline constexpr const char* kNoPointsFound = "Nessuna curva disegnata ha valori da misurare.";
inline constexpr const char* kMeasuringWaits = "Disegno in corso: i punti lo seguiranno.";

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

// The work kept in files: the project commands, on their buttons, keys and
// menus, their dialogs' captions, file types and proposed names, and what
// the buttons tell when pointed at.
inline constexpr const char* kOpenProject = "Apri progetto…";
inline constexpr const char* kSaveProject = "Salva progetto…";
inline constexpr const char* kRecentProjects = "Progetti &recenti";
inline constexpr const char* kNoRecentProjects = "(nessuno)";
inline constexpr const char* kExamples = "&Esempi";
inline constexpr const char* kExportValues = "Esporta dati &CSV…";
inline constexpr const char* kOpenProjectCaption = "Apri progetto";
inline constexpr const char* kSaveProjectCaption = "Salva progetto";
inline constexpr const char* kExportValuesCaption = "Esporta dati CSV";
inline constexpr const char* kProjectFilter = "Progetti Varnek (*.varnek)";
inline constexpr const char* kValuesFilter = "Dati CSV (*.csv)";
inline constexpr const char* kDefaultProjectFile = "progetto.varnek";
inline constexpr const char* kDefaultValuesFile = "dati.csv";
inline constexpr const char* kOpenProjectHint =
    "Apre un progetto salvato e ne disegna le curve (Ctrl+O)";
inline constexpr const char* kSaveProjectHint =
    "Salva in un file le formule delle curve, le impostazioni e il segno bloccato "
    "(Ctrl+Maiusc+S)";
inline constexpr const char* kExamplesHint = "Apre uno degli esempi della guida (Alt+E)";
// A recent project that is no longer there (%1, its path).
inline constexpr const char* kRecentProjectGone =
    "Il progetto «%1» non c'è più: è stato tolto dai progetti recenti.";

// The worked examples, by their file among the resources and their title in
// the menus, in the guide's order.
struct ExampleProject {
    const char* file;
    const char* title;
};
inline constexpr ExampleProject kExampleProjects[] = {
    {"passa-basso.varnek", "Passa-basso del primo ordine"},
    {"passa-alto.varnek", "Passa-alto del primo ordine"},
    {"risonanza.varnek", "Risonanza del secondo ordine, ζ = 0,1"},
    {"passa-banda.varnek", "Passa-banda del secondo ordine"},
    {"butterworth-terzo-ordine.varnek", "Butterworth del terzo ordine"},
    {"confronto-ordini.varnek", "Primo e secondo ordine a confronto"},
};

// The chart's description for a screen reader ends, while the marker is
// pinned, with what it reads there (%1).
inline constexpr const char* kPinnedReading = "Segno fissato: %1.";
