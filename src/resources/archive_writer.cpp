/*
 * Turns a list of named byte blocks into an archive image. The names are checked first, then the
 * directory size is worked out, because the first data offset depends on it. Offsets are handed
 * out in the caller's order, while the records go out in sorted order. The data blocks must follow
 * in the caller's order too, or the stored offsets would point at the wrong bytes.
 */
#include "resources/archive_writer.h"

#include "platform/atomic_file.h"
#include "platform/text.h"
#include "resources/archive.h"

#include <algorithm>
#include <limits>
#include <map>
#include <numeric>

namespace sentara {

namespace {

// Lowest byte first, whatever the machine's own byte order: 300 becomes 2C 01 00 00. Only the low
// 32 bits are kept, so callers pass values already known to fit.
void AppendInt32(std::vector<std::uint8_t>& out, std::int64_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(bits >> shift));
}

// A name for a message: UTF-8, quoted, a zero byte written as \0.
std::string Quoted(std::string_view cp1250)
{
    // The length 1 is needed: built from the literal alone, the view would end at the zero byte
    // and be empty.
    return "\"" + ReplaceAll(Cp1250ToUtf8(cp1250), std::string_view("\0", 1), "\\0") + "\"";
}

void CheckNames(const std::vector<ArchiveEntry>& entries)
{
    // Maps each lower-cased name to its original spelling, so that a clash can be reported with
    // both. The pointers stay valid because the entries don't change during the check.
    std::map<std::string, const std::string*> seen;
    for (const ArchiveEntry& entry : entries) {
        if (entry.name.empty())
            throw ArchiveWriteError("an archive entry needs a name");
        if (entry.name.find('\0') != std::string::npos)
            throw ArchiveWriteError("the entry name " + Quoted(entry.name) + " holds a zero byte");
        const auto [at, added] = seen.emplace(LowerCp1250(entry.name), &entry.name);
        if (!added)
            throw ArchiveWriteError("the entry names " + Quoted(*at->second) + " and " + Quoted(entry.name) +
                                    " are the same when case is ignored");
    }
}

// The 17 is four unread bytes, the name's terminator and three 4-byte integers. One entry "a.txt"
// gives 4 + 5 + 17 = 26.
std::size_t DirectorySize(const std::vector<ArchiveEntry>& entries)
{
    std::size_t size = 4;
    for (const ArchiveEntry& entry : entries)
        size += entry.name.size() + 17;
    return size;
}

} // namespace

std::vector<std::uint8_t> ArchiveDirectoryBytes(const std::vector<ArchiveEntry>& entries)
{
    CheckNames(entries);
    const std::size_t directorySize = DirectorySize(entries);
    if (directorySize > kDirectoryWindow)
        throw ArchiveWriteError("the directory of " + std::to_string(entries.size()) + " entries needs " +
                                std::to_string(directorySize) + " bytes, more than the " +
                                std::to_string(kDirectoryWindow) + " an archive allows");
    // Offsets follow the data in the order given; the records are listed
    // in the order the reader keeps its directory, so that opening the
    // archive finds it sorted already.
    std::vector<std::int64_t> offsets;
    offsets.reserve(entries.size());
    std::int64_t offset = std::int64_t(directorySize);
    for (const ArchiveEntry& entry : entries) {
        // Tests the end of the data, not just its start, so both offset and size fit a signed
        // 32-bit field.
        if (offset + std::int64_t(entry.data.size()) > std::numeric_limits<std::int32_t>::max())
            throw ArchiveWriteError("the archive would grow past 2 GiB at entry " + Quoted(entry.name));
        offsets.push_back(offset);
        offset += std::int64_t(entry.data.size());
    }
    std::vector<std::string> lowerNames;
    lowerNames.reserve(entries.size());
    for (const ArchiveEntry& entry : entries)
        lowerNames.push_back(LowerCp1250(entry.name));
    // Indexes are sorted instead of entries, so i still picks the matching offset and lower-cased
    // name. With "b.txt" (3 bytes) before "a.bmp", the offsets are 48 and 51, and the record of
    // "a.bmp" comes first, holding 51.
    std::vector<std::size_t> order(entries.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::sort(order.begin(), order.end(),
              [&lowerNames](std::size_t a, std::size_t b) { return NameLess(lowerNames[a], lowerNames[b]); });

    std::vector<std::uint8_t> out;
    out.reserve(directorySize);
    AppendInt32(out, std::int64_t(entries.size()));
    for (const std::size_t i : order) {
        const ArchiveEntry& entry = entries[i];
        AppendInt32(out, 0);
        out.insert(out.end(), entry.name.begin(), entry.name.end());
        out.push_back(0);
        AppendInt32(out, offsets[i]);
        AppendInt32(out, std::int64_t(entry.data.size()));
        AppendInt32(out, KindFromExtension(lowerNames[i]));
    }
    return out;
}

void WriteArchiveTo(const std::vector<ArchiveEntry>& entries, AtomicFileWriter& writer)
{
    // Built before the first write, so refused entries throw with nothing written.
    const std::vector<std::uint8_t> directory = ArchiveDirectoryBytes(entries);
    auto write = [&writer](const std::vector<std::uint8_t>& bytes) {
        return writer.Write(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    };
    bool ok = write(directory);
    // After a failed write the remaining ones are skipped, and Commit is not called.
    for (const ArchiveEntry& entry : entries)
        ok = ok && write(entry.data);
    if (!ok || !writer.Commit())
        throw ArchiveWriteError("cannot write the archive: " + writer.error());
}

void WriteArchive(const std::vector<ArchiveEntry>& entries, const std::filesystem::path& path)
{
    // Checked before the file is made, so a refused name leaves nothing behind.
    ArchiveDirectoryBytes(entries);
    AtomicFileWriter writer(path);
    if (!writer.Open())
        throw ArchiveWriteError("cannot write the archive: " + writer.error());
    WriteArchiveTo(entries, writer);
}

} // namespace sentara
