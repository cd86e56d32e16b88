// sentara pack [--tts] SRC_DIR OUT.dat
#include "cli_util.h"
#include "command.h"
#include "pack_folder.h"
#include "tts_recordings.h"

namespace sentara::cli {

namespace {

int Run(const std::vector<std::string>& arguments)
{
    std::vector<std::string> args = arguments;
    const bool speak = TakeFlag(args, "--tts");
    ExpectPositional(args, 2);
    const PackOptions options;
    const std::size_t count = speak ? PackFolderWithSpeech(args[0], args[1]) : PackFolder(args[0], args[1], options);
    WriteStdout("packed " + std::to_string(count) + " files into " + args[1] + "\n");
    return 0;
}

const RegisterCommand registration{{
    "pack",
    "build an archive from every file under a folder (entry names: relative paths with \\, in Windows-1250)",
    "pack [--tts] SRC_DIR OUT.dat  (--tts: speak every recording the material needs but the folder lacks)",
    &Run,
}};

} // namespace

} // namespace sentara::cli
