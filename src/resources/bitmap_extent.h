// How many bytes a Windows bitmap says its uncompressed pixels need.
//
// Qt's bitmap reader stops quietly at the end of short pixel data and hands
// back a picture whose missing rows are whatever the allocator left there;
// the decoder asks this first and refuses such a file instead.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace sentara {

// The offset at which the pixel rows end, as the file and info headers
// state them (data offset + row size * rows). Nothing when the headers are
// too short to tell or the rows are compressed (RLE, embedded JPEG or PNG):
// then only the reader itself can say.
std::optional<std::uint64_t> BitmapPixelsEnd(std::span<const std::uint8_t> bytes);

} // namespace sentara
