/*
 * Turns a QImage into the bytes of a BMP file in memory. The headers are written field by field
 * through Put16 and Put32, which put the low byte first whatever the machine's byte order, and the
 * pixel rows follow from the bottom up.
 */
#include "bitmap_file.h"

namespace sentara::pack {

namespace {

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

} // namespace

std::vector<std::uint8_t> EncodeBmp24(const QImage& source)
{
    if (source.isNull())
        return {};
    // Gives every pixel four bytes, which the cast of a scan line to QRgb below depends on.
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const std::uint32_t width = static_cast<std::uint32_t>(image.width());
    const std::uint32_t height = static_cast<std::uint32_t>(image.height());
    // Rounds a row up to a multiple of four: 5 pixels are 15 bytes, and (15 + 3) & ~3 = 16.
    const std::uint32_t stride = (width * 3 + 3) & ~3u;
    const std::uint32_t pixelBytes = stride * height;
    constexpr std::uint32_t kHeaders = 14 + 40;
    constexpr std::uint32_t kPixelsPerMetre = 3780;  // 96 dpi

    std::vector<std::uint8_t> out;
    out.reserve(kHeaders + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    Put32(out, kHeaders + pixelBytes);
    Put32(out, 0);  // reserved
    Put32(out, kHeaders);
    Put32(out, 40);
    Put32(out, width);
    Put32(out, height);  // positive: the bottom row comes first
    Put16(out, 1);       // planes
    Put16(out, 24);
    Put32(out, 0);  // no compression
    Put32(out, pixelBytes);
    Put32(out, kPixelsPerMetre);
    Put32(out, kPixelsPerMetre);
    Put32(out, 0);
    Put32(out, 0);
    // Tests before it decrements, so the unsigned row ends at 0 without wrapping.
    for (std::uint32_t row = height; row-- > 0;) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(static_cast<int>(row)));
        for (std::uint32_t x = 0; x < width; ++x) {
            out.push_back(static_cast<std::uint8_t>(qBlue(line[x])));
            out.push_back(static_cast<std::uint8_t>(qGreen(line[x])));
            out.push_back(static_cast<std::uint8_t>(qRed(line[x])));
        }
        // Adds 0 to 3 zero bytes, so each row takes exactly stride bytes, as the sizes in the
        // headers say.
        out.insert(out.end(), stride - width * 3, 0);
    }
    return out;
}

} // namespace sentara::pack
