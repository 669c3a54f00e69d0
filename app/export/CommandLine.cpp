/*
 * Parses the program's arguments against a table of options and builds the help, usage and version
 * texts from the same table and a few fixed strings. ParseCommandLine first collects the values of
 * each option, stopping at the first argument it cannot accept, then chooses the action from the
 * options present, and last checks that each option suits the chosen command. Problems come back
 * as a CommandLine whose action is Misuse, never as an exception.
 */
#include "export/CommandLine.h"

#include <algorithm>

#include "export/ExportCommand.h"
#include "export/ExportTexts.h"

// The table drives both the parsing and the help, whose lines follow its order. --formula is the
// one entry marked repeatable.
const std::vector<OptionSpec>& KnownOptions() {
    static const std::vector<OptionSpec> options = {
        {"--help", false, "", "mostra questo aiuto ed esce"},
        {"--version", false, "", "mostra la versione del programma ed esce"},
        {"--export", true, "FILE", "il grafico nel FILE (.png, .svg, .pdf) o i suoi valori (.csv)"},
        {"--points", false, "", "scrive i punti notevoli delle curve senza aprire la finestra"},
        {"--formula", true, "TESTO", "una curva per formula, fino a 7 (--export vuole --yscale)",
         true},
        {"--decades", true, "N", "il numero di decadi (2)"},
        {"--start", true, "S", "la decade iniziale (0,1)"},
        {"--yscale", true, "Y", "il fondo scala Y (0)"},
        {"--ticks", true, "10|20", "le tacche dell'asse Y (10)"},
        {"--scale", true, "1|2|4", "ingrandisce i 600 x 400 pixel di un PNG (1)", false,
         "--export"},
        {"--relative", true, "R", "la banda fin dove la curva scende a massimo + R (-3)", false,
         "--points"},
        {"--level", true, "A", "il livello di cui trovare gli attraversamenti (0)", false,
         "--points"},
        {"--threads", true, "N", "i thread che calcolano le curve, da 1 a 64 (uno per core)", false,
         "--export"},
    };
    return options;
}

namespace {

// Starts from a fresh CommandLine, so the values and project read before the problem are dropped.
CommandLine Misuse(std::string problem) {
    CommandLine line;
    line.action = StartAction::Misuse;
    line.problem = std::move(problem);
    return line;
}

// The pointer leads into `options` and is valid only as long as that vector is; null means an
// unknown name.
const OptionSpec* Find(const std::vector<OptionSpec>& options, std::string_view name) {
    const auto known = std::find_if(options.begin(), options.end(),
                                    [&](const OptionSpec& o) { return o.name == name; });
    return known == options.end() ? nullptr : &*known;
}

// An argument that names a project file rather than an option.
bool NamesProject(std::string_view argument) {
    // The match is case-sensitive and needs something before the suffix: "a.varnek" is a project,
    // ".varnek" and "a.VARNEK" are not.
    constexpr std::string_view kSuffix = ".varnek";
    return !argument.starts_with('-') && argument.size() > kSuffix.size() &&
           argument.ends_with(kSuffix);
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments,
                             const std::vector<OptionSpec>& options) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Tested only on arguments that are not the value of an option before them: in "--export
        // a.varnek" the name is consumed as the value and never reaches this test.
        if (NamesProject(argument)) {
            if (!line.project.empty())
                return Misuse(ProjectGivenTwice(line.project, argument));
            line.project = argument;
            continue;
        }
        // Only the first '=' splits, so "--formula=a=b" gives the name "--formula" and the value
        // "a=b". With no '=', find gives npos and substr keeps the whole argument as the name.
        const std::size_t equals = argument.find('=');
        const std::string_view name = std::string_view(argument).substr(0, equals);
        const OptionSpec* option = argument.starts_with("--") ? Find(options, name) : nullptr;
        if (!option)
            return Misuse(UnknownArgument(argument));
        if (line.values.contains(name) && !option->repeatable)
            return Misuse(OptionGivenTwice(std::string(name)));
        std::string value;
        // An '=' counts even with nothing after it: "--help=" is refused, while "--export=" gives
        // an empty value.
        if (equals != std::string::npos) {
            if (!option->takesValue)
                return Misuse(OptionTakesNoValue(std::string(name)));
            value = argument.substr(equals + 1);
        } else if (option->takesValue) {
            if (i + 1 == arguments.size())
                return Misuse(OptionValueMissing(std::string(name)));
            // The next argument is taken whatever it looks like, so that "--start -1" works;
            // "--export --points" therefore takes "--points" as its value. The increment keeps the
            // loop from reading it again.
            value = arguments[++i];
        }
        // An option without a value still stores "", which is what lets the contains tests below
        // see it.
        line.values[std::string(name)].push_back(std::move(value));
    }
    // The order is the precedence: --help wins over --version, and either wins over the commands,
    // even over --export and --points given together. An argument refused in the loop above has
    // already returned, so "--help --unknown" is still a misuse.
    if (line.values.contains("--help"))
        line.action = StartAction::ShowHelp;
    else if (line.values.contains("--version"))
        line.action = StartAction::ShowVersion;
    else if (line.values.contains("--export") && line.values.contains("--points"))
        return Misuse(OptionsExcludeEachOther("--export", "--points"));
    else if (line.values.contains("--export"))
        line.action = StartAction::Export;
    else if (line.values.contains("--points"))
        line.action = StartAction::Points;
    // An option that serves one command alone is refused with the other.
    const std::string_view command = line.action == StartAction::Export   ? "--export"
                                     : line.action == StartAction::Points ? "--points"
                                                                          : "";
    // Find cannot give null here, as each stored name was found in the same table. The map runs in
    // name order, so --scale is reported before --threads when both are given with --points. With
    // no command the test is skipped.
    for (const auto& given : line.values) {
        const std::string_view onlyWith = Find(options, given.first)->onlyWith;
        if (!command.empty() && !onlyWith.empty() && onlyWith != command)
            return Misuse(OptionOnlyWith(given.first, std::string(onlyWith)));
    }
    return line;
}

