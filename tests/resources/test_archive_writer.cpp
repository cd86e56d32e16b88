/*
 * Checks that WriteArchive produces files which RESDATFILE reads back unchanged, and that it
 * refuses entries which the reader could not serve. The layout is tested from both ends: through
 * the reader, and by walking the raw bytes of the written file. Failures are reported as
 * ArchiveWriteError, and an existing file at the target must survive them.
 */
#include "resources/archive_writer.h"

#include "platform/text.h"
#include "resources/archive.h"
#include "resources/archive_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace sentara {
namespace {

using namespace sentara::literals;
using namespace sentara::testing;

TEST(ArchiveWriterTest, WrittenArchiveReadsBackByteForByte)
{
    TempFolder folder;
    const std::vector<ArchiveEntry> entries = {
        {"orv_Sentaraekst.txt", BytesOf("POZIOM 1\n")},
        {"FOT\\Źrebię.JPEG"_cp, BytesOf("jpeg bytes")},
        {"wav\\ąę.wav"_cp, WaveBytes(0.01)},
        {"std\\_głośnik.bmp"_cp, BitmapBytes(2, 2, 0xFF112233)},
        {"inne\\plik.png", {}},
    };
    WriteArchive(entries, folder / "out.dat");
    // The temporary name must be gone once the archive is in place.
    EXPECT_FALSE(std::filesystem::exists(folder / "out.dat.partial"));
    RESDATFILE archive(folder / "out.dat");
    ASSERT_EQ(archive.status(), 0);
    EXPECT_EQ(archive.problem(), "");
    ASSERT_EQ(archive.directory().size(), entries.size());
    // In the order of the entries above, not of the directory, so each kind is compared through
    // the index that FindEntry gives. The .png has no kind of its own and gets 255.
    const int kinds[] = {1, 2, 3, 4, 255};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int index = archive.FindEntry(entries[i].name);
        ASSERT_GE(index, 0) << i;
        // The writer stores names as given and the reader lower-cases them, so the expected name
        // has to be lowered too.
        EXPECT_EQ(archive.directory()[index].name, LowerCp1250(entries[i].name));
        EXPECT_EQ(archive.directory()[index].kind, kinds[i]) << i;
        Bytes bytes;
        ASSERT_TRUE(archive.ReadEntry(index, bytes));
        EXPECT_EQ(bytes, entries[i].data) << i;
    }
    // The four unread bytes of each record are zero, and the data follows
    // the directory at once.
    const Bytes file = ReadBytes(folder / "out.dat");
    EXPECT_EQ(Bytes(file.begin() + 4, file.begin() + 8), Bytes(4, 0));
    // This entry was given first, so its data comes first and starts where the directory ends,
    // although "fot\" and "inne\" sort before it.
    EXPECT_EQ(archive.directory()[archive.FindEntry("orv_Sentaraekst.txt")].offset,
              std::int32_t(ArchiveDirectoryBytes(entries).size()));
}

// The records are stored in the order the reader keeps (lower-cased names,
// unsigned bytes: "_" before letters, "Ż" after them), names as given, while each
// points at its data, which stays in the order given.
TEST(ArchiveWriterTest, DirectoryIsStoredInTheReadersOrder)
{
    TempFolder folder;
    const std::vector<ArchiveEntry> entries = {
        {"Żółw.jpg"_cp, BytesOf("turtle")},
        {"b.TXT", BytesOf("b")},
        {"A.wav", BytesOf("a")},
        {"_ping.wav", BytesOf("ping")},
    };
    WriteArchive(entries, folder / "out.dat");
    const Bytes file = ReadBytes(folder / "out.dat");
    std::vector<std::string> stored;
    // Starts after the count. Each round skips the four unread bytes, takes the name up to its
    // zero byte and steps over that byte and 12 bytes of fields. For "_ping.wav" the name starts
    // at 8, the zero is at 17 and the next record begins at 30.
    std::size_t at = 4;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        at += 4;
        const auto end = std::find(file.begin() + std::ptrdiff_t(at), file.end(), 0);
        stored.emplace_back(file.begin() + std::ptrdiff_t(at), end);
        at = std::size_t(end - file.begin()) + 1 + 12;
    }
    // Compared as stored, "A" (0x41) would come before "_" (0x5F). Only the lower-cased "a" (0x61)
    // comes after it, as the reader expects.
    EXPECT_EQ(stored, (std::vector<std::string>{"_ping.wav", "A.wav", "b.TXT", "Żółw.jpg"_cp}));
    // After the last record the position is the size of the directory, here 4 + 26 + 22 + 22 + 25
    // = 99. The bytes there belong to the entry given first, although its record is the last one.
    const std::size_t directorySize = at;
    EXPECT_EQ(Bytes(file.begin() + std::ptrdiff_t(directorySize), file.begin() + std::ptrdiff_t(directorySize) + 6),
              BytesOf("turtle"));

    RESDATFILE archive(folder / "out.dat");
    ASSERT_EQ(archive.status(), 0);
    for (const ArchiveEntry& entry : entries) {
        Bytes bytes;
        ASSERT_TRUE(archive.ReadEntry(archive.FindEntry(entry.name), bytes)) << entry.name;
        EXPECT_EQ(bytes, entry.data) << entry.name;
    }
}

