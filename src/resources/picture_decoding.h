// Decoding of the two picture formats the archive holds. This is the only
// place in the resources layer that uses Qt (QtGui's QImage, no widgets).
#pragma once

#include "resources/picture_error.h"

#include <QImage>

#include <cstdint>
#include <span>

namespace sentara {

// Decodes JPEG bytes with TurboJPEG into an RGB image. Throws PictureError
// with the decoder's message when the bytes are not a decodable JPEG.
QImage DecodeJpeg(std::span<const std::uint8_t> bytes);

// The same into `image`, reusing its pixel memory when it already has the
// picture's size and nobody else shares it (a viewer keeps calling this with
// the same image, so large pictures do not cost a fresh allocation each).
// On failure `image` is left null.
void DecodeJpegInto(std::span<const std::uint8_t> bytes, QImage& image);

// Decodes Windows bitmap bytes. A null image when the decoder rejects them.
QImage DecodeBitmap(std::span<const std::uint8_t> bytes);

} // namespace sentara
