/*
 * Builds the archive a training test runs on from a material text: recordings, pictures and
 * bitmaps under the names the program will ask for. The constructor stores the material, adds the
 * fixed and extra sounds, then reads the material back and derives an entry for each picture and
 * recording it needs. Every wave is filled with a sample value of its own, so its bytes identify
 * it, and NameOfWave can turn played data back into a name. The file is made last, from the
 * finished list.
 */
#include "training_archive.h"

#include "bitmap_file.h"
#include "material_text.h"
#include "model/material_loader.h"
#include "model/resource_names.h"
#include "pictures.h"
#include "platform/text.h"
#include "standard_resources.h"

#include <QColor>
#include <QImage>

#include <cmath>
#include <cstring>

namespace sentara::testing {

using namespace sentara::literals;

// UTF-8 here; the constructor converts it. In each exercise line the number equals the count of
// sentences below it.
const char* const kTrainingMaterial =
    "POZIOM 1\n"
    "POJEDYNCZE 1 kot / Kot\n"
    "1. Na kanapie śpi kot.\n"
    "POJEDYNCZE 1 pies / Pies\n"
    "1. W budzie mieszka pies.\n"
    "POJEDYNCZE 1 dom / Dom\n"
    "1. Na wsi stoi dom.\n"
    "POZIOM 2\n"
    "POJEDYNCZE 1 ryba / Ryba\n"
    "1. W akwarium pływa ryba.\n"
    "CWICZENIE 2 herbata / Herbata\n"
    "1. Piję gorącą herbatę.\n"
    "2. W kubku jest herbata.\n"
    "CWICZENIE 3 samochód / Samochód\n"
    "1. Na ulicy stoi samochód.\n"
    "2. Tata myje samochód.\n"
    "3. Mama prowadzi samochód!\n";

namespace {

constexpr int kRate = 22050;

// Lowest byte first, as wave files need it: 22050 (0x5622) in four bytes gives 22 56 00 00.
// `bytes` may be at most 4.
void PutLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::vector<std::uint8_t> TinyJpeg(int index)
{
    // Hue steps of 47 share no factor with 360, so the first 360 pictures differ in hue.
    QImage image(24, 24, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((index * 47) % 360, 160, 220));
    return pack::EncodeJpeg(image);
}

// The fixed sounds the window plays by name.
std::vector<std::string> FixedSoundNames()
{
    return {"_silence_1_0.wav",
            "_ping_dobrze.wav",
            "_ping_zle.wav",
            "prawidłowe wykonanie.wav"_cp,
            "minął czas.wav"_cp,
            "Prosze dokończyć zdanie.wav"_cp,
            "Prosze dokończyć zdania.wav"_cp};
}

// The item's name as the material gives it: "v:\kot.jpg" gives "kot".
std::string MaterialPictureName(const CCwSentara& item)
{
    std::string name = item.pictureName;
    if (name.rfind("v:\\", 0) == 0)
        name.erase(0, 3);
    // A name that is nothing but ".jpg" is left as it is.
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".jpg") == 0)
        name.erase(name.size() - 4);
    return name;
}

} // namespace

// The length must give at least one sample, or waves with different marks would have equal bytes.
std::vector<std::uint8_t> MarkedWave(double seconds, std::int16_t mark)
{
    const auto samples = static_cast<std::uint32_t>(std::lround(seconds * kRate));
    const std::uint32_t dataBytes = samples * 2;
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    for (char c : std::string("RIFF"))
        out.push_back(static_cast<std::uint8_t>(c));
    // The size leaves out the first 8 of the 44 header bytes, hence 36.
    PutLe(out, 36 + dataBytes, 4);
    for (char c : std::string("WAVEfmt "))
        out.push_back(static_cast<std::uint8_t>(c));
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);          // PCM
    PutLe(out, 1, 2);          // mono
    PutLe(out, kRate, 4);
    PutLe(out, kRate * 2, 4);  // bytes per second
    PutLe(out, 2, 2);          // block
    PutLe(out, 16, 2);         // bits
    for (char c : std::string("data"))
        out.push_back(static_cast<std::uint8_t>(c));
    PutLe(out, dataBytes, 4);
    for (std::uint32_t i = 0; i < samples; ++i)
        PutLe(out, static_cast<std::uint16_t>(mark), 2);
    return out;
}

TrainingArchive::TrainingArchive(TrainingArchiveOptions options)
{
    const std::string material = Utf8ToCp1250(options.materialUtf8);
    std::vector<FixtureEntry> entries;
    entries.push_back({std::string(kMaterialEntry), material});

    // Raised for every wave: two equal waves would share one key in `waves_`, and the later name
    // would replace the earlier.
    std::int16_t mark = 1;
    auto addWave = [&](const std::string& name, double seconds) {
        const std::vector<std::uint8_t> wave = MarkedWave(seconds, mark++);
        waves_[wave] = name;
        entries.push_back({name, std::string(wave.begin(), wave.end())});
    };
    // The silence keeps its one second whatever length the options give the other sounds.
    for (const std::string& name : FixedSoundNames())
        addWave(name, name == "_silence_1_0.wav" ? 1.0 : options.soundSeconds);
    for (const std::string& name : options.extraSounds)
        addWave(name, options.soundSeconds);

    // Items may share a picture or a sentence; each name goes in once.
    std::set<std::string> added;
    int pictureIndex = 0;
    for (const CPoziom<CCwSentara>& level : pack::ReadMaterial(material).levels) {
        for (const CCwSentara& item : level.Items()) {
            // Compared in UTF-8. A missing item loses its recordings along with its picture.
            if (options.missing.count(Cp1250ToUtf8(MaterialPictureName(item))) > 0)
                continue;
            const std::string pictureName = PictureNames(item).second;
            if (added.insert(pictureName).second) {
                const std::vector<std::uint8_t> jpeg = TinyJpeg(pictureIndex++);
                entries.push_back({pictureName, std::string(jpeg.begin(), jpeg.end())});
            }
            for (int i = 0; i < item.sentenceCount; ++i) {
                for (const ResourceNames& names : {CutOffRecordingNames(item, i), WholeRecordingNames(item, i)}) {
                    if (added.insert(names.second).second)
                        addWave(names.second, options.soundSeconds);
                }
            }
        }
    }
    for (const pack::StandardBitmap& bitmap : pack::StandardBitmaps()) {
        const std::vector<std::uint8_t> bmp = pack::EncodeBmp24(bitmap.image);
        entries.push_back({bitmap.entryName, std::string(bmp.begin(), bmp.end())});
    }
    for (const FixtureEntry& entry : entries)
        names_.push_back(entry.name);
    file_ = std::make_unique<ArchiveFile>(entries);
}

std::string TrainingArchive::NameOfWave(const std::vector<std::uint8_t>& wave) const
{
    // Unknown data gives an empty name.
    const auto found = waves_.find(wave);
    return found != waves_.end() ? found->second : std::string();
}

} // namespace sentara::testing
