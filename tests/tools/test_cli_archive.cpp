// The archive commands of the sentara tool, run as a separate program: the
// binary lies next to this test program.
#include "platform/text.h"
#include "resources/archive.h"
#include "resources/archive_fixture.h"
#include "support/tool_run.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string_view>


namespace sentara {
namespace {

using namespace sentara::literals;
using namespace sentara::testing;
namespace fs = std::filesystem;

// One level with one item: a material with nothing to report.
constexpr const char* kMaterial = "POZIOM 1\nPOJEDYNCZE 1 kot\n1. Spi kot.\n";

// Runs the archive commands as a user would and judges them by exit status, the two output streams
// and the files left on disk. Before each test the fixture fills a source folder with five small
// files; most tests pack it into an archive in a separate work folder, then list or extract from
// that. Results are compared with the source files or read through RESDATFILE, so the tool isn't
// checked only against itself. Status 1 stands for an entry that isn't in the archive, status 2
// for the other failures tested here.
class CliArchiveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The names mix upper and lower case, Polish letters and spaces, because packing lowers
        // the case and stores CP1250 names.
        WriteBytes(source / "orv_Sentaraekst.txt", BytesOf(kMaterial));
        WriteBytes(source / "fot" / "Żółw.JPG", JpegBytes(8, 8, 0xFF00FF00));
        WriteBytes(source / "wav" / "Ąę ŁŚ źż.wav", WaveBytes(0.01));
        WriteBytes(source / "std" / "_głośnik.bmp", BitmapBytes(2, 2, 0xFF0000FF));
        // An empty file with no extension: it must still get an entry, of size 0 and kind 255.
        WriteBytes(source / "std" / "puste", {});
    }
    ToolRun Tool(const std::vector<std::string>& args) { return testing::RunSentara(args); }
    // Lies outside the source folder, so a second pack doesn't meet the first one's output.
    std::string Archive() const { return (work / "out.dat").string(); }

    TempFolder work, source;
};

TEST_F(CliArchiveTest, PackListExtractRoundTrip)
{
    const ToolRun pack = Tool({"pack", source.path().string(), Archive()});
    ASSERT_EQ(pack.status, 0) << pack.err;

    const ToolRun list = Tool({"list", Archive()});
    ASSERT_EQ(list.status, 0) << list.err;
    // Each line is index, kind, size and name. Entries are sorted by stored name, with a backslash
    // between folders, so "_głośnik.bmp" comes before "puste" because '_' sorts below 'p'.
    EXPECT_EQ(list.out,
              "0 2 " + std::to_string(JpegBytes(8, 8, 0xFF00FF00).size()) + " fot\\żółw.jpg\n"
              "1 1 " + std::to_string(std::string_view(kMaterial).size()) + " orv_sentaraekst.txt\n"
              "2 4 " + std::to_string(BitmapBytes(2, 2, 0xFF0000FF).size()) + " std\\_głośnik.bmp\n"
              "3 255 0 std\\puste\n"
              "4 3 " + std::to_string(WaveBytes(0.01).size()) + " wav\\ąę łś źż.wav\n");

    const ToolRun json = Tool({"list", "--json", Archive()});
    ASSERT_EQ(json.status, 0) << json.err;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json.out), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << json.out;
    const QJsonArray entries = document.object()["entries"].toArray();
    ASSERT_EQ(entries.size(), 5);
    const QJsonObject turtle = entries[0].toObject();
    EXPECT_EQ(turtle["index"].toInt(), 0);
    EXPECT_EQ(turtle["name"].toString(), QString::fromUtf8("fot\\żółw.jpg"));
    EXPECT_EQ(turtle["kind"].toInt(), 2);
    EXPECT_EQ(turtle["size"].toInt(), int(JpegBytes(8, 8, 0xFF00FF00).size()));
    RESDATFILE archive(Archive());
    // The offset depends on the archive's layout, so the expected value comes from its directory
    // rather than from a constant.
    EXPECT_EQ(turtle["offset"].toInt(), archive.directory()[0].offset);
    // Parsing loses key order and spacing, so the raw text is checked as well: the backslash is
    // escaped, while Polish letters stay as they are.
    EXPECT_TRUE(json.out.starts_with(R"({"entries":[{"index":0,"name":"fot\\żółw.jpg","kind":2,"offset":)"))
        << json.out;

    // Every file comes back byte for byte, asked for in any case.
    struct Case {
        const char* name;
        fs::path file;
    } cases[] = {
        {"FOT\\ŻÓŁW.jpg", source / "fot" / "Żółw.JPG"},
        {"wav\\ĄĘ łś ŹŻ.WAV", source / "wav" / "Ąę ŁŚ źż.wav"},
        {"std\\_głośnik.bmp", source / "std" / "_głośnik.bmp"},
        {"std\\puste", source / "std" / "puste"},
    };
    for (const Case& c : cases) {
        const ToolRun extract = Tool({"extract", Archive(), c.name});
        ASSERT_EQ(extract.status, 0) << c.name << extract.err;
        EXPECT_EQ(BytesOf(extract.out), ReadBytes(c.file)) << c.name;
    }
    const ToolRun toFile = Tool({"extract", Archive(), "orv_Sentaraekst.txt", "-o", (work / "m.txt").string()});
    ASSERT_EQ(toFile.status, 0) << toFile.err;
    // With -o the content goes to the file alone, and standard output stays empty.
    EXPECT_EQ(toFile.out, "");
    EXPECT_EQ(ReadBytes(work / "m.txt"), BytesOf(kMaterial));
}

