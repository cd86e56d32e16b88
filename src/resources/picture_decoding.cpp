#include "resources/picture_decoding.h"

#include "resources/bitmap_extent.h"
#include "resources/picture_target.h"

#include <turbojpeg.h>

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <memory>
#include <string>

namespace sentara {

namespace {

struct TjDeleter {
    void operator()(void* handle) const { tjDestroy(static_cast<tjhandle>(handle)); }
};
using TjHandle = std::unique_ptr<void, TjDeleter>;

// A fresh decoder for every picture. A kept handle remembers the tables of
// the pictures before: a picture that leaves out a table it uses would be
// decoded with an earlier picture's one and look different each time, and
// after a failure the handle may refuse every later picture too ("Bogus
// marker length", "0x0 pixels").
class Decoder {
public:
    // Replaces the handle by a fresh one.
    tjhandle Fresh()
    {
        handle_.reset(tjInitDecompress());
        return Get();
    }
    tjhandle Get() { return static_cast<tjhandle>(handle_.get()); }
    // Throws with the decoder's message and drops the handle.
    [[noreturn]] void Fail(const char* step)
    {
        const std::string message = std::string("JPEG picture: ") + step + ": " + tjGetErrorStr2(Get());
        handle_.reset();
        throw PictureError(message);
    }
    void Drop() { handle_.reset(); }

private:
    TjHandle handle_;
};

Decoder& ThreadDecoder()
{
    thread_local Decoder decoder;
    return decoder;
}

// In memory B, G, R, X: what QImage's RGB32 holds on a little-endian
// machine, and the format Qt draws without converting it first.
constexpr int kPixelFormat = TJPF_BGRX;
constexpr QImage::Format kImageFormat = QImage::Format_RGB32;

} // namespace

QSize JpegDecodeSize(QSize picture, QSize shown)
{
    if (shown.isEmpty() || picture.isEmpty())
        return picture;
    // From the smallest scale up; the first that covers the shown size wins.
    for (const int denominator : {8, 4, 2}) {
        const tjscalingfactor factor{1, denominator};
        const QSize scaled(TJSCALED(picture.width(), factor), TJSCALED(picture.height(), factor));
        if (scaled.width() >= shown.width() && scaled.height() >= shown.height())
            return scaled;
    }
    return picture;
}

QImage DecodeJpeg(std::span<const std::uint8_t> bytes, const PictureTarget* shownBy)
{
    QImage image;
    DecodeJpegInto(bytes, image, shownBy);
    return image;
}

void DecodeJpegInto(std::span<const std::uint8_t> bytes, QImage& image, const PictureTarget* shownBy)
{
    if (bytes.empty()) {
        image = QImage();
        throw PictureError("JPEG picture: no data");
    }
    Decoder& decoder = ThreadDecoder();
    tjhandle tj = decoder.Fresh();
    if (tj == nullptr) {
        image = QImage();
        throw PictureError(std::string("JPEG picture: cannot start the decoder: ") + tjGetErrorStr2(nullptr));
    }
    // TurboJPEG takes a non-const pointer but does not write through it.
    auto* data = const_cast<unsigned char*>(bytes.data());
    const auto size = static_cast<unsigned long>(bytes.size());

    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    if (tjDecompressHeader3(tj, data, size, &width, &height, &subsampling, &colorspace) != 0) {
        image = QImage();
        decoder.Fail("header");
    }
    if (width <= 0 || height <= 0) {
        image = QImage();
        decoder.Drop();
        throw PictureError("JPEG picture: the header claims no pixels");
    }
    if (std::int64_t(width) * height > kMaxJpegPixels) {
        image = QImage();
        decoder.Drop();
        throw PictureError("JPEG picture: the header claims " + std::to_string(width) + "x" +
                           std::to_string(height) + " pixels, more than the " +
                           std::to_string(kMaxJpegPixels / 1'000'000) + " megapixels a picture may have");
    }
    const QSize full(width, height);
    const QSize decoded = JpegDecodeSize(full, shownBy != nullptr ? shownBy->ShownSize(full) : QSize());
    const bool reusable = image.isDetached() && image.size() == decoded && image.format() == kImageFormat;
    if (!reusable)
        image = QImage(decoded, kImageFormat);
    if (image.isNull()) {
        decoder.Drop();
        throw PictureError("JPEG picture: " + std::to_string(decoded.width()) + "x" +
                           std::to_string(decoded.height()) + " pixels is too large to hold");
    }
    // A warning (for example data that ends early) still leaves a usable
    // picture, as other viewers show it; only real errors are failures.
    // Either way the handle is not trusted for the next picture.
    if (tjDecompress2(tj, data, size, image.bits(), decoded.width(), static_cast<int>(image.bytesPerLine()),
                      decoded.height(), kPixelFormat, 0) != 0) {
        if (tjGetErrorCode(tj) != TJERR_WARNING) {
            image = QImage();
            decoder.Fail("data");
        }
        decoder.Drop();
    }
}

QImage DecodeBitmap(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty())
        return {};
    // Rows past the end of the data would be left undefined by the reader.
    if (const auto end = BitmapPixelsEnd(bytes); end && *end > bytes.size())
        return {};
    const QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<qsizetype>(bytes.size()));
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    // Only the BMP decoder: data in another format is rejected, as a
    // bitmap picture would reject it.
    QImageReader reader(&buffer, "BMP");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace sentara
