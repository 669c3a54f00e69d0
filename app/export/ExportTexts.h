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
    "Uso: varnek [--help] [--version] [--export FILE [--formula TESTO] [--decades N] "
    "[--start S] [--yscale Y] [--ticks 10|20] [--scale 1|2|4]] [--points --formula TESTO "
    "[--decades N] [--start S] [--relative R] [--level A]]. Senza argomenti apre la "
    "finestra per disegnare Y=f(x) su ascisse logaritmiche; --help mostra questo testo e "
    "--version la versione del programma. Con --export disegna il grafico nel FILE senza "
    "aprire la finestra, nel formato della sua estensione (.png, .svg, .pdf): la griglia "
    "di N decadi (2) a partire da S (0,1) con Y fondo scala (0) e 10 o 20 tacche (10), e "
    "con --formula la curva, che vuole anche --yscale; --scale moltiplica i 600 x 400 "
    "pixel di un PNG. Con --points scrive i punti notevoli della curva, una riga per "
    "punto con curva, punto, x e f(x) separati da tabulazioni, in 17 cifre con il punto "
    "decimale: la banda dove la curva scende di R (-3) sotto il massimo e gli "
    "attraversamenti del livello A (0). I numeri accettano il punto o la virgola.\n";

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
// An option given without the command, or one of the commands, it serves.
inline std::string OptionOnlyWith(const std::string& option, const std::string& commands) {
    return "l'opzione " + option + " vale solo con " + commands;
}
inline std::string OptionsExcludeEachOther(const std::string& one, const std::string& other) {
    return "le opzioni " + one + " e " + other + " non vanno insieme";
}
inline std::string ValueNotAllowed(const std::string& option, const std::string& value) {
    return "valore non ammesso per " + option + ": \"" + value + "\"";
}
inline std::string NoChartExtension(const std::string& file) {
    return "il file \"" + file + "\" non ha un'estensione .png, .svg o .pdf";
}
inline constexpr const char* kScaleOnlyForPng = "--scale vale solo per un file .png";
inline constexpr const char* kPointsWantFormula =
    "--points vuole anche --formula: misura la curva di una formula";
inline constexpr const char* kFormulaWantsYScale =
    "--formula vuole anche --yscale: con fondo scala 0 la curva non si disegna";

// A formula the check refused, with the place (from 1) where it went wrong.
inline std::string FormulaRefusedAt(std::size_t position) {
    return "F(x) errata (posizione " + std::to_string(position) + ")";
}
