#include "export/CommandLine.h"

#include <algorithm>

#include "export/ExportTexts.h"

const std::vector<OptionSpec>& KnownOptions() {
    static const std::vector<OptionSpec> options = {
        {"--help"},
        {"--version"},
        {"--export", true},
        {"--formula", true},
        {"--decades", true},
        {"--start", true},
        {"--yscale", true},
        {"--ticks", true},
        {"--scale", true, "--export"},
        {"--points"},
        {"--relative", true, "--points"},
        {"--level", true, "--points"},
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
    return known == options.end() ? nullptr : &*known;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments,
                             const std::vector<OptionSpec>& options) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const std::size_t equals = argument.find('=');
        const std::string_view name = std::string_view(argument).substr(0, equals);
        const OptionSpec* option = argument.starts_with("--") ? Find(options, name) : nullptr;
        if (!option)
            return Misuse(UnknownArgument(argument));
        if (line.values.contains(name))
            return Misuse(OptionGivenTwice(std::string(name)));
        std::string value;
        if (equals != std::string::npos) {
            if (!option->takesValue)
                return Misuse(OptionTakesNoValue(std::string(name)));
            value = argument.substr(equals + 1);
        } else if (option->takesValue) {
            if (i + 1 == arguments.size())
                return Misuse(OptionValueMissing(std::string(name)));
            value = arguments[++i];
        }
        line.values.emplace(name, std::move(value));
    }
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
    return OptionOnlyWith(std::string(option),
                          onlyWith.empty() ? "--export o --points" : std::string(onlyWith));
}

std::string UsageText() { return kUsage; }

std::string MisuseText(const std::string& problem) {
    return "varnek: " + problem + ". " + UsageText();
}

std::string VersionText() { return "Varnek " VARNEK_VERSION "\n"; }
