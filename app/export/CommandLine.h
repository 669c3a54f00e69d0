#pragma once

// The program's own command line. Every argument is read here and none is
// handed to Qt: one the program does not know, Qt's own included, stops it
// with the usage text.

#include <map>
#include <string>
#include <string_view>
#include <vector>

// An option the program knows: "--name" alone, or "--name VALUE" and
// "--name=VALUE" when it takes a value; given once, or as often as wanted
// when it is repeatable. The help lists it once it has a meaning.
struct OptionSpec {
    std::string_view name;  // with its leading "--"
    bool takesValue = false;
    std::string_view argument = {};  // what the value stands for, in the help
    std::string_view meaning = {};   // in the help: Italian, lower case, no full stop
    bool repeatable = false;
};

enum class StartAction { OpenWindow, ShowHelp, ShowVersion, Export, Misuse };

struct CommandLine {
    StartAction action = StartAction::OpenWindow;
    // The options given, by name, with their values in the order given (""
    // for one that takes none); only a repeatable option has more than one.
    std::map<std::string, std::vector<std::string>, std::less<>> values;
    std::string problem;  // what was wrong, for Misuse
};

// The exit status of a command line the program cannot use.
constexpr int kUsageExitStatus = 64;

// The options the program knows.
const std::vector<OptionSpec>& KnownOptions();

// Reads the arguments that follow the program's name.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments,
                             const std::vector<OptionSpec>& options = KnownOptions());

// One paragraph on how to start the program.
std::string UsageText();
// What --help shows: how to start the program, then each option with a
// meaning on a line of its own, then the exit statuses.
std::string HelpText(const std::vector<OptionSpec>& options = KnownOptions());
// A command line's problem as the program reports it, the usage after it.
std::string MisuseText(const std::string& problem);
std::string VersionText();
