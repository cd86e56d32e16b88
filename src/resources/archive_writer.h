// Writing a resource archive: the directory first, the entry data after it.
//
// Every record stores 0 in its four unread bytes and the kind derived from
// the name's extension (txt 1, jpg/jpeg 2, wav 3, bmp 4, else 255). The
// entries' data is written in the order given; the directory lists them in
// the reader's order (lower-cased names by unsigned bytes), so that opening
// the archive needs no sorting.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace sentara {

class AtomicFileWriter;

struct ArchiveEntry {
    std::string name;  // CP1250, "\" between folders; the case is kept
    std::vector<std::uint8_t> data;
};

class ArchiveWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the archive to `path`, replacing a file that is there only once the
// new one is complete. Throws ArchiveWriteError (message in UTF-8) when a name
// is empty or holds a zero byte, when two names are equal after
// lower-casing, when the directory would not fit in the first 256 KiB, when
// the archive would pass the 2 GiB its 32-bit offsets can address, or when
// the file cannot be written.
// The file is written beside the target under a private name (never
// through a link) and renamed once it is on the disk whole.
void WriteArchive(const std::vector<ArchiveEntry>& entries, const std::filesystem::path& path);

// The same into a writer that was opened beforehand (so that a caller can
// find out early whether the target can be written), then committed. Throws
// ArchiveWriteError as WriteArchive; the writer is discarded then.
void WriteArchiveTo(const std::vector<ArchiveEntry>& entries, AtomicFileWriter& writer);

// The directory bytes alone, as WriteArchive puts them at offset 0, for
// entries whose data starts right after the directory. Same checks.
std::vector<std::uint8_t> ArchiveDirectoryBytes(const std::vector<ArchiveEntry>& entries);

} // namespace sentara
