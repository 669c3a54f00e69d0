#pragma once

// Measuring the curve of a formula from the command line, with no window:
// its key points, found on the samples "Disegna" would draw with the same
// settings, written as lines of text.

#include <ostream>

#include "export/ChartRequest.h"
#include "export/CommandLine.h"

// Runs the measuring a command line asks for (StartAction::Points), with a
// QGuiApplication in place, and gives its exit status (ChartRequest.h). The
// points go to `out`: a line of the columns' names, then one line for each
// point, the cells separated by tabs, the numbers with a point and 17
// significant digits, so that they read back to the same double. A fault
// ends the curve where it stands: the points of the samples before it are
// written, then its message goes to `errors`.
int RunPoints(const CommandLine& line, std::ostream& out, std::ostream& errors);
