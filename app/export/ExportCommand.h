#pragma once

// Drawing the chart from the command line, with no window: the grid, and the
// curve of a formula, as "Inserisci F(x)", "Inserisci  X, Y" and "Disegna"
// would draw them with the same settings, written to a file, or the curves'
// values as CSV. A project file named on the line gives the curves and the
// settings its options do not.

#include <ostream>

#include "export/ChartRequest.h"
#include "export/CommandLine.h"

// Runs the export a command line asks for (StartAction::Export), with a
// QGuiApplication in place, and gives its exit status (ChartRequest.h). Messages go to `errors`; on
// any failure an existing file is left as it was.
int RunExport(const CommandLine& line, std::ostream& errors);
