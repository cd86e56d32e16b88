// sentara: the command-line companion of the module. Dispatches to the
// registered commands and turns their errors into "sentara: ..." lines.
#include "platform/runtime_folder.h"
#include "cli_util.h"
#include "command.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace sentara::cli {

namespace {

// Holds the one command list behind RegisterCommand, Commands and FindCommand. Being a local
// static, the vector is built on the first call, so a RegisterCommand object constructed during
// static initialisation in another source file still finds a live vector, whatever the
// initialisation order.
std::vector<Command>& Registry()
{
    static std::vector<Command> commands;
    return commands;
}

void PrintToolHelp(std::FILE* out)
{
    std::fprintf(out,
                 "usage: sentara COMMAND [ARGUMENTS]\n"
                 "       sentara COMMAND --help\n"
                 "       sentara --version\n\n"
                 "Texts on the command line and in the output are UTF-8.\n\n"
                 "Commands:\n");
    // Names are padded to ten columns; a longer one is printed whole and pushes its summary to the
    // right.
    for (const Command& command : Commands())
        std::fprintf(out, "  %-10s %s\n", command.name, command.summary);
    std::fprintf(out, "\nUsage of each command:\n");
    for (const Command& command : Commands())
        std::fprintf(out, "  sentara %s\n", command.usage);
}

void PrintCommandHelp(const Command& command)
{
    std::printf("usage: sentara %s\n\n%s\n", command.usage, command.summary);
}

bool IsHelp(const std::string& arg)
{
    return arg == "--help" || arg == "-h";
}

const std::string kToolUsage = "(usage: sentara COMMAND [ARGUMENTS] | --help | --version)";

bool IsVersion(const std::string& arg)
{
    return arg == "--version" || arg == "-V";
}

// One line on stderr, whatever the message holds.
int Fail(std::string_view message)
{
    // The message is passed as an argument and not as the format, so a percent sign in user input
    // is printed as it stands. Callers return the 2 directly as the exit status.
    std::fprintf(stderr, "sentara: %s\n", Escaped(message).c_str());
    return 2;
}

} // namespace

// Inserts a copy at its sorted place, so "pack" lands between "check" and "train" and the help
// lists come out in byte order without a later sort. A duplicate name is not rejected: lower_bound
// puts the newcomer before the older one, and FindCommand then returns the newcomer.
RegisterCommand::RegisterCommand(const Command& command)
{
    auto& commands = Registry();
    const auto at = std::lower_bound(commands.begin(), commands.end(), command, [](const Command& a, const Command& b) {
        return std::string_view(a.name) < std::string_view(b.name);
    });
    commands.insert(at, command);
}

const std::vector<Command>& Commands()
{
    return Registry();
}

// Matches the whole name, case included. The pointer leads into the registry vector, so a later
// registration can invalidate it.
const Command* FindCommand(std::string_view name)
{
    for (const Command& command : Commands())
        if (name == command.name)
            return &command;
    return nullptr;
}

int Main(const std::vector<std::string>& arguments)
{
    if (arguments.empty())
        return Fail("no command given " + kToolUsage);
    if (IsHelp(arguments[0]) || arguments[0] == "help") {
        if (arguments.size() > 1)
            return Fail("unexpected argument " + arguments[1] + " after " + arguments[0] + " " + kToolUsage);
        PrintToolHelp(stdout);
        return 0;
    }
    if (IsVersion(arguments[0])) {
        if (arguments.size() > 1)
            return Fail("unexpected argument " + arguments[1] + " after " + arguments[0] + " " + kToolUsage);
        std::printf("sentara %s\n", SENTARA_VERSION);
        return 0;
    }
    // Runs after the help and version checks, so only dashed words they did not accept get here,
    // and they are reported as options and not as unknown commands.
    if (arguments[0].starts_with("-"))
        return Fail("unknown option " + arguments[0] + " " + kToolUsage);
    const Command* command = FindCommand(arguments[0]);
    if (command == nullptr)
        return Fail("unknown command '" + arguments[0] + "' " + kToolUsage);
    std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    // A help flag anywhere among the arguments wins and the command does not run, even if the flag
    // was meant as another option's value.
    if (std::any_of(rest.begin(), rest.end(), IsHelp)) {
        PrintCommandHelp(*command);
        return 0;
    }
    SetCurrentCommand(command->name);
    try {
        return command->run(rest);
    } catch (const UsageError& error) {
        // Handlers are tried in order, so this one must stay ahead of the general one for the
        // command's usage to be appended.
        return Fail(std::string(command->name) + ": " + error.what() + " (usage: sentara " + command->usage + ")");
    } catch (const std::exception& error) {
        return Fail(std::string(command->name) + ": " + error.what());
    }
}

} // namespace sentara::cli

int main(int argc, char** argv)
{
    // Qt wants a runtime folder; without one it warns on every start.
    sentara::EnsureRuntimeFolder();
    return sentara::cli::Main(std::vector<std::string>(argv + 1, argv + argc));
}
