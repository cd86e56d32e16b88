/*
 * Walks a folder tree and loads its regular files into memory as archive entries. Each path
 * relative to the folder is turned into an entry name before the file is read. The first name or
 * file that fails ends the walk with an exception, so no partial list is returned.
 */
#include "resources/folder_entries.h"

#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace sentara {

namespace fs = std::filesystem;

// The base class is initialised first, so the message is built before path and detail are moved
// from.
FolderEntriesError::FolderEntriesError(Kind kind, fs::path path, std::string detail)
    : std::runtime_error("cannot read " + path.string() + (detail.empty() ? "" : ": " + detail)),
      kind_(kind),
      path_(std::move(path)),
      detail_(std::move(detail))
{
}

std::string EntryNameOfRelativePath(const fs::path& relative)
{
    std::string utf8;
    for (const fs::path& part : relative) {
        // No separator goes before the first part, so a name never gains a leading backslash here.
        if (!utf8.empty())
            utf8 += '\\';
        utf8 += part.string();
    }
    if (!FitsCp1250(utf8))
        throw FolderEntriesError(FolderEntriesError::Kind::NameNotCp1250, relative);
    return Utf8ToCp1250(utf8);
}

namespace {

// An empty path matches nothing. A comparison that fails, as when neither file can be found, also
// counts as no match.
bool SameFile(const fs::path& a, const fs::path& b)
{
    std::error_code error;
    return !b.empty() && fs::equivalent(a, b, error);
}

} // namespace

std::vector<ArchiveEntry> ReadFolderEntries(const fs::path& folder, const fs::path& exclude)
{
    using Kind = FolderEntriesError::Kind;
    std::error_code error;
    if (!fs::is_directory(folder, error))
        throw FolderEntriesError(fs::exists(folder, error) ? Kind::NotAFolder : Kind::NoFolder, folder);
    std::vector<ArchiveEntry> entries;
    fs::recursive_directory_iterator it(folder, error), end;
    for (; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error) || SameFile(it->path(), exclude))
            continue;
        ArchiveEntry entry;
        entry.name = EntryNameOfRelativePath(it->path().lexically_relative(folder));
        std::string content;
        if (!ReadWholeFile(it->path(), content))
            throw FolderEntriesError(Kind::FileUnread, it->path());
        entry.data.assign(content.begin(), content.end());
        entries.push_back(std::move(entry));
    }
    // Reached with an error when the listing could not start or a step failed, since either one
    // ends the loop.
    if (error)
        throw FolderEntriesError(Kind::FolderUnread, folder, error.message());
    // Makes the order independent of how the system lists files. It compares names with their case
    // kept.
    std::sort(entries.begin(), entries.end(),
              [](const ArchiveEntry& a, const ArchiveEntry& b) { return a.name < b.name; });
    return entries;
}

} // namespace sentara
