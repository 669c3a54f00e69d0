#pragma once

// Drawing the chart from the command line, with no window: the grid, and the
// curve of a formula, as "Inserisci F(x)", "Inserisci  X, Y" and "Disegna"
// would draw them with the same settings, written to a file.

#include <ostream>

#include "export/CommandLine.h"

// Exit statuses of an export beside 0 (written) and kUsageExitStatus.
constexpr int kExportFailedStatus = 1;    // a conversion, a fault, or the file
constexpr int kFormulaRefusedStatus = 2;  // the formula's check refused it

// Runs the export a command line asks for (StartAction::Export), with a
// QGuiApplication in place. Messages go to `errors`; on any failure an
// existing file is left as it was.
int RunExport(const CommandLine& line, std::ostream& errors);
