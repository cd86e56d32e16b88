#include "material_text.h"

#include "model/material_loader.h"
#include "platform/text.h"
#include "resources/archive.h"
#include "resources/archive_writer.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>

namespace sentara::pack {

namespace fs = std::filesystem;
using namespace sentara::literals;

namespace {

// A line is taken as valid UTF-8 when converting it there and back gives the
// same bytes; any character CP1250 lacks becomes "?" on the way and fails
// the comparison.
bool LineFits(std::string_view line)
{
    return FitsCp1250(line) && Cp1250ToUtf8(Utf8ToCp1250(line)) == line;
}

} // namespace

std::string MaterialToCp1250(std::string_view utf8)
{
    if (utf8.starts_with("\xEF\xBB\xBF"))
        utf8.remove_prefix(3);
    std::string result;
    result.reserve(utf8.size());
    std::size_t lineNumber = 1;
    while (!utf8.empty()) {
        const std::size_t end = utf8.find('\n');
        const std::string_view line = utf8.substr(0, end);
        if (!LineFits(line))
            throw MaterialError("line " + std::to_string(lineNumber) +
                                " holds a character that Windows-1250 cannot store, or is not UTF-8");
        result += Utf8ToCp1250(line);
        if (end == std::string_view::npos)
            break;
        result += '\n';
        utf8.remove_prefix(end + 1);
        ++lineNumber;
    }
    return result;
}

LoadedMaterial ReadMaterial(std::string_view cp1250)
{
    static std::atomic<unsigned> counter{0};
    std::error_code error;
    const fs::path path = fs::temp_directory_path(error) /
                          ("sentara-material-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + ".dat");
    struct Remove {
        fs::path path;
        ~Remove()
        {
            std::error_code e;
            fs::remove(path, e);
        }
    } remove{path};

    ArchiveEntry entry;
    entry.name = std::string(kMaterialEntry);
    entry.data.assign(cp1250.begin(), cp1250.end());
    try {
        WriteArchive({entry}, path);
    } catch (const ArchiveWriteError& e) {
        throw MaterialError(std::string("cannot prepare the material for reading: ") + e.what());
    }
    const RESDATFILE archive(path);
    LoadedMaterial loaded;
    // The loader's start and finish notes say nothing about the material.
    const std::string started = "Rozpoczęcie ładowania zasobów."_cp;
    const std::string finished = "Ładowanie zasobów zakończone pomyślnie."_cp;
    LoadMaterial(archive, loaded.levels, [&](const std::string& message) {
        if (message != started && message != finished)
            loaded.messages.push_back(Cp1250ToUtf8(message));
    });
    return loaded;
}

} // namespace sentara::pack
