// The program's own command line: the parser as plain functions, and the
// real program started with arguments it does not know.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ShellRun.h"
#include "export/CommandLine.h"
#include "export/ExportCommand.h"

namespace {

using Args = std::vector<std::string>;

TEST(CommandLineTest, WhatEachCommandLineStarts) {
    struct Case {
        Args arguments;
        StartAction action;
    };
    const Case cases[] = {
        {{}, StartAction::OpenWindow},
        {{"--help"}, StartAction::ShowHelp},
        {{"--version"}, StartAction::ShowVersion},
        {{"--version", "--help"}, StartAction::ShowHelp},
        // Qt's own options are not the program's.
        {{"-reverse"}, StartAction::Misuse},
        {{"-style", "fusion"}, StartAction::Misuse},
        {{"-platform", "offscreen"}, StartAction::Misuse},
        {{"--help", "-reverse"}, StartAction::Misuse},
        {{"--bogus"}, StartAction::Misuse},
        {{"help"}, StartAction::Misuse},
        {{"-"}, StartAction::Misuse},
        {{""}, StartAction::Misuse},
        {{"--"}, StartAction::Misuse},
        {{"--help=yes"}, StartAction::Misuse},
        {{"--help", "--help"}, StartAction::Misuse},
    };
    for (const Case& c : cases) {
        const CommandLine line = ParseCommandLine(c.arguments);
        std::string shown;
        for (const std::string& a : c.arguments)
            shown += "[" + a + "]";
        EXPECT_EQ(line.action, c.action) << shown;
        EXPECT_EQ(line.problem.empty(), c.action != StartAction::Misuse) << shown;
    }
}

// Options that take a value, as the exports add them: "--name VALUE" or
// "--name=VALUE", the value taken as it is.
TEST(CommandLineTest, OptionsWithValues) {
    const std::vector<OptionSpec> options = {{"--help"}, {"--decades", true}, {"--formula", true}};
    const CommandLine line = ParseCommandLine({"--decades", "3", "--formula=-(X)=2"}, options);
    ASSERT_EQ(line.action, StartAction::OpenWindow) << line.problem;
    EXPECT_EQ(line.values.at("--decades"), Args{"3"});
    EXPECT_EQ(line.values.at("--formula"), Args{"-(X)=2"});

    EXPECT_EQ(ParseCommandLine({"--formula", "--decades"}, options).values.at("--formula"),
              Args{"--decades"});
    for (const Args& bad : {Args{"--decades"}, Args{"--decades=1", "--decades", "2"}}) {
        const CommandLine misuse = ParseCommandLine(bad, options);
        EXPECT_EQ(misuse.action, StartAction::Misuse) << bad.front();
        EXPECT_NE(misuse.problem.find("--decades"), std::string::npos) << misuse.problem;
    }
}

TEST(CommandLineTest, UsageIsOneParagraphNamingEveryOption) {
    const std::string usage = UsageText();
    EXPECT_EQ(usage.find('\n'), usage.size() - 1);
    for (const OptionSpec& option : KnownOptions())
        EXPECT_NE(usage.find(option.name), std::string::npos) << option.name;
    EXPECT_EQ(VersionText(), "Varnek " VARNEK_VERSION "\n");
}

// Each option with a meaning has a line of its own, its meaning in one
// column; one without a meaning is left out until it has one.
TEST(CommandLineTest, HelpListsTheOptionsThatHaveAMeaning) {
    const std::vector<OptionSpec> options = {
        {"--alpha", true, "N", "la prima"},
        {"--beta", false, "", "la seconda"},
        {"--nuova", true, "X", ""},
    };
    const std::string help = HelpText(options);
    EXPECT_NE(help.find("\nOpzioni:\n"
                        "  --alpha N  la prima\n"
                        "  --beta     la seconda\n"
                        "\n"
                        "Stato di uscita:\n"),
              std::string::npos)
        << help;
    EXPECT_EQ(help.find("--nuova"), std::string::npos);
}

// The lines of a text, each without its line break.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "the last line ends with a line break";
    return lines;
}

// The characters of a UTF-8 text, as a terminal's columns count them.
std::size_t Columns(const std::string& line) {
    return std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; });
}

TEST(CommandLineTest, HelpShowsEveryOptionThenTheExitStatuses) {
    const std::vector<std::string> lines = Lines(HelpText());
    for (const std::string& line : lines)
        EXPECT_LE(Columns(line), 80u) << line;
    for (const OptionSpec& option : KnownOptions()) {
        EXPECT_FALSE(option.meaning.empty()) << option.name;
        const std::string start = "  " + std::string(option.name) + " ";
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [&](const std::string& line) { return line.starts_with(start); }),
                  1)
            << option.name;
    }
    const auto title = std::find(lines.begin(), lines.end(), "Stato di uscita:");
    ASSERT_NE(title, lines.end());
    std::vector<int> statuses;
    for (auto line = title + 1; line != lines.end(); ++line)
        statuses.push_back(std::stoi(*line));
    EXPECT_EQ(statuses,
              std::vector<int>({0, kExportFailedStatus, kFormulaRefusedStatus, kUsageExitStatus}));
}

