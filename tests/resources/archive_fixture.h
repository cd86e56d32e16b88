// Small builders for archive tests: a temporary folder, raw archive bytes
// with any (also broken) directory, generated pictures and waves, and a
// picture target that remembers what it was given.
#pragma once

#include "resources/picture_target.h"
#include "support/temp_folder.h"

#include <QBuffer>
#include <QImage>

#include <turbojpeg.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sentara::testing {

using Bytes = std::vector<std::uint8_t>;

// Everything is inline, so any test program can include it.

void WriteBytes(const std::filesystem::path& path, const Bytes& bytes);
Bytes ReadBytes(const std::filesystem::path& path);
Bytes BytesOf(std::string_view text);

void AppendInt32(Bytes& out, std::uint32_t value);

// One directory record as it lies in the file. `name` is CP1250 bytes.
struct RawRecord {
    std::string name;
    std::int32_t offset = 0;
    std::int32_t size = 0;
    std::uint32_t kind = 255;
    bool terminated = true;  // false: the zero byte after the name is left out
};

// count, then the records back to back; nothing else.
Bytes DirectoryBytes(std::int32_t count, const std::vector<RawRecord>& records);

// An archive of named entries laid out by hand: the directory, then the data
// of each entry in order. Kinds as given.
struct RawEntry {
    std::string name;  // CP1250
    Bytes data;
    std::uint32_t kind = 255;
};
Bytes ArchiveBytes(const std::vector<RawEntry>& entries);

// Generated test data.
Bytes JpegBytes(int width, int height, QRgb colour);
Bytes BitmapBytes(int width, int height, QRgb colour);
Bytes PngBytes(int width, int height, QRgb colour);
// Bitmaps laid out by hand: paletted ones with every row `row`, and ones
// with run-length coded rows; see their definitions.
Bytes PalettedBitmap(int width, int height, int bits, const std::vector<QRgb>& colours, const Bytes& row);
Bytes RunLengthBitmap(int width, int height, int compression, const std::vector<QRgb>& colours, const Bytes& runs);
// Leaves freed memory of `bytes` bytes full of 0xAB.
void LitterFreedMemory(std::size_t bytes);
// 8-bit mono PCM at 8000 Hz.
Bytes WaveBytes(double seconds, int rate = 8000);

// Remembers every picture it was given, in order.
class PictureHolder final : public PictureTarget {
public:
    void SetPicture(const QImage& picture) override { pictures.push_back(picture); }
    const QImage& last() const { return pictures.back(); }
    std::vector<QImage> pictures;
};

inline void WriteBytes(const std::filesystem::path& path, const Bytes& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

inline Bytes ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline Bytes BytesOf(std::string_view text)
{
    return Bytes(text.begin(), text.end());
}

inline void AppendInt32(Bytes& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

inline Bytes DirectoryBytes(std::int32_t count, const std::vector<RawRecord>& records)
{
    Bytes out;
    AppendInt32(out, std::uint32_t(count));
    for (const RawRecord& record : records) {
        AppendInt32(out, 0xDEADBEEF);  // never read
        out.insert(out.end(), record.name.begin(), record.name.end());
        if (!record.terminated)
            continue;
        out.push_back(0);
        AppendInt32(out, std::uint32_t(record.offset));
        AppendInt32(out, std::uint32_t(record.size));
        AppendInt32(out, record.kind);
    }
    return out;
}

inline Bytes ArchiveBytes(const std::vector<RawEntry>& entries)
{
    std::size_t directorySize = 4;
    for (const RawEntry& entry : entries)
        directorySize += entry.name.size() + 17;
    std::vector<RawRecord> records;
    std::int32_t offset = std::int32_t(directorySize);
    for (const RawEntry& entry : entries) {
        records.push_back({entry.name, offset, std::int32_t(entry.data.size()), entry.kind});
        offset += std::int32_t(entry.data.size());
    }
    Bytes out = DirectoryBytes(std::int32_t(entries.size()), records);
    for (const RawEntry& entry : entries)
        out.insert(out.end(), entry.data.begin(), entry.data.end());
    return out;
}

inline Bytes JpegBytes(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(colour);
    tjhandle handle = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    if (tjCompress2(handle, image.constBits(), width, int(image.bytesPerLine()), height, TJPF_RGB, &jpeg, &size,
                    TJSAMP_444, 95, 0) != 0)
        throw std::runtime_error(tjGetErrorStr2(handle));
    Bytes out(jpeg, jpeg + size);
    tjFree(jpeg);
    tjDestroy(handle);
    return out;
}

// A JPEG with detail everywhere (gradients, stripes and grain, different
// in every channel), so a missing, shifted or mixed-up row shows; `seed`
// makes pictures of one size differ. `subsampling` is a TJSAMP_ value
// (TJSAMP_GRAY for a grey picture).
inline Bytes DetailedJpegBytes(int width, int height, int subsampling = TJSAMP_420, unsigned seed = 1)
{
    QImage image(width, height, QImage::Format_RGB888);
    unsigned grain = seed * 2654435761u;
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            grain = grain * 1103515245u + 12345u;
            const int noise = int(grain >> 28) - 8;
            row[3 * x] = std::uint8_t(std::clamp((x * 255) / std::max(1, width - 1) + noise, 0, 255));
            row[3 * x + 1] = std::uint8_t(std::clamp(((y / 3) % 2) * 120 + int(seed * 37 % 100) + noise, 0, 255));
            row[3 * x + 2] = std::uint8_t(std::clamp(((x + y + int(seed) * 11) % 64) * 4 + noise, 0, 255));
        }
    }
    tjhandle handle = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    const int failed = tjCompress2(handle, image.constBits(), width, int(image.bytesPerLine()), height, TJPF_RGB,
                                   &jpeg, &size, subsampling, 90, 0);
    const std::string message = failed != 0 ? tjGetErrorStr2(handle) : "";
    Bytes out = failed != 0 ? Bytes() : Bytes(jpeg, jpeg + size);
    tjFree(jpeg);
    tjDestroy(handle);
    if (failed != 0)
        throw std::runtime_error(message);
    return out;
}

