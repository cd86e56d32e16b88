/*
 * Checks how memistream cuts an archive entry or a disk file into lines. The fixture writes the
 * archives before each test, which then opens them as RESDATFILE and reads streams built on them.
 * The last constructor argument picks the source: false looks the name up in the archive, true
 * takes it as a file path. A source that cannot be read gives a stream of one zero byte, not an
 * error.
 */
#include "resources/memistream.h"

#include "platform/text.h"
#include "resources/archive.h"
#include "resources/archive_fixture.h"

#include <gtest/gtest.h>

namespace sentara {
namespace {

using namespace sentara::literals;
using namespace sentara::testing;

// Holds eof() and getline() to the same end: each read before it must succeed and one more after
// it must fail. An empty stream gives no lines.
std::vector<std::string> AllLines(memistream& stream, std::size_t maxLength = 9998)
{
    std::vector<std::string> lines;
    std::string line;
    while (!stream.eof()) {
        EXPECT_TRUE(stream.getline(line, maxLength));
        lines.push_back(line);
    }
    EXPECT_FALSE(stream.getline(line, maxLength));
    return lines;
}

class MemistreamTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteBytes(folder / "a.dat",
                   ArchiveBytes({
                       {"orv_Sentaraekst.txt", BytesOf("POZIOM 1\r\nkot \xb3\xf3\xbfko\n\nostatnia")},
                       {"pusty.txt", {}},
                       {"z_lf.txt", BytesOf("a\nb\n")},
                   }));
        // The directory lists 100 bytes at offset 1048576, past the end of this small file, so the
        // name is found but its data cannot be read.
        WriteBytes(folder / "outside.dat", DirectoryBytes(1, {{"daleko.txt", 1 << 20, 100}}));
    }
    TempFolder folder;
};

TEST_F(MemistreamTest, LinesOfAnEntry)
{
    RESDATFILE archive(folder / "a.dat");
    struct Case {
        const char* name;
        std::vector<std::string> lines;
    } cases[] = {
        // "\r" stays for the caller to treat as white space; the last line
        // needs no line feed.
        {"ORV_SENTARAEKST.TXT", {"POZIOM 1\r", "kot \xb3\xf3\xbfko", "", "ostatnia"}},
        {"z_lf.txt", {"a", "b"}},
        {"pusty.txt", {}},
        {"brak.txt", {std::string(1, '\0')}},
    };
    for (const Case& c : cases) {
        memistream stream(archive, c.name, false);
        EXPECT_EQ(AllLines(stream), c.lines) << c.name;
    }
    // The size tells the two apart: 0 for an empty entry, 1 for a missing one.
    memistream empty(archive, "pusty.txt", false);
    EXPECT_TRUE(empty.eof());
    EXPECT_EQ(empty.size(), 0);
    memistream missing(archive, "brak.txt", false);
    EXPECT_EQ(missing.size(), 1);
}

TEST_F(MemistreamTest, UnreadableEntriesAndFilesReadAsMissing)
{
    RESDATFILE outside(folder / "outside.dat");
    memistream stream(outside, "daleko.txt", false);
    EXPECT_EQ(AllLines(stream), std::vector<std::string>{std::string(1, '\0')});

    // No test writes this file, so the archive has no entries to find.
    RESDATFILE closed(folder / "no-archive.dat");
    memistream none(closed, "orv_Sentaraekst.txt", false);
    EXPECT_EQ(none.size(), 1);
    memistream noFile(closed, (folder / "brak.txt").string(), true);
    EXPECT_EQ(AllLines(noFile), std::vector<std::string>{std::string(1, '\0')});
}

TEST_F(MemistreamTest, LinesOfAFile)
{
    WriteBytes(folder / "ćwiczenie.txt", BytesOf("jeden\ndwa"));
    RESDATFILE closed(folder / "no-archive.dat");
    // The path goes in as Windows-1250, hence the conversion from UTF-8.
    memistream stream(closed, Utf8ToCp1250((folder / "ćwiczenie.txt").string()), true);
    EXPECT_EQ(stream.size(), 9);
    EXPECT_EQ(AllLines(stream), (std::vector<std::string>{"jeden", "dwa"}));
}

TEST_F(MemistreamTest, LongLinesComeInPiecesWithoutLoss)
{
    WriteBytes(folder / "b.dat", ArchiveBytes({{"t.txt", BytesOf("abcdefg\nabcd\nabc\n")}}));
    RESDATFILE archive(folder / "b.dat");
    // With a limit of 4, "abcdefg" comes as "abcd", then "efg" up to its line feed.
    memistream stream(archive, "t.txt", false);
    // A line of exactly the maximum takes its line feed along: no empty piece.
    EXPECT_EQ(AllLines(stream, 4), (std::vector<std::string>{"abcd", "efg", "abcd", "abc"}));
}

} // namespace
} // namespace sentara
