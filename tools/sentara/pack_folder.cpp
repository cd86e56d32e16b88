#include "pack_folder.h"

#include "cli_util.h"
#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>
#include <system_error>

namespace sentara::cli {

namespace {

namespace fs = std::filesystem;

// "fot/kot.jpg" -> "fot\kot.jpg" in CP1250.
std::string EntryNameOf(const fs::path& relative)
{
    std::string utf8;
    for (const fs::path& part : relative) {
        if (!utf8.empty())
            utf8 += '\\';
        utf8 += part.string();
    }
    if (!FitsCp1250(utf8))
        throw CliError("the file name " + relative.string() + " cannot be written in Windows-1250");
    return Utf8ToCp1250(utf8);
}

bool SameFile(const fs::path& a, const fs::path& b)
{
    std::error_code error;
    return !b.empty() && fs::equivalent(a, b, error);
}

} // namespace

std::vector<ArchiveEntry> CollectFolder(const fs::path& source, const fs::path& exclude)
{
    std::error_code error;
    if (!fs::is_directory(source, error))
        throw CliError("the folder " + Shown(source) + " does not exist");
    std::vector<fs::path> files;
    fs::recursive_directory_iterator it(source, error), end;
    for (; !error && it != end; it.increment(error))
        if (it->is_regular_file(error) && !SameFile(it->path(), exclude))
            files.push_back(it->path());
    if (error)
        throw CliError("cannot read the folder " + Shown(source) + ": " + error.message());

    std::vector<ArchiveEntry> entries;
    entries.reserve(files.size());
    for (const fs::path& file : files) {
        ArchiveEntry entry;
        entry.name = EntryNameOf(file.lexically_relative(source));
        std::string content;
        if (!ReadWholeFile(file, content))
            throw CliError("cannot read " + Shown(file));
        entry.data.assign(content.begin(), content.end());
        entries.push_back(std::move(entry));
    }
    std::sort(entries.begin(), entries.end(),
              [](const ArchiveEntry& a, const ArchiveEntry& b) { return a.name < b.name; });
    return entries;
}

std::size_t WriteEntries(const std::vector<ArchiveEntry>& entries, const fs::path& output)
{
    try {
        WriteArchive(entries, output);
    } catch (const ArchiveWriteError& error) {
        throw CliError(error.what());
    }
    return entries.size();
}

std::size_t PackFolder(const fs::path& source, const fs::path& output, const PackOptions&)
{
    return WriteEntries(CollectFolder(source, output), output);
}

} // namespace sentara::cli
