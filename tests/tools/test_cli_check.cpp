// sentara check, and how list, extract and check treat damaged archives, run
// as a separate program the way a therapist would.
#include "platform/text.h"
#include "resources/archive_fixture.h"
#include "support/tool_run.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace sentara {
namespace {

using namespace sentara::testing;
namespace fs = std::filesystem;

// Starts the sentara program on small archives built in a temporary folder and compares its exit
// status, standard output and standard error with what is expected. A test makes a list of
// entries, removes, cuts or replaces some of them, and the fixture writes the result to disk
// before the run. Findings in a readable archive give check status 1; a path that cannot be read
// as an archive gives status 2. Results go to standard output, remarks on dropped or unreachable
// records to standard error.
const char* const kGoodMaterial = "POZIOM\nPOJEDYNCZE 1 kot\nTo jest kot.\n";

// Archive text is held in Windows-1250, so the UTF-8 literals of this source have to be converted
// before they become entry data.
Bytes Cp1250Bytes(std::string_view utf8)
{
    return BytesOf(Utf8ToCp1250(utf8));
}

// A wave whose data chunk claims a gigabyte: SDL would allocate it all.
Bytes GreedyWave()
{
    Bytes wave = WaveBytes(0.01);
    // The samples are the last 80 bytes of this wave and the four-byte length sits right in front
    // of them. Another duration above would move the field and need another number here.
    const std::size_t data = wave.size() - 80 - 4;  // the length after "data"
    wave[data] = 0;
    wave[data + 1] = 0;
    wave[data + 2] = 0;
    // The length is little-endian: 00 00 00 40 reads as 0x40000000, which is 1073741824 bytes,
    // while just 80 follow.
    wave[data + 3] = 0x40;
    return wave;
}

// Everything the good material needs, in working order.
std::vector<RawEntry> CompletePack(std::string_view material = kGoodMaterial)
{
    // The item kot needs its picture, and "To jest kot." needs two recordings: the sentence cut
    // before the answer (To jest) and the whole one (To jest kot). Keep the order: tests erase
    // index 1 as the picture, overwrite index 3 as the whole sentence and drop the last entry as a
    // missing recording.
    return {
        {"orv_Sentaraekst.txt", Cp1250Bytes(material)},
        {"v:\\kot.jpg", JpegBytes(8, 8, 0xFF00FF00)},
        {"wav\\To jest_(Urwany).wav", WaveBytes(0.01)},
        {"wav\\To jest kot_(Caly).wav", WaveBytes(0.01)},
    };
}

class CliCheckTest : public ::testing::Test {
protected:
    // Returns the path to pass to the program. The default name is the same on every call, so two
    // archives that must exist together need different names.
    std::string Write(const std::vector<RawEntry>& entries, const char* name = "pack.dat")
    {
        return WriteRaw(ArchiveBytes(entries), name);
    }
    // Takes finished bytes, so a test can break the archive's structure after ArchiveBytes has
    // built it, which a list of entries cannot express.
    std::string WriteRaw(const Bytes& bytes, const char* name = "pack.dat")
    {
        WriteBytes(folder / name, bytes);
        return (folder / name).string();
    }

