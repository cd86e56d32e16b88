// sentara list ARCHIVE [--json]
#include "cli_util.h"
#include "command.h"
#include "resources/archive.h"

namespace sentara::cli {

namespace {

// The name comes last, so spaces in it cannot be mistaken for the gaps between the numeric fields,
// and escaping it keeps one entry on one line.
std::string TextLine(std::size_t index, const FILEENTRY& entry)
{
    return std::to_string(index) + " " + std::to_string(entry.kind) + " " + std::to_string(entry.size) + " " +
           Escaped(Utf8(entry.name)) + "\n";
}

// The directory holds names lower-cased and sorted, so names that differ
// only in case stand next to each other; a lookup finds only one of them.
void WarnAboutCaseTwins(const std::vector<FILEENTRY>& directory)
{
    // Each pass handles one run of equal names. With a, b, b, c the pass at i = 1 stops with end =
    // 3, warns of 2 entries (1 to 2) and goes on at 3, so a run is reported once however long it
    // is.
    for (std::size_t i = 0; i < directory.size();) {
        std::size_t end = i + 1;
        while (end < directory.size() && directory[end].name == directory[i].name)
            ++end;
        if (end - i > 1)
            Warn(std::to_string(end - i) + " entries (" + std::to_string(i) + " to " + std::to_string(end - 1) +
                 ") are named " + Utf8(directory[i].name) + " but for case; a lookup finds only one of them");
        i = end;
    }
}

// Carries the offset as well, which the text line does not show. The index is the same position in
// the sorted directory in both forms.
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
    // The listing goes to standard output and the warnings to standard error, so JSON output stays
    // parsable when names clash. Such a clash does not change the exit status.
    WriteStdout(out);
    WarnAboutCaseTwins(directory);
    return 0;
}

const RegisterCommand registration{{
    "list",
    "show an archive's sorted directory: index kind size name (control characters escaped), or JSON with "
    "--json; names equal but for case are reported on standard error",
    "list ARCHIVE [--json]",
    &Run,
}};

} // namespace

} // namespace sentara::cli
