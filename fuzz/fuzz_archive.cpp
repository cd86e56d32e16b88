// Fuzz target: the archive reader on any file content.
//
// The input is the whole archive file. For every input:
//  - the directory holds exactly the records a plain walk over the first
//    256 KiB finds (lower-cased names, offset, size, kind), sorted by
//    NameLess, and a damaged or short directory is reported in problem();
//  - FindEntry finds every stored name, also when asked in capitals, and
//    agrees with a plain scan on names close to the stored ones;
//  - ReadEntry gives exactly the entry's bytes of the input when the entry
//    lies inside the file, and fails otherwise;
//  - a memistream over an entry yields its bytes as lines: no line holds a
//    line feed or is longer than asked, and the lines make up the entry.
#include "platform/text.h"
#include "resources/archive.h"
#include "resources/memistream.h"
#include "support/fuzz_support.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace sentara::fuzz {
namespace {

// Entry bytes read per input at most, so that many records pointing at the
// same large range do not make one input take seconds.
constexpr std::size_t kReadBudget = 4u << 20;
// Entries looked up by name, entries whose lookups are also compared with a
// plain scan (the scan is linear), and entries also read as streams and
// sounds; each spread over the directory. Checking every entry of a large
// directory would cost more time per input than it finds.
constexpr std::size_t kLookedUpEntries = 128;
constexpr std::size_t kScannedEntries = 16;
constexpr std::size_t kStreamedEntries = 32;

std::int32_t Int32At(std::span<const std::uint8_t> bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | bytes[at + std::size_t(i)];
    return static_cast<std::int32_t>(value);
}

// The records as the file format defines them, walked one by one; the walk
// stops at the first record that does not fit in the window.
std::vector<FILEENTRY> RecordsOf(std::span<const std::uint8_t> file)
{
    const auto window = file.first(std::min(file.size(), kDirectoryWindow));
    std::vector<FILEENTRY> records;
    if (window.size() < 4)
        return records;
    const std::int32_t count = Int32At(window, 0);
    std::size_t at = 4;
    for (std::int32_t r = 0; r < count; ++r) {
        std::size_t end = at + 4;
        while (end < window.size() && window[end] != 0)
            ++end;
        if (end >= window.size() || end + 13 > window.size())
            break;
        FILEENTRY entry;
        entry.name = LowerCp1250(Text(window.subspan(at + 4, end - at - 4)));
        entry.offset = Int32At(window, end + 1);
        entry.size = Int32At(window, end + 5);
        entry.kind = window[end + 9];
        if (entry.kind == kKindUnstated)
            entry.kind = KindFromExtension(entry.name);
        records.push_back(std::move(entry));
        at = end + 13;
    }
    return records;
}

// An order-blind fingerprint of a list of records: the reader keeps the
// records in its own order, and the order among equal names is open.
struct Fingerprint {
    std::size_t count = 0;
    std::uint64_t sum = 0, mixed = 0;
    bool operator==(const Fingerprint&) const = default;
};

Fingerprint FingerprintOf(const std::vector<FILEENTRY>& entries)
{
    Fingerprint print;
    for (const FILEENTRY& e : entries) {
        std::uint64_t h = std::hash<std::string>()(e.name);
        for (const std::uint64_t field : {std::uint64_t(std::uint32_t(e.offset)), std::uint64_t(std::uint32_t(e.size)),
                                          std::uint64_t(e.kind)})
            h = (h ^ field) * 0x100000001b3ull + (h >> 29);
        ++print.count;
        print.sum += h;
        print.mixed += h * h | 1;
    }
    return print;
}

bool Inside(const FILEENTRY& e, std::size_t fileSize)
{
    return e.offset >= 0 && e.size >= 0 && std::size_t(e.offset) + std::size_t(e.size) <= fileSize;
}

void CheckDirectory(const RESDATFILE& archive, std::span<const std::uint8_t> file)
{
    const std::vector<FILEENTRY>& directory = archive.directory();
    for (std::size_t i = 1; i < directory.size(); ++i)
        FUZZ_CHECK(!NameLess(directory[i].name, directory[i - 1].name));

    FUZZ_CHECK(FingerprintOf(directory) == FingerprintOf(RecordsOf(file)));

    // Fewer records than the count promises, or records that cannot be
    // read, must not pass as a sound archive.
    const bool shortDirectory = file.size() < 4 || Int32At(file, 0) < 0 ||
                                std::int64_t(directory.size()) < std::int64_t(Int32At(file, 0));
    const bool outside = std::any_of(directory.begin(), directory.end(),
                                     [&](const FILEENTRY& e) { return !Inside(e, file.size()); });
    FUZZ_CHECK(archive.problem().empty() == !(shortDirectory || outside));
}

// About `wanted` indexes spread evenly over 0 .. size-1, the first and the
// last included.
std::vector<std::size_t> SpreadIndexes(std::size_t size, std::size_t wanted)
{
    std::vector<std::size_t> indexes;
    const std::size_t step = std::max<std::size_t>(1, size / wanted);
    for (std::size_t i = 0; i < size; i += step)
        indexes.push_back(i);
    if (size > 0 && indexes.back() != size - 1)
        indexes.push_back(size - 1);
    return indexes;
}

bool ScanFinds(const std::vector<FILEENTRY>& directory, const std::string& lowerName)
{
    return std::any_of(directory.begin(), directory.end(),
                       [&](const FILEENTRY& e) { return e.name == lowerName; });
}

void CheckProbe(const RESDATFILE& archive, const std::string& probe)
{
    const std::string lower = LowerCp1250(probe);
    const int index = archive.FindEntry(probe);
    FUZZ_CHECK(index >= -1 && index < int(archive.directory().size()));
    FUZZ_CHECK((index >= 0) == ScanFinds(archive.directory(), lower));
    if (index >= 0)
        FUZZ_CHECK(archive.directory()[std::size_t(index)].name == lower);
}

void CheckLookups(const RESDATFILE& archive)
{
    const std::vector<FILEENTRY>& directory = archive.directory();
    for (const std::size_t i : SpreadIndexes(directory.size(), kLookedUpEntries)) {
        const FILEENTRY& entry = directory[i];
        for (const std::string& asked : {entry.name, UpperCp1250(entry.name)}) {
            const int index = archive.FindEntry(asked);
            FUZZ_CHECK(index >= 0 && directory[std::size_t(index)].name == entry.name);
        }
    }
    // Near misses around stored names: a binary search that goes the wrong
    // way misses a name that is there or finds one that is not.
    for (const std::size_t i : SpreadIndexes(directory.size(), kScannedEntries)) {
        const std::string& name = directory[i].name;
        CheckProbe(archive, name + "a");
        CheckProbe(archive, name + "\xff");
        if (!name.empty()) {
            CheckProbe(archive, name.substr(0, name.size() - 1));
            std::string next = name;
            next.back() = static_cast<char>(next.back() + 1);
            CheckProbe(archive, next);
        }
    }
    CheckProbe(archive, "");
    CheckProbe(archive, std::string(300, 'A'));  // longer than the stack buffer
}

// The lines of a stream read with `maxLength` against the bytes they came from.
void CheckLines(memistream& stream, std::span<const std::uint8_t> bytes, std::size_t maxLength)
{
    std::vector<std::string> lines;
    std::string line;
    while (stream.getline(line, maxLength)) {
        FUZZ_CHECK(line.size() <= std::max<std::size_t>(maxLength, 1));
        FUZZ_CHECK(line.find('\n') == std::string::npos);
        lines.push_back(line);
        FUZZ_CHECK(lines.size() <= bytes.size());  // every line takes a byte
    }
    FUZZ_CHECK(stream.eof());

    std::string withoutFeeds, joined;
    for (const std::uint8_t b : bytes)
        if (b != '\n')
            withoutFeeds += char(b);
    for (std::size_t i = 0; i < lines.size(); ++i)
        joined += lines[i];
    FUZZ_CHECK(joined == withoutFeeds);

    if (maxLength >= bytes.size()) {
        // Whole lines: joined by line feeds they give the bytes back, and a
        // final line feed adds no empty line.
        std::string text;
        for (std::size_t i = 0; i < lines.size(); ++i)
            text += (i > 0 ? "\n" : "") + lines[i];
        if (!bytes.empty() && bytes.back() == '\n')
            text += '\n';
        FUZZ_CHECK(text == Text(bytes));
    }
}

void CheckReads(const RESDATFILE& archive, std::span<const std::uint8_t> file)
{
    const std::vector<FILEENTRY>& directory = archive.directory();
    std::vector<std::uint8_t> bytes;
    FUZZ_CHECK(!archive.ReadEntry(-1, bytes) && bytes.empty());
    FUZZ_CHECK(!archive.ReadEntry(int(directory.size()), bytes) && bytes.empty());

    std::size_t budget = kReadBudget;
    for (std::size_t i = 0; i < directory.size() && budget > 0; ++i) {
        const FILEENTRY& entry = directory[i];
        const bool inside = Inside(entry, file.size());
        FUZZ_CHECK(archive.ReadEntry(int(i), bytes) == inside);
        if (!inside) {
            FUZZ_CHECK(bytes.empty());
            continue;
        }
        budget -= std::min(budget, std::size_t(entry.size));
        const auto stored = file.subspan(std::size_t(entry.offset), std::size_t(entry.size));
        FUZZ_CHECK(bytes.size() == stored.size() && std::equal(bytes.begin(), bytes.end(), stored.begin()));
    }
}

void CheckStreams(RESDATFILE& archive)
{
    const std::vector<FILEENTRY>& directory = archive.directory();
    for (const std::size_t i : SpreadIndexes(directory.size(), kStreamedEntries)) {
        const FILEENTRY& entry = directory[i];
        FUZZ_CHECK(archive.PlayEntry(int(i), int(i % 2)) == 0);  // the silent device plays nothing

        // By name the stream reads the entry FindEntry picks, which for
        // names equal after lower-casing need not be entry i, and need not
        // lie inside the file.
        std::vector<std::uint8_t> expected;
        if (!archive.ReadEntry(archive.FindEntry(entry.name), expected))
            expected.assign(1, 0);
        memistream whole(archive, entry.name, false);
        FUZZ_CHECK(whole.data() == expected);
        CheckLines(whole, expected, 9998);
        memistream pieces(archive, entry.name, false);
        CheckLines(pieces, expected, 1 + expected.size() % 7);
        memistream unlimited(archive, entry.name, false);
        CheckLines(unlimited, expected, std::string::npos);
    }

    // What the archive does not hold reads as one zero byte.
    const std::string missing = "\x01missing";
    if (archive.FindEntry(missing) < 0) {
        memistream none(archive, missing, false);
        FUZZ_CHECK(none.data() == std::vector<std::uint8_t>{0});
    }
}

} // namespace
} // namespace sentara::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace sentara;
    using namespace sentara::fuzz;
    QuietPlatform();
    static MemoryFile file;
    const std::span<const std::uint8_t> input(data, size);
    file.Write(input);

    RESDATFILE archive(file.path());
    FUZZ_CHECK(archive.status() == 0);
    CheckDirectory(archive, input);
    CheckLookups(archive);
    CheckReads(archive, input);
    CheckStreams(archive);
    return 0;
}
