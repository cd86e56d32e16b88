/*
 * Checks how RESDATFILE opens an archive, finds names and hands out entry bytes, for sound,
 * damaged and truncated files. Each test builds the bytes of a file with the fixture's builders,
 * saves them in a temporary folder and opens an archive on them. Two kinds of failure are kept
 * apart: a file that can't be opened gives status() -1 and a text in openError(), while a damaged
 * one gives status() 0, keeps the records it could read and describes the damage in problem().
 * FindEntry turns a name into an index of the sorted directory and ReadEntry takes that index, so
 * the two are chained.
 */
#include "resources/archive.h"

#include "platform/log.h"
#include "platform/program_folder.h"
#include "platform/text.h"
#include "resources/archive_fixture.h"
#include "resources/archive_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

namespace sentara {
namespace {

using namespace sentara::literals;
using namespace sentara::testing;

// googletest builds a new fixture object for each test, so every test works with a TempFolder
// object of its own.
class ArchiveTest : public ::testing::Test {
protected:
    // Saves the bytes in the test's folder and returns the path to open. Calls that leave out the
    // name share one path, so a test that needs two different files at once must name the second.
    std::filesystem::path Write(const Bytes& bytes, const char* name = "orv_Sentara.dat")
    {
        const auto path = folder / name;
        WriteBytes(path, bytes);
        return path;
    }
    TempFolder folder;
};

// Whatever keeps the file from opening, the reason is kept; a FIFO or a
// device is refused at once (a blocking open would hang this test).
TEST_F(ArchiveTest, AFileThatDoesNotOpenSaysWhy)
{
    const auto fifo = folder / "fifo.dat";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto locked = Write(ArchiveBytes({{"a", BytesOf("1")}}), "locked.dat");
    // This is the one refusal in the table that concerns a regular file which exists. Root is not
    // bound by permission bits, hence the check in the loop below.
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    struct Case {
        std::filesystem::path path;
        const char* why;
    } cases[] = {
        {folder / "nothing.dat", "No such file or directory"},
        {folder.path(), "not a regular file (a folder)"},
        {fifo, "not a regular file (a FIFO)"},
        {"/dev/null", "not a regular file (a device)"},
        {locked, "Permission denied"},
    };
    for (const Case& c : cases) {
        if (c.path == locked && ::geteuid() == 0) {
            std::printf("skipped the unreadable file: root reads it anyway\n");
            continue;
        }
        RESDATFILE archive(c.path);
        EXPECT_EQ(archive.status(), -1) << c.path;
        EXPECT_EQ(archive.openError(), c.why) << c.path;
        // An archive that did not open acts like one without entries: a lookup gives -1 and a read
        // is refused, so callers get ordinary failures even if they never ask for status().
        EXPECT_TRUE(archive.directory().empty());
        EXPECT_EQ(archive.FindEntry("a.txt"), -1);
        Bytes bytes;
        EXPECT_FALSE(archive.ReadEntry(0, bytes));
    }
    // The counterpart: after a successful open the reason is empty, so openError() can't be
    // mistaken for a warning.
    RESDATFILE good(Write(ArchiveBytes({{"a", BytesOf("1")}})));
    EXPECT_EQ(good.status(), 0);
    EXPECT_EQ(good.openError(), "");
}

// With signed bytes 0x9C would be negative and "śliwka.wav" would come first instead of last. The
// entries are given out of order and in mixed case, so both the sorting and the lower-casing have
// to happen while the archive is opened.
TEST_F(ArchiveTest, DirectoryIsLowerCasedAndSortedByUnsignedBytes)
{
    // "Ż" (0xAF) and "ś" (0x9C) sort after every ASCII letter; "a" before "ab".
    const auto path = Write(ArchiveBytes({
        {"FOT\\Żółw.JPG"_cp, BytesOf("turtle")},
        {"ab", BytesOf("2")},
        {"Śliwka.wav"_cp, BytesOf("plum")},
        {"a", BytesOf("1")},
        {"B.txt", BytesOf("")},
    }));
    RESDATFILE archive(path);
    ASSERT_EQ(archive.status(), 0);
    EXPECT_EQ(archive.problem(), "");
    std::vector<std::string> names;
    for (const FILEENTRY& entry : archive.directory())
        names.push_back(entry.name);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "ab", "b.txt", "fot\\żółw.jpg"_cp, "śliwka.wav"_cp}));

    Bytes bytes;
    ASSERT_TRUE(archive.ReadEntry(archive.FindEntry("fot\\żółw.jpg"_cp), bytes));
    EXPECT_EQ(bytes, BytesOf("turtle"));
    // An entry of size 0 is a successful read with no bytes, so only the return value tells it
    // from a failure. The buffer still holds "turtle" from the read before, which ReadEntry has to
    // replace.
    ASSERT_TRUE(archive.ReadEntry(archive.FindEntry("b.txt"), bytes));
    EXPECT_TRUE(bytes.empty());
}