// Whether a troff text has a tagged paragraph for the option: ".TP", then
// the option's name in bold, alone or beside its argument.
bool HasParagraphFor(const std::string& troff, std::string_view option) {
    const std::string name = "\\-\\-" + std::string(option.substr(2));
    for (const char* tag : {".TP\n.B ", ".TP\n.BI ", ".TP\n.BR "}) {
        const std::string start = tag + name;
        for (std::size_t at = troff.find(start); at != std::string::npos;
             at = troff.find(start, at + 1)) {
            const char next = troff[at + start.size()];
            if (next == '\n' || next == ' ')
                return true;
        }
    }
    return false;
}

TEST(CommandLineTest, TheManualPageDescribesEveryOption) {
    std::ifstream page(VARNEK_SOURCE_DIR "/packaging/varnek.1");
    const std::string text{std::istreambuf_iterator<char>(page), {}};
    ASSERT_FALSE(text.empty());
    for (const OptionSpec& option : KnownOptions())
        EXPECT_TRUE(HasParagraphFor(text, option.name)) << option.name;
    EXPECT_FALSE(HasParagraphFor(text, "--help-me"));
}

// Runs the program with a shell redirection of its output; a window that
// opened would end by the time limit, with status 124.
ShellOutcome RunProgram(const std::string& arguments, const std::string& redirection) {
    return RunShell("QT_QPA_PLATFORM=offscreen timeout 20 '" VARNEK_PROGRAM "' " + arguments + " " +
                    redirection);
}

TEST(CommandLineTest, TheProgramRefusesArgumentsItDoesNotKnow) {
    for (const std::string arguments : {"-reverse", "-style fusion", "-platform offscreen"}) {
        const ShellOutcome errors = RunProgram(arguments, "2>&1 >/dev/null");
        EXPECT_EQ(errors.status, kUsageExitStatus) << arguments;
        EXPECT_EQ(errors.output, "varnek: argomento sconosciuto \"" +
                                     arguments.substr(0, arguments.find(' ')) + "\". " +
                                     UsageText())
            << arguments;
        EXPECT_EQ(RunProgram(arguments, "2>/dev/null").output, "") << arguments;
    }
    const ShellOutcome version = RunProgram("--version", "2>&1");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, VersionText());
    const ShellOutcome help = RunProgram("--help", "2>&1");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.output, HelpText());
}

// A program started with no argument at all, not even its name, opens its
// window as one started with its name alone: both still run when the time
// limit ends them, with status 124.
TEST(CommandLineTest, AnEmptyArgumentVectorOpensTheWindow) {
    for (const std::string start :
         {"'" VARNEK_PROGRAM "'", "'" START_WITH_NO_ARGUMENTS "' '" VARNEK_PROGRAM "'"}) {
        const ShellOutcome outcome = RunShell(
            "home=$(mktemp -d) && HOME=$home XDG_CONFIG_HOME=$home XDG_CACHE_HOME=$home "
            "QT_QPA_PLATFORM=offscreen timeout 5 " +
            start + " 2>&1; status=$?; rm -rf \"$home\"; exit $status");
        EXPECT_EQ(outcome.status, 124) << start << "\n" << outcome.output;
    }
}

// Under --export a fatal message of Qt's ends the program with status 1,
// printed, and nothing written: here no platform can be loaded, as a qt.conf
// beside a copy of the program points at a folder with no plugins.
TEST(CommandLineTest, AFatalQtMessageUnderExportIsPrintedAndFails) {
    const ShellOutcome outcome = RunShell(
        "work=$(mktemp -d) && cp '" VARNEK_PROGRAM
        "' \"$work/varnek\" && "
        "printf '[Paths]\\nPlugins = %s\\n' \"$work/none\" >\"$work/qt.conf\" && cd \"$work\" && "
        "./varnek --export chart.png 2>&1 >/dev/null; status=$?; "
        "ls | grep -q chart && echo written; rm -rf \"$work\"; exit $status");
    EXPECT_EQ(outcome.status, 1) << outcome.output;
    EXPECT_NE(outcome.output.find("Qt platform plugin"), std::string::npos) << outcome.output;
    EXPECT_EQ(outcome.output.find("written"), std::string::npos) << outcome.output;
}

}  // namespace
