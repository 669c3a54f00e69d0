#pragma once

// Short lists the program keeps for its user between runs (the formula
// history, the recent projects): UTF-8 text files, one entry a line, in the
// program's folder of the user's configuration. A list is a convenience:
// a damaged file is forgotten and one that cannot be written is let be,
// never an error.

#include <QString>
#include <QStringList>

// The formula history's file.
inline constexpr const char* kFormulaHistoryFile = "formule.txt";

// The file `name` in "varnek" of the user's configuration folder
// ($XDG_CONFIG_HOME, by default ~/.config).
QString UserConfigFile(const QString& name);

// The non-empty lines of a list file; none when the file is missing, larger
// than 1 MB, or not UTF-8 text.
QStringList ReadUserList(const QString& path);

// Writes the entries, one a line, whole or not at all, making the folder
// where it is missing; an entry with a line break is left out.
void WriteUserList(const QString& path, const QStringList& entries);
