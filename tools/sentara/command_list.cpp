// sentara list ARCHIVE [--json]
#include "cli_util.h"
#include "command.h"
#include "resources/archive.h"

namespace sentara::cli {

namespace {

std::string TextLine(std::size_t index, const FILEENTRY& entry)
{
    return std::to_string(index) + " " + std::to_string(entry.kind) + " " + std::to_string(entry.size) + " " +
           Utf8(entry.name) + "\n";
}

std::string JsonEntry(std::size_t index, const FILEENTRY& entry)
{
    return "{\"index\":" + std::to_string(index) + ",\"name\":" + JsonString(Utf8(entry.name)) +
           ",\"kind\":" + std::to_string(entry.kind) + ",\"offset\":" + std::to_string(entry.offset) +
           ",\"size\":" + std::to_string(entry.size) + "}";
}

int Run(const std::vector<std::string>& arguments)
{
    std::vector<std::string> args = arguments;
    const bool json = TakeFlag(args, "--json");
    ExpectPositional(args, 1);
    const auto archive = OpenArchive(args[0]);
    const auto& directory = archive->directory();
    std::string out;
    if (json) {
        out = "{\"entries\":[";
        for (std::size_t i = 0; i < directory.size(); ++i) {
            if (i > 0)
                out += ',';
            out += JsonEntry(i, directory[i]);
        }
        out += "]}\n";
    } else {
        for (std::size_t i = 0; i < directory.size(); ++i)
            out += TextLine(i, directory[i]);
    }
    WriteStdout(out);
    return 0;
}

const RegisterCommand registration{{
    "list",
    "show an archive's sorted directory: index kind size name, or JSON with --json",
    "list ARCHIVE [--json]",
    &Run,
}};

} // namespace

} // namespace sentara::cli