std::string OptionWithoutItsCommand(std::string_view option,
                                    const std::vector<OptionSpec>& options) {
    const OptionSpec* known = Find(options, option);
    const std::string_view onlyWith = known ? known->onlyWith : std::string_view();
    // An option tied to neither command, or not in the table, names both.
    return OptionOnlyWith(std::string(option),
                          onlyWith.empty() ? "--export o --points" : std::string(onlyWith));
}

std::string UsageText() { return kUsage; }

std::string HelpText(const std::vector<OptionSpec>& options) {
    const auto shown = [](const OptionSpec& option) {
        return std::string(option.name) +
               (option.argument.empty() ? "" : " " + std::string(option.argument));
    };
    // The widest listed option sets the column. In the known table that is "--formula TESTO", 15
    // characters, so "--help" is padded with 15 + 2 - 6 = 11 spaces.
    std::size_t column = 0;
    for (const OptionSpec& option : options)
        if (!option.meaning.empty())
            column = std::max(column, shown(option).size());

    std::string help = std::string(kHelpIntro) + "\n" + kHelpOptions + "\n";
    for (const OptionSpec& option : options)
        if (!option.meaning.empty())
            help += "  " + shown(option) + std::string(column + 2 - shown(option).size(), ' ') +
                    std::string(option.meaning) + "\n";
    const std::pair<int, const char*> statuses[] = {
        {0, kExitDone},
        {kExportFailedStatus, kExitNotWritten},
        {kFormulaRefusedStatus, kExitFormulaRefused},
        {kUsageExitStatus, kExitMisuse},
    };
    help += std::string("\n") + kHelpExitStatuses + "\n";
    for (const auto& [status, meaning] : statuses) {
        const std::string number = std::to_string(status);
        // Pads to four characters: "0" gets three spaces and "64" two. A status of more than four
        // digits would wrap the unsigned difference.
        help += "  " + number + std::string(4 - number.size(), ' ') + meaning + "\n";
    }
    return help;
}

// Adds the full stop itself, so the problem's text must come without one.
std::string MisuseText(const std::string& problem) {
    return "varnek: " + problem + ". " + UsageText();
}

// The literals are joined at compile time, so VARNEK_VERSION must be a string literal.
std::string VersionText() { return "Varnek " VARNEK_VERSION "\n"; }
