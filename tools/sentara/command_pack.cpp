// sentara pack [--tts] SRC_DIR OUT.dat
#include "cli_util.h"
#include "command.h"
#include "pack_folder.h"

namespace sentara::cli {

namespace {

// Status 0 means packed without material errors, 1 means packed with them; a CliError or
// UsageError ends the command with 2 instead.
int Run(const std::vector<std::string>& arguments)
{
    std::vector<std::string> args = arguments;
    PackOptions options;
    options.speak = TakeFlag(args, "--tts");
    ExpectPositional(args, 2);
    // The arguments are used in the order given, source folder first and then the archive to
    // write.
    const PackResult packed = PackFolder(args[0], args[1], options);
    const std::size_t count = packed.entries;
    WriteStdout("packed " + std::to_string(count) + (count == 1 ? " entry" : " entries") + " into " +
                Escaped(args[1]) + "\n");
    // The "packed" line is already out at this point, so it appears with and without material
    // errors; only the exit status and the warning differ.
    if (packed.materialErrors == 0)
        return 0;
    // Written all the same, but a script that goes on to install the pack
    // must be able to tell.
    const std::size_t errors = packed.materialErrors;
    Warn("the material has " + std::to_string(errors) + (errors == 1 ? " error" : " errors") +
         " (above): a training would read it otherwise than meant");
    return 1;
}

const RegisterCommand registration{{
    "pack",
    "build an archive from every file under a folder (entry names: relative paths with \\, in Windows-1250); "
    "material.txt (UTF-8) goes in as orv_Sentaraekst.txt in Windows-1250 (exit status 1 when the material has "
    "errors; the archive is written all the same)",
    "pack [--tts] SRC_DIR OUT.dat  (--tts: also speak every recording the material needs but the folder lacks, "
    "and add the standard sounds and bitmaps)",
    &Run,
}};

} // namespace

} // namespace sentara::cli
