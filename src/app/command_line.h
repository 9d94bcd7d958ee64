#pragma once

#include <string>
#include <vector>

// What the arguments after the program name ask for. Without arguments the
// program runs as usual; --help and --version only print, so they need
// neither a display nor the single-instance lock.
enum class CommandLineAction { Run, Help, Version, Error };

struct CommandLineChoice {
    CommandLineAction Action = CommandLineAction::Run;
    // For Help and Version: what goes to standard output. For Error: the
    // complaint and the usage, for standard error.
    std::string Text;
    int ExitCode = 0; // for everything but Run
};

CommandLineChoice ParseCommandLine(const std::vector<std::string>& arguments, const std::string& version);

// The usage text of --help.
std::string CommandLineUsage();
