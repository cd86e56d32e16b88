/*
 * Builds small archives in a temporary folder, runs CheckPack on them and compares the report it
 * returns. ArchiveBytes packs the entries, the bytes go to a file, RESDATFILE opens it and
 * CheckPack reads it through. One archive holds everything its material needs; the other holds
 * damaged entries and no material text, so the verdicts are opposite.
 */
#include "model/pack_check.h"

#include "platform/text.h"
#include "resources/archive.h"
#include "resources/archive_fixture.h"

#include <gtest/gtest.h>

namespace sentara {
namespace {

using namespace sentara::testing;
using namespace sentara::literals;

TEST(CheckPack, ACompletePackPasses)
{
    TempFolder folder;
    WriteBytes(folder / "p.dat", ArchiveBytes({
                                     {"orv_Sentaraekst.txt", BytesOf("POZIOM\nPOJEDYNCZE 1 kot\nTo jest kot.\n")},
                                     {"fot\\kot.jpg", JpegBytes(8, 8, 0xFF0000FF)},
                                     {"wav\\To jest_(Urwany).wav", WaveBytes(0.01)},
                                     {"wav\\To jest kot_(Caly).wav", WaveBytes(0.01)},
                                     {"std\\_głośnik.bmp"_cp, BitmapBytes(2, 2, 0xFF000000)},
                                 }));
    RESDATFILE archive(folder / "p.dat");
    const PackReport report = CheckPack(archive);
    EXPECT_TRUE(report.Passed());
    EXPECT_TRUE(report.materialLoaded);
    EXPECT_TRUE(report.material.empty());
    // The bare heading means that nothing is missing; missing names would follow it, one to a
    // line.
    EXPECT_EQ(report.logMessage, "Lista brakujących zasobów:"_cp);
}

// Each kind of entry is read the way the exercise uses it, whatever kind
// the record states: a JPEG name goes to the JPEG loader.
TEST(CheckPack, DamageIsFoundByTheLoaderTheNameGoesTo)
{
    TempFolder folder;
    WriteBytes(folder / "p.dat", ArchiveBytes({
                                     {"a.jpg", BitmapBytes(2, 2, 0), 4},
                                     {"b.bmp", JpegBytes(2, 2, 0), 4},
                                     {"c.wav", BytesOf("RIFF"), 1},
                                     {"d.txt", BytesOf("anything"), 1},
                                     {"e.png", BytesOf("no loader reads it"), 255},
                                 }));
    RESDATFILE archive(folder / "p.dat");
    const PackReport report = CheckPack(archive);
    // Five entries give three reports: d.txt and e.png are not listed as damaged, whatever their
    // bytes and stated kind.
    ASSERT_EQ(report.damaged.size(), 3u);
    EXPECT_EQ(report.damaged[0].name, "a.jpg");
    EXPECT_EQ(report.damaged[1].name, "b.bmp");
    EXPECT_EQ(report.damaged[2].name, "c.wav");
    EXPECT_EQ(report.damaged[2].polish, "nagrania nie można odtworzyć");
    ASSERT_EQ(report.material.size(), 1u);
    EXPECT_EQ(report.material[0].line, 0);
    EXPECT_FALSE(report.materialLoaded);
    EXPECT_EQ(report.logMessage, "Wystąpił błąd przy ładowaniu zasobów."_cp);
    EXPECT_FALSE(report.Passed());
}

} // namespace
} // namespace sentara
