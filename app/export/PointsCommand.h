#pragma once

// Measuring the curves of formulas from the command line, with no window:
// their key points, found on the samples "Disegna" and "Sovrapponi" would
// draw with the same settings, written as lines of text.

#include <ostream>

#include "export/ChartRequest.h"
#include "export/CommandLine.h"

// Runs the measuring a command line asks for (StartAction::Points), with a
// QGuiApplication in place, and gives its exit status (ChartRequest.h). The
// points go to `out`: a line of the columns' names, then one line for each
// point of each curve (curva 1 for the first --formula), the cells
// separated by tabs, the numbers with a point and 17 significant digits, so
// that they read back to the same double. A fault ends its curve where it
// stands: the points of every curve's drawn samples are written, then the
// first fault's message goes to `errors`.
int RunPoints(const CommandLine& line, std::ostream& out, std::ostream& errors);
