/*
 * Checks the drawn emoji pictures and word cards by sampling pixels, with tolerances instead of
 * stored reference images. The emoji cases depend on a colour emoji font being installed. The JPEG
 * case goes through the module's own decoder.
 */
#include "pictures.h"

#include "resources/picture_decoding.h"

#include <gtest/gtest.h>

#include <set>

namespace sentara::pack {
namespace {

bool Dark(QRgb c)
{
    return qRed(c) < 100 && qGreen(c) < 100 && qBlue(c) < 100;
}

// Sum of the three channel differences, from 0 for equal colours to 765 between black and white;
// alpha is ignored.
int Distance(QRgb a, QColor b)
{
    return std::abs(qRed(a) - b.red()) + std::abs(qGreen(a) - b.green()) + std::abs(qBlue(a) - b.blue());
}

TEST(Pictures, EmojiFontHasTheCommonGlyphsAndNotTheUnassignedOnes)
{
    EXPECT_TRUE(EmojiAvailable(QStringLiteral("🐈")));
    EXPECT_TRUE(EmojiAvailable(QStringLiteral("☂️")));           // with a variation selector
    EXPECT_TRUE(EmojiAvailable(QStringLiteral("🧑‍🚀")));         // a joined sequence
    EXPECT_FALSE(EmojiAvailable(QString(QChar(0xE000))));        // private use
    EXPECT_FALSE(EmojiAvailable(QString()));
}

TEST(Pictures, EmojiIsDrawnInColourInTheMiddle)
{
    const QImage image = DrawEmojiPicture(QStringLiteral("🍎"), QStringLiteral("jabłko"));
    ASSERT_EQ(image.size(), QSize(512, 512));
    const QColor background = BackgroundFor(QStringLiteral("jabłko"));
    EXPECT_LT(Distance(image.pixel(3, 3), background), 6);
    // The apple is red: plenty of saturated red around the centre.
    int red = 0;
    // Every fourth pixel of a 200 by 200 square gives 50 * 50 = 2500 samples, so more than 400 red
    // ones means over 16 % of the centre.
    for (int y = 156; y < 356; y += 4)
        for (int x = 156; x < 356; x += 4) {
            const QRgb c = image.pixel(x, y);
            red += qRed(c) > 180 && qGreen(c) < 90 && qBlue(c) < 90;
        }
    EXPECT_GT(red, 400);
}

TEST(Pictures, WordCardKeepsEvenALongWordInsideTheCard)
{
    const QString word = QStringLiteral("Konstantynopolitańczykowianeczka");
    const QImage image = DrawWordCard(word);
    ASSERT_EQ(image.size(), QSize(512, 512));
    int inside = 0;
    // Looks at every pixel of the picture, since a single stroke outside the card would be missed
    // by sampling.
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) {
            if (!Dark(image.pixel(x, y)))
                continue;
            // The card spans 8 % to 92 % across and 22 % to 78 % down.
            ASSERT_TRUE(x > 41 && x < 471 && y > 112 && y < 400) << "letter ink at " << x << "," << y;
            ++inside;
        }
    EXPECT_GT(inside, 500);  // the word is there
}

TEST(Pictures, BackgroundsAreSoftAndStable)
{
    std::set<QRgb> tones;
    for (const char* name : {"kot", "pies", "dom", "słońce", "chleb", "ryba", "las", "woda"}) {
        const QColor c = BackgroundFor(QString::fromUtf8(name));
        EXPECT_EQ(c, BackgroundFor(QString::fromUtf8(name)));
        // Even the weakest channel has to stay above 200, which keeps the tones pale and far from
        // the dark letters that Dark looks for.
        EXPECT_GT(std::min({c.red(), c.green(), c.blue()}), 200) << name;
        tones.insert(c.rgb());
    }
    EXPECT_GT(tones.size(), 2u);  // not one colour for everything
}

TEST(Pictures, JpegDecodesWithTheModulesDecoder)
{
    const QImage image = DrawWordCard(QStringLiteral("kot"));
    const std::vector<std::uint8_t> jpeg = EncodeJpeg(image);
    ASSERT_GT(jpeg.size(), 100u);
    // FF D8 is the marker that opens a JPEG stream.
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], 0xD8);
    const QImage back = DecodeJpeg(jpeg);
    ASSERT_EQ(back.size(), image.size());
    // JPEG is lossy, so colours are compared with an allowance of 15 over all channels. Both
    // points lie in flat areas, the background corner and the upper part of the card.
    EXPECT_LT(Distance(back.pixel(5, 5), QColor(image.pixel(5, 5))), 15);
    EXPECT_LT(Distance(back.pixel(256, 140), QColor(Qt::white)), 15);  // the card
}

} // namespace
} // namespace sentara::pack
