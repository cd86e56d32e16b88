/*
 * Builds JPEG, bitmap and wave images in memory and returns each as a byte vector, so the caller
 * chooses its name and may cut it short. The two gradients go through real encoders, TurboJPEG and
 * Qt, and a failed encoding throws std::runtime_error. The run-length bitmap and the wave are put
 * together field by field, numbers low byte first, with sizes worked out before the data they
 * count is appended. Calls share no state.
 */
#include "seeds/media_seeds.h"

#include <turbojpeg.h>

#include <QBuffer>
#include <QImage>

#include <stdexcept>

namespace sentara::fuzz {

std::vector<std::uint8_t> GradientJpeg(int width, int height, int subsampling, bool progressive)
{
    std::vector<unsigned char> pixels(std::size_t(width) * std::size_t(height) * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned char* p = &pixels[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3];
            // Dividing by the width keeps the value within a byte: at width 16 the last column
            // gives 15 * 255 / 16 = 239.
            p[0] = (unsigned char)(x * 255 / width);
            p[1] = (unsigned char)(y * 255 / height);
            // Wraps at 256: x + y = 37 gives 259, stored as 3.
            p[2] = (unsigned char)((x + y) * 7);
        }
    tjhandle handle = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    const int flags = progressive ? TJFLAG_PROGRESSIVE : 0;
    // A pitch of 0 means rows packed at width * 3 bytes, as filled above. With `jpeg` null,
    // TurboJPEG allocates the output, so tjFree has to release it.
    const int failed = tjCompress2(handle, pixels.data(), width, 0, height, TJPF_RGB, &jpeg, &size, subsampling,
                                   75, flags);
    std::vector<std::uint8_t> bytes;
    if (failed == 0)
        bytes.assign(jpeg, jpeg + size);
    // Released before the throw below, so a failed compression frees them too.
    tjFree(jpeg);
    tjDestroy(handle);
    if (failed != 0)
        throw std::runtime_error("cannot make a JPEG seed");
    return bytes;
}

std::vector<std::uint8_t> GradientBitmap(int width, int height, int format)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, (x + y) * 9));
    // Drawn in RGB32 first, because in an indexed format setPixel takes a colour table index
    // instead of a colour.
    image = image.convertToFormat(QImage::Format(format));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "BMP"))
        throw std::runtime_error("cannot make a bitmap seed");
    const QByteArray& data = buffer.data();
    return {data.begin(), data.end()};
}

std::vector<std::uint8_t> RunLengthBitmap(int bitsPerPixel)
{
    // In the 4-bit table a byte holds two pixels: the run 3, 0x12 draws 1, 2, 1, and the literal
    // 0x23, 0x10 draws 2, 3, 1 with half a byte left over.
    const bool eight = bitsPerPixel == 8;
    // Bottom row first: a run of 3, a literal stretch of 3 (padded to a
    // whole word), a run of 2, end of line; a run of 8, end of line; a jump
    // 2 right and 1 up, a run of 4, end of the picture.
    const std::vector<std::uint8_t> runs =
        eight ? std::vector<std::uint8_t>{3, 1, 0, 3, 2, 3, 1, 0, 2, 2, 0, 0, 8, 3, 0, 0, 0, 2, 2, 1, 4, 1, 0, 1}
              : std::vector<std::uint8_t>{3, 0x12, 0, 3, 0x23, 0x10, 2, 0x33, 0, 0, 8, 0x21, 0, 0, 0, 2, 2, 1,
                                          4, 0x13, 0, 1};
    // File header, info header and four bytes a colour: 14 + 40 + 16 = 70. With the 24 run bytes
    // of the 8-bit table the file is 94 bytes.
    const std::uint32_t colours = 4, offset = 14 + 40 + 4 * colours;
    std::vector<std::uint8_t> out = {'B', 'M'};
    const auto put32 = [&out](std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            out.push_back(std::uint8_t(value >> (8 * i)));
    };
    put32(offset + std::uint32_t(runs.size()));
    put32(0);
    put32(offset);
    for (const std::uint32_t field : {40u, 8u, 4u})
        put32(field);
    out.insert(out.end(), {1, 0, std::uint8_t(bitsPerPixel), 0});
    // Compression 1 is 8-bit run-length coding and 2 the 4-bit one; it has to agree with the bit
    // count just written.
    for (const std::uint32_t field : {eight ? 1u : 2u, std::uint32_t(runs.size()), 2835u, 2835u, colours, 0u})
        put32(field);
    // Low byte first gives blue, green, red, zero: 0xFF0000 is stored as 00 00 FF 00, which is
    // red.
    for (const std::uint32_t bgr : {0x000000u, 0xFF0000u, 0x00FF00u, 0xFFFFFFu})
        put32(bgr);
    out.insert(out.end(), runs.begin(), runs.end());
    return out;
}

namespace {

void Append16(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    out.push_back(std::uint8_t(value));
    out.push_back(std::uint8_t(value >> 8));
}

void Append32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    Append16(out, value & 0xFFFF);
    Append16(out, value >> 16);
}

void AppendText(std::vector<std::uint8_t>& out, const char* text)
{
    // Copies exactly four bytes and no terminating zero, so `text` must hold at least four
    // characters.
    out.insert(out.end(), text, text + 4);
}

} // namespace

std::vector<std::uint8_t> WaveImage(const WaveShape& shape)
{
    // Whole-number division: 24-bit mono gives 3, but 4-bit mono gives 4 / 8 = 0 and so no data at
    // all. Such a shape must set blockAlign itself.
    const std::uint16_t blockAlign =
        shape.blockAlign != 0 ? shape.blockAlign : std::uint16_t(shape.channels * shape.bits / 8);
    const std::uint32_t dataSize = shape.frames * blockAlign;
    std::vector<std::uint8_t> fmt;
    Append16(fmt, shape.format);
    Append16(fmt, shape.channels);
    Append32(fmt, shape.rate);
    Append32(fmt, shape.rate * blockAlign);
    Append16(fmt, blockAlign);
    Append16(fmt, shape.bits);
    fmt.insert(fmt.end(), shape.extra.begin(), shape.extra.end());

    std::vector<std::uint8_t> wave;
    AppendText(wave, "RIFF");
    // Everything after the first eight bytes: 4 + 8 + 16 + 8 + 128 = 164 for the default shape. It
    // counts the data really written, even when dataSizeField claims another size.
    Append32(wave, std::uint32_t(4 + 8 + fmt.size() + 8 + dataSize));
    AppendText(wave, "WAVE");
    AppendText(wave, "fmt ");
    Append32(wave, std::uint32_t(fmt.size()));
    wave.insert(wave.end(), fmt.begin(), fmt.end());
    AppendText(wave, "data");
    Append32(wave, shape.dataSizeField != 0 ? shape.dataSizeField : dataSize);
    for (std::uint32_t i = 0; i < dataSize; ++i)
        wave.push_back(std::uint8_t(i * 13));
    return wave;
}

} // namespace sentara::fuzz