TEST_F(CliArchiveTest, MissingEntryExitsWithOne)
{
    ASSERT_EQ(Tool({"pack", source.path().string(), Archive()}).status, 0);
    // Three ways to miss: a name not in the archive, a forward slash, which isn't taken for the
    // stored backslash, and a name CP1250 can't express. The last is simply not found, not an
    // error of status 2.
    for (const char* name : {"fot\\brak.jpg", "fot/żółw.jpg", "日本.txt"}) {
        const ToolRun run = Tool({"extract", Archive(), name});
        EXPECT_EQ(run.status, 1) << name;
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("sentara: ")) << run.err;
    }
}

TEST_F(CliArchiveTest, ErrorsAreOneLineWithStatusTwo)
{
    // Spoils the source folder for the final case only: this name has no CP1250 form, so packing
    // the folder must fail.
    WriteBytes(source / "日本.txt", BytesOf("x"));
    struct Case {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{}, "no command"},
        {{"frobnicate"}, "unknown command"},
        {{"list"}, "missing arguments"},
        {{"list", "a.dat", "b.dat"}, "unexpected argument"},
        {{"list", "--xml", "a.dat"}, "unknown option --xml"},
        {{"list", (work / "none.dat").string()}, "cannot open"},
        {{"list", work.path().string()}, "cannot open"},
        {{"extract", "a.dat", "x", "-o"}, "needs a value"},
        {{"pack", (work / "none").string(), Archive()}, "does not exist"},
        {{"pack", source.path().string(), Archive()}, "日本.txt cannot be written in Windows-1250"},
    };
    // "a.dat" doesn't exist, yet those cases expect a complaint about the arguments, so arguments
    // must be checked before any file is opened.
    for (const Case& c : cases) {
        const ToolRun run = Tool(c.args);
        EXPECT_EQ(run.status, 2) << c.says;
        EXPECT_TRUE(run.err.starts_with("sentara: ")) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
    // Neither failed pack may leave an archive behind.
    EXPECT_FALSE(fs::exists(Archive()));
}

TEST_F(CliArchiveTest, PackSkipsTheArchiveItWritesAndReplacesAnOldOne)
{
    const std::string inside = (source / "out.dat").string();
    // The old file is already in the folder when packing starts, so it would become a sixth entry
    // if the output path weren't left out.
    WriteBytes(inside, BytesOf("stale"));
    ASSERT_EQ(Tool({"pack", source.path().string(), inside}).status, 0);
    RESDATFILE archive(inside);
    EXPECT_EQ(archive.problem(), "");
    EXPECT_EQ(archive.FindEntry("out.dat"), -1);
    EXPECT_EQ(archive.directory().size(), 5u);
}