// Indexes are positions in the sorted directory, not in the order given: "zebra.wav" is written
// first but found at 3.
TEST_F(ArchiveTest, FindEntryIgnoresCaseAndFindsTheFirstEntry)
{
    const auto path = Write(ArchiveBytes({
        {"zebra.wav", BytesOf("z")},
        {"STD\\_GŁOŚNIK.BMP"_cp, BytesOf("speaker")},
        {"std\\clock_0_00.bmp", BytesOf("clock")},
        {"_ping_dobrze.wav", BytesOf("ping")},
    }));
    RESDATFILE archive(path);
    // "_" (0x5F) lies between the capitals and the small letters, so the order depends on
    // comparing lower-cased names: "std\_..." comes before "std\c..." (0x63). The misses cover a
    // prefix of a name, a name with one character more, and keys that sort before the first entry
    // ("") and after the last ("\xff").
    struct Case {
        std::string asked;
        int index;
    } cases[] = {
        {"_ping_dobrze.wav", 0},
        {"_PING_DOBRZE.WAV", 0},
        {"std\\_głośnik.bmp"_cp, 1},  // "_" sorts before letters
        {"Std\\_GłOśNiK.bmp"_cp, 1},
        {"std\\clock_0_00.bmp", 2},
        {"ZEBRA.wav", 3},
        {"zebra", -1},
        {"zebra.wav2", -1},
        {"", -1},
        {"\xff", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(archive.FindEntry(c.asked), c.index) << Cp1250ToUtf8(c.asked);
}

// Looks up each position in turn, so a search that misses an edge or a middle element at this size
// shows up.
TEST_F(ArchiveTest, FindEntryFindsEveryEntryOfALargeDirectory)
{
    std::vector<RawEntry> entries;
    // 7919 and 1000 share no factor, so the 257 names are all different, and they come unsorted: i
    // = 0, 1, 2 give 0, 919, 838. Without duplicates each name must lead back to exactly its own
    // index.
    for (int i = 0; i < 257; ++i)
        entries.push_back({"wav\\" + std::to_string(i * 7919 % 1000) + ".wav", BytesOf(std::to_string(i))});
    RESDATFILE archive(Write(ArchiveBytes(entries)));
    ASSERT_EQ(archive.directory().size(), entries.size());
    for (std::size_t i = 0; i < archive.directory().size(); ++i)
        EXPECT_EQ(archive.FindEntry(archive.directory()[i].name), int(i));
    // The three misses fall between existing names, before the first one and after the last one.
    EXPECT_EQ(archive.FindEntry("wav\\1000.wav"), -1);
    EXPECT_EQ(archive.FindEntry("a"), -1);
    EXPECT_EQ(archive.FindEntry("zzz"), -1);
}

// With two equal names either index is a valid answer, so the test compares the name at the index
// found and not the index itself. Both records stay in the directory: 120 entries and the extra
// one make 121.
TEST_F(ArchiveTest, FindEntryFindsANameTheDirectoryHoldsTwice)
{
    // Names equal but for case are one name in the directory.
    std::vector<RawEntry> entries;
    for (int i = 0; i < 120; ++i)
        entries.push_back({"fot\\" + std::to_string(i) + ".jpg", BytesOf(std::to_string(i))});
    entries.push_back({"FOT\\7.JPG", BytesOf("again")});
    RESDATFILE archive(Write(ArchiveBytes(entries)));
    ASSERT_EQ(archive.directory().size(), entries.size());
    for (const FILEENTRY& entry : archive.directory()) {
        const int index = archive.FindEntry(entry.name);
        ASSERT_GE(index, 0) << entry.name;
        EXPECT_EQ(archive.directory()[std::size_t(index)].name, entry.name);
    }
    EXPECT_EQ(archive.FindEntry("fot\\120.jpg"), -1);
}

// The lowest byte of the stored number decides. 255 there means that the kind is derived from the
// extension, without regard to case, and stays 255 if the extension is unknown or absent. Any
// other value is taken as it stands, even 0 for a .jpg. In "h.d\noext" the dot belongs to the
// folder part and gives no extension.
TEST_F(ArchiveTest, KindComesFromTheLowestByteOrTheExtension)
{
    struct Case {
        std::string name;
        std::uint32_t stored;
        int kind;
    } cases[] = {
        {"a.jpeg", 255, 2},
        {"b.JPG", 255, 2},
        {"c.Txt", 255, 1},
        {"d.wav", 255, 3},
        {"e.bmp", 255, 4},
        {"f.png", 255, 255},
        {"g", 255, 255},
        {"h.d\\noext", 255, 255},
        {"i.wav", 0x12345603, 3},      // upper bytes ignored
        {"j.wav", 0x000001FF, 3},      // 255 in the lowest byte: derived
        {"k.bmp", 2, 2},               // a stated kind wins over the name
        {"l.jpg", 0, 0},
    };
    std::vector<RawEntry> entries;
    for (const Case& c : cases)
        entries.push_back({c.name, BytesOf("x"), c.stored});
    RESDATFILE archive(Write(ArchiveBytes(entries)));
    ASSERT_EQ(archive.directory().size(), std::size(cases));
    for (const Case& c : cases) {
        // The directory is sorted, so a case's position in the table is no index; each entry has
        // to be found by name.
        const int index = archive.FindEntry(c.name);
        ASSERT_GE(index, 0) << c.name;
        EXPECT_EQ(archive.directory()[index].kind, c.kind) << c.name;
    }
}

// A record is four bytes, the name, its zero byte and three 32-bit fields: 4 + length + 1 + 12 =
// length + 17. Together with the count of four bytes the three records take 4 + 17 + 18 + 217 =
// 256 bytes.
TEST_F(ArchiveTest, RecordsFollowEachOtherAtNameLengthPlus17)
{
    // Names of 0, 1 and 200 bytes; offsets and sizes of each must come out.
    const std::string longName(200, 'n');
    const Bytes directory = DirectoryBytes(3, {{"", 1000, 1, 1}, {"x", 1001, 2, 2}, {longName, 1003, 3, 3}});
    ASSERT_EQ(directory.size(), 4 + 17 + 18 + 217u);
    Bytes file = directory;
    // The last entry starts at 1003 and has 3 bytes, so 1006 is the smallest file that holds all
    // the data and leaves problem() empty.
    file.resize(1006, 'd');
    RESDATFILE archive(Write(file));
    ASSERT_EQ(archive.directory().size(), 3u);
    EXPECT_EQ(archive.problem(), "");
    const auto& d = archive.directory();
    EXPECT_EQ((std::tuple(d[0].name, d[0].offset, d[0].size, d[0].kind)), std::tuple(std::string(), 1000, 1, 1));
    // Sorting puts the name made of "n" before "x", so the second and third records change places
    // and their fields must move with them.
    EXPECT_EQ((std::tuple(d[1].name, d[1].offset, d[1].size, d[1].kind)), std::tuple(longName, 1003, 3, 3));
    EXPECT_EQ((std::tuple(d[2].name, d[2].offset, d[2].size, d[2].kind)), std::tuple(std::string("x"), 1001, 2, 2));
}

// A count of zero is a sound archive, unlike an empty file, which the damage table expects to be
// reported.
TEST_F(ArchiveTest, CountZeroOpensEmpty)
{
    RESDATFILE archive(Write(DirectoryBytes(0, {})));
    EXPECT_EQ(archive.status(), 0);
    EXPECT_TRUE(archive.directory().empty());
    EXPECT_EQ(archive.problem(), "");
    EXPECT_EQ(archive.FindEntry("orv_Sentaraekst.txt"), -1);
}

// A directory of `count` records of names of `length` bytes (unique), all
// entries of size 0 right at the end of `fileSize` bytes.
Bytes EdgeDirectory(int count, std::size_t length, int lastExtra, std::size_t fileSize)
{
    // The number at the start keeps the names different after the padding, as long as length
    // leaves room for its digits. lastExtra lengthens only the last name, which moves the end of
    // the directory by that many bytes.
    std::vector<RawRecord> records;
    for (int i = 0; i < count; ++i) {
        std::string name = std::to_string(i);
        name.resize(length + (i == count - 1 ? lastExtra : 0), '_');
        records.push_back({name, std::int32_t(fileSize), 0, 1});
    }
    Bytes bytes = DirectoryBytes(count, records);
    // The file is never cut below its directory: with a fileSize of 0 it ends right where the
    // directory ends.
    bytes.resize(std::max(bytes.size(), fileSize), 0);
    return bytes;
}

// One row of the damage table: a file and what must be left of it. kept and readable differ when a
// record is intact but points outside the file, since such a record stays in the directory and
// only reading it fails.
struct Damage {
    const char* what;
    Bytes bytes;
    std::size_t kept;    // entries in the directory
    bool damaged;        // problem() describes the damage
    int readable = -1;   // entries that ReadEntry accepts; -1: all kept ones
};

// The parameter is an index into DamageTable(), so each row runs as a test of its own.
class DamagedArchiveTest : public ArchiveTest, public ::testing::WithParamInterface<int> {};

std::vector<Damage> DamageTable()
{
    // Pads a directory with filler up to the given file size. Two records with names of one letter
    // take 4 + 2 * 18 = 40 bytes, so in a file of 64 bytes an entry at 60 with size 4 lies in the
    // filler and ends exactly at the end.
    const auto withData = [](Bytes directory, std::size_t size) {
        directory.resize(size, 'd');
        return directory;
    };
    std::vector<Damage> table;
    table.push_back({"empty file", {}, 0, true});
    table.push_back({"file shorter than the count", {1, 0, 0}, 0, true});
    table.push_back({"negative count", DirectoryBytes(-1, {{"a", 0, 0}}), 0, true});
    // Offset 0 with size 4 covers the count itself, which is inside the file, so these entries are
    // readable and only the directory is at fault.
    table.push_back({"count larger than the records there",
                     DirectoryBytes(3, {{"a", 0, 4}, {"b", 0, 4}}), 2, true});
    // The count can't be trusted for reserving memory or for looping: just one record follows it,
    // and that one is kept.
    table.push_back({"count near the 32-bit limit", DirectoryBytes(0x7fffffff, {{"a", 0, 4}}), 1, true});
    table.push_back({"name without its terminator",
                     DirectoryBytes(2, {{"a", 0, 4}, {"unterminated", 0, 0, 255, false}}), 1, true});
    {
        Bytes cut = DirectoryBytes(2, {{"a", 0, 4}, {"b", 0, 4}});
        cut.erase(cut.end() - 3, cut.end());  // the kind of "b" is incomplete
        table.push_back({"record cut short by the end of the file", cut, 1, true});
    }
    table.push_back({"offset past the end of the file",
                     withData(DirectoryBytes(2, {{"a", 1000, 4}, {"b", 60, 4}}), 64), 2, true, 1});
    // 60 + 5 = 65 is one byte more than the 64 there are. The sound neighbour "b" has to stay
    // readable in this row and in the others like it.
    table.push_back({"entry running past the end of the file",
                     withData(DirectoryBytes(2, {{"a", 60, 5}, {"b", 60, 4}}), 64), 2, true, 1});
    // 60 - 4 = 56 is below 64, so a check of the end alone would accept this entry; the sign of
    // the size has to be tested too. The same goes for the next row, where -4 + 4 gives 0.
    table.push_back({"negative size", withData(DirectoryBytes(2, {{"a", 60, -4}, {"b", 60, 4}}), 64), 2, true, 1});
    table.push_back({"negative offset", withData(DirectoryBytes(2, {{"a", -4, 4}, {"b", 60, 4}}), 64), 2, true, 1});
    // Added in 32 bits the two values wrap to -32, which looks like an end inside the file. The
    // sum needs a wider type, or the size has to be compared with what is left after the offset.
    table.push_back({"offset and size overflow 32 bits",
                     withData(DirectoryBytes(2, {{"a", 0x7ffffff0, 0x7ffffff0}, {"b", 60, 4}}), 64), 2, true, 1});
    table.push_back({"entry ending exactly at the end of the file",
                     withData(DirectoryBytes(1, {{"a", 60, 4}}), 64), 1, false});
    // 254 records of 258 bytes fill the first 64 KiB exactly; the window
    // goes on past them.
    table.push_back({"directory exactly filling 64 KiB", EdgeDirectory(254, 241, 0, 300000), 254, false});
    table.push_back({"directory one byte past 64 KiB", EdgeDirectory(254, 241, 1, 300000), 254, false});
    // The last record's name begins before 64 KiB and ends after it.
    table.push_back({"name across 64 KiB", EdgeDirectory(254, 241, 100, 300000), 254, false});
    table.push_back({"file ending with the directory at 64 KiB", EdgeDirectory(254, 241, 0, 0), 254, false});
    // 1028 records of 255 bytes fill the 256 KiB window exactly.
    table.push_back({"directory exactly filling 256 KiB", EdgeDirectory(1028, 238, 0, 300000), 1028, false});
    table.push_back({"directory one byte past 256 KiB", EdgeDirectory(1028, 238, 1, 300000), 1027, true});
    table.push_back({"file ending with the directory at 256 KiB", EdgeDirectory(1028, 238, 0, 0), 1028, false});
    return table;
}

// A damaged archive keeps its sound records and is never read outside the file.
TEST_P(DamagedArchiveTest, NeverReadsOutside)
{
    // The table is built anew for each test, and the parameter picks the row.
    const Damage damage = DamageTable()[std::size_t(GetParam())];
    SCOPED_TRACE(damage.what);
    RESDATFILE archive(Write(damage.bytes));
    EXPECT_EQ(archive.status(), 0);
    EXPECT_EQ(archive.directory().size(), damage.kept);
    // Damage of both sorts must be told here: records that were dropped and records that were kept
    // but point outside the file.
    EXPECT_EQ(!archive.problem().empty(), damage.damaged) << archive.problem();
    int readable = 0;
    for (std::size_t i = 0; i < archive.directory().size(); ++i) {
        Bytes bytes;
        if (archive.ReadEntry(int(i), bytes)) {
            ++readable;
            EXPECT_EQ(bytes.size(), std::size_t(archive.directory()[i].size));
        } else {
            // A refused read leaves the buffer empty, so a caller can't take partial data for an
            // entry.
            EXPECT_TRUE(bytes.empty());
        }
    }
    // Counting the successful reads catches both mistakes: a bad entry that is accepted and a good
    // one that is refused.
    EXPECT_EQ(readable, damage.readable < 0 ? int(damage.kept) : damage.readable);
}

// The range follows the size of the table, so a new row is tested without a change here.
INSTANTIATE_TEST_SUITE_P(Table, DamagedArchiveTest, ::testing::Range(0, int(DamageTable().size())));

// The damage is told for the whole window or file, however little of it
// the directory needed.
TEST_F(ArchiveTest, DamageIsToldForTheWholeWindowOrFile)
{
    // Takes the bytes by value, so the shortened copy leaves the original alone. bytesOff must not
    // exceed their number.
    const auto cut = [](Bytes bytes, std::size_t bytesOff) {
        bytes.erase(bytes.end() - std::ptrdiff_t(bytesOff), bytes.end());
        return bytes;
    };
    struct Case {
        const char* what;
        Bytes bytes;
        const char* problem;
    };
    // Records are counted from 0 in the message, so the last of 1028 is record 1027. In the second
    // case the whole directory has 4 + 300 * 258 = 77404 bytes, and without the 12 bytes of the
    // last record's fields 77392 are left.
    const Case cases[] = {
        {"past the window", EdgeDirectory(1028, 238, 1, 300000),
         "damaged directory: record 1027 ends past the directory bytes within the first 262144 bytes, "
         "1027 of 1028 records kept"},
        // 300 records of 258 bytes, the last one's fields cut off.
        {"past the end of a file longer than 64 KiB", cut(EdgeDirectory(300, 241, 0, 0), 12),
         "damaged directory: record 299 ends past the directory bytes within the 77392 bytes of the file, "
         "299 of 300 records kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RESDATFILE archive(Write(c.bytes));
        EXPECT_EQ(archive.status(), 0);
        EXPECT_EQ(archive.problem(), c.problem);
    }
}

// Cut a sound archive at every length: each cut opens, keeps whole records
// only, and an entry reads either fully and correctly or not at all.
TEST_F(ArchiveTest, EveryTruncationIsHandled)
{
    const std::vector<RawEntry> entries = {
        {"a.txt", BytesOf("alpha")}, {"bb.wav", BytesOf("beta")}, {"ccc.bmp", BytesOf("gamma")}};
    const Bytes whole = ArchiveBytes(entries);
    // The directory takes 4 + 22 + 23 + 24 = 73 bytes and the data 14, so the lengths run from 0
    // to 87. At 25 no record is whole, at 26 the first one is, and from 73 on all three are kept
    // while their data is still being cut.
    for (std::size_t length = 0; length <= whole.size(); ++length) {
        RESDATFILE archive(Write(Bytes(whole.begin(), whole.begin() + std::ptrdiff_t(length))));
        ASSERT_EQ(archive.status(), 0);
        const std::size_t kept = archive.directory().size();
        // Only the full length is free of a problem. At 86 every record is there, yet the last
        // byte of "gamma" is gone, and that must be reported as well.
        EXPECT_EQ(archive.problem().empty(), length == whole.size()) << length;
        for (std::size_t i = 0; i < kept; ++i) {
            const FILEENTRY& entry = archive.directory()[i];
            const auto original = std::find_if(entries.begin(), entries.end(),
                                               [&](const RawEntry& e) { return e.name == entry.name; });
            ASSERT_NE(original, entries.end()) << length;
            Bytes bytes;
            if (archive.ReadEntry(int(i), bytes))
                EXPECT_EQ(bytes, original->data) << length;
            else
                EXPECT_GT(std::size_t(entry.offset + entry.size), length);
        }
    }
}

TEST_F(ArchiveTest, DamageGoesToTheLogOnce)
{
    // The program folder is set first, so that the log goes to the test's folder and not to a real
    // one.
    SetProgramFolder(folder.path());
    PrepareLogFolder(kLogTag);
    {
        RESDATFILE archive(Write(DirectoryBytes(5, {{"a", 0, 0}})));
        EXPECT_NE(archive.problem().find("1 of 5 records kept"), std::string::npos) << archive.problem();
        // A sound archive must add nothing to the log, or the count of lines below would be more
        // than one.
        RESDATFILE sound(Write(DirectoryBytes(1, {{"a", 0, 0}}), "sound.dat"));
        EXPECT_EQ(sound.problem(), "");
    }
    // The path is kept before the program folder is reset, so the loop below doesn't depend on
    // that setting.
    const auto logFolder = LogFolder(kLogTag);
    SetProgramFolder({});
    std::string log;
    for (const auto& file : std::filesystem::directory_iterator(logFolder)) {
        const Bytes bytes = ReadBytes(file.path());
        log.append(bytes.begin(), bytes.end());
    }
    // One line for the one damaged archive, although its problem() was also asked for in between.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find("record 1 has no complete name"), std::string::npos) << log;
}

TEST_F(ArchiveTest, EntriesAreReadOnDemandFromTheOpenFile)
{
    const auto path = Write(ArchiveBytes({{"a.txt", BytesOf("alpha")}, {"b.txt", BytesOf("beta")}}));
    RESDATFILE archive(path);
    // Opening reads the directory but doesn't count as reading an entry. The counter goes up with
    // each successful read, and indexes outside the directory leave it alone.
    EXPECT_EQ(archive.readCount(), 0);
    Bytes bytes;
    ASSERT_TRUE(archive.ReadEntry(1, bytes));
    EXPECT_EQ(bytes, BytesOf("beta"));
    ASSERT_TRUE(archive.ReadEntry(0, bytes));
    EXPECT_EQ(bytes, BytesOf("alpha"));
    EXPECT_EQ(archive.readCount(), 2);
    EXPECT_FALSE(archive.ReadEntry(2, bytes));
    EXPECT_FALSE(archive.ReadEntry(-1, bytes));
    EXPECT_EQ(archive.readCount(), 2);

    // The file stays open: a rename does not matter, a file cut short is
    // noticed instead of handing out fewer bytes.
    std::filesystem::rename(path, folder / "moved.dat");
    ASSERT_TRUE(archive.ReadEntry(0, bytes));
    // The directory takes 4 + 2 * 22 = 48 bytes and "alpha" ends at 53, so at 55 bytes half of
    // "beta" is left. The size known from opening no longer holds, so ReadEntry must notice the
    // short read itself.
    std::filesystem::resize_file(folder / "moved.dat", 55);  // "beta" lies at 53..57
    EXPECT_FALSE(archive.ReadEntry(1, bytes));
    EXPECT_TRUE(bytes.empty());
}

} // namespace
} // namespace sentara
