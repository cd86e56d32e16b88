// Decoding of the two picture formats the archive holds. This is the only
// place in the resources layer that uses Qt (QtGui's QImage, no widgets).
#pragma once

#include "resources/picture_error.h"

#include <QImage>
#include <QSize>

#include <cstdint>
#include <filesystem>
#include <span>

class QImageReader;

namespace sentara {

class PictureTarget;

// A JPEG whose header claims more pixels than this is refused before any
// pixel memory is taken: a few bytes of a hostile file could otherwise ask
// for gigabytes.
inline constexpr std::int64_t kMaxJpegPixels = 100'000'000;

// The size a `picture` is decoded to when it is drawn at `shown`:
// the smallest of the scales 1/2, 1/4 and 1/8 that still covers `shown` in
// both directions, or the full size. An empty `shown` keeps the full size.
// (Only these three: libjpeg-turbo decodes them faster than the full size,
// the other eighths are not faster.)
QSize JpegDecodeSize(QSize picture, QSize shown);

// Decodes JPEG bytes with libjpeg-turbo into an RGB image. Throws PictureError
// with the decoder's message when the bytes are not a decodable JPEG, or
// when the header claims more than kMaxJpegPixels. With a `shownBy` target,
// a picture at least twice as large as the target draws it is decoded at
// the scale JpegDecodeSize gives.
QImage DecodeJpeg(std::span<const std::uint8_t> bytes, const PictureTarget* shownBy = nullptr);

// The same into `image`, reusing its pixel memory when it already has the
// picture's size and nobody else shares it (a viewer keeps calling this with
// the same image, so large pictures do not cost a fresh allocation each).
// Every few rows `shownBy` (when given) is told how far the picture is
// (PictureTarget::PictureRowsDecoded), the last time with all its rows, so
// it can work on rows that are still in the processor's cache. On failure
// `image` is left null.
void DecodeJpegInto(std::span<const std::uint8_t> bytes, QImage& image, PictureTarget* shownBy = nullptr);

// Decodes Windows bitmap bytes. A null image when the decoder rejects them.
// A paletted picture's colour table covers every index its pixels may use:
// indices past the colours the bitmap lists are black.
QImage DecodeBitmap(std::span<const std::uint8_t> bytes);

// Reads a picture with `reader` into one that starts all colour 0, so the
// pixels a file leaves out (run-length coded bitmap rows that skip some, or
// stop early) are colour 0 at every read rather than whatever the memory
// held. Null when the reader fails.
QImage ReadIntoBlank(QImageReader& reader);

// A picture of any format Qt reads (BMP, JPEG, PNG, ...), from a file or
// from bytes, through ReadIntoBlank. Null when it cannot be read.
QImage ReadPictureFile(const std::filesystem::path& file);
QImage DecodeAnyPicture(std::span<const std::uint8_t> bytes);

} // namespace sentara
