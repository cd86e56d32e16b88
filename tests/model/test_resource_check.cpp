/*
 * Checks the list of pictures and recordings that a material asks for and an archive lacks. The
 * tests with material go through Check, which packs the given resources together with one fixed
 * material, loads the levels from that archive and asks CheckResources for the message. The
 * expected lists therefore depend on kMaterial: a sentence changed there changes the names looked
 * up in each of these tests.
 */
#include "model/resource_check.h"

#include "model/material_loader.h"
#include "platform/text.h"
#include "resources/archive.h"
#include "support/archive_fixture.h"

#include <gtest/gtest.h>

namespace sentara {
namespace {

using namespace sentara::literals;
using testing::ArchiveFile;
using testing::FixtureEntry;

// Level 1 is one item of two sentences: a picture and two recordings for each sentence, 5 names.
// Level 2 is two items of one sentence, 3 names each. A full check thus looks up 5 + 3 + 3 = 11
// names.
const char* const kMaterial = "POZIOM 1\n"
                              "CWICZENIE 2 kot / Kot\n"
                              "1. To jest kot.\n"
                              "2. Kot pije mleko!\n"
                              "POZIOM 2\n"
                              "POJEDYNCZE 1 pies\n"
                              "To jest pies?\n"
                              "POJEDYNCZE 1 szczeniak\n"  // the same sentence frame, an item of its own
                              "To jest szczeniak?\n";

// The message comes back in CP1250 and is turned into UTF-8, so that the tests can compare it with
// plain literals. A material that fails to load is reported here, before the list is compared.
std::string Check(const std::vector<FixtureEntry>& resources)
{
    std::vector<FixtureEntry> entries = resources;
    entries.push_back({"orv_Sentaraekst.txt", kMaterial});
    const ArchiveFile file(entries);
    const RESDATFILE archive(file.path());
    std::vector<CPoziom<CCwSentara>> levels;
    EXPECT_TRUE(LoadMaterial(archive, levels, {}));
    return Cp1250ToUtf8(CheckResources(archive, levels));
}

TEST(CheckResources, ListsMissingResourcesUnderTheirSecondName)
{
    // Six entries answer eight of the eleven look-ups, because the recording cut off after "To
    // jest" serves three sentences. Three names remain for the list.
    const std::string message = Check({
        {"fot\\kot.jpg", "jpeg"},                    // found under its second name
        {"W:\\TO JEST_(URWANY).WAV", "wave"},         // first name; case does not count
        {"wav\\To jest kot_(Caly).wav", "wave"},
        {"wav\\Kot pije mleko_(Caly).wav", "wave"},
        {"v:\\pies.jpg", "jpeg"},
        {"wav\\To jest pies_(Caly).wav", "wave"},
    });
    // The second item of level 2 shares the first one's sentence frame but is
    // an item of its own: its picture and its whole sentence are looked up;
    // the cut-off recording is the same for both.
    EXPECT_EQ(message, "Lista brakujących zasobów:"
                       "\nPoziom: 1\t1:\twav\\Kot pije_(Urwany).wav"
                       "\nPoziom: 2\t2:\tfot\\szczeniak.jpg"
                       "\nPoziom: 2\t2:\twav\\To jest szczeniak_(Caly).wav");
}

TEST(CheckResources, NothingMissingGivesTheHeadingAlone)
{
    // Nine entries cover all eleven look-ups, some stored under the first name and some under the
    // second; either one is enough.
    const std::string message = Check({
        {"v:\\kot.jpg", "jpeg"},
        {"wav\\To jest kot_(Caly).wav", "wave"},
        {"wav\\Kot pije_(Urwany).wav", "wave"},
        {"wav\\Kot pije mleko_(Caly).wav", "wave"},
        {"fot\\pies.jpg", "jpeg"},
        {"w:\\To jest_(Urwany).wav", "wave"},
        {"w:\\To jest pies_(Caly).wav", "wave"},
        {"fot\\szczeniak.jpg", "jpeg"},
        {"wav\\To jest szczeniak_(Caly).wav", "wave"},
    });
    EXPECT_EQ(message, "Lista brakujących zasobów:");
}

TEST(CheckResources, EverythingMissingInOrderOfLevelItemAndSentence)
{
    const std::string message = Check({});
    // A name that several sentences share is not merged: "To jest_(Urwany).wav" is listed three
    // times, once for each item that needs it. Item numbers start again at 1 in each level.
    EXPECT_EQ(message, "Lista brakujących zasobów:"
                       "\nPoziom: 1\t1:\tfot\\kot.jpg"
                       "\nPoziom: 1\t1:\twav\\To jest_(Urwany).wav"
                       "\nPoziom: 1\t1:\twav\\To jest kot_(Caly).wav"
                       "\nPoziom: 1\t1:\twav\\Kot pije_(Urwany).wav"
                       "\nPoziom: 1\t1:\twav\\Kot pije mleko_(Caly).wav"
                       "\nPoziom: 2\t1:\tfot\\pies.jpg"
                       "\nPoziom: 2\t1:\twav\\To jest_(Urwany).wav"
                       "\nPoziom: 2\t1:\twav\\To jest pies_(Caly).wav"
                       "\nPoziom: 2\t2:\tfot\\szczeniak.jpg"
                       "\nPoziom: 2\t2:\twav\\To jest_(Urwany).wav"
                       "\nPoziom: 2\t2:\twav\\To jest szczeniak_(Caly).wav");
}

TEST(CheckResources, NoLevelsGiveTheHeadingAlone)
{
    // Check would add the material, so this test opens an archive without entries itself and
    // passes no levels. The result is compared in CP1250, as CheckResources returns it.
    const ArchiveFile file(std::vector<FixtureEntry>{});
    const RESDATFILE archive(file.path());
    EXPECT_EQ(CheckResources(archive, {}), "Lista brakujących zasobów:"_cp);
}

} // namespace
} // namespace sentara
