/*
 * Tests ParseCommandLine, which maps the arguments (program name excluded) and a version string to
 * an action, an exit code and the text to print. Only a lone --help or --version is accepted.
 * Anything else is an error with exit code 2, including short options, stray words, an empty
 * string or two flags together.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLine, ChoosesWhatToDo)
{
    const struct {
        std::vector<std::string> arguments;
        CommandLineAction action;
        int exitCode;
    } cases[] = {
        {{}, CommandLineAction::Run, 0},
        {{"--help"}, CommandLineAction::Help, 0},
        {{"--version"}, CommandLineAction::Version, 0},
        {{"-h"}, CommandLineAction::Error, 2},
        {{"--verbose"}, CommandLineAction::Error, 2},
        {{"file.txt"}, CommandLineAction::Error, 2},
        {{""}, CommandLineAction::Error, 2},
        {{"--help", "--version"}, CommandLineAction::Error, 2},
    };
    for (const auto& c : cases) {
        // The version string passed here is what the version text must repeat.
        const CommandLineChoice choice = ParseCommandLine(c.arguments, "2.0");
        const std::string shown = c.arguments.empty() ? "(none)" : c.arguments.front();
        EXPECT_EQ(choice.Action, c.action) << shown;
        EXPECT_EQ(choice.ExitCode, c.exitCode) << shown;
    }
}

TEST(CommandLine, TextsNameTheVersionAndTheFault)
{
    EXPECT_EQ(ParseCommandLine({"--version"}, "2.0").Text, "Chimewell 2.0\n");
    EXPECT_EQ(ParseCommandLine({"--help"}, "2.0").Text, CommandLineUsage());
    const std::string error = ParseCommandLine({"--bogus"}, "2.0").Text;
    // rfind with position 0 only matches at the start, so the error message must come first and
    // the usage text after it.
    EXPECT_EQ(error.rfind("chimewell: unknown argument '--bogus'\n", 0), 0u) << error;
    EXPECT_NE(error.find(CommandLineUsage()), std::string::npos);
}

} // namespace