    TempFolder folder;
};

TEST_F(CliCheckTest, JsonListsMissingDamagedAndMaterial)
{
    std::vector<RawEntry> entries = CompletePack(
        "POZIOM 1\nPOJEDYNCZE 1 kot\nTo jest kot.\nPOJEDYNCZE 1 Sentara; pies\nPies je.\nPOZIOMM 2\n");
    entries[3].data = GreedyWave();
    // The material asks for neither of these two, yet both must be reported: check looks at what
    // the archive holds, not just at what the sentences need.
    entries.push_back({"fot\\zepsuty.jpg", BytesOf("not a picture")});
    entries.push_back({"std\\x.bmp", BytesOf("BM and nothing")});
    const ToolRun run = RunSentara({"check", "--json", Write(entries)});
    EXPECT_EQ(run.status, 1) << run.err;
    // Names as stored: "; " and the module's name stay as they are.
    const std::string missing = R"({"missing":[)"
                                R"({"level":1,"item":2,"name":"fot\\Sentara; pies.jpg"},)"
                                R"({"level":1,"item":2,"name":"wav\\Pies_(Urwany).wav"},)"
                                R"({"level":1,"item":2,"name":"wav\\Pies je_(Caly).wav"}],"damaged":[)";
    // Start and end are compared as exact text, which also fixes the order of the keys. The
    // damaged list between them has free wording in its reasons and is parsed below instead.
    EXPECT_TRUE(run.out.starts_with(missing)) << run.out;
    EXPECT_TRUE(run.out.ends_with(R"(],"material":[{"line":6,"severity":"warning","message":"\"POZIOMM\" is not )"
                                  R"(a keyword, so this line is read as a comment; did you mean POZIOM?"}]})"
                                  "\n"))
        << run.out;

    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out;
    const QJsonArray damaged = document.object()["damaged"].toArray();
    // The loop below indexes three elements, so another count has to stop the test here.
    ASSERT_EQ(damaged.size(), 3) << run.out;
    // Damaged entries come in name order and in lower case, not as added: the recording stood
    // before the other two in the list.
    const char* names[] = {"fot\\zepsuty.jpg", "std\\x.bmp", "wav\\to jest kot_(caly).wav"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(damaged[i].toObject()["name"].toString().toStdString(), names[i]);
        EXPECT_FALSE(damaged[i].toObject()["reason"].toString().isEmpty()) << names[i];
    }
    // The reason has to quote the length from the header, which shows that the wave was turned
    // down for that claim.
    EXPECT_NE(damaged[2].toObject()["reason"].toString().toStdString().find("declares 1073741824 bytes"),
              std::string::npos)
        << run.out;
}

TEST_F(CliCheckTest, LogIsTheModulesOwnMessage)
{
    std::vector<RawEntry> entries = CompletePack("POZIOM 1\nPOJEDYNCZE 1 Sentara; pies\nPies je.\n");
    const std::string archive = Write(entries);
    const ToolRun run = RunSentara({"check", "--log", archive});
    EXPECT_EQ(run.status, 1);
    // Unlike the JSON, the log shortens the name: "Sentara; pies" in the material becomes ";pies",
    // without the module's name and the space after the semicolon. Level, item and name are
    // separated by tabs.
    EXPECT_EQ(run.out, "Lista brakujących zasobów:\n"
                       "Poziom: 1\t1:\tfot\\;pies.jpg\n"
                       "Poziom: 1\t1:\twav\\Pies_(Urwany).wav\n"
                       "Poziom: 1\t1:\twav\\Pies je_(Caly).wav\n");
    // With no material entry there is nothing to look up, so the general loading error stands
    // alone instead of a list.
    const ToolRun none = RunSentara({"check", "--log", Write({{"fot\\kot.jpg", JpegBytes(4, 4, 0)}}, "bare.dat")});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.out, "Wystąpił błąd przy ładowaniu zasobów.\n");
}

