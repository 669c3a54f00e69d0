/*
 * Turns the program's arguments into a CommandLine holding an action and the given options' values
 * by name. ParseCommandLine checks each argument against the table its caller passes, and the
 * first bad one ends the parse with a Misuse result that carries only the message.
 */
#include "CommandLine.h"

#include <algorithm>

const std::vector<OptionSpec>& KnownOptions() {
    // Static, because callers receive a reference that must outlive the call.
    static const std::vector<OptionSpec> options = {
        {"--help"},
        {"--version"},
    };
    return options;
}

namespace {

CommandLine Misuse(std::string problem) {
    CommandLine line;
    line.action = StartAction::Misuse;
    line.problem = std::move(problem);
    return line;
}

const OptionSpec* Find(const std::vector<OptionSpec>& options, std::string_view name) {
    const auto known = std::find_if(options.begin(), options.end(),
                                    [&](const OptionSpec& o) { return o.name == name; });
    // Points into the caller's vector, so it holds only while that vector is unchanged.
    return known == options.end() ? nullptr : &*known;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments,
                             const std::vector<OptionSpec>& options) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const std::size_t equals = argument.find('=');
        // Without an equals sign, find gives npos and the name is the whole argument; "--a=b=c"
        // splits at the first one into "--a" and "b=c".
        const std::string_view name = std::string_view(argument).substr(0, equals);
        const OptionSpec* option = argument.starts_with("--") ? Find(options, name) : nullptr;
        if (!option)
            return Misuse("argomento sconosciuto \"" + argument + "\"");
        if (line.values.contains(name))
            return Misuse("l'opzione " + std::string(name) + " è data due volte");
        std::string value;
        if (equals != std::string::npos) {
            if (!option->takesValue)
                return Misuse("l'opzione " + std::string(name) + " non vuole un valore");
            value = argument.substr(equals + 1);
        } else if (option->takesValue) {
            if (i + 1 == arguments.size())
                return Misuse("manca il valore dell'opzione " + std::string(name));
            // Advancing i consumes the value, so the loop never reads it as an option, even if it
            // starts with "--".
            value = arguments[++i];
        }
        line.values.emplace(name, std::move(value));
    }
    // Decided after the loop: help wins over version in either order, and a bad argument after
    // "--help" still gives Misuse.
    if (line.values.contains("--help"))
        line.action = StartAction::ShowHelp;
    else if (line.values.contains("--version"))
        line.action = StartAction::ShowVersion;
    return line;
}

std::string UsageText() {
    return "Uso: varnek [--help] [--version]. Senza argomenti apre la finestra per "
           "disegnare Y=f(x) su ascisse logaritmiche; --help mostra questo testo e --version "
           "la versione del programma.\n";
}

std::string VersionText() { return "Varnek " VARNEK_VERSION "\n"; }
