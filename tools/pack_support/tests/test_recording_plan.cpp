/*
 * Checks the way from UTF-8 material to the list of recordings: conversion to Windows-1250,
 * reading with the module's loader, then planning names and spoken texts. Most planning tests go
 * through PlanOf, which runs all three steps and returns the plan as a map in UTF-8. The last test
 * closes the circle by giving the module's resource check an archive with the planned names.
 */
#include "material_text.h"
#include "recording_plan.h"

#include "model/resource_check.h"
#include "model/resource_names.h"
#include "platform/files.h"
#include "platform/text.h"
#include "resources/archive.h"
#include "support/archive_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace sentara::pack {
namespace {

using namespace sentara::literals;

// Being a map, it sorts the names and would fold two identical ones into one, so it cannot show an
// exact repeat; the last test checks for repeats on the list itself.
std::map<std::string, std::string> PlanOf(const std::string& utf8Material)
{
    const LoadedMaterial material = ReadMaterial(MaterialToCp1250(utf8Material));
    std::map<std::string, std::string> plan;  // UTF-8 name -> spoken text
    for (const PlannedRecording& r : PlanRecordings(material.levels))
        plan[Cp1250ToUtf8(r.entryName)] = r.spokenText;
    return plan;
}

TEST(MaterialText, ConvertsToWindows1250AndDropsTheByteOrderMark)
{
    EXPECT_EQ(MaterialToCp1250("\xEF\xBB\xBFPOZIOM 1\nŻółw ąę €\n"), "POZIOM 1\n\xAF\xF3\xB3w \xB9\xEA \x80\n");
    // The literal is split because a hex escape takes in every hex digit that follows, and the "c"
    // and "a" of "ca" would be read as part of it.
    EXPECT_EQ(MaterialToCp1250("bez końca"), "bez ko\xF1""ca");
}

TEST(MaterialText, RefusesLinesWindows1250CannotHold)
{
    // Columns count characters and not bytes: in "żółw 🐢" the emoji is character 6 although eight
    // bytes stand before it. The byte order mark is not counted either, and a CRLF ends one line.
    const struct {
        const char* text;
        const char* line;
    } cases[] = {
        {"POZIOM 1\nkot\nżółw 🐢\n", "line 3, column 6: the character U+1F422"},
        {"POZIOM 1\n\xFF\xFE\n", "line 2, column 1: the byte 0xFF is not UTF-8"},
        {"Москва\n", "line 1, column 1: the character U+041C \"М\""},  // Cyrillic
        {"POZIOM 1\nkot\xC5\n", "line 2, column 4: the byte 0xC5"},     // a cut sequence
        {"\xEF\xBB\xBF" "ab\r\nc\xC0\x80\n", "line 2, column 2"},         // an overlong form, after a BOM
        {"x\xED\xA0\x80\n", "line 1, column 2"},                       // a surrogate
    };
    for (const auto& c : cases) {
        try {
            MaterialToCp1250(c.text);
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const MaterialError& e) {
            EXPECT_NE(std::string(e.what()).find(c.line), std::string::npos) << e.what();
        }
    }
}

TEST(MaterialText, ReadsWithTheModulesLoaderAndKeepsOnlyItsComplaints)
{
    const LoadedMaterial ok = ReadMaterial(MaterialToCp1250("POZIOM 1\nPOJEDYNCZE 1 kot / Kot\n1. Śpi kot.\n"));
    ASSERT_EQ(ok.levels.size(), 1u);
    ASSERT_EQ(ok.levels[0].Count(), 1);
    EXPECT_EQ(ok.levels[0].Items()[0].answers[0], "kot");
    EXPECT_TRUE(ok.messages.empty());

    const LoadedMaterial bad = ReadMaterial(MaterialToCp1250("POZIOM 1\nCWICZENIE x kot\n1. Śpi kot.\nPOJEDYNCZE 1 pies\n1. Śpi pies.\n"));
    ASSERT_EQ(bad.messages.size(), 1u);
    EXPECT_NE(bad.messages[0].find("wiersz 2"), std::string::npos) << bad.messages[0];
}

TEST(RecordingPlan, OrdinarySentencesGetBothRecordings)
{
    const auto plan = PlanOf("POZIOM 1\nCWICZENIE 2 mama\n1. Mama kroi chleb.\n2. Mama pije herbatę!\n");
    // The cut-off recording stops before the answer and its text ends in a comma. The whole one
    // keeps the sentence's own mark in the spoken text, while the name drops it: "herbatę!" is
    // spoken, "herbatę" is in the name.
    const std::map<std::string, std::string> expected = {
        {"wav\\Mama kroi_(Urwany).wav", "Mama kroi,"},
        {"wav\\Mama kroi chleb_(Caly).wav", "Mama kroi chleb."},
        {"wav\\Mama pije_(Urwany).wav", "Mama pije,"},
        {"wav\\Mama pije herbatę_(Caly).wav", "Mama pije herbatę!"},
    };
    EXPECT_EQ(plan, expected);
}

TEST(RecordingPlan, GapInsideSentencesSpeakTheAnswerInItsPlace)
{
    const auto plan = PlanOf("POZIOM OKRESLENIA\nPOJEDYNCZE 1 sukienka\n1. Ta ... jest czerwona. sukienka\n"
                             "POJEDYNCZE 1 żaba\n1. ... jest zielona. żaba\n");
    // In this kind of level the answer follows the sentence. It is put in place of the dots for
    // the whole recording, and the cut-off one ends where the dots begin.
    EXPECT_EQ(plan.at("wav\\Ta_(Urwany).wav"), "Ta,");
    EXPECT_EQ(plan.at("wav\\Ta sukienka jest czerwona_(Caly).wav"), "Ta sukienka jest czerwona.");
    // Nothing stands before the gap: the cut-off recording has nothing to say.
    EXPECT_EQ(plan.at("wav\\_(Urwany).wav"), "");
    EXPECT_EQ(plan.at("wav\\żaba jest zielona_(Caly).wav"), "żaba jest zielona.");
}

TEST(RecordingPlan, NamesThatDifferOnlyInCaseArePlannedOnce)
{
    const auto plan = PlanOf("POZIOM 1\nPOJEDYNCZE 1 chleb\n1. Mama kroi chleb.\n"
                             "KATEGORIA 1\nPOJEDYNCZE 1 ser\n1. MAMA KROI ser.\nPOJEDYNCZE 1 chleb\n1. Mama kroi chleb.\n");
    // Three sentences would give six names. The third sentence repeats the first, and "MAMA KROI"
    // differs from "Mama kroi" only in case, so one cut-off and two whole recordings remain. The
    // spelling met first is the one kept.
    EXPECT_EQ(plan.size(), 3u);
    EXPECT_TRUE(plan.count("wav\\Mama kroi_(Urwany).wav"));
    EXPECT_FALSE(plan.count("wav\\MAMA KROI_(Urwany).wav"));
    EXPECT_TRUE(plan.count("wav\\MAMA KROI ser_(Caly).wav"));
}

TEST(RecordingPlan, AlsoPlansTheWindowsNameWhereTheTwoDerivationsDisagree)
{
    // A full stop inside the sentence: the resource check keeps the whole
    // sentence in the name, the window cuts its name at the first stop.
    const auto plan = PlanOf("POZIOM 1\nPOJEDYNCZE 1 lekarz\n1. Pan dr. Nowak to lekarz.\n");
    // One sentence yields three entries here: the whole recording under both names, and a cut-off
    // one that keeps the inner full stop.
    EXPECT_TRUE(plan.count("wav\\Pan dr. Nowak to lekarz_(Caly).wav"));
    EXPECT_TRUE(plan.count("wav\\Pan dr_(Caly).wav"));
    EXPECT_TRUE(plan.count("wav\\Pan dr. Nowak to_(Urwany).wav"));
}

TEST(RecordingPlan, SpokenFormTidiesTheBlanks)
{
    // Runs of blanks shrink to one, blanks at the start go, and so do those before a comma, full
    // stop or exclamation mark. Empty text stays empty.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"Ala ma  kota .", "Ala ma kota."},
        {"  Pada deszcz ,  weź parasol !", "Pada deszcz, weź parasol!"},
        {"Ta  sukienka jest czerwona.", "Ta sukienka jest czerwona."},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpokenForm(c.in), c.out);
}

