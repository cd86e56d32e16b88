// Small helpers shared by the commands of the sentara tool: errors, argument
// parsing, UTF-8 output and JSON strings.
//
// Texts on the command line and in the output are UTF-8; names inside the
// module (archive entries, material) are CP1250.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sentara {
class RESDATFILE;
}

namespace sentara::cli {

// A failure the tool reports as one line "sentara: <what>" with exit status 2.
class CliError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Wrong arguments; the message is followed by a hint to the command's help.
class UsageError : public CliError {
public:
    using CliError::CliError;
};

// Removes `flag` ("--json") from `args`; true when it was there.
bool TakeFlag(std::vector<std::string>& args, std::string_view flag);

// Removes `option` and its value ("-o FILE" or "-o=FILE"); the value, or
// nothing when the option is absent. UsageError when the value is missing.
std::optional<std::string> TakeOption(std::vector<std::string>& args, std::string_view option);

// After the options were taken: UsageError for any argument left that looks
// like an option, or when the number of positional arguments differs.
void ExpectPositional(const std::vector<std::string>& args, std::size_t count);

// A command-line text as CP1250; CliError naming `what` when it holds a
// character CP1250 does not have.
std::string ArgumentToCp1250(std::string_view utf8, std::string_view what);

// A CP1250 text for the terminal.
std::string Utf8(std::string_view cp1250);

// A UTF-8 text with its control characters written out ("\n", "\t", "\r",
// "\x1b", and C1 controls as "\u0085"), so that a name from a file can
// neither start a line of its own nor send commands to the terminal.
// Tabs may be kept for texts laid out with them (log lines).
enum class KeepTabs { No, Yes };
std::string Escaped(std::string_view utf8, KeepTabs keepTabs = KeepTabs::No);

// One line "sentara: <command>: <text>" on standard error, escaped.
void Warn(std::string_view text);

// The command being run, for Warn (set by the dispatcher).
void SetCurrentCommand(std::string_view name);

// A path as UTF-8 for messages.
std::string Shown(const std::filesystem::path& path);

// `text` (UTF-8) as a quoted JSON string.
std::string JsonString(std::string_view utf8);

// Writes bytes to stdout unchanged; CliError when the output fails.
void WriteStdout(std::span<const std::uint8_t> bytes);
void WriteStdout(std::string_view text);

// Writes bytes to a file beside the target and renames it over the target
// once all is on disk, so a failure never leaves a partial file; CliError
// with the step and the reason on failure. Only a regular file is replaced
// (a link is followed to its file); a device such as /dev/stdout, a FIFO or
// a folder is refused.
void WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// Opens an archive for a command. The commands work on the records that can
// be read, as the module does: damage is said on standard error (which
// records were dropped, which entries lie outside the file). CliError when
// the file cannot be opened (with the reason: missing, permission, not a
// regular file) or is no resource archive at all (nothing usable in it).
std::unique_ptr<RESDATFILE> OpenArchive(const std::filesystem::path& path);

} // namespace sentara::cli
