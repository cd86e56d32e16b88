#include "resources/picture_decoding.h"

#include "resources/bitmap_extent.h"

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

[[noreturn]] void ThrowJpegError(tjhandle handle, const char* step)
{
    throw PictureError(std::string("JPEG picture: ") + step + ": " + tjGetErrorStr2(handle));
}

} // namespace

QImage DecodeJpeg(std::span<const std::uint8_t> bytes)
{
    QImage image;
    DecodeJpegInto(bytes, image);
    return image;
}

void DecodeJpegInto(std::span<const std::uint8_t> bytes, QImage& image)
{
    // One decoder per thread, made on first use and kept.
    thread_local TjHandle handle(tjInitDecompress());
    if (!handle) {
        image = QImage();
        throw PictureError(std::string("JPEG picture: cannot start the decoder: ") + tjGetErrorStr2(nullptr));
    }
    auto* tj = static_cast<tjhandle>(handle.get());
    // TurboJPEG takes a non-const pointer but does not write through it.
    auto* data = const_cast<unsigned char*>(bytes.data());
    const auto size = static_cast<unsigned long>(bytes.size());
    if (bytes.empty()) {
        image = QImage();
        throw PictureError("JPEG picture: no data");
    }

    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    if (tjDecompressHeader3(tj, data, size, &width, &height, &subsampling, &colorspace) != 0) {
        image = QImage();
        ThrowJpegError(tj, "header");
    }
    const bool reusable = image.isDetached() && image.width() == width && image.height() == height &&
                          image.format() == QImage::Format_RGB888;
    if (!reusable)
        image = QImage(width, height, QImage::Format_RGB888);
    if (image.isNull())
        throw PictureError("JPEG picture: " + std::to_string(width) + "x" + std::to_string(height) +
                           " pixels is too large to hold");
    // A warning (for example data that ends early) still leaves a usable
    // picture, as other viewers show it; only real errors are failures.
    if (tjDecompress2(tj, data, size, image.bits(), width, static_cast<int>(image.bytesPerLine()), height,
                      TJPF_RGB, 0) != 0 &&
        tjGetErrorCode(tj) != TJERR_WARNING) {
        image = QImage();
        ThrowJpegError(tj, "data");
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