TEST(RecordingPlan, CoversEverythingTheResourceCheckLooksFor)
{
    // The sample material, with an empty entry for every planned recording
    // and every picture: the module's own check must find nothing missing.
    std::string text;
    // SENTARA_SAMPLE_DIR has to be a string literal, since it is joined to the file name at
    // compile time.
    ASSERT_TRUE(sentara::ReadWholeFile(SENTARA_SAMPLE_DIR "/material.txt", text));
    const LoadedMaterial material = ReadMaterial(MaterialToCp1250(text));
    std::vector<testing::FixtureEntry> entries;
    std::set<std::string> names;
    for (const PlannedRecording& r : PlanRecordings(material.levels)) {
        // Lower-cased before the insert, so two planned names that differ only in case fail the
        // test.
        EXPECT_TRUE(names.insert(LowerCp1250(r.entryName)).second) << Cp1250ToUtf8(r.entryName);
        entries.push_back({r.entryName, "x"});
    }
    for (const auto& level : material.levels)
        for (const CCwSentara& item : level.Items())
            if (names.insert(LowerCp1250(PictureNames(item).second)).second)
                entries.push_back({PictureNames(item).second, "x"});
    const testing::ArchiveFile file(entries);
    const RESDATFILE archive(file.path());
    // The heading alone means nothing is missing; each missing resource would add text after it.
    EXPECT_EQ(Cp1250ToUtf8(CheckResources(archive, material.levels)), "Lista brakujących zasobów:");
}

} // namespace
} // namespace sentara::pack
