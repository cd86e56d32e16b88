// Small resource archives made inside a test: the directory block and the
// entry data written to a temporary file that is removed again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace sentara::testing {

struct FixtureEntry {
    std::string name;  // CP1250, "\" between folder and file
    std::string data;
    std::int32_t kind = 255;  // ArchiveImage only; 255: derived from the extension
};

// The bytes of an archive written by hand, for tests that need a damaged
// one: count, then per entry 4 zero bytes, the name and
// its zero byte, offset, size and kind; the entry data after the directory.
std::string ArchiveImage(const std::vector<FixtureEntry>& entries);

// Byte position of entry i's offset field inside ArchiveImage(entries), for
// tests that damage a record. The size field follows 4 bytes later.
std::size_t OffsetFieldPosition(const std::vector<FixtureEntry>& entries, std::size_t i);

// The bytes of a whole archive file, as ArchiveImage gives them.
struct RawImage {
    std::string bytes;
};

// A temporary archive file, removed when the object goes.
class ArchiveFile {
public:
    // Written by the archive writer (the kinds come from the extensions).
    explicit ArchiveFile(const std::vector<FixtureEntry>& entries);
    // An archive file holding exactly these bytes.
    explicit ArchiveFile(const RawImage& image);
    ~ArchiveFile();
    ArchiveFile(const ArchiveFile&) = delete;
    ArchiveFile& operator=(const ArchiveFile&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace sentara::testing
