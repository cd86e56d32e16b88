// Shared pieces of the fuzz targets: a check that stops the run, a quiet
// platform, an archive file held in memory, archive images built from
// entries and one-entry archives in memory.
#pragma once

#include "resources/archive_writer.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sentara::fuzz {

// Reports the broken property and aborts, so libFuzzer saves the input.
[[noreturn]] void Fail(const char* file, int line, const char* what);

#define FUZZ_CHECK(condition) \
    ((condition) ? (void)0 : ::sentara::fuzz::Fail(__FILE__, __LINE__, #condition))

// Once per process: plays no sound (the archive reader talks to the sound
// device, and SDL audio has no place in a fuzz run) and points the program
// folder at a place without a log folder, so damaged inputs write no log
// lines to disk.
void QuietPlatform();

// A file that lives in memory (memfd): the archive reader opens it by path
// like any archive on disk, without a write to the disk per input.
class MemoryFile {
public:
    MemoryFile();
    ~MemoryFile();
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    // Replaces the whole content.
    void Write(std::span<const std::uint8_t> bytes);
    const std::filesystem::path& path() const { return path_; }

private:
    int fd_ = -1;
    std::filesystem::path path_;
};

// The bytes of a well-formed archive of these entries, directory first.
std::vector<std::uint8_t> ArchiveImage(const std::vector<ArchiveEntry>& entries);

// The path of a well-formed archive holding this one entry: a memory file
// the process keeps, rewritten on every call.
const std::filesystem::path& OneEntryArchive(std::string name, std::span<const std::uint8_t> bytes);

std::vector<std::uint8_t> Bytes(std::string_view text);
std::string_view Text(std::span<const std::uint8_t> bytes);

// The input cut at its zero bytes into at most `parts` pieces; the last
// piece keeps the rest, zero bytes included. Missing pieces are empty.
std::vector<std::string_view> SplitAtZero(std::string_view input, std::size_t parts);

} // namespace sentara::fuzz
