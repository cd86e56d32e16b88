// Material packs for the host's tests, written with the core's archive
// writer: a small material, with or without the pictures and recordings it
// names.
#pragma once

#include "model/material_loader.h"
#include "model/resource_names.h"
#include "platform/text.h"
#include "resources/archive.h"
#include "resources/archive_writer.h"

#include <QFile>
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

// A pack of SmallMaterial(); `complete` adds every resource it names (the
// bytes are placeholders: the check looks at names only), otherwise the
// pack lacks them all.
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
            entries.push_back({PictureNames(item).second, Bytes("jpeg")});
            for (int i = 0; i < item.sentenceCount; ++i) {
                entries.push_back({CutOffRecordingNames(item, i).second, Bytes("wave")});
                entries.push_back({WholeRecordingNames(item, i).second, Bytes("wave")});
            }
        }
    }
    WriteArchive(entries, disk);
}

} // namespace sentara::host::testing
