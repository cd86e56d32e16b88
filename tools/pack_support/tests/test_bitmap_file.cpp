/*
 * Checks EncodeBmp24 by feeding its bytes to the module's own DecodeBitmap and comparing pixels.
 * The cases cover row padding, transparency and the null image.
 */
#include "bitmap_file.h"

#include "resources/picture_decoding.h"

#include <gtest/gtest.h>

namespace sentara::pack {
namespace {

// Each channel depends on x and y in its own way, so swapped channels, mirrored columns or flipped
// rows change the pixels and fail the comparison.
QImage Pattern(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(40 * x + 7, 60 * y + 3, (x * 31 + y * 17) % 256));
    return image;
}

TEST(BitmapFile, EveryRowPaddingDecodesToTheSamePixels)
{
    // Widths 1 to 5 need 1, 2, 3, 0 and 1 padding bytes per row.
    for (int width = 1; width <= 5; ++width) {
        for (int height : {1, 3}) {
            const QImage image = Pattern(width, height);
            const std::vector<std::uint8_t> bytes = EncodeBmp24(image);
            // Rows are rounded up to a multiple of four bytes: width 5 gives 15 bytes, and (15 +
            // 3) / 4 * 4 = 16. The 54 below is the 14-byte file header plus the 40-byte info
            // header.
            const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
            ASSERT_EQ(bytes.size(), 54 + stride * static_cast<std::size_t>(height));
            EXPECT_EQ(bytes[28], 24);  // bits per pixel
            const QImage back = DecodeBitmap(bytes);
            ASSERT_FALSE(back.isNull()) << width << "x" << height;
            ASSERT_EQ(back.size(), image.size());
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    EXPECT_EQ(back.pixel(x, y) & 0xFFFFFF, image.pixel(x, y) & 0xFFFFFF)
                        << width << "x" << height << " at " << x << "," << y;
        }
    }
}

TEST(BitmapFile, TranslucentPixelsAreStoredOpaque)
{
    QImage image(2, 1, QImage::Format_ARGB32);
    image.fill(qRgba(10, 20, 30, 255));
    // A fully transparent pixel must come back with alpha 255.
    image.setPixel(1, 0, qRgba(0, 0, 0, 0));
    const QImage back = DecodeBitmap(EncodeBmp24(image));
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(qRed(back.pixel(0, 0)), 10);
    EXPECT_EQ(qAlpha(back.pixel(1, 0)), 255);
}

TEST(BitmapFile, NullImageGivesNoBytes)
{
    EXPECT_TRUE(EncodeBmp24(QImage()).empty());
}

} // namespace
} // namespace sentara::pack
