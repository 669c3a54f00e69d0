#pragma once

// Runs a shell command line and keeps what it writes on standard output,
// for the tests that start the real program.

#include <sys/wait.h>

#include <cstdio>
#include <string>

struct ShellOutcome {
    int status;  // the exit status, -1 when the command did not exit
    std::string output;
};

inline ShellOutcome RunShell(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return {-1, ""};
    std::string output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}