namespace detail {

inline Bytes Saved(int width, int height, QRgb colour, const char* format)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format))
        throw std::runtime_error(std::string("cannot make a ") + format + " picture");
    return Bytes(data.begin(), data.end());
}

} // namespace detail

inline Bytes BitmapBytes(int width, int height, QRgb colour)
{
    return detail::Saved(width, height, colour, "BMP");
}

inline Bytes PngBytes(int width, int height, QRgb colour)
{
    return detail::Saved(width, height, colour, "PNG");
}

inline Bytes WaveBytes(double seconds, int rate)
{
    const auto samples = std::uint32_t(seconds * rate);
    Bytes out = BytesOf("RIFF");
    AppendInt32(out, 36 + samples);
    const Bytes wave = BytesOf("WAVEfmt ");
    out.insert(out.end(), wave.begin(), wave.end());
    AppendInt32(out, 16);
    out.insert(out.end(), {1, 0, 1, 0});  // PCM, mono
    AppendInt32(out, std::uint32_t(rate));
    AppendInt32(out, std::uint32_t(rate));  // bytes per second
    out.insert(out.end(), {1, 0, 8, 0});    // block align 1, 8 bits
    const Bytes data = BytesOf("data");
    out.insert(out.end(), data.begin(), data.end());
    AppendInt32(out, samples);
    for (std::uint32_t i = 0; i < samples; ++i)
        out.push_back(std::uint8_t(128 + ((i / 10) % 2 ? 40 : -40)));
    return out;
}

// A paletted bitmap of `width` x `height` pixels at `bits` per pixel with
// `colours` in its table; every row is `row` (already padded to 32 bits).
inline Bytes PalettedBitmap(int width, int height, int bits, const std::vector<QRgb>& colours, const Bytes& row)
{
    const auto little = [](Bytes& out, std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            out.push_back(std::uint8_t(value >> (8 * i)));
    };
    const std::uint32_t offset = 14 + 40 + 4 * std::uint32_t(colours.size());
    const std::uint32_t rows = std::uint32_t(row.size()) * std::uint32_t(height);
    Bytes out = BytesOf("BM");
    little(out, offset + rows, 4);
    little(out, 0, 4);
    little(out, offset, 4);
    for (const std::uint32_t field : {40u, std::uint32_t(width), std::uint32_t(height)})
        little(out, field, 4);
    little(out, 1, 2);
    little(out, std::uint32_t(bits), 2);
    for (const std::uint32_t field : {0u, rows, 3780u, 3780u, std::uint32_t(colours.size()), 0u})
        little(out, field, 4);
    for (const QRgb colour : colours) {
        const std::uint8_t entry[] = {std::uint8_t(qBlue(colour)), std::uint8_t(qGreen(colour)),
                                      std::uint8_t(qRed(colour)), 0};
        out.insert(out.end(), std::begin(entry), std::end(entry));
    }
    for (int y = 0; y < height; ++y)
        out.insert(out.end(), row.begin(), row.end());
    return out;
}

// A bitmap of `width` x `height` pixels whose rows are run-length coded
// (compression 1: 8 bits a pixel, 2: 4 bits) in `runs`, with `colours`.
inline Bytes RunLengthBitmap(int width, int height, int compression, const std::vector<QRgb>& colours, const Bytes& runs)
{
    Bytes out = PalettedBitmap(width, height, compression == 1 ? 8 : 4, colours, {});
    const auto put = [&out](std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            out[at + i] = std::uint8_t(value >> (8 * i));
    };
    put(2, std::uint32_t(out.size() + runs.size()));
    put(30, std::uint32_t(compression));
    put(34, std::uint32_t(runs.size()));
    out.insert(out.end(), runs.begin(), runs.end());
    return out;
}

// Leaves freed memory of `bytes` bytes full of 0xAB, where the next
// picture of that size is likely to be given its pixels.
inline void LitterFreedMemory(std::size_t bytes)
{
    std::vector<void*> blocks;
    for (int i = 0; i < 32; ++i) {
        blocks.push_back(std::malloc(bytes));
        std::memset(blocks.back(), 0xAB, bytes);
    }
    for (void* block : blocks)
        std::free(block);
}

} // namespace sentara::testing
