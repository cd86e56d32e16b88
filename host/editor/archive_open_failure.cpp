/*
 * Finds out why an archive could not be used and words the reason for the user. The file system is
 * asked only after the failure, so the answer describes the path as it is now.
 */
#include "archive_open_failure.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace sentara::editor {

ArchiveOpenFailure ClassifyArchiveOpenFailure(const std::filesystem::path& path, bool opened)
{
    if (opened)
        return ArchiveOpenFailure::NotArchive;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        // ENOTDIR means that a parent in the path is a plain file, as in "a.txt/b", so nothing can
        // exist there.
        if (errno == ENOENT || errno == ENOTDIR)
            return ArchiveOpenFailure::Missing;
        // stat needs no read right on the file itself; EACCES here comes from a folder on the way.
        if (errno == EACCES)
            return ArchiveOpenFailure::Permission;
        return ArchiveOpenFailure::Other;
    }
    if (!S_ISREG(info.st_mode))
        return ArchiveOpenFailure::NotRegular;
    if (::access(path.c_str(), R_OK) != 0 && errno == EACCES)
        return ArchiveOpenFailure::Permission;
    return ArchiveOpenFailure::Other;
}

std::string ArchiveOpenFailureText(ArchiveOpenFailure kind)
{
    switch (kind) {
    case ArchiveOpenFailure::Missing:
        return "Plik nie istnieje.";
    case ArchiveOpenFailure::Permission:
        return "Brak uprawnień do odczytu pliku.";
    case ArchiveOpenFailure::NotRegular:
        return "To nie jest zwykły plik (na przykład folder albo urządzenie).";
    case ArchiveOpenFailure::NotArchive:
        return "Plik nie jest pakietem zasobów albo jego spis zawartości jest uszkodzony.";
    case ArchiveOpenFailure::Other:
        break;
    }
    return "System nie pozwolił otworzyć pliku.";
}

} // namespace sentara::editor
