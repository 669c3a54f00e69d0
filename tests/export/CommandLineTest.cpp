// The program's own command line: the parser as plain functions, and the
// real program started with arguments it does not know.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellRun.h"
#include "export/CommandLine.h"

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
        {{"--points"}, StartAction::Points},
        {{"--points", "--ticks", "20", "--level", "1"}, StartAction::Points},
        {{"--export", "a.png", "--ticks", "20", "--scale", "2"}, StartAction::Export},
        // Each command's own options, and the two commands, exclude each other.
        {{"--export", "a.png", "--points"}, StartAction::Misuse},
        {{"--points", "--scale", "2"}, StartAction::Misuse},
        {{"--export", "a.png", "--relative", "-6"}, StartAction::Misuse},
        {{"--help", "--relative", "-6"}, StartAction::ShowHelp},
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
    EXPECT_EQ(line.values.at("--decades"), "3");
    EXPECT_EQ(line.values.at("--formula"), "-(X)=2");

    EXPECT_EQ(ParseCommandLine({"--formula", "--decades"}, options).values.at("--formula"),
              "--decades");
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
}

}  // namespace
