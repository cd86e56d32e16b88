/*
 * Tests a resource archive as a whole and gathers the result in one report. CheckPack first runs
 * the damage scan over the directory, which needs no material, so its findings are there even when
 * the material cannot be read. It then checks the material text and loads it. Missing resources
 * are looked up from the loaded levels, so after a failed load that list stays empty and the log
 * message tells of the failure instead.
 */
#include "model/pack_check.h"

#include "model/material_loader.h"
#include "platform/text.h"
#include "platform/wave_check.h"
#include "resources/archive.h"
#include "resources/picture_target.h"

#include <QImage>

namespace sentara {

namespace {

using namespace sentara::literals;

// What the loader logs when the material cannot be read.
const std::string kLoadFailed = "Wystąpił błąd przy ładowaniu zasobów."_cp;

// Takes a decoded picture and lets it go at once.
class DiscardingTarget final : public PictureTarget {
public:
    void SetPicture(const QImage&) override {}
};

// The extension wins and the stored kind is only a fallback: a name that gives kKindJpeg is tested
// as a JPEG even when the entry's kind says kKindWave.
std::uint8_t UseOf(const FILEENTRY& entry)
{
    const std::uint8_t byName = KindFromExtension(entry.name);
    return byName != kKindUnstated ? byName : entry.kind;
}

// What is wrong with the entry; an empty reason when nothing is.
DamagedResource DamageOf(RESDATFILE& archive, int index)
{
    const FILEENTRY& entry = archive.directory()[std::size_t(index)];
    // Tested before any decoding, so such an entry is reported with its offset and size rather
    // than with a decoder's message.
    if (!archive.EntryReadable(index))
        return {entry.name,
                "its data (offset " + std::to_string(entry.offset) + ", size " + std::to_string(entry.size) +
                    ") lies outside the archive file",
                "dane wpisu leżą poza plikiem archiwum"};
    DiscardingTarget target;
    switch (UseOf(entry)) {
    case kKindJpeg:
        try {
            // Failure arrives here as a PictureError, while the bitmap call below tells it by a
            // result other than 1. Other exceptions leave the scan.
            archive.LoadJpgEntry(index, target);
        } catch (const PictureError& error) {
            return {entry.name, error.what(), "obrazu JPEG nie można odczytać"};
        }
        return {};
    case kKindBitmap:
        if (archive.LoadBitmapEntry(index, target) == 1)
            return {};
        return {entry.name, "the bitmap does not decode", "bitmapy nie można odczytać"};
    case kKindWave: {
        std::vector<std::uint8_t> bytes;
        std::string why;
        if (!archive.ReadEntry(index, bytes))
            return {entry.name, "its data cannot be read from the archive file",
                    "nie można odczytać danych wpisu z pliku archiwum"};
        if (WaveReadable(bytes, why))
            return {};
        return {entry.name, why, "nagrania nie można odtworzyć"};
    }
    // For other kinds the range test above is the whole check.
    default:
        return {};
    }
}

} // namespace

std::vector<DamagedResource> FindDamagedResources(RESDATFILE& archive)
{
    std::vector<DamagedResource> damaged;
    const std::vector<FILEENTRY>& directory = archive.directory();
    const int count = static_cast<int>(directory.size());
    for (int i = 0; i < count; ++i) {
        // Names are lower-cased and sorted, so names equal but for case
        // stand together; only one of them can ever be found.
        if (i > 0 && directory[std::size_t(i)].name == directory[std::size_t(i) - 1].name) {
            // Of three equal names the second and third are reported here and not decoded; the
            // first goes through DamageOf as usual.
            damaged.push_back({directory[std::size_t(i)].name,
                               "another entry has the same name but for case; a lookup finds only one of them",
                               "inny wpis ma tę samą nazwę (bez względu na wielkość liter); odnaleziony zostanie "
                               "tylko jeden z nich"});
            continue;
        }
        DamagedResource damage = DamageOf(archive, i);
        // An empty reason means undamaged, so a failure returned with an empty text would be lost
        // here.
        if (!damage.reason.empty())
            damaged.push_back(std::move(damage));
    }
    return damaged;
}

bool PackReport::Passed() const
{
    // Warnings in the material do not fail the pack. materialLoaded is not consulted, so the early
    // returns of CheckPack must add an error finding for the pack to fail.
    return missing.empty() && damaged.empty() && !HasMaterialErrors(material);
}

PackReport CheckPack(RESDATFILE& archive)
{
    PackReport report;
    report.damaged = FindDamagedResources(archive);
    const int index = archive.FindEntry(kMaterialEntry);
    std::vector<std::uint8_t> bytes;
    if (index < 0) {
        report.logMessage = kLoadFailed;
        report.material.push_back({0, MaterialFinding::Severity::Error,
                                   "the archive has no material entry " + std::string(kMaterialEntry),
                                   "archiwum nie zawiera materiału " + std::string(kMaterialEntry)});
        return report;
    }
    if (!archive.ReadEntry(index, bytes)) {
        report.logMessage = kLoadFailed;
        report.material.push_back({0, MaterialFinding::Severity::Error,
                                   "the material entry " + std::string(kMaterialEntry) + " cannot be read",
                                   "nie można odczytać materiału " + std::string(kMaterialEntry)});
        return report;
    }
    report.material = CheckMaterial(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    std::vector<CPoziom<CCwSentara>> levels;
    // Reads the entry from the archive again. The empty sink drops the loader's line notes; the
    // report takes its line findings from CheckMaterial.
    report.materialLoaded = LoadMaterial(archive, levels, {});
    if (report.materialLoaded) {
        report.missing = FindMissingResources(archive, levels);
        report.logMessage = MissingResourcesMessage(report.missing);
    } else {
        report.logMessage = kLoadFailed;
    }
    return report;
}

} // namespace sentara