// Every refusal has to come before the target is touched, and the message has to name the cause,
// with both spellings when two names collide.
TEST(ArchiveWriterTest, RefusesWhatAReaderCouldNotUse)
{
    // 1028 records of 255 bytes fill the 256 KiB directory window exactly.
    std::vector<ArchiveEntry> fits;
    for (int i = 0; i < 1028; ++i) {
        std::string name = std::to_string(i);
        name.resize(238, '_');
        fits.push_back({name, {}});
    }
    EXPECT_EQ(ArchiveDirectoryBytes(fits).size(), kDirectoryWindow);
    std::vector<ArchiveEntry> tooLarge = fits;
    // One more character in one name gives 262145 bytes, the smallest directory that is too large.
    // The reader would lose its last record.
    tooLarge.back().name += 'x';

    // The colliding names include Polish letters, so the comparison must lower-case those as well
    // as ASCII. The name with a zero byte is built with an explicit length, since a plain literal
    // would end at "a" and be valid.
    struct Case {
        const char* what;
        std::vector<ArchiveEntry> entries;
        const char* message;
    } cases[] = {
        {"directory past 256 KiB", tooLarge, "262145 bytes"},
        {"names equal without case", {{"Kot.jpg", {}}, {"a", {}}, {"KOT.JPG", {}}}, "\"Kot.jpg\" and \"KOT.JPG\""},
        {"Polish capitals", {{"żółw"_cp, {}}, {"ŻÓŁW"_cp, {}}}, "\"żółw\" and \"ŻÓŁW\""},
        {"empty name", {{"", {1}}}, "needs a name"},
        {"zero byte in a name", {{std::string("a\0b", 3), {}}}, "zero byte"},
    };
    TempFolder folder;
    // An archive already in place lets the loop check that a refused write leaves the old bytes as
    // they were.
    WriteBytes(folder / "old.dat", BytesOf("old archive"));
    for (const Case& c : cases) {
        try {
            WriteArchive(c.entries, folder / "old.dat");
            // Reached only if nothing was thrown. It records the failure and goes on, so the
            // remaining cases still run.
            ADD_FAILURE() << c.what << " was written";
        } catch (const ArchiveWriteError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << c.what << ": " << error.what();
        }
        EXPECT_EQ(ReadBytes(folder / "old.dat"), BytesOf("old archive")) << c.what;
    }
}

// Covers two places that fail for different reasons: a parent folder that doesn't exist, and a
// target name already held by a folder.
TEST(ArchiveWriterTest, UnwritablePlaceIsAnErrorAndKeepsNothingBehind)
{
    TempFolder folder;
    EXPECT_THROW(WriteArchive({{"a", {}}}, folder / "missing" / "out.dat"), ArchiveWriteError);
    std::filesystem::create_directory(folder / "taken");
    EXPECT_THROW(WriteArchive({{"a", {}}}, folder / "taken"), ArchiveWriteError);
    // In the second case the parent folder is writable, so a temporary file could be left there;
    // it has to be removed when the write fails.
    EXPECT_FALSE(std::filesystem::exists(folder / "taken.partial"));
}

} // namespace
} // namespace sentara
