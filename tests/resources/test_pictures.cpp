#include "resources/archive.h"
#include "resources/archive_fixture.h"
#include "resources/picture_decoding.h"
#include "platform/files.h"
#include "support/program_folder_fixture.h"

#include <QBuffer>

#include <turbojpeg.h>
// libjpeg's header needs size_t and FILE declared before it.
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>

namespace sentara {
namespace {

using namespace sentara::testing;

constexpr QRgb kOrange = 0xFFFF8000;
constexpr QRgb kBlue = 0xFF2040C0;

// JPEG is lossy: a flat colour comes back within a few steps.
void ExpectColourNear(const QImage& image, QRgb colour)
{
    const QRgb pixel = image.pixel(image.width() / 2, image.height() / 2);
    EXPECT_NEAR(qRed(pixel), qRed(colour), 4);
    EXPECT_NEAR(qGreen(pixel), qGreen(colour), 4);
    EXPECT_NEAR(qBlue(pixel), qBlue(colour), 4);
}

TEST(PictureDecodingTest, DecodesJpegAndBitmap)
{
    const QImage jpeg = DecodeJpeg(JpegBytes(37, 21, kOrange));
    ASSERT_FALSE(jpeg.isNull());
    EXPECT_EQ(jpeg.size(), QSize(37, 21));
    ExpectColourNear(jpeg, kOrange);

    const QImage bitmap = DecodeBitmap(BitmapBytes(5, 3, kOrange));
    ASSERT_FALSE(bitmap.isNull());
    EXPECT_EQ(bitmap.size(), QSize(5, 3));
    EXPECT_EQ(bitmap.pixel(4, 2) | 0xFF000000, kOrange);
}

TEST(PictureDecodingTest, BadJpegRaisesTheDecodersMessage)
{
    Bytes truncatedHeader = JpegBytes(16, 16, kOrange);
    truncatedHeader.resize(20);
    const Bytes cases[] = {{}, BytesOf("not a picture at all"), truncatedHeader, BitmapBytes(4, 4, kOrange)};
    for (const Bytes& bytes : cases) {
        try {
            DecodeJpeg(bytes);
            ADD_FAILURE() << "decoded " << bytes.size() << " bytes of garbage";
        } catch (const PictureError& error) {
            EXPECT_STRNE(error.what(), "") << bytes.size();
        }
    }
}

// A JPEG whose frame header (SOF0) claims another size than it holds.
Bytes WithClaimedSize(Bytes jpeg, int width, int height)
{
    for (std::size_t i = 0; i + 8 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            jpeg[i + 5] = std::uint8_t(height >> 8);
            jpeg[i + 6] = std::uint8_t(height);
            jpeg[i + 7] = std::uint8_t(width >> 8);
            jpeg[i + 8] = std::uint8_t(width);
            return jpeg;
        }
    }
    throw std::runtime_error("no frame header");
}

// libturbojpeg can leave a decoder in a broken state after an error, so
// that every later picture failed as well until the process ended. Each bad
// picture here is followed by good ones of two sizes, in one process.
TEST(PictureDecodingTest, GoodPicturesDecodeAfterABadOne)
{
    const Bytes good = JpegBytes(40, 30, kOrange);
    Bytes bogusMarker = good;
    bogusMarker[4] = 0;  // the length of the first segment after SOI
    bogusMarker[5] = 1;
    Bytes cutHeader = good;
    cutHeader.resize(20);
    Bytes cutData = JpegBytes(64, 64, kBlue);
    cutData.resize(cutData.size() * 2 / 3);
    Bytes noisyData = JpegBytes(64, 64, kBlue);
    for (std::size_t i = noisyData.size() / 2; i + 2 < noisyData.size(); i += 7)
        noisyData[i] = 0xFF;
    const Bytes bad[] = {bogusMarker, cutHeader, cutData, noisyData, BytesOf("garbage"),
                         WithClaimedSize(good, 30000, 30000)};
    for (const Bytes& picture : bad) {
        try {
            DecodeJpeg(picture);
        } catch (const PictureError&) {
        }
        for (const QSize size : {QSize(40, 30), QSize(17, 23)}) {
            const QImage image = DecodeJpeg(JpegBytes(size.width(), size.height(), kOrange));
            ASSERT_EQ(image.size(), size) << picture.size() << " bytes before";
            ExpectColourNear(image, kOrange);
        }
    }
}

// A few bytes must not make the decoder ask for gigabytes: a header above
// the pixel limit is refused with that reason before any pixel memory.
TEST(PictureDecodingTest, HeaderAboveThePixelLimitIsRefused)
{
    const Bytes small = JpegBytes(16, 16, kOrange);
    for (const QSize claimed : {QSize(30000, 30000), QSize(10001, 10000), QSize(20000, 5001)}) {
        QImage image(8, 8, QImage::Format_RGB32);
        try {
            DecodeJpegInto(WithClaimedSize(small, claimed.width(), claimed.height()), image);
            ADD_FAILURE() << "decoded a claimed " << claimed.width() << "x" << claimed.height();
        } catch (const PictureError& error) {
            EXPECT_NE(std::string(error.what()).find("100 megapixels"), std::string::npos) << error.what();
        }
        EXPECT_TRUE(image.isNull());
    }
}

// The decode size is the smallest scale that covers the shown size.
TEST(PictureDecodingTest, DecodeSizeCoversShownSize)
{
    struct Case {
        QSize picture, shown, decoded;
    } cases[] = {
        {{4000, 3000}, {546, 409}, {1000, 750}},
        {{1920, 1080}, {546, 307}, {960, 540}},
        {{8000, 6000}, {100, 75}, {1000, 750}},
        {{1001, 751}, {125, 93}, {126, 94}},       // a scaled side rounds up
        {{1092, 818}, {546, 409}, {546, 409}},     // exactly twice: one half
        {{1000, 750}, {546, 409}, {1000, 750}},    // less than twice: full size
        {{4000, 3000}, {4000, 3000}, {4000, 3000}},
        {{4000, 3000}, {}, {4000, 3000}},          // not scaled by the target
        {{3000, 4000}, {409, 546}, {750, 1000}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JpegDecodeSize(c.picture, c.shown), c.decoded)
            << c.picture.width() << "x" << c.picture.height() << " into " << c.shown.width();
}

// A target that draws every picture at one size.
class FixedFrame final : public PictureTarget {
public:
    explicit FixedFrame(QSize size) : size_(size) {}
    void SetPicture(const QImage& picture) override { shown = picture; }
    QSize ShownSize(QSize) const override { return size_; }
    QImage shown;

private:
    QSize size_;
};

TEST(PictureDecodingTest, LargePictureIsDecodedScaledForItsTarget)
{
    const FixedFrame frame({100, 75});
    const QImage image = DecodeJpeg(JpegBytes(800, 600, kBlue), &frame);
    EXPECT_EQ(image.size(), QSize(100, 75));
    ExpectColourNear(image, kBlue);
    EXPECT_EQ(DecodeJpeg(JpegBytes(800, 600, kBlue)).size(), QSize(800, 600));
}

// What TurboJPEG's one-call decoder gives for the same bytes and size, in
// the same 32-bit layout.
QImage TurboJpegDecode(const Bytes& jpeg, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    tjhandle handle = tjInitDecompress();
    const int failed = tjDecompress2(handle, jpeg.data(), static_cast<unsigned long>(jpeg.size()), image.bits(),
                                     size.width(), int(image.bytesPerLine()), size.height(), TJPF_BGRX, 0);
    tjDestroy(handle);
    return failed != 0 ? QImage() : image;
}

// The row decoder gives exactly the pixels of TurboJPEG's one-call decoder,
// at every scale, for odd sizes and every common subsampling.
TEST(PictureDecodingTest, PixelsEqualTurboJpegs)
{
    const QSize pictures[] = {{1, 1}, {17, 23}, {640, 480}, {1001, 751}};
    const int subsamplings[] = {TJSAMP_420, TJSAMP_422, TJSAMP_444, TJSAMP_GRAY};
    for (const QSize picture : pictures) {
        for (const int subsampling : subsamplings) {
            const Bytes jpeg = DetailedJpegBytes(picture.width(), picture.height(), subsampling);
            // Shown sizes that ask for the full size and each smaller scale.
            for (const int shrink : {1, 2, 4, 8}) {
                const FixedFrame frame(picture / shrink);
                const QImage ours = DecodeJpeg(jpeg, &frame);
                const QSize size = JpegDecodeSize(picture, picture / shrink);
                ASSERT_EQ(ours.size(), size);
                const QImage theirs = TurboJpegDecode(jpeg, size);
                ASSERT_FALSE(theirs.isNull());
                int differing = 0;
                for (int y = 0; y < size.height(); ++y)
                    for (int x = 0; x < size.width(); ++x)
                        differing += ours.pixel(x, y) != (theirs.pixel(x, y) | 0xFF000000u) ? 1 : 0;
                EXPECT_EQ(differing, 0) << picture.width() << "x" << picture.height() << " subsampling "
                                        << subsampling << " at 1/" << shrink;
            }
        }
    }
}

// A JPEG whose luma is sampled four times as often down as its colour, and
// as often across: TurboJPEG's header call has no name for that layout and
// refuses it, but it is a valid picture and is shown.
TEST(PictureDecodingTest, JpegOfAnUnnamedSamplingLayoutDecodes)
{
    constexpr int kWidth = 64, kHeight = 48;
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = kWidth;
    info.image_height = kHeight;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    info.comp_info[0].h_samp_factor = 1;
    info.comp_info[0].v_samp_factor = 4;
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(kWidth * 3);
    while (info.next_scanline < info.image_height) {
        for (int x = 0; x < kWidth; ++x) {
            row[3 * x] = JSAMPLE(200);
            row[3 * x + 1] = JSAMPLE(40 + x);
            row[3 * x + 2] = JSAMPLE(60);
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    const Bytes jpeg(out, out + size);
    std::free(out);

    tjhandle handle = tjInitDecompress();
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    EXPECT_NE(tjDecompressHeader3(handle, const_cast<unsigned char*>(jpeg.data()), jpeg.size(), &width, &height,
                                  &subsampling, &colorspace),
              0);
    tjDestroy(handle);

    const QImage picture = DecodeJpeg(jpeg);
    ASSERT_EQ(picture.size(), QSize(kWidth, kHeight));
    const QRgb middle = picture.pixel(kWidth / 2, kHeight / 2);
    EXPECT_NEAR(qRed(middle), 200, 8);
    EXPECT_NEAR(qGreen(middle), 40 + kWidth / 2, 8);
    EXPECT_NEAR(qBlue(middle), 60, 8);
}

// Rows are reported as they decode, in order, the last report with all of
// them, and each reported row already holds its final pixels.
TEST(PictureDecodingTest, RowsAreReportedAsTheyDecode)
{
    // Keeps each row as it was when first reported.
    class RowKeeper final : public PictureTarget {
    public:
        void SetPicture(const QImage&) override {}
        QSize ShownSize(QSize) const override { return {400, 300}; }
        void PictureRowsDecoded(const QImage& picture, int rows) override
        {
            if (early.isNull())
                early = QImage(picture.size(), picture.format());
            const int from = reports.empty() ? 0 : reports.back();
            for (int y = from; y < rows; ++y)
                std::copy_n(picture.constScanLine(y), picture.bytesPerLine(), early.scanLine(y));
            reports.push_back(rows);
        }
        std::vector<int> reports;
        QImage early;
    };
    const Bytes jpeg = DetailedJpegBytes(1001, 751);
    RowKeeper frame;
    std::vector<int>& reports = frame.reports;
    const QImage& early = frame.early;
    QImage image;
    DecodeJpegInto(jpeg, image, &frame);
    ASSERT_EQ(image.size(), QSize(501, 376));
    ASSERT_GT(reports.size(), 3u);
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
    EXPECT_EQ(std::adjacent_find(reports.begin(), reports.end()), reports.end());
    EXPECT_GT(reports.front(), 0);
    EXPECT_EQ(reports.back(), image.height());
    EXPECT_EQ(early, image);
}

// A JPEG that leaves out a table it uses (an abbreviated stream) is refused
// every time, also right after a picture that had such a table: every
// picture gets a decoder of its own, so nothing of the one before is used.
TEST(PictureDecodingTest, JpegWithoutItsTableIsAlwaysRefused)
{
    const Bytes good = JpegBytes(16, 16, kOrange);
    Bytes abbreviated = good;
    // Drops the first quantisation table segment (0xFFDB) before the scan.
    for (std::size_t at = 2; at + 4 <= abbreviated.size() && abbreviated[at] == 0xFF;) {
        const std::uint8_t marker = abbreviated[at + 1];
        const std::size_t length = std::size_t(abbreviated[at + 2]) << 8 | abbreviated[at + 3];
        if (marker == 0xDA)
            break;
        if (marker == 0xDB) {
            const auto start = abbreviated.begin() + std::ptrdiff_t(at);
            abbreviated.erase(start, start + std::ptrdiff_t(2 + length));
            break;
        }
        at += 2 + length;
    }
    ASSERT_LT(abbreviated.size(), good.size());
    EXPECT_THROW(DecodeJpeg(abbreviated), PictureError);
    ASSERT_FALSE(DecodeJpeg(good).isNull());
    EXPECT_THROW(DecodeJpeg(abbreviated), PictureError);
}

TEST(PictureDecodingTest, BitmapDecoderRejectsOtherData)
{
    Bytes cut = BitmapBytes(8, 8, kOrange);
    cut.resize(30);
    const Bytes cases[] = {{}, BytesOf("BM garbage"), cut, PngBytes(4, 4, kOrange), JpegBytes(4, 4, kOrange)};
    for (const Bytes& bytes : cases)
        EXPECT_TRUE(DecodeBitmap(bytes).isNull()) << bytes.size();
}

// A bitmap whose pixel rows stop before the headers say they end is refused:
// the reader would leave the missing rows undefined, and the same entry
// would show different pixels at every load. Whole files of every depth the
// writer makes still decode.
TEST(PictureDecodingTest, BitmapWithShortPixelRowsIsRefused)
{
    const QImage::Format formats[] = {QImage::Format_Mono, QImage::Format_Indexed8, QImage::Format_RGB888,
                                      QImage::Format_RGB32, QImage::Format_ARGB32};
    for (const QImage::Format format : formats) {
        QImage image(9, 5, QImage::Format_RGB32);
        image.fill(kOrange);
        QByteArray saved;
        QBuffer buffer(&saved);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(image.convertToFormat(format).save(&buffer, "BMP")) << format;
        Bytes whole(saved.begin(), saved.end());
        EXPECT_FALSE(DecodeBitmap(whole).isNull()) << format;
        Bytes shortByOne = whole;
        shortByOne.pop_back();
        EXPECT_TRUE(DecodeBitmap(shortByOne).isNull()) << format;
    }
    // Found by the fuzzer: 10240 x 7 pixels of one bit, with one byte of rows.
    Bytes wide = BytesOf("BM");
    const std::uint8_t header[] = {
        0x5A, 0, 0, 0, 0, 0, 0, 0, 0x3E, 0, 0, 0,          // file size, reserved, data offset
        0x28, 0, 0, 0, 0, 0x28, 0, 0, 7, 0, 0, 0, 1, 0, 1, 0,  // info size, width, height, planes, bits
        0, 0, 0, 0, 0x1C, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // no compression, image size, resolution
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0x2B};
    wide.insert(wide.end(), std::begin(header), std::end(header));
    EXPECT_TRUE(DecodeBitmap(wide).isNull());
    // Also found by the fuzzer: an info header of a size the reader does not
    // know is read as the old core one (16-bit sizes), here 1 x 30630 pixels
    // of 24 bits, top down, from a pixel offset far outside the file.
    const Bytes core = {0x42, 0x4d, 0xf6, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x36, 0x6c, 0x02, 0x03,
                        0x00, 0x40, 0x60, 0x00, 0x01, 0x00, 0x5a, 0x88, 0x01, 0x00, 0x18, 0x00, 0x00, 0x00,
                        0x00, 0x00, 0x00, 0x00, 0x7e, 0x00, 0x00, 0x00, 0xce, 0x00, 0x00, 0x3e, 0x00, 0x00,
                        0x00, 0x04, 0x01, 0x00, 0x5a, 0x88, 0x01, 0x00, 0x18, 0x00, 0x00, 0x00, 0x00, 0x00,
                        0x00, 0x00, 0x7e, 0x00, 0x00, 0x00, 0xce, 0x00, 0x00, 0x3e, 0x00, 0x33, 0x00, 0x00};
    EXPECT_TRUE(DecodeBitmap(core).isNull());
}

// Pixels whose index lies past the colours a bitmap lists are black, and
// the same bytes decode to the same picture every time. The fuzzer found
// the four-bit case: two pictures of those bytes compared unequal, as Qt
// read past the colour table (drawing such a picture reads there too).
TEST(PictureDecodingTest, BitmapPixelsPastItsColoursAreBlack)
{
    constexpr QRgb kWhite = 0xFFFFFFFF;
    constexpr QRgb kBlack = 0xFF000000;
    const struct {
        const char* name;
        Bytes bytes;
        std::vector<QRgb> row;  // the colours of every row, left to right
    } cases[] = {
        {"4 bits, 2 colours",
         PalettedBitmap(5, 3, 4, {kWhite, kBlue}, {0x01, 0x23, 0xF0, 0}),
         {kWhite, kBlue, kBlack, kBlack, kBlack}},
        {"8 bits, 3 colours",
         PalettedBitmap(4, 2, 8, {kOrange, kBlue, kWhite}, {0, 2, 3, 200}),
         {kOrange, kWhite, kBlack, kBlack}},
        {"1 bit, 1 colour", PalettedBitmap(4, 2, 1, {kBlue}, {0xA0, 0, 0, 0}), {kBlack, kBlue, kBlack, kBlue}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage decoded = DecodeBitmap(c.bytes);
        ASSERT_EQ(decoded.size(), QSize(int(c.row.size()), decoded.height()));
        EXPECT_EQ(DecodeBitmap(c.bytes), decoded);
        const QImage shown = decoded.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < decoded.height(); ++y)
            for (int x = 0; x < decoded.width(); ++x) {
                EXPECT_EQ(decoded.pixel(x, y), c.row[std::size_t(x)]) << x << "," << y;
                EXPECT_EQ(shown.pixel(x, y), c.row[std::size_t(x)]) << x << "," << y;
            }
    }
}

// Run-length coded rows may leave pixels out: a jump, a line or the picture
// ended early, or data that runs out. Those pixels are colour 0, as in a
// fresh bitmap, at every load. The fuzzer found it: the reader left them as
// it found the memory, and two loads of one entry differed.
TEST(PictureDecodingTest, PixelsRunLengthRowsLeaveOutAreColourZero)
{
    constexpr int kWidth = 64, kHeight = 4;
    const std::vector<QRgb> colours = {kOrange, kBlue};
    // The pixels given colour 1, as (x, y) with y from the top; the bottom
    // row comes first in the file.
    using Points = std::vector<std::pair<int, int>>;
    constexpr int kBottom = kHeight - 1;
    const struct {
        const char* name;
        int compression;  // 1: 8 bits, 2: 4 bits; negative: top down
        Bytes runs;
        Points blue;
    } cases[] = {
        // 3 pixels of colour 1, then the end of the picture.
        {"8 bits, ended early", 1, {3, 1, 0, 1}, {{0, kBottom}, {1, kBottom}, {2, kBottom}}},
        // 2 pixels, a jump 5 right and 2 up, 1 pixel there, the end.
        {"8 bits, a jump", 1, {2, 1, 0, 2, 5, 2, 1, 1, 0, 1}, {{0, kBottom}, {1, kBottom}, {7, kBottom - 2}}},
        // 2 pixels, the end of the line, 1 pixel, then no more data.
        {"8 bits, the data runs out", 1, {2, 1, 0, 0, 1, 1}, {{0, kBottom}, {1, kBottom}, {0, kBottom - 1}}},
        // 3 pixels of colour 1 (two to a byte), the end.
        {"4 bits, ended early", 2, {3, 0x11, 0, 1}, {{0, kBottom}, {1, kBottom}, {2, kBottom}}},
        // Stored top down (a negative height): the first row is the top one.
        {"8 bits, top down, ended early", -1, {3, 1, 0, 1}, {{0, 0}, {1, 0}, {2, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bytes = RunLengthBitmap(kWidth, kHeight, std::abs(c.compression), colours, c.runs);
        if (c.compression < 0)  // the height at offset 22, made negative
            for (int i = 0; i < 4; ++i)
                bytes[22 + std::size_t(i)] = std::uint8_t(std::uint32_t(-kHeight) >> (8 * i));
        LitterFreedMemory(std::size_t(kWidth) * kHeight);
        const QImage decoded = DecodeBitmap(bytes);
        ASSERT_EQ(decoded.size(), QSize(kWidth, kHeight));
        LitterFreedMemory(std::size_t(kWidth) * kHeight);
        EXPECT_EQ(DecodeBitmap(bytes), decoded);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const bool blue = std::find(c.blue.begin(), c.blue.end(), std::pair{x, y}) != c.blue.end();
                ASSERT_EQ(decoded.pixel(x, y), blue ? kBlue : kOrange) << x << "," << y;
            }
    }
}

class ArchivePictureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteBytes(folder / "a.dat", ArchiveBytes({
                                          {"fot\\kot.jpg", JpegBytes(40, 30, kOrange)},
                                          {"fot\\mysz.jpg", JpegBytes(40, 30, kBlue)},
                                          {"fot\\zepsuty.jpg", BytesOf("broken")},
                                          {"std\\glosnik.bmp", BitmapBytes(6, 4, kOrange)},
                                          {"std\\obraz.png", PngBytes(6, 4, kOrange)},
                                      }));
        // An entry whose data lies past the end of the file.
        Bytes outside = DirectoryBytes(1, {{"fot\\daleko.jpg", 1 << 20, 100}});
        WriteBytes(folder / "outside.dat", outside);
    }
    TempFolder folder;
    PictureHolder holder;
};

// LoadJpgEntry first empties the target, then gives it the decoded picture.
TEST_F(ArchivePictureTest, LoadJpgEntryEmptiesThenDecodes)
{
    RESDATFILE archive(folder / "a.dat");
    EXPECT_EQ(archive.LoadJpgEntry(archive.FindEntry("fot\\kot.jpg"), holder), 1);
    ASSERT_EQ(holder.pictures.size(), 2u);
    EXPECT_TRUE(holder.pictures[0].isNull());
    EXPECT_EQ(holder.last().size(), QSize(40, 30));
    ExpectColourNear(holder.last(), kOrange);
}

// Pictures of one size follow each other; one that a target still holds is
// never overwritten by the next.
TEST_F(ArchivePictureTest, NextPictureLeavesAHeldOneAlone)
{
    RESDATFILE archive(folder / "a.dat");
    const int cat = archive.FindEntry("fot\\kot.jpg"), mouse = archive.FindEntry("fot\\mysz.jpg");
    archive.LoadJpgEntry(cat, holder);
    archive.LoadJpgEntry(mouse, holder);
    ExpectColourNear(holder.pictures[1], kOrange);
    ExpectColourNear(holder.pictures[3], kBlue);

    class LastOnly final : public PictureTarget {
    public:
        void SetPicture(const QImage& picture) override { shown = picture; }
        QImage shown;
    } viewer;
    for (int index : {cat, mouse, cat}) {
        archive.LoadJpgEntry(index, viewer);
        ExpectColourNear(viewer.shown, index == cat ? kOrange : kBlue);
    }
}

TEST_F(ArchivePictureTest, LoadJpgEntryFailuresRaiseAndLeaveAnEmptyPicture)
{
    RESDATFILE archive(folder / "a.dat");
    RESDATFILE outside(folder / "outside.dat");
    struct Case {
        RESDATFILE* archive;
        int index;
    } cases[] = {
        {&archive, archive.FindEntry("fot\\zepsuty.jpg")},
        {&archive, archive.FindEntry("std\\glosnik.bmp")},
        {&archive, -1},
        {&archive, 99},
        {&outside, 0},
    };
    for (const Case& c : cases) {
        holder.pictures.clear();
        EXPECT_THROW(c.archive->LoadJpgEntry(c.index, holder), PictureError) << c.index;
        ASSERT_FALSE(holder.pictures.empty());
        EXPECT_TRUE(holder.last().isNull());
    }
    EXPECT_EQ(outside.readCount(), 0);
}

TEST_F(ArchivePictureTest, LoadBitmapEntryAndLoadPicture)
{
    RESDATFILE archive(folder / "a.dat");
    EXPECT_EQ(archive.LoadBitmapEntry(archive.FindEntry("std\\glosnik.bmp"), holder), 1);
    EXPECT_EQ(holder.last().size(), QSize(6, 4));

    struct Case {
        const char* name;
        int result;
        bool picture;
    } cases[] = {
        {"STD\\GLOSNIK.BMP", 1, true},
        {"std\\obraz.png", 0, false},   // the bitmap decoder does not read PNG
        {"fot\\kot.jpg", 0, false},
        {"std\\brak.bmp", -1, false},
    };
    for (const Case& c : cases) {
        holder.pictures.clear();
        EXPECT_EQ(archive.LoadPicture(c.name, holder, false), c.result) << c.name;
        EXPECT_EQ(!holder.pictures.empty() && !holder.last().isNull(), c.picture) << c.name;
    }
    RESDATFILE outside(folder / "outside.dat");
    EXPECT_EQ(outside.LoadBitmapEntry(0, holder), 0);
    EXPECT_TRUE(holder.last().isNull());
}

TEST_F(ArchivePictureTest, LoadPictureFromAFileByItsExtension)
{
    WriteBytes(folder / "kot.JPG", JpegBytes(9, 7, kOrange));
    WriteBytes(folder / "mysz.bmp", BitmapBytes(3, 2, kOrange));
    WriteBytes(folder / "pies.png", PngBytes(5, 5, kOrange));
    WriteBytes(folder / "zepsuty.jpg", BytesOf("broken"));
    WriteBytes(folder / "jpeg.bmp", JpegBytes(4, 4, kOrange));
    RESDATFILE archive(folder / "a.dat");
    struct Case {
        const char* name;
        int result;
        QSize size;
    } cases[] = {
        {"kot.JPG", 1, {9, 7}},
        {"mysz.bmp", 1, {3, 2}},
        {"pies.png", 1, {5, 5}},
        {"zepsuty.jpg", 0, {}},
        {"jpeg.bmp", 0, {}},
        {"brak.jpg", -1, {}},
    };
    for (const Case& c : cases) {
        holder.pictures.clear();
        const std::string path = (folder / c.name).string();
        EXPECT_EQ(archive.LoadPicture(path, holder, true), c.result) << c.name;
        if (c.result == 1)
            EXPECT_EQ(holder.last().size(), c.size) << c.name;
        else
            EXPECT_TRUE(holder.pictures.empty() || holder.last().isNull()) << c.name;
    }
    EXPECT_EQ(archive.readCount(), 0);
}

// A file of another extension goes to Qt's reader of whatever format it
// holds; a run-length coded bitmap there shows its left-out pixels in its
// first colour too.
TEST_F(ArchivePictureTest, LoadPictureOfAnotherKindFillsLeftOutPixels)
{
    const QRgb green = qRgb(0, 160, 0);
    WriteBytes(folder / "luki.png", RunLengthBitmap(64, 4, 1, {green, kBlue}, {2, 1, 0, 1}));
    RESDATFILE archive(folder / "a.dat");
    LitterFreedMemory(64 * 4);
    ASSERT_EQ(archive.LoadPicture((folder / "luki.png").string(), holder, true), 1);
    const QImage picture = holder.last();
    ASSERT_EQ(picture.size(), QSize(64, 4));
    EXPECT_EQ(picture.pixel(0, 3), kBlue);
    EXPECT_EQ(picture.pixel(2, 3), green);
    EXPECT_EQ(picture.pixel(63, 0), green);
}

// A picture that is not shown leaves an empty frame and one log line that
// names it and says why, so missing pictures can be found in the log.
class PictureLogTest : public sentara::testing::ProgramFolderTest {};

TEST_F(PictureLogTest, RefusedPictureIsLoggedAndLeavesTheFrameEmpty)
{
    std::filesystem::create_directories(LogFolderPath());
    const Bytes giant = WithClaimedSize(JpegBytes(16, 16, kOrange), 30000, 30000);
    WriteBytes(dir_ / "a.dat", ArchiveBytes({{"fot\\olbrzym.jpg", giant}, {"fot\\zepsuty.jpg", BytesOf("broken")}}));
    WriteBytes(dir_ / "olbrzym.jpg", giant);
    RESDATFILE archive(dir_ / "a.dat");
    PictureHolder holder;
    EXPECT_THROW(archive.LoadJpgEntry(archive.FindEntry("fot\\olbrzym.jpg"), holder), PictureError);
    EXPECT_TRUE(holder.last().isNull());
    EXPECT_THROW(archive.LoadJpgEntry(archive.FindEntry("fot\\zepsuty.jpg"), holder), PictureError);
    EXPECT_EQ(archive.LoadPicture((dir_ / "olbrzym.jpg").string(), holder, true), 0);
    EXPECT_TRUE(holder.last().isNull());

    std::string log;
    ASSERT_TRUE(ReadWholeFile(LogFolderPath() / "2026-12-31.log", log));
    EXPECT_NE(log.find("fot\\olbrzym.jpg not shown: JPEG picture: the header claims 30000x30000 pixels"),
              std::string::npos) << log;
    EXPECT_NE(log.find("fot\\zepsuty.jpg not shown: JPEG picture: header"), std::string::npos) << log;
    EXPECT_NE(log.find("olbrzym.jpg not shown: JPEG picture: the header claims"), std::string::npos) << log;
}

// A JPEG whose rows all decode but whose end holds a second frame header:
// the decoder fails only after it has reported rows.
Bytes WithSecondFrameHeader(Bytes jpeg)
{
    const std::uint8_t header[] = {0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0x10, 0x00, 0x10, 0x01, 0x01, 0x11, 0x00};
    jpeg.insert(jpeg.end() - 2, std::begin(header), std::end(header));
    return jpeg;
}

// A target that counts the rows reported before the picture is handed over.
class RowCounter final : public PictureTarget {
public:
    void SetPicture(const QImage& picture) override { pictures.push_back(picture); }
    QSize ShownSize(QSize) const override { return {100, 60}; }
    void PictureRowsDecoded(const QImage&, int rows) override { lastRows = rows; }
    std::vector<QImage> pictures;
    int lastRows = 0;
};

// A failure after rows were reported leaves the target empty, and the log
// says which picture and why; the next picture loads as usual.
TEST_F(PictureLogTest, FailureAfterReportedRowsLeavesTheFrameEmpty)
{
    std::filesystem::create_directories(LogFolderPath());
    const Bytes good = DetailedJpegBytes(400, 240);
    WriteBytes(dir_ / "a.dat", ArchiveBytes({{"fot\\dobry.jpg", good}, {"fot\\koniec.jpg", WithSecondFrameHeader(good)}}));
    RESDATFILE archive(dir_ / "a.dat");
    RowCounter target;
    try {
        archive.LoadJpgEntry(archive.FindEntry("fot\\koniec.jpg"), target);
        ADD_FAILURE() << "a picture with two frame headers was shown";
    } catch (const PictureError& error) {
        EXPECT_NE(std::string(error.what()).find("JPEG picture: data: "), std::string::npos) << error.what();
    }
    EXPECT_EQ(target.lastRows, 60);
    ASSERT_EQ(target.pictures.size(), 1u);
    EXPECT_TRUE(target.pictures.back().isNull());
    std::string log;
    ASSERT_TRUE(ReadWholeFile(LogFolderPath() / "2026-12-31.log", log));
    EXPECT_NE(log.find("fot\\koniec.jpg not shown: JPEG picture: data: "), std::string::npos) << log;

    EXPECT_EQ(archive.LoadJpgEntry(archive.FindEntry("fot\\dobry.jpg"), target), 1);
    EXPECT_EQ(target.pictures.back(), TurboJpegDecode(good, {100, 60}));
}

} // namespace
} // namespace sentara
