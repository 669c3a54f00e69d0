#pragma once

// The Italian texts of the export and the command line, in one place to be
// proofread together: the save dialog's file types, why a file could not be
// written, and what the command line answers. What each option means stands
// beside it in the table of options (CommandLine.cpp).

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

// Why a project file cannot be opened: the message with the file's name (%1)
// and the reason (%2), or with the line (%2) and what is wrong there (%3).
inline constexpr const char* kProjectUnreadable = "Impossibile aprire il progetto «%1»: %2.";
inline constexpr const char* kProjectWrongAtLine =
    "Impossibile aprire il progetto «%1»: alla riga %2 %3.";
// The reasons for the whole file.
inline constexpr const char* kNoSuchFile = "il file non esiste";
inline constexpr const char* kNotAFile = "non è un file";
inline constexpr const char* kProjectTooLarge = "è più grande di 1 MB, troppo per un progetto";
inline constexpr const char* kProjectEmpty = "il file è vuoto";
// What is wrong at a line: %1 a key or a quoted text, %2 a number.
inline constexpr const char* kNulByte = "c'è un byte nullo: non è un file di testo";
inline constexpr const char* kNotUtf8 = "c'è testo che non è UTF-8: non è un file di testo";
inline constexpr const char* kNotAProject = "non c'è «%1»: non è un progetto di Varnek";
inline constexpr const char* kOtherVersion =
    "c'è un progetto della versione %1, mentre questo programma legge la versione %2";
inline constexpr const char* kCutMidLine = "il file finisce a metà riga: è troncato";
inline constexpr const char* kNoEndLine = "il file finisce senza la riga «%1»: è troncato";
inline constexpr const char* kTextAfterEnd = "c'è altro testo dopo la riga «%1»";
inline constexpr const char* kNoKeyValue = "non c'è «chiave: valore»";
inline constexpr const char* kUnknownKey = "la chiave «%1» è sconosciuta";
inline constexpr const char* kRepeatedKey = "la chiave «%1» si ripete (è già alla riga %2)";
inline constexpr const char* kMissingKey = "il progetto finisce senza la chiave «%1»";
inline constexpr const char* kCurveCount = "un progetto ha da 1 a %1 curve, non %2";
inline constexpr const char* kTooManyCurves =
    "c'è la curva numero %1, ma un progetto ne ha al più %2";
inline constexpr const char* kProjectFormulaRefused = "la F(x) è errata alla posizione %1: %2";
inline constexpr const char* kNotAWholeNumber = "«%1» non è un numero intero: «%2»";
inline constexpr const char* kNotANumber = "«%1» non è un numero: «%2»";
inline constexpr const char* kNotATickChoice = "«%1» vale 10 o 20, non «%2»";
inline constexpr const char* kNotAPinnedX = "«%1» non è un numero scritto col punto: «%2»";

// One paragraph on how to start the program.
inline constexpr const char* kUsage =
    "Uso: varnek [--help] [--version] [--export FILE [--formula TESTO]... [--decades N] "
    "[--start S] [--yscale Y] [--ticks 10|20] [--scale 1|2|4] [--threads N]] [--points --formula "
    "TESTO... [--decades N] [--start S] [--relative R] [--level A]] [PROGETTO.varnek]. Senza "
    "argomenti apre la finestra per disegnare Y=f(x) su ascisse logaritmiche, con un "
    "PROGETTO.varnek la apre con quel progetto; --help mostra questo testo e --version la "
    "versione del programma. Con --export disegna il grafico nel FILE senza aprire la "
    "finestra, nel formato della sua estensione (.png, .svg, .pdf, o .csv per i valori "
    "delle curve): la griglia di N decadi (2) a partire da S (0,1) con Y fondo scala (0) e "
    "10 o 20 tacche (10), e con --formula la curva, che vuole anche --yscale; ripetuto, fino "
    "a 7 volte, sovrappone più curve, ciascuna nel suo colore, con la legenda; --scale "
    "moltiplica i 600 x 400 pixel di un PNG; --threads dice quanti thread, da 1 a 64, calcolano "
    "le curve. Con --points scrive i punti notevoli di ogni "
    "curva, una riga per punto con curva, punto, x e f(x) separati da tabulazioni, in 17 "
    "cifre con il punto decimale: la banda fin dove la curva scende a massimo + R (-3) "
    "e gli attraversamenti del livello A (0). Con un PROGETTO.varnek le curve e le "
    "impostazioni vengono dal progetto, e quelle date come opzioni le sostituiscono. I "
    "numeri accettano il punto o la virgola.\n";

// The help's frame: how to start the program, the titles of the options and
// of the exit statuses, and what each status means.
inline constexpr const char* kHelpIntro =
    "Uso: varnek [OPZIONE]... [PROGETTO.varnek]\n"
    "Senza opzioni apre la finestra per disegnare Y=f(x) su ascisse logaritmiche;\n"
    "con --export disegna il grafico in un file senza aprirla, con --points scrive\n"
    "i punti notevoli delle curve; le altre opzioni valgono solo con uno dei due.\n"
    "I numeri accettano il punto o la virgola.\n"
    "Un PROGETTO.varnek apre la finestra con quel progetto; con --export o --points\n"
    "il grafico viene dal progetto, e le opzioni date sostituiscono le sue\n"
    "impostazioni (--formula tutte le sue curve).\n"
    "Se qualcosa non va, --export non scrive nulla e lascia il file com'era.\n";
inline constexpr const char* kHelpOptions = "Opzioni:";
inline constexpr const char* kHelpExitStatuses = "Stato di uscita:";
inline constexpr const char* kExitDone = "fatto";
inline constexpr const char* kExitNotWritten =
    "un numero o un progetto non validi, un errore nel disegno o sul disco";
inline constexpr const char* kExitFormulaRefused = "la formula è errata";
inline constexpr const char* kExitMisuse = "riga di comando non valida";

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
    return "il file \"" + file + "\" non ha un'estensione .png, .svg, .pdf o .csv";
}
inline std::string ProjectGivenTwice(const std::string& first, const std::string& second) {
    return "è dato più di un progetto: \"" + first + "\" e \"" + second + "\"";
}
inline constexpr const char* kScaleOnlyForPng = "--scale vale solo per un file .png";
inline constexpr const char* kPointsWantFormula =
    "--points vuole anche --formula: misura le curve delle formule";
inline constexpr const char* kFormulaWantsYScale =
    "--formula vuole anche --yscale: con fondo scala 0 la curva non si disegna";

// A formula the check refused, with the place (from 1) where it went wrong,
// why and, among several, which of them it is (from 1).
inline std::string FormulaRefusedAt(std::size_t position, const std::string& reason) {
    return "F(x) errata (posizione " + std::to_string(position) + "): " + reason;
}
inline std::string FormulaRefusedAt(std::size_t position, std::size_t formula,
                                    const std::string& reason) {
    return "F(x) errata (formula " + std::to_string(formula) + ", posizione " +
           std::to_string(position) + "): " + reason;
}

// More formulas than a chart has curves.
inline std::string TooManyFormulas(std::size_t given, std::size_t most) {
    return "--formula è data " + std::to_string(given) + " volte, ma un grafico ha al più " +
           std::to_string(most) + " curve";
}
