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
            p[0] = (unsigned char)(x * 255 / width);
            p[1] = (unsigned char)(y * 255 / height);
            p[2] = (unsigned char)((x + y) * 7);
        }
    tjhandle handle = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    const int flags = progressive ? TJFLAG_PROGRESSIVE : 0;
    const int failed = tjCompress2(handle, pixels.data(), width, 0, height, TJPF_RGB, &jpeg, &size, subsampling,
                                   75, flags);
    std::vector<std::uint8_t> bytes;
    if (failed == 0)
        bytes.assign(jpeg, jpeg + size);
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
    image = image.convertToFormat(QImage::Format(format));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "BMP"))
        throw std::runtime_error("cannot make a bitmap seed");
    const QByteArray& data = buffer.data();
    return {data.begin(), data.end()};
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
    out.insert(out.end(), text, text + 4);
}

} // namespace

std::vector<std::uint8_t> WaveImage(const WaveShape& shape)
{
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
