// Windows bitmap files, 24 bits per pixel, as the module's fixed pictures
// are stored.
#pragma once

#include <QImage>

#include <cstdint>
#include <vector>

namespace sentara::pack {

// An uncompressed bottom-up 24-bit BMP (BITMAPINFOHEADER, rows padded to
// four bytes, 96 dpi). Alpha is dropped. A null image gives an empty vector.
std::vector<std::uint8_t> EncodeBmp24(const QImage& image);

} // namespace sentara::pack
