// sentara material ARCHIVE [--json]
#include "cli_util.h"
#include "command.h"
#include "model/material_loader.h"
#include "resources/archive.h"

#include <cstdio>

namespace sentara::cli {

namespace {

// The three lists are parallel, and i picks the same sentence from each. JsonItem bounds i by the
// number of answers, so the other two must be at least that long.
std::string JsonSentence(const CCwSentara& item, std::size_t i)
{
    return "{\"before\":" + JsonString(Utf8(item.beforeTexts[i])) + ",\"answer\":"
        + JsonString(Utf8(item.answers[i])) + ",\"after\":" + JsonString(Utf8(item.afterTexts[i])) + "}";
}

std::string JsonItem(const CCwSentara& item)
{
    std::string out = "{\"picture\":" + JsonString(Utf8(item.pictureName))
        + ",\"caption\":" + JsonString(Utf8(item.caption)) + ",\"sentences\":[";
    for (std::size_t i = 0; i < item.answers.size(); ++i)
        out += (i == 0 ? "" : ",") + JsonSentence(item, i);
    return out + "]}";
}

// Levels carry no number of their own here: the first element of the array is what the text form
// calls level 1. A level without items still gets its object, with an empty list, so the positions
// stay right.
std::string Json(const std::vector<CPoziom<CCwSentara>>& levels, const std::vector<std::string>& log)
{
    std::string out = "{\"levels\":[";
    for (std::size_t p = 0; p < levels.size(); ++p) {
        out += p == 0 ? "{\"items\":[" : ",{\"items\":[";
        const auto& items = levels[p].Items();
        for (std::size_t k = 0; k < items.size(); ++k)
            out += (k == 0 ? "" : ",") + JsonItem(items[k]);
        out += "]}";
    }
    out += "],\"log\":[";
    for (std::size_t i = 0; i < log.size(); ++i)
        out += (i == 0 ? "" : ",") + JsonString(Utf8(log[i]));
    return out + "]}\n";
}

// Only adds an s, so it suits nouns with a regular plural: 1 gives "1 item", 0 gives "0 items".
std::string Counted(std::size_t count, const char* noun)
{
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

// Prints counts only, no sentences; those are in the JSON form. The total line sums the items of
// all levels, and the loader's messages follow it in the order they came.
std::string Text(const std::vector<CPoziom<CCwSentara>>& levels, const std::vector<std::string>& log)
{
    std::string out;
    std::size_t total = 0;
    for (std::size_t p = 0; p < levels.size(); ++p) {
        const auto count = static_cast<std::size_t>(levels[p].Count());
        total += count;
        out += "level " + std::to_string(p + 1) + ": " + Counted(count, "item") + "\n";
    }
    out += "total: " + Counted(levels.size(), "level") + ", " + Counted(total, "item") + "\n";
    for (const std::string& message : log)
        out += "log: " + Escaped(Utf8(message)) + "\n";
    return out;
}

int Run(const std::vector<std::string>& arguments)
{
    std::vector<std::string> args = arguments;
    const bool json = TakeFlag(args, "--json");
    ExpectPositional(args, 1);
    const auto archive = OpenArchive(args[0]);

    std::vector<CPoziom<CCwSentara>> levels;
    std::vector<std::string> log;
    // The callback keeps the loader's messages instead of printing them, so they can be placed
    // inside the report. It holds log by reference, so log has to outlive the call.
    const bool loaded = LoadMaterial(*archive, levels, [&log](const std::string& message) { log.push_back(message); });
    // Written before the result of the load is looked at, so a failed load still gives a complete
    // report with whatever the loader logged, and a JSON reader gets a whole document along with
    // status 1.
    WriteStdout(json ? Json(levels, log) : Text(levels, log));
    if (!loaded) {
        std::fprintf(stderr, "sentara: material: %s has no readable entry %s\n", args[0].c_str(),
                     std::string(kMaterialEntry).c_str());
        return 1;
    }
    return 0;
}

const RegisterCommand registration{{
    "material",
    "load the exercise material as the module does: items per level and the loader's log, or every "
    "sentence with --json (exit status 1 when the archive has no material)",
    "material ARCHIVE [--json]",
    &Run,
}};

} // namespace

} // namespace sentara::cli