TEST_F(CliArchiveTest, HelpNamesEveryCommand)
{
    const ToolRun help = Tool({"--help"});
    EXPECT_EQ(help.status, 0);
    // The usage of pack is looked for in two pieces, so options may stand between the command and
    // its arguments.
    for (const char* usage : {"sentara pack ", "SRC_DIR OUT.dat", "sentara list ARCHIVE [--json]",
                              "sentara extract ARCHIVE NAME [-o FILE]"})
        EXPECT_NE(help.out.find(usage), std::string::npos) << usage;
    const ToolRun command = Tool({"extract", "--help"});
    EXPECT_EQ(command.status, 0);
    EXPECT_TRUE(command.out.starts_with("usage: sentara extract ARCHIVE NAME [-o FILE]")) << command.out;
}

TEST_F(CliArchiveTest, VersionIsPrinted)
{
    for (const char* flag : {"--version", "-V"}) {
        const ToolRun run = Tool({flag});
        EXPECT_EQ(run.status, 0) << flag;
        EXPECT_TRUE(run.out.starts_with("sentara ")) << run.out;
        // Asks for some digit only, so a new version number doesn't break the test.
        EXPECT_NE(run.out.find_first_of("0123456789"), std::string::npos) << run.out;
    }
}

// extract -o writes beside the target and renames: a failed write leaves the
// old file as it was and nothing half-written beside it.
TEST_F(CliArchiveTest, ExtractToAFileIsWholeOrNothing)
{
    ASSERT_EQ(Tool({"pack", source.path().string(), Archive()}).status, 0);
    const fs::path out = work / "out";
    fs::create_directories(out / "taken");  // a folder where the file should go
    const ToolRun blocked = Tool({"extract", Archive(), "fot\\żółw.jpg", "-o", (out / "taken").string()});
    EXPECT_EQ(blocked.status, 2);
    EXPECT_TRUE(blocked.err.starts_with("sentara: extract: ")) << blocked.err;
    // Only "taken" may be there; a leftover temporary file would make it two.
    EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 1);

    // A device or a FIFO is never replaced by a file; a link to a file
    // gets the file written where it points.
    // (A link to /dev/null stands for "-o /dev/stdout", which is one too.)
    fs::create_symlink("/dev/null", work / "to-device");
    const ToolRun device = Tool({"extract", Archive(), "fot\\żółw.jpg", "-o", (work / "to-device").string()});
    EXPECT_EQ(device.status, 2);
    EXPECT_NE(device.err.find("not a regular file (a device)"), std::string::npos) << device.err;
    // Renaming over the path would have turned the link into a plain file.
    EXPECT_TRUE(fs::is_symlink(work / "to-device"));
    ASSERT_EQ(mkfifo((work / "fifo").c_str(), 0600), 0);
    // Opening a FIFO for writing normally waits for a reader, and there is none here, so pack has
    // to look at the file's type first or this test would hang.
    const ToolRun pack = Tool({"pack", source.path().string(), (work / "fifo").string()});
    EXPECT_EQ(pack.status, 2);
    EXPECT_NE(pack.err.find("not a regular file (a FIFO)"), std::string::npos) << pack.err;
    EXPECT_TRUE(fs::is_fifo(work / "fifo"));

    WriteBytes(out / "old.jpg", BytesOf("old"));
    const ToolRun replaced = Tool({"extract", Archive(), "fot\\żółw.jpg", "-o", (out / "old.jpg").string()});
    EXPECT_EQ(replaced.status, 0) << replaced.err;
    EXPECT_EQ(ReadBytes(out / "old.jpg"), JpegBytes(8, 8, 0xFF00FF00));
    fs::create_symlink(out / "old.jpg", out / "link.jpg");
    const ToolRun linked = Tool({"extract", Archive(), "std\\puste", "-o", (out / "link.jpg").string()});
    EXPECT_EQ(linked.status, 0) << linked.err;
    EXPECT_TRUE(fs::is_symlink(out / "link.jpg"));
    // Written through the link: the empty entry replaces the JPEG in old.jpg, while link.jpg
    // remains a link.
    EXPECT_EQ(ReadBytes(out / "old.jpg"), Bytes{});
    // "taken", "old.jpg" and "link.jpg": the successful writes leave no temporary file either.
    EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 3);
}

} // namespace
} // namespace sentara
