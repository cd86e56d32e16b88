// The commands of the sentara tool. Every command lives in its own file
// command_<name>.cpp and registers itself with a static RegisterCommand:
//
//   namespace {
//   int Run(const std::vector<std::string>& args) { ... }
//   const RegisterCommand registration{{"list", "show an archive's directory",
//                                       "list ARCHIVE [--json]", &Run}};
//   }
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sentara::cli {

struct Command {
    const char* name;
    const char* summary;  // one line for the tool's --help
    const char* usage;    // the arguments, for "sentara <name> --help"
    // Gets the arguments after the command name; returns the exit status.
    // Throws UsageError or CliError (cli_util.h) for exit status 2.
    int (*run)(const std::vector<std::string>& args);
};

// All registered commands, sorted by name.
const std::vector<Command>& Commands();
const Command* FindCommand(std::string_view name);

struct RegisterCommand {
    explicit RegisterCommand(const Command& command);
};

} // namespace sentara::cli
