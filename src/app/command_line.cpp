/*
 * Turns the arguments after the program name into one of four actions: run, print help, print the
 * version, or report an error. Only no arguments, or exactly one that is --help or --version, is
 * accepted. Anything else exits with code 2.
 */
#include "app/command_line.h"

std::string CommandLineUsage()
{
    return "Usage: chimewell [--help | --version]\n"
           "\n"
           "A reminder program that lives in the notification area.\n"
           "Started while it runs, it opens its command menu at the mouse pointer.\n"
           "\n"
           "  --help     show this text and exit\n"
           "  --version  show the version and exit\n";
}

CommandLineChoice ParseCommandLine(const std::vector<std::string>& arguments, const std::string& version)
{
    if (arguments.empty())
        return {};
    if (arguments.size() == 1 && arguments[0] == "--help")
        return {CommandLineAction::Help, CommandLineUsage(), 0};
    if (arguments.size() == 1 && arguments[0] == "--version")
        return {CommandLineAction::Version, "Chimewell " + version + "\n", 0};
    // A single unknown argument is named in the complaint. Two or more, even valid ones such as
    // "--help --version", get "too many arguments".
    const std::string complaint = arguments.size() == 1 ? "unknown argument '" + arguments[0] + "'"
                                                        : std::string("too many arguments");
    return {CommandLineAction::Error, "chimewell: " + complaint + "\n" + CommandLineUsage(), 2};
}
