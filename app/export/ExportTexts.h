#pragma once

// The Italian texts of the export and the command line, in one place to be
// proofread together: the save dialog's file types, why a file could not be
// written, and what the command line answers.

#include <string>

// The file types, as the save dialog lists them.
inline constexpr const char* kPngLabel = "Immagine PNG";
inline constexpr const char* kPng2xLabel = "Immagine PNG doppia risoluzione, 1200 × 800";
inline constexpr const char* kPng4xLabel = "Immagine PNG quadrupla risoluzione, 2400 × 1600";
inline constexpr const char* kSvgLabel = "Disegno vettoriale SVG";
inline constexpr const char* kPdfLabel = "Documento PDF";

// Why a file could not be written: the message with the file's name (%1) and
// the reason (%2), and the common reasons in the user's words.
inline constexpr const char* kSaveFailed = "Impossibile salvare «%1»: %2.";
inline constexpr const char* kPermissionDenied = "permesso negato";
inline constexpr const char* kReadOnlyDisk = "il disco è di sola lettura";
inline constexpr const char* kNoSuchFolder = "la cartella non esiste";
inline constexpr const char* kDiskFull = "il disco è pieno";
inline constexpr const char* kFolderInTheWay = "al suo posto c'è una cartella";

// One paragraph on how to start the program.
inline constexpr const char* kUsage =
    "Uso: varnek [--help] [--version] [--export FILE [--formula TESTO]... [--decades N] "
    "[--start S] [--yscale Y] [--ticks 10|20] [--scale 1|2|4]]. Senza argomenti apre la "
    "finestra per disegnare Y=f(x) su ascisse logaritmiche; --help mostra questo testo e "
    "--version la versione del programma. Con --export disegna il grafico nel FILE senza "
    "aprire la finestra, nel formato della sua estensione (.png, .svg, .pdf): la griglia "
    "di N decadi (2) a partire da S (0,1) con Y fondo scala (0) e 10 o 20 tacche (10), e "
    "con --formula la curva, che vuole anche --yscale; ripetuto, fino a 7 volte, "
    "sovrappone più curve, ciascuna nel suo colore, con la legenda; --scale moltiplica i "
    "600 x 400 pixel di un PNG. I numeri accettano il punto o la virgola.\n";

// What is wrong with a command line, as "varnek: " and the usage frame it.
inline std::string UnknownArgument(const std::string& argument) {
    return "argomento sconosciuto \"" + argument + "\"";
}
inline std::string OptionGivenTwice(const std::string& option) {
    return "l'opzione " + option + " è data due volte";
}
inline std::string OptionTakesNoValue(const std::string& option) {
    return "l'opzione " + option + " non vuole un valore";
}
inline std::string OptionValueMissing(const std::string& option) {
    return "manca il valore dell'opzione " + option;
}
inline std::string OptionOnlyWithExport(const std::string& option) {
    return "l'opzione " + option + " vale solo con --export";
}
inline std::string ValueNotAllowed(const std::string& option, const std::string& value) {
    return "valore non ammesso per " + option + ": \"" + value + "\"";
}
inline std::string NoChartExtension(const std::string& file) {
    return "il file \"" + file + "\" non ha un'estensione .png, .svg o .pdf";
}
inline constexpr const char* kScaleOnlyForPng = "--scale vale solo per un file .png";
inline constexpr const char* kFormulaWantsYScale =
    "--formula vuole anche --yscale: con fondo scala 0 la curva non si disegna";

// A formula the check refused, with the place (from 1) where it went wrong
// and, among several, which of them it is (from 1).
inline std::string FormulaRefusedAt(std::size_t position) {
    return "F(x) errata (posizione " + std::to_string(position) + ")";
}
inline std::string FormulaRefusedAt(std::size_t position, std::size_t formula) {
    return "F(x) errata (formula " + std::to_string(formula) + ", posizione " +
           std::to_string(position) + ")";
}

// More formulas than a chart has curves.
inline std::string TooManyFormulas(std::size_t given, std::size_t most) {
    return "--formula è data " + std::to_string(given) + " volte, ma un grafico ha al più " +
           std::to_string(most) + " curve";
}
