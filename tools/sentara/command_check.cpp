// sentara check ARCHIVE
#include "cli_util.h"
#include "command.h"
#include "platform/log.h"
#include "model/material_loader.h"
#include "model/resource_check.h"
#include "resources/archive.h"

#include <cstdio>

namespace sentara::cli {

namespace {

int Run(const std::vector<std::string>& arguments)
{
    std::vector<std::string> args = arguments;
    ExpectPositional(args, 1);
    const auto archive = OpenArchive(args[0]);

    std::vector<CPoziom<CCwSentara>> levels;
    if (!LoadMaterial(*archive, levels, {})) {
        std::fprintf(stderr, "sentara: check: %s has no readable entry %s\n", args[0].c_str(),
                     std::string(kMaterialEntry).c_str());
        return 1;
    }
    const std::string message = CheckResources(*archive, levels);
    // The message as the module's log file holds it, without the time.
    WriteStdout(Utf8(LogMessageText(kLogTag, message)) + "\n");
    const bool complete = message.find('\n') == std::string::npos;
    return complete ? 0 : 1;
}

const RegisterCommand registration{{
    "check",
    "list the pictures and recordings the material names but the archive lacks, as the module logs "
    "them (exit status 1 when any is missing)",
    "check ARCHIVE",
    &Run,
}};

} // namespace

} // namespace sentara::cli
