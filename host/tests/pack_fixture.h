// Material packs for the host's tests, written with the core's archive
// writer: a small material, with or without the pictures and recordings it
// names.
#pragma once

#include "model/material_loader.h"
#include "model/resource_names.h"
#include "platform/text.h"
#include "resources/archive.h"
#include "resources/archive_writer.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QString>

#include <string>
#include <vector>

namespace sentara::host::testing {

// Two levels, three items, four sentences.
inline std::string SmallMaterial()
{
    return Utf8ToCp1250("POZIOM 1\n"
                        "POJEDYNCZE 1 kot / Kot\n"
                        "1. Na kanapie śpi kot.\n"
                        "POJEDYNCZE 1 pies / Pies\n"
                        "1. W budzie mieszka pies.\n"
                        "POZIOM 2\n"
                        "CWICZENIE 2 dom / Dom\n"
                        "1. Na wsi stoi dom.\n"
                        "2. Tata maluje dom.\n");
}

inline std::vector<std::uint8_t> Bytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

// A small real JPEG, so the pack check can decode it.
inline std::vector<std::uint8_t> JpegBytes()
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return {bytes.begin(), bytes.end()};
}

// A tenth of a second of silence: 16-bit mono PCM at 22,050 Hz.
inline std::vector<std::uint8_t> WaveBytes()
{
    const std::uint32_t samples = 2205;
    const std::uint32_t dataSize = samples * 2;
    std::vector<std::uint8_t> wave;
    const auto text = [&](const char* four) { wave.insert(wave.end(), four, four + 4); };
    const auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            wave.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    const auto u16 = [&](std::uint16_t v) {
        wave.push_back(static_cast<std::uint8_t>(v));
        wave.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    text("RIFF");
    u32(36 + dataSize);
    text("WAVE");
    text("fmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(22050);
    u32(22050 * 2);
    u16(2);
    u16(16);
    text("data");
    u32(dataSize);
    wave.resize(wave.size() + dataSize, 0);
    return wave;
}

// A pack of SmallMaterial(); `complete` adds every resource it names (a
// real picture and recording each), otherwise the pack lacks them all.
inline void WriteSmallPack(const QString& path, bool complete)
{
    std::vector<ArchiveEntry> entries = {{std::string(kMaterialEntry), Bytes(SmallMaterial())}};
    const std::filesystem::path disk(QFile::encodeName(path).toStdString());
    WriteArchive(entries, disk);
    if (!complete)
        return;
    std::vector<CPoziom<CCwSentara>> levels;
    {
        RESDATFILE archive(disk);
        LoadMaterial(archive, levels, {});
    }
    for (const auto& level : levels) {
        for (const CCwSentara& item : level.Items()) {
            entries.push_back({PictureNames(item).second, JpegBytes()});
            for (int i = 0; i < item.sentenceCount; ++i) {
                entries.push_back({CutOffRecordingNames(item, i).second, WaveBytes()});
                entries.push_back({WholeRecordingNames(item, i).second, WaveBytes()});
            }
        }
    }
    WriteArchive(entries, disk);
}

} // namespace sentara::host::testing
