#include "resources/bitmap_extent.h"

#include <cstdlib>

namespace sentara {

namespace {

std::uint32_t Little(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t width)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i)
        value |= std::uint32_t(bytes[at + i]) << (8 * i);
    return value;
}

// Compression values whose rows are stored plain: none and bit fields.
bool PlainRows(std::uint32_t compression)
{
    return compression == 0 || compression == 3 || compression == 6;
}

// The info header sizes the reader takes as the full one, with 32-bit
// sizes: the classic one, the OS/2 2.x one, and versions 4 and 5.
bool FullInfoHeader(std::uint32_t size)
{
    return size == 40 || size == 64 || size == 108 || size == 124;
}

} // namespace

std::optional<std::uint64_t> BitmapPixelsEnd(std::span<const std::uint8_t> bytes)
{
    // File header (14 bytes), then the info header's own size.
    constexpr std::size_t kFileHeader = 14;
    if (bytes.size() < kFileHeader + 4 || bytes[0] != 'B' || bytes[1] != 'M')
        return std::nullopt;
    const std::uint64_t dataOffset = Little(bytes, 10, 4);
    const std::uint32_t infoSize = Little(bytes, kFileHeader, 4);
    std::int64_t width = 0, height = 0;
    std::uint32_t bitsPerPixel = 0;
    std::uint64_t headersEnd = 0;
    if (FullInfoHeader(infoSize)) {
        if (bytes.size() < kFileHeader + 20)
            return std::nullopt;
        width = std::int32_t(Little(bytes, 18, 4));
        height = std::int32_t(Little(bytes, 22, 4));  // negative: rows top down
        bitsPerPixel = Little(bytes, 28, 2);
        if (!PlainRows(Little(bytes, 30, 4)))
            return std::nullopt;
        headersEnd = kFileHeader + infoSize;
    } else {
        // The reader takes any other size for the old core header: 16-bit
        // signed sizes, no compression.
        if (bytes.size() < kFileHeader + 12)
            return std::nullopt;
        width = std::int16_t(Little(bytes, 18, 2));
        height = std::int16_t(Little(bytes, 20, 2));
        bitsPerPixel = Little(bytes, 24, 2);
        headersEnd = kFileHeader + 12;
    }
    if (width <= 0 || height == 0 || bitsPerPixel == 0 || bitsPerPixel > 32)
        return std::nullopt;  // the reader refuses these itself
    // Every row is padded to whole 32-bit words. Rows never start inside
    // the headers, whatever the stated offset.
    const std::uint64_t rowBytes = (std::uint64_t(width) * bitsPerPixel + 31) / 32 * 4;
    const std::uint64_t rowsStart = dataOffset > headersEnd ? dataOffset : headersEnd;
    return rowsStart + rowBytes * std::uint64_t(std::llabs(height));
}

} // namespace sentara
