#pragma once

// A project file named on the command line, as the options it stands for:
// what a command drawing without the window takes from it.

#include <optional>
#include <string>

#include "export/CommandLine.h"

// Reads the line's project, if it names one, and puts its curves and
// settings among the line's options where the line gives none of its own:
// a --formula given replaces every curve of the file. Returns the reader's
// message, naming the file and the line, for a file that is no project; the
// line is then left as it was.
std::optional<std::string> TakeProjectOptions(CommandLine& line);
