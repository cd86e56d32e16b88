// A project opened from a folder or a pack, edited, saved as a pack and
// exported again; the findings of what is missing.
#include "material_findings.h"
#include "material_project.h"
#include "material_reading.h"
#include "project_recordings.h"
#include "sentence_recordings.h"

#include "material_text.h"
#include "platform/files.h"
#include "platform/text.h"
#include "support/temp_folder.h"
#include "support/tool_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace sentara::editor {
namespace {

namespace fs = std::filesystem;

constexpr const char* kMaterial =
    "POZIOM 1\n"
    "POJEDYNCZE 1 kot / Kot\n"
    "1. Na kanapie śpi kot.\n"
    "CWICZENIE 2 herbata\n"
    "1. Piję gorącą herbatę!\n"
    "2. W kubku jest herbata.\n"
    "POZIOM OKRESLENIA\n"
    "POJEDYNCZE 1 sukienka\n"
    "1. Ta ... jest czerwona. sukienka\n";

class ProjectTest : public sentara::testing::TempFolderTest {
protected:
    void WriteFile(const fs::path& relative, const std::string& bytes)
    {
        fs::create_directories((dir_ / relative).parent_path());
        std::ofstream(dir_ / relative, std::ios::binary) << bytes;
    }

    fs::path MakeFolder()
    {
        WriteFile("in/material.txt", kMaterial);
        WriteFile("in/fot/kot.jpg", "jpeg bytes");
        WriteFile("in/wav/Na kanapie śpi kot_(Caly).wav", "wave bytes");
        return dir_ / "in";
    }
};

// The editing round trip: what the exercise will read from the saved pack
// is the opened material with exactly the edits made.
TEST_F(ProjectTest, EditsReachTheSavedPack)
{
    MaterialProject project = MaterialProject::OpenFolder(MakeFolder());
    ASSERT_FALSE(project.document.SetSentence(0, 0, 0, {"Na fotelu śpi", "pies", "!"}));
    ASSERT_FALSE(project.document.AddSentence(0, 1, 2, {"Babcia parzy", "herbatę", ""}));
    ASSERT_FALSE(project.document.SetHeader(0, 1, "herbata", "Gorąca herbata"));
    ASSERT_FALSE(project.document.RemoveItem(1, 0));
    const fs::path pack = dir_ / "out.dat";
    project.SavePack(pack);

    const testing::ToolRun run = testing::RunSentara({"material", pack.string(), "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "{\"levels\":[{\"items\":["
              "{\"picture\":\"v:\\\\kot.jpg\",\"caption\":\"Kot\",\"sentences\":["
              "{\"before\":\"Na fotelu śpi \",\"answer\":\"pies\",\"after\":\"!\"}]},"
              "{\"picture\":\"v:\\\\herbata.jpg\",\"caption\":\"Gorąca herbata\",\"sentences\":["
              "{\"before\":\"Piję gorącą \",\"answer\":\"herbatę\",\"after\":\"!\"},"
              "{\"before\":\"W kubku jest \",\"answer\":\"herbata\",\"after\":\".\"},"
              "{\"before\":\"Babcia parzy \",\"answer\":\"herbatę\",\"after\":\".\"}]}]},"
              "{\"items\":[]}],\"log\":[\"Rozpoczęcie ładowania zasobów.\","
              "\"Ładowanie zasobów zakończone pomyślnie.\"]}\n");
    // The other entries travel unchanged.
    const MaterialProject again = MaterialProject::OpenPack(pack);
    ASSERT_NE(again.Entry("FOT\\KOT.JPG"), nullptr);
    EXPECT_EQ(std::string(again.Entry("fot\\kot.jpg")->begin(), again.Entry("fot\\kot.jpg")->end()), "jpeg bytes");
    EXPECT_EQ(again.document.Text(), project.document.Text());
}

TEST_F(ProjectTest, SaveKeepsTheOldPackAsBackup)
{
    MaterialProject project = MaterialProject::OpenFolder(MakeFolder());
    const fs::path pack = dir_ / "orv_Sentara.dat";
    project.SavePack(pack);
    std::string first;
    ASSERT_TRUE(ReadWholeFile(pack, first));
    ASSERT_FALSE(project.document.SetSentence(0, 0, 0, {"Na fotelu śpi", "pies", "."}));
    std::vector<std::uint64_t> steps;
    project.SavePack(pack, [&steps](std::uint64_t done, std::uint64_t total) {
        EXPECT_LE(done, total);
        steps.push_back(done);
    });
    std::string backup;
    ASSERT_TRUE(ReadWholeFile(BackupPathOf(pack), backup));
    EXPECT_EQ(backup, first);
    EXPECT_EQ(MaterialProject::OpenPack(pack).document.item(0, 0).sentences.at(0).answer, "pies");
    ASSERT_FALSE(steps.empty());
    EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
}

// A save that cannot be written leaves the old pack as it was.
TEST_F(ProjectTest, FailedSaveKeepsTheOldPack)
{
    MaterialProject project = MaterialProject::OpenFolder(MakeFolder());
    const fs::path pack = dir_ / "orv_Sentara.dat";
    project.SavePack(pack);
    std::string before;
    ASSERT_TRUE(ReadWholeFile(pack, before));
    project.Put("fot\\KOT.jpg", {1, 2, 3});  // the same name in other letters: replaced, not doubled
    project.Put(std::string("zero\0byte", 9), {1});
    try {
        project.SavePack(pack);
        ADD_FAILURE() << "saved";
    } catch (const ProjectError& error) {
        // Polish for the therapist, the writer's own words apart.
        EXPECT_NE(std::string(error.what()).find("Paczki nie da się zapisać"), std::string::npos);
        EXPECT_FALSE(error.detail().empty());
    }
    std::string after;
    ASSERT_TRUE(ReadWholeFile(pack, after));
    EXPECT_EQ(after, before);
}

TEST_F(ProjectTest, ExportedFolderOpensAsTheSameProject)
{
    MaterialProject project = MaterialProject::OpenFolder(MakeFolder());
    project.PutRecording("wav\\Ta_(Urwany).wav", {7, 7}, RecordingOrigin::Generated);
    project.PutRecording("wav\\Ta sukienka jest czerwona_(Caly).wav", {8}, RecordingOrigin::Own);
    project.ExportFolder(dir_ / "out");
    EXPECT_TRUE(FileExists(dir_ / "out" / "material.txt"));
    EXPECT_TRUE(FileExists(dir_ / "out" / "wav" / "Ta_(Urwany).wav"));
    const MaterialProject again = MaterialProject::OpenFolder(dir_ / "out");
    EXPECT_EQ(again.document.Text(), project.document.Text());
    EXPECT_EQ(again.OriginOf("wav\\ta_(urwany).wav"), RecordingOrigin::Generated);
    EXPECT_EQ(again.OriginOf("wav\\Ta sukienka jest czerwona_(Caly).wav"), RecordingOrigin::Own);
    EXPECT_EQ(again.OriginOf("wav\\nic_(Caly).wav"), RecordingOrigin::Missing);
    // A second export into the same folder would mix old files with new.
    EXPECT_THROW(project.ExportFolder(dir_ / "out"), ProjectError);
}

// Correcting a picture name takes the picture along, but never over
// another picture and never away from another item that shows it.
TEST_F(ProjectTest, PictureFollowsItsRenamedItem)
{
    MaterialProject project = MaterialProject::OpenFolder(MakeFolder());
    ASSERT_FALSE(project.document.SetHeader(0, 0, "kotek", "Kot"));
    project.PictureRenamed("kot", "kotek");
    EXPECT_FALSE(project.Has("fot\\kot.jpg"));
    ASSERT_TRUE(project.Has("fot\\kotek.jpg"));

    project.Put("fot\\herbata.jpg", {9});
    ASSERT_FALSE(project.document.SetHeader(0, 0, "herbata", ""));
    project.PictureRenamed("kotek", "herbata");
    EXPECT_TRUE(project.Has("fot\\kotek.jpg"));  // the new name had its own picture
    EXPECT_EQ(*project.Entry("fot\\herbata.jpg"), std::vector<std::uint8_t>{9});

    ASSERT_FALSE(project.document.SetHeader(0, 0, "kotek", ""));
    ASSERT_FALSE(project.document.SetHeader(0, 1, "kotek", ""));
    ASSERT_FALSE(project.document.SetHeader(0, 0, "mruczek", ""));
    project.PictureRenamed("kotek", "mruczek");
    EXPECT_TRUE(project.Has("fot\\kotek.jpg"));  // item 2 still shows it
    EXPECT_FALSE(project.Has("fot\\mruczek.jpg"));
}

// A new material has the levels the settings panel offers; its first item
// saved as a pack reads back with the module's loader.
TEST_F(ProjectTest, NewMaterialHasThePanelsLevels)
{
    MaterialProject project = MaterialProject::New();
    const MaterialDocument& doc = project.document;
    ASSERT_EQ(doc.levels().size(), 31u);
    EXPECT_EQ(doc.level(0).words, "1");
    EXPECT_FALSE(doc.GapInside(17));
    EXPECT_TRUE(doc.GapInside(18));
    EXPECT_EQ(doc.level(22).keyword, "KATEGORIA");
    EXPECT_EQ(doc.level(22).words, "Ludzie");
    EXPECT_TRUE(doc.GapInside(30));
    EXPECT_FALSE(doc.GapInside(29));
    Item item;
    item.picture = "kot";
    item.sentences.push_back({"Kot pije", "mleko", ""});
    ASSERT_FALSE(project.document.AddItem(4, 0, item));
    project.SavePack(dir_ / "new.dat");
    const MaterialProject again = MaterialProject::OpenPack(dir_ / "new.dat");
    ASSERT_EQ(again.document.levels().size(), 31u);
    EXPECT_EQ(again.document.item(4, 0).sentences.at(0), (Sentence{"Kot pije", "mleko", "."}));
}

// What removed and changed items leave behind is named, and only that.
TEST_F(ProjectTest, UnusedEntriesAreWhatNoItemNames)
{
    MaterialProject project = MaterialProject::OpenFolder(MakeFolder());
    project.Put("Prosze dokończyć zdanie.wav", {1});  // a standard sound, no folder
    EXPECT_TRUE(UnusedEntries(project).empty());
    ASSERT_FALSE(project.document.SetSentence(0, 0, 0, {"Na fotelu śpi", "kot", "."}));
    EXPECT_EQ(UnusedEntries(project), std::vector<std::string>{Utf8ToCp1250("wav\\Na kanapie śpi kot_(Caly).wav")});
    ASSERT_FALSE(project.document.RemoveItem(0, 0));
    EXPECT_EQ(UnusedEntries(project).size(), 2u);  // its picture too
    // While a damaged item stands in the material, nothing counts as unused.
    project.document = ReadMaterialText(project.document.Text() + "CWICZENIE x kot\n").document;
    EXPECT_TRUE(UnusedEntries(project).empty());
}

struct BadSource {
    const char* name;
    const char* file;      // relative to the test folder; empty: none
    std::string contents;
    const char* opened;    // "folder" or "pack"
    const char* message;   // part of the error
};

class BadSources : public ProjectTest, public ::testing::WithParamInterface<BadSource> {};

TEST_P(BadSources, AreRefusedWithAMessage)
{
    const BadSource& c = GetParam();
    fs::create_directories(dir_ / "src");
    if (*c.file)
        WriteFile(c.file, c.contents);
    const fs::path path = std::string(c.opened) == "pack" ? dir_ / "src" / "p.dat" : dir_ / "src";
    try {
        std::string(c.opened) == "pack" ? (void)MaterialProject::OpenPack(path)
                                        : (void)MaterialProject::OpenFolder(path);
        FAIL() << "opened";
    } catch (const ProjectError& error) {
        EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    } catch (const MaterialReadError& error) {
        EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadSources,
    ::testing::Values(BadSource{"folder_without_material", "src/fot/kot.jpg", "x", "folder", "material.txt"},
                      BadSource{"material_not_utf8", "src/material.txt", "POZIOM 1\n\xff\n", "folder", "Wiersz 2"},
                      BadSource{"missing_pack", "", "", "pack", "Nie można otworzyć paczki"},
                      BadSource{"missing_pack_said", "", "", "pack", "Plik nie istnieje."},
                      BadSource{"pack_is_folder", "src/p.dat/x", "x", "pack", "To nie jest zwykły plik"},
                      BadSource{"pack_without_material", "src/p.dat", std::string(4, '\0'), "pack", "nie zawiera materiału"}),
    [](const auto& info) { return std::string(info.param.name); });

// The item the editor derives for the resource names is the one the
// module's loader reads from the written line, on both gap rules.
TEST(LoaderItem, AgreesWithTheLoader)
{
    const ReadResult read = ReadMaterialText(kMaterial);
    const auto loaded = pack::ReadMaterial(pack::MaterialToCp1250(read.document.Text())).levels;
    ASSERT_EQ(loaded.size(), 2u);
    for (int p = 0; p < 2; ++p)
        for (int k = 0; k < loaded[static_cast<std::size_t>(p)].Count(); ++k) {
            const CCwSentara mine = LoaderItem(read.document.item(p, k), read.document.GapInside(p));
            const CCwSentara& theirs = loaded[static_cast<std::size_t>(p)].Items()[static_cast<std::size_t>(k)];
            EXPECT_EQ(mine.pictureName, theirs.pictureName);
            EXPECT_EQ(mine.caption, theirs.caption);
            EXPECT_EQ(mine.beforeTexts, theirs.beforeTexts);
            EXPECT_EQ(mine.afterTexts, theirs.afterTexts);
            EXPECT_EQ(mine.answers, theirs.answers);
        }
}

TEST(SentenceRecordings, NamesAndSpokenTexts)
{
    const ReadResult read = ReadMaterialText(kMaterial);
    const auto ordinary = SentenceRecordings(LoaderItem(read.document.item(0, 0), false), 0);
    ASSERT_EQ(ordinary.size(), 2u);
    EXPECT_EQ(ordinary[0].names.front(), Utf8ToCp1250("wav\\Na kanapie śpi_(Urwany).wav"));
    EXPECT_EQ(ordinary[0].spokenText, "Na kanapie śpi,");
    EXPECT_EQ(ordinary[1].names.front(), Utf8ToCp1250("wav\\Na kanapie śpi kot_(Caly).wav"));
    EXPECT_EQ(ordinary[1].spokenText, "Na kanapie śpi kot.");
    const auto inside = SentenceRecordings(LoaderItem(read.document.item(1, 0), true), 0);
    EXPECT_EQ(inside[0].names.front(), "wav\\Ta_(Urwany).wav");
    EXPECT_EQ(inside[1].names.front(), "wav\\Ta sukienka jest czerwona_(Caly).wav");
}

TEST_F(ProjectTest, FindingsNameWhatIsMissingAndWhere)
{
    MaterialProject project = MaterialProject::OpenFolder(MakeFolder());
    std::vector<Finding> findings = EditorFindings(project);
    auto has = [&findings](FindingKind kind, int line, int level, int item, const std::string& part) {
        return std::any_of(findings.begin(), findings.end(), [&](const Finding& f) {
            return f.kind == kind && f.line == line && f.level == level && f.item == item
                && f.text.find(part) != std::string::npos;
        });
    };
    EXPECT_FALSE(has(FindingKind::MissingPicture, 2, 0, 0, "kot"));
    EXPECT_TRUE(has(FindingKind::MissingPicture, 4, 0, 1, "fot\\herbata.jpg"));
    EXPECT_TRUE(has(FindingKind::MissingRecording, 3, 0, 0, "Na kanapie śpi_(Urwany)"));
    EXPECT_FALSE(has(FindingKind::MissingRecording, 3, 0, 0, "kot_(Caly)"));
    EXPECT_TRUE(has(FindingKind::MissingRecording, 6, 0, 1, "W kubku jest herbata_(Caly)"));
    // The standard entries the folder lacks come last, as one finding.
    ASSERT_EQ(findings.back().kind, FindingKind::MissingStandard);
    EXPECT_TRUE(std::is_sorted(findings.begin(), findings.end() - 1,
                               [](const Finding& a, const Finding& b) { return a.line < b.line; }));

    // A damaged item is a material error on its line, placed on its item.
    ASSERT_FALSE(project.document.AddLevel(2, "POZIOM", "3"));
    const std::string text = project.document.Text() + "CWICZENIE x kot\n";
    ReadResult broken = ReadMaterialText(text);
    project.document = broken.document;
    findings = EditorFindings(project);
    EXPECT_TRUE(has(FindingKind::MaterialError, 11, 2, 0, "nie jest liczbą całkowitą"));
    // A finding on a level line belongs to the level, not to an item before it.
    ASSERT_FALSE(project.document.AddLevel(3, "POZIOM", "4"));
    findings = EditorFindings(project);
    EXPECT_TRUE(has(FindingKind::MaterialWarning, 12, 3, -1, "poziom 4, otwarty w tym wierszu"));
}

} // namespace
} // namespace sentara::editor
