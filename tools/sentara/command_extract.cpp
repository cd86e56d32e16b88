// sentara extract ARCHIVE NAME [-o FILE]
#include "cli_util.h"
#include "command.h"
#include "platform/text.h"
#include "resources/archive.h"

#include <cstdio>

namespace sentara::cli {

namespace {

int Run(const std::vector<std::string>& arguments)
{
    // A copy, because TakeOption removes what it finds from the vector it is given.
    std::vector<std::string> args = arguments;
    const std::optional<std::string> output = TakeOption(args, "-o");
    // Only the archive and the entry name may be left; the file name after -o has already gone
    // with its option and does not count.
    ExpectPositional(args, 2);
    const auto archive = OpenArchive(args[0]);
    // A name CP1250 cannot hold cannot be in the archive either.
    const int index = FitsCp1250(args[1]) ? archive->FindEntry(Utf8ToCp1250(args[1])) : -1;
    // A negative index stands for both cases, a name that cannot be converted and one the lookup
    // did not find. That ends with status 1, while an entry that cannot be read throws and gives
    // 2.
    if (index < 0) {
        Warn("no entry \"" + args[1] + "\" in " + args[0]);
        return 1;
    }
    std::vector<std::uint8_t> bytes;
    if (!archive->ReadEntry(index, bytes))
        throw CliError("the entry \"" + args[1] + "\" lies outside the file " + args[0]);
    if (output)
        WriteFile(*output, bytes);
    else
        WriteStdout(bytes);
    return 0;
}

const RegisterCommand registration{{
    "extract",
    "write one archive entry's bytes to standard output or a file (exit status 1 when there is no such entry)",
    "extract ARCHIVE NAME [-o FILE]",
    &Run,
}};

} // namespace

} // namespace sentara::cli
