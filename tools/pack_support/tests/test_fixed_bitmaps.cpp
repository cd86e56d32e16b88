/*
 * Checks the clock's frame table, the rectangles its pieces are cut along, the drawn faces and the
 * list of standard entries. The table says which numbered bitmap a segment shows at a frame, and
 * the set of names it yields must equal the set of bitmaps made. The face tests measure how much
 * of a rectangle has the fill colour, so they hold without comparing exact pictures.
 */
#include "fixed_bitmaps.h"
#include "standard_resources.h"

#include "bitmap_file.h"
#include "resources/picture_decoding.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace sentara::pack {
namespace {

bool Filled(QRgb c)
{
    // The fill is green; face, casing and ticks are not.
    return qGreen(c) > 150 && qRed(c) < 120 && qBlue(c) < 120;
}

// The share of the rectangle's pixels, from 0 to 1, that pass Filled. QRect's right and bottom are
// inclusive, hence the <= in both loops; the rectangle must lie inside the image and must not be
// empty.
double FilledShare(const QImage& image, const QRect& rect)
{
    int filled = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            filled += Filled(image.pixel(x, y));
    return double(filled) / (rect.width() * rect.height());
}

TEST(ClockTable, NumbersFollowTheFrameTable)
{
    // The rows sit on both sides of the frames where a segment changes. Segment 4 counts from 1 to
    // 16 and then holds 16 until frame 60, while segment 7 moves in steps: it still shows 49 at
    // frame 50 and jumps to 51 at frame 51. At frame 60, segments 0 and 4 to 7 all show 60.
    const struct {
        int frame;
        int numbers[8];
    } rows[] = {
        {0, {0, 0, 0, 0, 0, 0, 0, 0}},
        {1, {0, 0, 0, 0, 1, 0, 0, 0}},
        {15, {0, 0, 0, 0, 15, 0, 0, 0}},
        {16, {0, 0, 0, 0, 16, 0, 16, 0}},
        {30, {0, 0, 0, 0, 16, 0, 30, 0}},
        {31, {0, 0, 0, 0, 16, 0, 31, 31}},
        {45, {0, 0, 0, 0, 16, 0, 31, 45}},
        {46, {0, 0, 0, 0, 16, 46, 31, 46}},
        {49, {0, 0, 0, 0, 16, 49, 31, 49}},
        {50, {0, 0, 0, 0, 16, 50, 31, 49}},
        {51, {0, 0, 0, 0, 16, 51, 31, 51}},
        {55, {0, 0, 0, 0, 16, 55, 31, 51}},
        {56, {0, 0, 0, 0, 16, 56, 31, 56}},
        {59, {0, 0, 0, 0, 16, 59, 31, 56}},
        {60, {60, 0, 0, 0, 60, 60, 60, 60}},
    };
    for (const auto& row : rows)
        for (int s = 0; s < 8; ++s)
            EXPECT_EQ(ClockSegmentNumber(s, row.frame), row.numbers[s]) << "segment " << s << ", frame " << row.frame;
}

TEST(ClockTable, NamesUseTwoUpperCaseHexDigits)
{
    EXPECT_EQ(ClockEntryName(4, 10), "std\\clock_4_0A.bmp");
    EXPECT_EQ(ClockEntryName(7, 60), "std\\clock_7_3C.bmp");
    EXPECT_EQ(ClockEntryName(0, 0), "std\\clock_0_00.bmp");
}

TEST(ClockPieces, RectanglesTileTheFace)
{
    for (int side : {192, 384}) {
        // Counts how many segments cover each pixel. With side * side pixels covered, each exactly
        // once, the pieces neither overlap nor leave area out; at side 192 that is 36,864 pixels.
        std::map<std::pair<int, int>, int> cover;
        for (int s = 0; s < kClockSegments; ++s) {
            const QRect r = ClockSegmentRect(s, side);
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    ++cover[{x, y}];
        }
        ASSERT_EQ(cover.size(), static_cast<std::size_t>(side * side)) << side;
        for (const auto& [point, count] : cover)
            ASSERT_EQ(count, 1) << "pixel " << point.first << "," << point.second << " at side " << side;
    }
    // On the 192 grid the quarters meet where the table puts them.
    EXPECT_EQ(ClockSegmentRect(4, 192), QRect(31, 32, 65, 64));
    EXPECT_EQ(ClockSegmentRect(7, 384), QRect(192, 193, 130, 129));
}

TEST(ClockPieces, EveryNamedBitmapIsMadeOnceAtItsPiecesSize)
{
    std::set<std::string> named;
    // Many frames share a bitmap, and the set folds the repeated names together. At frames 16 to
    // 59, for example, segment 4 names the same piece.
    for (int f = 0; f < kClockFrames; ++f)
        for (int s = 0; s < kClockSegments; ++s)
            named.insert(ClockEntryName(s, ClockSegmentNumber(s, f)));
    const std::vector<ClockBitmap> bitmaps = ClockBitmaps(192);
    std::set<std::string> made;
    for (const ClockBitmap& b : bitmaps) {
        EXPECT_TRUE(made.insert(b.entryName).second) << "twice: " << b.entryName;
        // The segment digit follows the ten characters of "std\clock_", so it is at index 10. A
        // longer folder or prefix would shift it.
        const int segment = b.entryName[10] - '0';
        EXPECT_EQ(b.image.size(), ClockSegmentRect(segment, 192).size()) << b.entryName;
    }
    EXPECT_EQ(made, named);
}

// The names the editor checks a pack for are those of the entries made for
// it, in the same order.
TEST(StandardEntries, NamesAreThoseOfTheMadeEntries)
{
    std::vector<std::string> made;
    for (const StandardSound& sound : StandardSounds())
        made.push_back(sound.entryName);
    for (const StandardBitmap& bitmap : StandardBitmaps())
        made.push_back(bitmap.entryName);
    EXPECT_EQ(StandardEntryNames(), made);
    // Seven rows in the sound table, one loudspeaker and the clock pieces; adding a standard sound
    // means changing the 7 here.
    EXPECT_EQ(made.size(), 7u + 1u + ClockBitmaps().size());
}

TEST(ClockFace, FillGrowsWithTheFrameFromEmptyToFull)
{
    // Covers x 62 to 321 and y 64 to 321. Its corner is twice the (31, 32) where segment 4 starts
    // on the 192 grid, and it ends where segment 7 ends at side 384.
    const QRect inner(62, 64, 260, 258);
    double previous = -1;
    for (int f = 0; f <= 60; ++f) {
        const double share = FilledShare(DrawClockFace(f), inner);
        // The small allowance lets edge pixels flicker between frames without failing the test.
        // Starting from -1 lets frame 0 pass with a share of 0.
        EXPECT_GE(share, previous - 0.002) << "frame " << f;
        previous = share;
    }
    EXPECT_EQ(FilledShare(DrawClockFace(0), inner), 0.0);
    EXPECT_GT(FilledShare(DrawClockFace(60), inner), 0.95);
    EXPECT_NEAR(FilledShare(DrawClockFace(30), inner), 0.5, 0.03);
}

TEST(ClockFace, QuartersFillInTheOrderOfTheTable)
{
    // A quarter must be full at its last frame while the next one is still empty. Segment 5 is
    // only asked for 0.9 at frame 59, because 14 of its 15 steps are done, about 0.93. Segment 4
    // at frame 8 is about half full, 8 of 15.
    const struct {
        int segment, frame;
        double low, high;
    } cases[] = {
        {4, 0, 0.0, 0.0},   {4, 15, 0.95, 1.0}, {6, 15, 0.0, 0.01}, {6, 31, 0.95, 1.0},
        {7, 30, 0.0, 0.01}, {7, 45, 0.95, 1.0}, {5, 45, 0.0, 0.01}, {5, 59, 0.9, 1.0},
        {4, 8, 0.35, 0.65},
    };
    for (const auto& c : cases) {
        const QImage face = DrawClockFace(c.frame);
        const double share = FilledShare(face, ClockSegmentRect(c.segment));
        EXPECT_GE(share, c.low) << "segment " << c.segment << " frame " << c.frame;
        EXPECT_LE(share, c.high) << "segment " << c.segment << " frame " << c.frame;
    }
}

TEST(ClockFace, TopBandShowsWhenTheFaceIsFull)
{
    const QRect band = ClockSegmentRect(0);
    // Segment 0 has number 0 in the table up to frame 59, so any fill in the band before frame 60
    // would not fit the piece shown there.
    EXPECT_EQ(FilledShare(DrawClockFace(59), band), 0.0);
    EXPECT_GT(FilledShare(DrawClockFace(60), band), 0.01);
}

TEST(Loudspeaker, IsAPictureAndSurvivesTheBitmapFile)
{
    const QImage image = DrawLoudspeaker();
    ASSERT_EQ(image.size(), QSize(128, 128));
    const QImage back = DecodeBitmap(EncodeBmp24(image));
    ASSERT_EQ(back.size(), image.size());
    std::set<QRgb> colours;
    for (int y = 0; y < 128; y += 2)
        for (int x = 0; x < 128; x += 2)
            colours.insert(back.pixel(x, y));
    // Samples every second pixel both ways. More than four colours shows that something was drawn
    // and not just a flat area.
    EXPECT_GT(colours.size(), 4u);
    EXPECT_EQ(back.pixel(64, 64) & 0xFFFFFF, image.pixel(64, 64) & 0xFFFFFF);
}

} // namespace
} // namespace sentara::pack