TEST_F(CliCheckTest, TextNamesEveryFindingAndCounts)
{
    std::vector<RawEntry> entries = CompletePack("POZIOM\nPOJEDYNCZE 1 kot\nTo jest kot.\nCWICZENIE dwa x\n");
    entries.erase(entries.begin() + 1);  // the picture
    // The name holds a Polish letter and a real ESC character. The letter must come out in UTF-8,
    // ESC as the four characters \x1b, and the name in lower case, so 2J turns into 2j.
    entries.push_back({Utf8ToCp1250("fot\\zły\x1b[2J.jpg"), BytesOf("junk")});
    const ToolRun run = RunSentara({"check", Write(entries)});
    EXPECT_EQ(run.status, 1);
    // The entry erased was v:\kot.jpg, but a missing picture is reported under fot\.
    EXPECT_NE(run.out.find("missing: level 1, item 1: fot\\kot.jpg\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("damaged: fot\\zły\\x1b[2j.jpg: "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("material line 4: error: CWICZENIE: the sentence count \"dwa\""), std::string::npos)
        << run.out;
    EXPECT_TRUE(run.out.ends_with(": 1 missing, 1 damaged, 1 material errors, 0 material warnings\n")) << run.out;
    // A raw ESC would make a terminal obey the name: ESC [2J clears the screen.
    EXPECT_EQ(run.out.find('\x1b'), std::string::npos);
}

// What decides the exit status: 0 only when a training would find all it
// needs in working order; material warnings alone leave 0.
TEST_F(CliCheckTest, ExitStatusSaysWhetherATrainingWouldGoWrong)
{
    struct Case {
        const char* what;
        std::vector<RawEntry> entries;
        int status;
    };
    std::vector<RawEntry> missing = CompletePack();
    missing.pop_back();
    std::vector<RawEntry> damaged = CompletePack();
    damaged.push_back({"fot\\inny.jpg", JpegBytes(4, 4, 0)});
    // Half a JPEG still opens like a good one, so a look at its first bytes would not be enough.
    // No sentence uses inny.jpg, and the status is 1 all the same.
    damaged.back().data.resize(damaged.back().data.size() / 2);
    std::vector<RawEntry> twins = CompletePack();
    // Both pictures are whole; the names clash because they are equal once case is ignored.
    twins.push_back({"V:\\KOT.JPG", JpegBytes(4, 4, 0)});
    // The warning case adds a keyword in the wrong case, the error case a count that is not a
    // number. The rest of the pack is the same, so the kind of finding alone moves the status from
    // 0 to 1.
    const Case cases[] = {
        {"complete", CompletePack(), 0},
        {"material warnings only", CompletePack(std::string(kGoodMaterial) + "Pojedyncze 1 x\nPOZIOM 2\n"), 0},
        {"a material error", CompletePack(std::string(kGoodMaterial) + "CWICZENIE dwa x\n"), 1},
        {"a recording missing", missing, 1},
        {"a cut picture", damaged, 1},
        {"two names equal but for case", twins, 1},
        {"no material", {{"v:\\kot.jpg", JpegBytes(4, 4, 0)}}, 1},
    };
    for (const Case& c : cases) {
        const ToolRun run = RunSentara({"check", Write(c.entries)});
        EXPECT_EQ(run.status, c.status) << c.what << "\n" << run.out << run.err;
    }
}

// An archive with damaged records: every command works on the records that
// can be read, as the module does, and says which were dropped.
TEST_F(CliCheckTest, DroppedRecordsAreNamedOnStandardError)
{
    Bytes bytes = ArchiveBytes({{"a.txt", BytesOf("alpha")}, {"b.txt", BytesOf("beta")}});
    // The count stands at the start, low byte first. It goes from 2 to 4, so records 0 and 1 stay
    // readable and 2 and 3 do not exist.
    bytes[0] = 4;  // two records promised more than there are
    const std::string archive = WriteRaw(bytes);
    const char* dropped = "records 2 to 3 (counted from 0) were dropped";

    const ToolRun list = RunSentara({"list", archive});
    // Dropped records do not make list or extract fail: what could be read is delivered with
    // status 0, and the loss is told on standard error.
    EXPECT_EQ(list.status, 0) << list.err;
    // The third column is the size in bytes: 5 for alpha, 4 for beta.
    EXPECT_EQ(list.out, "0 1 5 a.txt\n1 1 4 b.txt\n");
    EXPECT_NE(list.err.find(dropped), std::string::npos) << list.err;

    const ToolRun extract = RunSentara({"extract", archive, "b.txt"});
    EXPECT_EQ(extract.status, 0) << extract.err;
    EXPECT_EQ(extract.out, "beta");
    EXPECT_NE(extract.err.find(dropped), std::string::npos) << extract.err;

    const ToolRun check = RunSentara({"check", "--json", archive});
    EXPECT_EQ(check.status, 1);
    EXPECT_NE(check.err.find(dropped), std::string::npos) << check.err;
    EXPECT_TRUE(check.out.starts_with(R"({"missing":[],"damaged":[],"material":[{"line":0,)")) << check.out;
}

TEST_F(CliCheckTest, EntryOutsideTheFileIsDamaged)
{
    Bytes bytes = ArchiveBytes(CompletePack());
    // The last record's size field: its data now runs past the end.
    bytes.resize(bytes.size() - 10);
    const std::string archive = WriteRaw(bytes);
    const ToolRun list = RunSentara({"list", archive});
    // The record itself can still be read, so list succeeds with a remark; check counts the entry
    // as damage and returns 1.
    EXPECT_EQ(list.status, 0);
    EXPECT_NE(list.err.find("1 entry lies outside the file and cannot be read: "), std::string::npos) << list.err;
    const ToolRun check = RunSentara({"check", "--json", archive});
    EXPECT_EQ(check.status, 1);
    EXPECT_NE(check.out.find("lies outside the archive file"), std::string::npos) << check.out;
}

// Files that cannot be read as an archive at all: exit status 2 and why,
// at once (a FIFO would block a plain open until someone writes to it).
TEST_F(CliCheckTest, UnreadableFilesSayWhy)
{
    const std::string fifo = (folder / "fifo").string();
    // Mode 0600 lets the owner open the FIFO, so the refusal has to come from its type and not
    // from permissions.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string path;
        const char* says;
    };
    // The first two are regular files without an archive in them; the others fail before their
    // content matters. Reading /dev/zero to its end would never finish.
    std::vector<Case> cases = {
        {WriteRaw(BytesOf("POZIOM 1\nPOJEDYNCZE 1 kot\n"), "material.txt"), "is not a resource archive"},
        {WriteRaw({}, "empty.dat"), "is not a resource archive"},
        {(folder / "none.dat").string(), "No such file or directory"},
        {folder.path().string(), "not a regular file (a folder)"},
        {fifo, "not a regular file (a FIFO)"},
        {"/dev/zero", "not a regular file (a device)"},
    };
    // Root may read a file whatever its mode, so the program would not be refused there and the
    // case is left out.
    if (geteuid() != 0) {
        const std::string locked = Write(CompletePack(), "locked.dat");
        chmod(locked.c_str(), 0);
        cases.push_back({locked, "Permission denied"});
    }
    for (const char* command : {"list", "check", "extract"}) {
        for (const Case& c : cases) {
            std::vector<std::string> args = {command, c.path};
            // extract also takes an entry name; without one the run could fail over its arguments
            // and not over the file.
            if (std::string_view(command) == "extract")
                args.push_back("a.txt");
            const ToolRun run = RunSentara(args);
            EXPECT_EQ(run.status, 2) << command << " " << c.path;
            EXPECT_NE(run.err.find(c.says), std::string::npos) << command << ": " << run.err;
        }
    }
}

