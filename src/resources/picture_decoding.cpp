#include "resources/picture_decoding.h"

#include "resources/bitmap_extent.h"
#include "resources/picture_target.h"

// libjpeg's header needs size_t and FILE declared before it.
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdlib>
#include <memory>
#include <string>

namespace sentara {

namespace {

// In memory B, G, R, 0xFF: what QImage's RGB32 holds on a little-endian
// machine, and the format Qt draws without converting it first.
constexpr J_COLOR_SPACE kColorSpace = JCS_EXT_BGRA;
constexpr QImage::Format kImageFormat = QImage::Format_RGB32;

// Rows decoded between two reports to the caller: few enough that they are
// still in the processor's cache when the caller looks at them, enough that
// a report costs little beside them.
constexpr int kReportRows = 32;

// libjpeg reports an error by calling error_exit, which must not return;
// it jumps back to the step that was running with the decoder's message.
struct ErrorJump {
    jpeg_error_mgr manager{};
    std::jmp_buf jump{};
    std::array<char, JMSG_LENGTH_MAX> message{};
};

[[noreturn]] void JumpWithMessage(j_common_ptr info)
{
    auto* errors = reinterpret_cast<ErrorJump*>(info->err);
    (*info->err->format_message)(info, errors->message.data());
    std::longjmp(errors->jump, 1);
}

// A warning (for example data that ends early) still leaves a usable
// picture, as other viewers show it: counted, never printed.
void CountWarning(j_common_ptr info, int level)
{
    if (level < 0)
        ++info->err->num_warnings;
}

void PrintNothing(j_common_ptr) {}

// One picture's decoder. A fresh one for every picture: a decoder that is
// kept remembers the tables of the pictures before, so a picture that leaves
// out a table it uses would be decoded with an earlier picture's one and
// look different each time; after a failure it may also refuse the later
// ones.
class JpegDecoder {
public:
    explicit JpegDecoder(std::span<const std::uint8_t> bytes)
    {
        info_.err = jpeg_std_error(&errors_.manager);
        errors_.manager.error_exit = JumpWithMessage;
        errors_.manager.emit_message = CountWarning;
        errors_.manager.output_message = PrintNothing;
        jpeg_create_decompress(&info_);
        jpeg_mem_src(&info_, bytes.data(), static_cast<unsigned long>(bytes.size()));
    }
    ~JpegDecoder() { jpeg_destroy_decompress(&info_); }
    JpegDecoder(const JpegDecoder&) = delete;
    JpegDecoder& operator=(const JpegDecoder&) = delete;

    // Reads the header; false with Message() when it is not a JPEG header.
    bool ReadHeader()
    {
        if (setjmp(errors_.jump) != 0)
            return false;
        jpeg_read_header(&info_, TRUE);
        return true;
    }
    QSize FullSize() const { return QSize(int(info_.image_width), int(info_.image_height)); }

    // Decodes at the scale 1/`denominator` into `image`, which has the size
    // that scale gives, telling `told` (when given) of the finished rows
    // every few rows; false with Message() on an error in the data.
    bool Decode(int denominator, QImage& image, PictureTarget* told)
    {
        const QSize size = image.size();
        // Bits taken once: every later call on a non-const image would count
        // as a change of the picture.
        std::uint8_t* const pixels = image.bits();
        const auto bytesPerLine = static_cast<std::size_t>(image.bytesPerLine());
        // Nothing set after this point is read once the decoder jumps back.
        if (setjmp(errors_.jump) != 0)
            return false;
        info_.scale_num = 1;
        info_.scale_denom = unsigned(denominator);
        info_.out_color_space = kColorSpace;
        jpeg_start_decompress(&info_);
        if (int(info_.output_width) != size.width() || int(info_.output_height) != size.height()) {
            std::snprintf(errors_.message.data(), errors_.message.size(), "decoded at %ux%u instead of %dx%d",
                          info_.output_width, info_.output_height, size.width(), size.height());
            return false;
        }
        while (info_.output_scanline < info_.output_height) {
            const unsigned bandEnd = std::min<unsigned>(info_.output_scanline + kReportRows, info_.output_height);
            while (info_.output_scanline < bandEnd) {
                std::array<JSAMPROW, kReportRows> rows{};
                const unsigned first = info_.output_scanline, count = bandEnd - first;
                for (unsigned i = 0; i < count; ++i)
                    rows[i] = pixels + (first + i) * bytesPerLine;
                jpeg_read_scanlines(&info_, rows.data(), count);
            }
            if (told != nullptr)
                told->PictureRowsDecoded(image, int(info_.output_scanline));
        }
        jpeg_finish_decompress(&info_);
        return true;
    }

