/*
 * Gives the fuzz targets their common ground: a failure that aborts, a silent platform, and
 * archives that exist only in memory. OneEntryArchive chains the pieces: ArchiveImage builds the
 * bytes, one static MemoryFile takes them, and the returned path lets a reader open them. The text
 * helpers convert between bytes and characters and cut one input into several fields.
 */
#include "support/fuzz_support.h"

#include "platform/program_folder.h"
#include "platform/sound_device.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

namespace sentara::fuzz {

void Fail(const char* file, int line, const char* what)
{
    std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, what);
    std::abort();
}

void QuietPlatform()
{
    // The initialiser of a static runs once, so repeated calls do nothing more. The static also
    // owns the device whose raw pointer SetSoundDevice received.
    static const std::unique_ptr<SoundDevice> silent = [] {
        auto device = MakeNullSoundDevice();
        SetSoundDevice(device.get());
        // No such folder, hence no log folder inside it.
        SetProgramFolder("/nonexistent/sentara-fuzz");
        return device;
    }();
}

MemoryFile::MemoryFile()
{
    fd_ = memfd_create("sentara-fuzz", MFD_CLOEXEC);
    if (fd_ < 0) {
        std::perror("memfd_create");
        std::abort();
    }
    // Opening this path reaches the memory behind the descriptor, so it works only while fd_ stays
    // open.
    path_ = "/proc/self/fd/" + std::to_string(fd_);
}

MemoryFile::~MemoryFile()
{
    close(fd_);
}

void MemoryFile::Write(std::span<const std::uint8_t> bytes)
{
    // Truncating first keeps the tail of a longer earlier content from surviving behind shorter
    // new bytes.
    if (ftruncate(fd_, 0) != 0 || pwrite(fd_, bytes.data(), bytes.size(), 0) != ssize_t(bytes.size())) {
        std::perror("memfd write");
        std::abort();
    }
}

std::vector<std::uint8_t> ArchiveImage(const std::vector<ArchiveEntry>& entries)
{
    std::vector<std::uint8_t> image = ArchiveDirectoryBytes(entries);
    for (const ArchiveEntry& entry : entries)
        image.insert(image.end(), entry.data.begin(), entry.data.end());
    return image;
}

const std::filesystem::path& OneEntryArchive(std::string name, std::span<const std::uint8_t> bytes)
{
    // Every call returns the same path, and the next call replaces the archive behind it.
    static MemoryFile file;
    file.Write(ArchiveImage({{std::move(name), {bytes.begin(), bytes.end()}}}));
    return file.path();
}

std::vector<std::uint8_t> Bytes(std::string_view text)
{
    return {text.begin(), text.end()};
}

std::string_view Text(std::span<const std::uint8_t> bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The pieces are views into the input, which must outlive them. "a\0b\0c" with parts 2 gives "a"
// and "b\0c"; with parts 4 it gives "a", "b", "c" and an empty piece.
std::vector<std::string_view> SplitAtZero(std::string_view input, std::size_t parts)
{
    std::vector<std::string_view> pieces;
    while (pieces.size() + 1 < parts) {
        const std::size_t zero = input.find('\0');
        if (zero == std::string_view::npos)
            break;
        pieces.push_back(input.substr(0, zero));
        input.remove_prefix(zero + 1);
    }
    pieces.push_back(input);
    pieces.resize(parts);
    return pieces;
}

} // namespace sentara::fuzz
