#pragma once

// The chart a command line asks for, read as the window reads its boxes and
// its formulas: the commands that draw it or measure it without a window
// share this reading, its usage errors and its exit statuses.

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "chart/DrawingRecord.h"
#include "export/CommandLine.h"

// Exit statuses beside 0 (done) and kUsageExitStatus.
constexpr int kExportFailedStatus = 1;    // a conversion, a fault, or the file
constexpr int kFormulaRefusedStatus = 2;  // the formula's check refused it

// A command line that cannot be carried out as it stands.
struct UsageError {
    std::string problem;
};

// Every value given to an option, none when it is not given.
const std::vector<std::string>& ValuesOf(const CommandLine& line, std::string_view option);

// The value of an option given once, if it is given.
const std::string* ValueOf(const CommandLine& line, std::string_view option);

// A value that must be one of a few numbers: `fallback` when the option was
// not given. Raises UsageError for any other value.
int Choice(const CommandLine& line, std::string_view option, int fallback,
           const std::vector<int>& allowed);

// A settings number, rounded to a double as the window stores it. Raises
// what the box's conversion raises.
double ReadNumber(const std::string& text);

// The chart's formulas and settings as the command line gives them.
struct ChartRequest {
    std::vector<std::string> formulas;     // the curves', in their order
    const std::string* decades = nullptr;  // the settings' texts as given, if given
    const std::string* start = nullptr;
    const std::string* yscale = nullptr;
    std::int32_t ticks = 10;
};

// Reads --formula, --decades, --start, --yscale and --ticks; raises
// UsageError for a number of ticks other than 10 or 20 and for more formulas
// than a chart has curves.
ChartRequest ReadChartRequest(const CommandLine& line);

// The drawing the request asks for, recorded as the window's commands
// record theirs: each formula checked as "Inserisci F(x)" checks it and
// added as "Disegna" and then "Sovrapponi" add them, each in the next
// colour, the settings converted in the boxes' order as "Inserisci  X, Y"
// converts them. Where either fails, its message goes to `errors` and
// `status` tells the exit status.
struct RecordedRequest {
    DrawingRecord drawing;
    int status = 0;
};
RecordedRequest RecordRequest(const ChartRequest& request, std::ostream& errors);

// Writes the message alone, as the window would show it, and gives `status`.
int Fail(std::ostream& errors, const std::string& message, int status);

// Runs `convert`: the message of a conversion error or a fault it raises
// goes to `errors` as the window's error box words it, and gives
// kExportFailedStatus; 0 when it raises nothing.
int Converted(std::ostream& errors, const std::function<void()>& convert);