TEST_F(CliCheckTest, ListEscapesControlCharactersAndReportsCaseTwins)
{
    const std::string archive = Write({
        {"a\nb.txt", BytesOf("1")},
        {"\x1b]0;title\x07.txt", BytesOf("2")},
        {"Kot.jpg", JpegBytes(2, 2, 0)},
        {"KOT.JPG", JpegBytes(2, 2, 0)},
    });
    const ToolRun run = RunSentara({"list", archive});
    EXPECT_EQ(run.status, 0);
    // Taken from the same helper as the entries, so the expected text fits whatever length the
    // picture has.
    const std::string size = std::to_string(JpegBytes(2, 2, 0).size());
    // The list is in order of the lower-case names: ESC (0x1b) sorts before a, so the second entry
    // added gets index 0. A newline is written as \n and the other control characters as \x and
    // two digits, which keeps each entry on one line.
    EXPECT_EQ(run.out, "0 1 1 \\x1b]0;title\\x07.txt\n1 1 1 a\\nb.txt\n2 2 " + size + " kot.jpg\n3 2 " + size +
                           " kot.jpg\n");
    // The list shows kot.jpg twice without comment; this remark gives the indexes of the twins,
    // and the status stays 0.
    EXPECT_NE(run.err.find("2 entries (2 to 3) are named kot.jpg but for case"), std::string::npos) << run.err;
}

} // namespace
} // namespace sentara
