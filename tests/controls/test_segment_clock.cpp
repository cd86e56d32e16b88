/*
 * Tests a square clock face made of eight image segments whose bitmaps come from an archive by
 * name. A fraction is clamped to 0..1 and turned into a frame from 0 to 60; frame and segment
 * number together give the bitmap name. Neighbouring frames share many names, and a segment is
 * read again only when its name changes, which the tests see by comparing archive.readCount()
 * around SetFraction. The rest covers layout and missing or undecodable bitmaps.
 */
#include "controls/segment_clock.h"

#include "controls_fixture.h"
#include "resources/archive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace sentara {
namespace {

using namespace sentara::testing;

// A fraction, the frame it selects and the value the clock keeps. The frame is the whole part of
// fraction * 60 + 0.49, so 0.9836 gives 59.506 and frame 59.
struct FractionCase {
    const char* what;
    float fraction;
    int frame;
    float stored;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FractionCase.
void PrintTo(const FractionCase& c, std::ostream* os)
{
    *os << c.what;
}

class ClockFrame : public ::testing::TestWithParam<FractionCase> {};

TEST_P(ClockFrame, FractionSelectsFrame)
{
    const FractionCase& c = GetParam();
    EXPECT_EQ(CClock::FrameForFraction(c.fraction), c.frame);

    auto window = ParentWindow(300, 300);
    CClock clock(window.get(), nullptr);
    clock.SetFraction(c.fraction);
    EXPECT_EQ(clock.Frame(), c.frame);
    // Exact comparison works because a value in range is kept as given, not rounded to its frame:
    // 0.9919 selects frame 60 but stays 0.9919. NaN equals nothing, so its row needs a stored 0.
    EXPECT_EQ(clock.Fraction(), c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ClockFrame,
    ::testing::Values(
        FractionCase{"zero", 0.0f, 0, 0.0f},
        FractionCase{"half: 30.49", 0.5f, 30, 0.5f},
        FractionCase{"one", 1.0f, 60, 1.0f},
        FractionCase{"0.9919: 60.004", 0.9919f, 60, 0.9919f},
        FractionCase{"0.9836: 59.506", 0.9836f, 59, 0.9836f},
        FractionCase{"just below one", std::nextafter(1.0f, 0.0f), 60, std::nextafter(1.0f, 0.0f)},
        FractionCase{"one frame: 1/60 + 0.49", 1.0f / 60.0f, 1, 1.0f / 60.0f},
        FractionCase{"just under the half step", 0.0083f, 0, 0.0083f},
        FractionCase{"negative", -0.25f, 0, 0.0f},
        FractionCase{"negative infinity", -std::numeric_limits<float>::infinity(), 0, 0.0f},
        FractionCase{"NaN", std::numeric_limits<float>::quiet_NaN(), 0, 0.0f},
        FractionCase{"above one", 1.5f, 60, 1.0f},
        FractionCase{"infinity", std::numeric_limits<float>::infinity(), 60, 1.0f}),
    [](const auto& info) {
        // Test names must be unique and free of punctuation, so two texts may not differ in
        // punctuation alone: "half: 30.49" becomes "half__30_49".
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

TEST(ClockTable, BitmapNamesOfChosenCells)
{
    struct Cell {
        int frame, segment;
        const char* name;
    };
    // The suffix is a frame number in two hex digits, and later frames may reuse an earlier one:
    // segment 4 shows _10 (16) at frame 16 and still at 59. Segment 7 moves in uneven steps: 50
    // reuses 49 (_31), 52 and 55 reuse 51 (_33), 59 reuses 56 (_38). At frame 60 segments 1 to 3
    // keep _00 while the others take _3C.
    const Cell cells[] = {
        {0, 0, "std\\clock_0_00.bmp"}, {0, 3, "std\\clock_3_00.bmp"}, {0, 7, "std\\clock_7_00.bmp"},
        {10, 4, "std\\clock_4_0A.bmp"}, {15, 4, "std\\clock_4_0F.bmp"}, {16, 4, "std\\clock_4_10.bmp"},
        {59, 4, "std\\clock_4_10.bmp"}, {16, 6, "std\\clock_6_10.bmp"}, {31, 6, "std\\clock_6_1F.bmp"},
        {45, 6, "std\\clock_6_1F.bmp"}, {30, 7, "std\\clock_7_00.bmp"}, {31, 7, "std\\clock_7_1F.bmp"},
        {49, 7, "std\\clock_7_31.bmp"}, {50, 7, "std\\clock_7_31.bmp"}, {51, 7, "std\\clock_7_33.bmp"},
        {52, 7, "std\\clock_7_33.bmp"}, {55, 7, "std\\clock_7_33.bmp"}, {57, 7, "std\\clock_7_38.bmp"},
        {59, 7, "std\\clock_7_38.bmp"}, {45, 5, "std\\clock_5_00.bmp"}, {46, 5, "std\\clock_5_2E.bmp"},
        {59, 5, "std\\clock_5_3B.bmp"}, {59, 0, "std\\clock_0_00.bmp"}, {60, 0, "std\\clock_0_3C.bmp"},
        {60, 1, "std\\clock_1_00.bmp"}, {60, 2, "std\\clock_2_00.bmp"}, {60, 3, "std\\clock_3_00.bmp"},
        {60, 4, "std\\clock_4_3C.bmp"}, {60, 5, "std\\clock_5_3C.bmp"}, {60, 6, "std\\clock_6_3C.bmp"},
        {60, 7, "std\\clock_7_3C.bmp"},
    };
    for (const Cell& cell : cells)
        EXPECT_EQ(CClock::BitmapName(cell.frame, cell.segment), cell.name)
            << "frame " << cell.frame << " segment " << cell.segment;
    for (int segment = 0; segment < CClock::kSegments; ++segment)
        EXPECT_EQ(CClock::BitmapName(0, segment), "std\\clock_" + std::to_string(segment) + "_00.bmp");
}

TEST(ClockGeometry, SegmentsAtSide192)
{
    auto window = ParentWindow(400, 400);
    CClock clock(window.get(), nullptr);
    clock.SetClockSize(192);
    EXPECT_EQ(clock.Width(), 192);
    EXPECT_EQ(clock.Height(), 192);
    // Right and bottom are exclusive, so neighbours share an edge value and the eight rectangles
    // cover the 192 x 192 square without gap or overlap.
    struct Expected {
        int segment;
        tk::TRect bounds;  // left, top, right, bottom
    };
    // 192 * 31/192 as a 32-bit float is just below 31, so the left edges of
    // the inner squares lie at 30.
    const Expected expected[] = {
        {0, {0, 0, 192, 32}},   {1, {0, 161, 192, 192}}, {2, {0, 32, 30, 161}},   {3, {161, 32, 192, 161}},
        {4, {30, 32, 96, 96}},  {5, {96, 32, 161, 96}},  {6, {30, 96, 96, 161}},  {7, {96, 96, 161, 161}},
    };
    for (const Expected& e : expected)
        EXPECT_EQ(clock.Segment(e.segment)->BoundsRect(), e.bounds) << "segment " << e.segment;
    EXPECT_EQ(clock.Segment(4)->Width(), 66);
    EXPECT_EQ(clock.Segment(4)->Height(), 64);
}

TEST(ClockGeometry, SegmentsAreStretchedCentredImagesOnTheClock)
{
    auto window = ParentWindow(400, 400);
    CClock clock(window.get(), nullptr);
    EXPECT_EQ(clock.Parent(), window.get());
    EXPECT_TRUE(clock.ParentColor());
    EXPECT_EQ(clock.BevelOuter(), tk::TBevelCut::bvNone);
    for (int i = 0; i < CClock::kSegments; ++i) {
        tk::TImage* segment = clock.Segment(i);
        EXPECT_EQ(segment->Parent(), &clock);
        EXPECT_TRUE(segment->Stretch());
        EXPECT_TRUE(segment->Center());
        EXPECT_FALSE(segment->AutoSize());
    }
}

class ClockArchive : public ::testing::Test {
protected:
    // Members are built in this order, and the archive opens the file by its path, so the file
    // comes first. A clock made in a test body is destroyed before its parent window and archive.
    TestArchive file{ClockEntries()};
    RESDATFILE archive{file.path()};
    std::unique_ptr<tk::TForm> window = ParentWindow(400, 400);
};

TEST_F(ClockArchive, CreationShowsTheFullFace)
{
    CClock clock(window.get(), &archive);
    EXPECT_EQ(clock.Frame(), 60);
    EXPECT_EQ(archive.readCount(), 8);
    for (int i = 0; i < CClock::kSegments; ++i) {
        EXPECT_EQ(clock.SegmentName(i), CClock::BitmapName(60, i));
        EXPECT_TRUE(clock.Segment(i)->HasPicture()) << "segment " << i;
    }
}

TEST_F(ClockArchive, RepeatedFrameReadsNothing)
{
    CClock clock(window.get(), &archive);
    clock.SetFraction(0.5f);
    const int afterFirst = archive.readCount();
    clock.SetFraction(0.5f);
    clock.SetFraction(0.5f);
    // 0.5005 still selects frame 30.
    clock.SetFraction(0.5005f);
    EXPECT_EQ(archive.readCount(), afterFirst);
}

TEST_F(ClockArchive, OneFrameOnReadsOnlyTheSegmentsThatChange)
{
    CClock clock(window.get(), &archive);
    // Fractions of the form n / 60 give n + 0.49 before truncation, far enough from a whole number
    // that float rounding cannot change the frame.
    clock.SetFraction(30.0f / 60.0f);
    const int before = archive.readCount();
    // Frame 31: segment 6 goes from _1E to _1F and segment 7 from _00 to _1F.
    clock.SetFraction(31.0f / 60.0f);
    ASSERT_EQ(clock.Frame(), 31);
    EXPECT_EQ(archive.readCount() - before, 2);
    EXPECT_EQ(clock.SegmentName(6), "std\\clock_6_1F.bmp");
    EXPECT_EQ(clock.SegmentName(7), "std\\clock_7_1F.bmp");
    // Frame 52 shows segment 7 of frame 51: from 51 to 52 only segment 5
    // (_33 to _34) is read.
    clock.SetFraction(51.0f / 60.0f);
    ASSERT_EQ(clock.Frame(), 51);
    const int at51 = archive.readCount();
    clock.SetFraction(52.0f / 60.0f);
    ASSERT_EQ(clock.Frame(), 52);
    EXPECT_EQ(archive.readCount() - at51, 1);
    EXPECT_EQ(clock.SegmentName(5), "std\\clock_5_34.bmp");
    EXPECT_EQ(clock.SegmentName(7), "std\\clock_7_33.bmp");
}

TEST_F(ClockArchive, SegmentShowsTheBitmapOfItsName)
{
    CClock clock(window.get(), &archive);
    clock.SetFraction(10.0f / 60.0f);
    // The same entry is decoded here without the clock, so a right name with a wrong picture would
    // still fail.
    const int index = archive.FindEntry("std\\clock_4_0A.bmp");
    ASSERT_GE(index, 0);
    PictureHolder expected;
    archive.LoadBitmapEntry(index, expected);
    EXPECT_EQ(clock.Segment(4)->Picture(), expected.last());
}

TEST(ClockMissing, MissingBitmapLeavesTheSegmentAsItWas)
{
    TestArchive file{ClockEntries({"std\\clock_4_05.bmp"})};
    RESDATFILE archive(file.path());
    auto window = ParentWindow(400, 400);
    CClock clock(window.get(), &archive);
    const QImage full = clock.Segment(4)->Picture();
    // Two null images compare equal, so without this the check that the picture was kept would
    // prove nothing.
    ASSERT_FALSE(full.isNull());

    clock.SetFraction(5.0f / 60.0f);
    EXPECT_EQ(clock.Frame(), 5);
    // Segment 4 keeps the full-face bitmap and its name; the others moved on.
    EXPECT_EQ(clock.Segment(4)->Picture(), full);
    EXPECT_EQ(clock.SegmentName(4), "std\\clock_4_3C.bmp");
    EXPECT_EQ(clock.SegmentName(5), "std\\clock_5_00.bmp");

    // The name was not remembered, so the next call looks again (and the
    // lookup is not an entry read).
    const int reads = archive.readCount();
    // Seven segments already carry their names for frame 5 and are skipped; segment 4 is looked up
    // again, not found, and adds no read.
    clock.SetFraction(5.0f / 60.0f);
    EXPECT_EQ(archive.readCount(), reads);
    EXPECT_EQ(clock.SegmentName(4), "std\\clock_4_3C.bmp");
}

TEST(ClockMissing, SegmentNeverFoundStaysEmpty)
{
    // Collects each name segment 4 can ask for, including _3C for frame 60, which creation already
    // requests. The set drops names shared between frames.
    std::set<std::string> segment4;
    for (int frame = 0; frame < CClock::kFrames; ++frame)
        segment4.insert(CClock::BitmapName(frame, 4));
    TestArchive file{ClockEntries(segment4)};
    RESDATFILE archive(file.path());
    auto window = ParentWindow(400, 400);
    CClock clock(window.get(), &archive);
    clock.SetFraction(0.25f);
    EXPECT_FALSE(clock.Segment(4)->HasPicture());
    EXPECT_EQ(clock.SegmentName(4), "");
    EXPECT_TRUE(clock.Segment(5)->HasPicture());
}

TEST(ClockMissing, UndecodableBitmapIsEmptyButRemembered)
{
    // The good entry is left out before a broken one of the same name is added, so a lookup can
    // only find the broken data.
    std::vector<ArchiveEntry> entries = ClockEntries({"std\\clock_4_3C.bmp"});
    entries.push_back({"std\\clock_4_3C.bmp", BytesOf("not a bitmap")});
    TestArchive file{entries};
    RESDATFILE archive(file.path());
    auto window = ParentWindow(400, 400);
    CClock clock(window.get(), &archive);
    EXPECT_FALSE(clock.Segment(4)->HasPicture());
    // Unlike a missing entry, one that was found is remembered even when decoding fails, so the
    // next call for frame 60 does not read the bad data again.
    EXPECT_EQ(clock.SegmentName(4), "std\\clock_4_3C.bmp");
    const int reads = archive.readCount();
    clock.SetFraction(1.0f);
    EXPECT_EQ(archive.readCount(), reads);
}

TEST(ClockMissing, NoArchiveAtAll)
{
    RESDATFILE archive("/nonexistent/sentara/orv_Sentara.dat");
    ASSERT_EQ(archive.status(), -1);
    auto window = ParentWindow(400, 400);
    CClock clock(window.get(), &archive);
    clock.SetFraction(0.3f);
    // 0.3 * 60 + 0.49 is about 18.49; the frame advances even though no segment gets a bitmap.
    EXPECT_EQ(clock.Frame(), 18);
    for (int i = 0; i < CClock::kSegments; ++i)
        EXPECT_FALSE(clock.Segment(i)->HasPicture());
}

} // namespace
} // namespace sentara