    std::string Message() const { return errors_.message.data(); }

private:
    ErrorJump errors_;
    jpeg_decompress_struct info_{};
};

[[noreturn]] void Fail(QImage& image, const std::string& message)
{
    image = QImage();
    throw PictureError("JPEG picture: " + message);
}

// The size libjpeg decodes `picture` to at the scale 1/`denominator`: each
// side divided and rounded up.
QSize ScaledSize(QSize picture, int denominator)
{
    return QSize((picture.width() + denominator - 1) / denominator, (picture.height() + denominator - 1) / denominator);
}

// The denominator of the scale JpegDecodeSize picks.
int JpegDecodeDenominator(QSize picture, QSize shown)
{
    if (shown.isEmpty() || picture.isEmpty())
        return 1;
    // From the smallest scale up; the first that covers the shown size wins.
    for (const int denominator : {8, 4, 2}) {
        const QSize scaled = ScaledSize(picture, denominator);
        if (scaled.width() >= shown.width() && scaled.height() >= shown.height())
            return denominator;
    }
    return 1;
}

// Decodes at the scale `shownBy` needs, telling `told` of the rows.
void Decode(std::span<const std::uint8_t> bytes, QImage& image, const PictureTarget* shownBy, PictureTarget* told)
{
    if (bytes.empty())
        Fail(image, "no data");
    JpegDecoder decoder(bytes);
    if (!decoder.ReadHeader())
        Fail(image, "header: " + decoder.Message());
    const QSize full = decoder.FullSize();
    if (full.isEmpty())
        Fail(image, "the header claims no pixels");
    if (std::int64_t(full.width()) * full.height() > kMaxJpegPixels)
        Fail(image, "the header claims " + std::to_string(full.width()) + "x" + std::to_string(full.height()) +
                        " pixels, more than the " + std::to_string(kMaxJpegPixels / 1'000'000) +
                        " megapixels a picture may have");
    const int denominator = JpegDecodeDenominator(full, shownBy != nullptr ? shownBy->ShownSize(full) : QSize());
    const QSize decoded = ScaledSize(full, denominator);
    const bool reusable = image.isDetached() && image.size() == decoded && image.format() == kImageFormat;
    if (!reusable)
        image = QImage(decoded, kImageFormat);
    if (image.isNull())
        Fail(image, std::to_string(decoded.width()) + "x" + std::to_string(decoded.height()) +
                        " pixels is too large to hold");
    if (!decoder.Decode(denominator, image, told))
        Fail(image, "data: " + decoder.Message());
}

// A bitmap may list fewer colours than its pixels use. Qt reads past the
// end of the colour table for such a pixel, when it draws the picture as
// well as when it compares two, so the same picture may show differently
// from one load to the next. Such pixels are black: the colour a window
// shows for them where Qt's reading happens to find nothing. An eight-bit
// picture without any table is grey levels, as Qt draws one.
void CompleteColourTable(QImage& image)
{
    const int full = image.depth() == 1 ? 2 : image.depth() == 8 ? 256 : 0;
    if (image.colorCount() >= full)
        return;
    QList<QRgb> table = image.colorTable();
    if (table.isEmpty() && full == 256) {
        for (int i = 0; i < full; ++i)
            table.append(qRgb(i, i, i));
    }
    table.resize(full, qRgb(0, 0, 0));
    image.setColorTable(table);
}

// `buffer` reading `bytes` in place, without a copy.
void OpenToRead(QBuffer& buffer, std::span<const std::uint8_t> bytes)
{
    buffer.setData(QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                           static_cast<qsizetype>(bytes.size())));
    buffer.open(QIODevice::ReadOnly);
}

// Compressed rows (RLE) may leave pixels out: a jump, a line or the picture
// ended early, or the data running out. The bitmap reader leaves those
// pixels as it found the memory, so the same bytes would show different
// pixels at every load, some of them bytes of earlier data. It fills a
// picture it is given of the right size and format instead: this one, all
// colour 0, as a fresh bitmap starts. Nothing when the header says no
// picture, or one the reader would refuse as too large.
QImage BlankPictureFor(QImageReader& reader)
{
    // A bitmap stored top down states its height as negative.
    const QSize stated = reader.size();
    const QSize size(stated.width(), std::abs(stated.height()));
    const QImage::Format format = reader.imageFormat();
    if (size.isEmpty() || format == QImage::Format_Invalid)
        return {};
    const qint64 rowBytes = (qint64(size.width()) * QImage::toPixelFormat(format).bitsPerPixel() + 31) / 32 * 4;
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    if (limit > 0 && rowBytes * size.height() > limit)
        return {};
    QImage blank(size, format);
    if (!blank.isNull())
        blank.fill(0);
    return blank;
}

} // namespace

QSize JpegDecodeSize(QSize picture, QSize shown)
{
    return ScaledSize(picture, JpegDecodeDenominator(picture, shown));
}

QImage DecodeJpeg(std::span<const std::uint8_t> bytes, const PictureTarget* shownBy)
{
    QImage image;
    Decode(bytes, image, shownBy, nullptr);
    return image;
}

void DecodeJpegInto(std::span<const std::uint8_t> bytes, QImage& image, PictureTarget* shownBy)
{
    Decode(bytes, image, shownBy, shownBy);
}

QImage DecodeBitmap(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty())
        return {};
    // Rows past the end of the data would be left undefined by the reader.
    const auto end = BitmapPixelsEnd(bytes);
    if (end && *end > bytes.size())
        return {};
    QBuffer buffer;
    OpenToRead(buffer, bytes);
    // Only the BMP decoder: data in another format is rejected, as a
    // bitmap picture would reject it.
    QImageReader reader(&buffer, "BMP");
    reader.setAutoDetectImageFormat(false);
    // Plain rows the reader fills whole: they were seen to be all there.
    QImage image = end ? reader.read() : ReadIntoBlank(reader);
    CompleteColourTable(image);
    return image;
}

QImage ReadIntoBlank(QImageReader& reader)
{
    QImage image = BlankPictureFor(reader);
    if (!reader.read(&image))
        return {};
    return image;
}

QImage ReadPictureFile(const std::filesystem::path& file)
{
    QImageReader reader(QString::fromStdString(file.string()));
    return ReadIntoBlank(reader);
}

QImage DecodeAnyPicture(std::span<const std::uint8_t> bytes)
{
    QBuffer buffer;
    OpenToRead(buffer, bytes);
    QImageReader reader(&buffer);
    return ReadIntoBlank(reader);
}

} // namespace sentara
