// sentara log [--date YYYY-MM-DD] [FOLDER]
#include "cli_util.h"
#include "command.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/program_folder.h"
#include "platform/text.h"
#include "platform/time_value.h"

#include <algorithm>
#include <cstdio>

namespace sentara::cli {

namespace {

namespace fs = std::filesystem;

// "2026-12-31" when it names a day of the calendar; UsageError otherwise.
std::string CheckedDate(const std::string& text)
{
    int year = 0, month = 0, day = 0, consumed = 0;
    const bool shaped = text.size() == 10 && text[4] == '-' && text[7] == '-' &&
                        std::sscanf(text.c_str(), "%4d-%2d-%2d%n", &year, &month, &day, &consumed) == 3 &&
                        consumed == 10;
    if (shaped && year >= 1900 && month >= 1 && month <= 12 && day >= 1 && day <= 31) {
        const CivilTime back = DecodeDateTime(EncodeDate(year, month, day));
        if (back.year == year && back.month == month && back.day == day)
            return text;
    }
    throw UsageError("--date needs a day as YYYY-MM-DD, not '" + text + "'");
}

int Run(const std::vector<std::string>& arguments)
{
    std::vector<std::string> args = arguments;
    const std::optional<std::string> date = TakeOption(args, "--date");
    const std::string day = date ? CheckedDate(*date) : IsoDateText(Now());
    ExpectPositional(args, std::min<std::size_t>(args.size(), 1));
    const fs::path folder = args.empty() ? ProgramFolder() : fs::path(args[0]);
    if (!FolderExists(folder))
        throw CliError("the folder " + Shown(folder) + " does not exist");
    // The module's logs live in <program folder>/Log/<tag>/<day>.log.
    const fs::path file = folder / "Log" / std::string(kLogTag) / (day + ".log");
    std::string bytes;
    if (!FileExists(file)) {
        Warn("no log for " + day + " (" + Shown(file) + " does not exist)");
        return 1;
    }
    if (!ReadWholeFile(file, bytes))
        throw CliError("cannot read " + Shown(file));
    // The file is Windows-1250; the terminal gets UTF-8, its lines and tabs
    // as they are, any other control character a message may hold written out.
    std::string out;
    const std::string text = Utf8(bytes);
    for (const std::string_view line : SplitLines(text)) {
        out += Escaped(line, KeepTabs::Yes);
        out += '\n';
    }
    WriteStdout(out);
    return 0;
}

const RegisterCommand registration{{
    "log",
    "print the module's log of a day in UTF-8 (today's, from the folder of this program, unless told otherwise; "
    "exit status 1 when there is none)",
    "log [--date YYYY-MM-DD] [FOLDER]  (FOLDER: the program folder that holds Log/orv_Sentara/)",
    &Run,
}};

} // namespace

} // namespace sentara::cli
