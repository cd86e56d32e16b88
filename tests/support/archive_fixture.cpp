/*
 * Builds small archives for tests in two ways: entries go through the archive writer, or
 * ArchiveImage lays the bytes out by hand so that a test can damage them before a RawImage puts
 * them on disk. The hand layout and OffsetFieldPosition rely on the same record size, so a change
 * to one must reach the other.
 */
#include "support/archive_fixture.h"

#include "resources/archive_writer.h"

#include <atomic>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace sentara::testing {

namespace {

// Lowest byte first, whatever the machine's byte order: 300 becomes 2C 01 00 00.
void PutInt32(std::string& out, std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((bits >> shift) & 0xFF));
}

std::size_t DirectorySize(const std::vector<FixtureEntry>& entries)
{
    std::size_t size = 4;
    // 17 is 4 zero bytes, the name's terminator and three 4-byte fields; one entry "a.txt" gives 4
    // + 5 + 17 = 26.
    for (const FixtureEntry& entry : entries)
        size += entry.name.size() + 17;
    return size;
}

std::filesystem::path FreshPath()
{
    static std::atomic<int> counter{0};
    // The process id separates test programs running at once, the counter the files within one.
    const auto name = "sentara-fixture-" + std::to_string(getpid()) + "-"
        + std::to_string(counter++) + ".dat";
    return std::filesystem::temp_directory_path() / name;
}

} // namespace

std::string ArchiveImage(const std::vector<FixtureEntry>& entries)
{
    std::string image;
    PutInt32(image, static_cast<std::int32_t>(entries.size()));
    std::size_t dataOffset = DirectorySize(entries);
    for (const FixtureEntry& entry : entries) {
        PutInt32(image, 0);
        image += entry.name;
        image.push_back('\0');
        // Offsets count from the start of the file, so the first entry's data begins right after
        // the directory.
        PutInt32(image, static_cast<std::int32_t>(dataOffset));
        PutInt32(image, static_cast<std::int32_t>(entry.data.size()));
        PutInt32(image, entry.kind);
        dataOffset += entry.data.size();
    }
    for (const FixtureEntry& entry : entries)
        image += entry.data;
    return image;
}

std::size_t OffsetFieldPosition(const std::vector<FixtureEntry>& entries, std::size_t i)
{
    std::size_t position = 4;
    for (std::size_t k = 0; k < i; ++k)
        position += entries[k].name.size() + 17;
    // i must be a valid index; for a first entry "a.txt" this is 4 + 4 + 5 + 1 = 14.
    return position + 4 + entries[i].name.size() + 1;
}

ArchiveFile::ArchiveFile(const std::vector<FixtureEntry>& entries)
    : path_(FreshPath())
{
    std::vector<ArchiveEntry> written;
    for (const FixtureEntry& entry : entries)
        written.push_back({entry.name, std::vector<std::uint8_t>(entry.data.begin(), entry.data.end())});
    WriteArchive(written, path_);
}

ArchiveFile::ArchiveFile(const RawImage& image)
    : path_(FreshPath())
{
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    out.write(image.bytes.data(), static_cast<std::streamsize>(image.bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write the test archive " + path_.string());
}

ArchiveFile::~ArchiveFile()
{
    std::error_code ignored;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove(path_, ignored);
}

} // namespace sentara::testing
