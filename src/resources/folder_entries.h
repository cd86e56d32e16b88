// The files below a folder as the entries of an archive: every regular file
// becomes one entry named by its path relative to the folder, "\" between
// folders, in CP1250.
#pragma once

#include "resources/archive_writer.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace sentara {

class FolderEntriesError : public std::runtime_error {
public:
    enum class Kind {
        NoFolder,       // nothing at that path
        NotAFolder,     // a file or something else that is not a folder
        FolderUnread,   // listing the folder failed; the system's words in detail
        NameNotCp1250,  // a file name outside Windows-1250
        FileUnread,     // a file could not be read
    };
    // `path` is the folder, or for the last two the file (relative to the
    // folder for a name, the whole path for an unread file).
    FolderEntriesError(Kind kind, std::filesystem::path path, std::string detail = {});

    Kind kind() const { return kind_; }
    const std::filesystem::path& path() const { return path_; }
    const std::string& detail() const { return detail_; }

private:
    Kind kind_;
    std::filesystem::path path_;
    std::string detail_;
};

// "fot/kot.jpg" -> "fot\kot.jpg" in CP1250; FolderEntriesError
// (NameNotCp1250) when a part cannot be written in Windows-1250.
std::string EntryNameOfRelativePath(const std::filesystem::path& relative);

// Every regular file below `folder`, but `exclude` (an archive being
// written into the folder, say), sorted by entry name. Throws
// FolderEntriesError at the first problem.
std::vector<ArchiveEntry> ReadFolderEntries(const std::filesystem::path& folder,
                                            const std::filesystem::path& exclude = {});

} // namespace sentara
