// sentara pack SRC_DIR OUT.dat
#include "cli_util.h"
#include "command.h"
#include "pack_folder.h"

namespace sentara::cli {

namespace {

int Run(const std::vector<std::string>& arguments)
{
    std::vector<std::string> args = arguments;
    ExpectPositional(args, 2);
    const PackOptions options;
    const std::size_t count = PackFolder(args[0], args[1], options);
    WriteStdout("packed " + std::to_string(count) + " files into " + args[1] + "\n");
    return 0;
}

const RegisterCommand registration{{
    "pack",
    "build an archive from every file under a folder (entry names: relative paths with \\, in Windows-1250)",
    "pack SRC_DIR OUT.dat",
    &Run,
}};

} // namespace

} // namespace sentara::cli
