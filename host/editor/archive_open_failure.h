// Why a resource archive did not open, said in Polish for a window. The
// archive reader gives the system's own words (English, e.g. "Permission
// denied"); the therapist reads what kind of failure it is, and the
// system's words stay at hand as details.
#pragma once

#include <filesystem>
#include <string>

namespace sentara::editor {

enum class ArchiveOpenFailure {
    Missing,      // no such file (or a folder on the way is missing)
    Permission,   // the file or a folder on the way may not be read
    NotRegular,   // a folder, a FIFO, a device
    NotArchive,   // the file opens but its directory is no resource directory
    Other,        // anything else the system reported
};

// The kind of failure for `path` as the file is now. `opened` says whether
// the archive reader did open the file (status() 0): then the file is there
// and readable, and the failure lies in what it holds.
ArchiveOpenFailure ClassifyArchiveOpenFailure(const std::filesystem::path& path, bool opened);

// One Polish sentence for the kind (UTF-8), without the path.
std::string ArchiveOpenFailureText(ArchiveOpenFailure kind);

} // namespace sentara::editor
