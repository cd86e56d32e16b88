/*
 * Builds the whole pack from a material file and a picture list. One list of entries runs through
 * all the steps: it starts with the material, gains a picture for each distinct name, and goes to
 * CompletePack for the recordings. The finished list is then written twice, as loose files in the
 * staging folder and as the archive. The staging folder is prepared first, so an unusable one
 * stops the build before the slow work. Problems that leave a usable pack go to the warning sink;
 * the others are thrown.
 */
#include "sample_pack.h"

#include "material_text.h"
#include "model/material_loader.h"
#include "model/resource_names.h"
#include "picture_map.h"
#include "pictures.h"
#include "platform/files.h"
#include "platform/text.h"
#include "resources/archive_writer.h"

#include <cstdio>
#include <set>
#include <stdexcept>

namespace sentara::pack {

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& path, const char* what)
{
    std::string text;
    if (!ReadWholeFile(path, text))
        throw std::runtime_error(std::string("cannot read the ") + what + " " + path.string());
    return text;
}

// "v:\kot.jpg" -> "kot" (UTF-8).
std::string PlainPictureName(const CCwSentara& item)
{
    // Each end is removed only if present, so a name without the drive or the extension is kept as
    // it is. The name must come out exactly as the picture list spells it, because it is the key
    // for the lookup.
    std::string name = item.pictureName;
    if (name.starts_with("v:\\"))
        name.erase(0, 3);
    if (name.ends_with(".jpg"))
        name.erase(name.size() - 4);
    return Cp1250ToUtf8(name);
}

// The suffix is appended to the folder's own path, so the marker lies beside the folder, not in
// it. It survives the emptying of the folder and does not mix with the pack's files.
fs::path StageMarker(const fs::path& stage)
{
    fs::path marker = stage;
    marker += kStageMarkerSuffix;
    return marker;
}

// Deletes the old contents only if the folder is empty or its marker shows that an earlier run
// made it. Anything else at that path, even a plain file, is refused, so a mistyped path does not
// cost the user a folder.
void PrepareStage(const fs::path& stage)
{
    std::error_code error;
    if (fs::exists(stage, error)) {
        const bool empty = fs::is_directory(stage, error) && fs::is_empty(stage, error);
        if (!empty && !fs::exists(StageMarker(stage), error))
            throw std::runtime_error("the staging folder " + stage.string() +
                                     " holds files this program did not make; choose another folder");
        // Removes the folder itself too; it is made again below.
        fs::remove_all(stage, error);
        if (error)
            throw std::runtime_error("cannot empty the staging folder " + stage.string() + ": " + error.message());
    }
    fs::create_directories(stage, error);
    std::FILE* marker = std::fopen(StageMarker(stage).c_str(), "wb");
    if (error || !marker)
        throw std::runtime_error("cannot create the staging folder " + stage.string());
    std::fclose(marker);
}

// "wav\Ala ma_(Urwany).wav" -> stage/wav/Ala ma_(Urwany).wav, names in UTF-8.
fs::path StagePath(const fs::path& stage, const std::string& entryName)
{
    fs::path path = stage;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = entryName.find('\\', start);
        // For the last part end is npos, and the count is still large enough to take the whole
        // rest.
        const std::string part = Cp1250ToUtf8(entryName.substr(start, end - start));
        // Empty parts come from a doubled or trailing backslash. ".." would climb out of the
        // folder, and a slash would add a level the entry name does not have. The limit of 255 is
        // in bytes and is tested after conversion, where a Polish letter takes two.
        if (part.empty() || part == "." || part == ".." || part.find('/') != std::string::npos ||
            part.size() > 255)
            throw std::runtime_error("the entry name \"" + Cp1250ToUtf8(entryName) +
                                     "\" cannot be a file name in the staging folder");
        path /= part;
        if (end == std::string::npos)
            return path;
        start = end + 1;
    }
}

void WriteStage(const fs::path& stage, const std::vector<ArchiveEntry>& entries)
{
    for (const ArchiveEntry& entry : entries) {
        const fs::path path = StagePath(stage, entry.name);
        std::error_code error;
        // The error is not looked at, because opening the file fails if its folder could not be
        // made.
        fs::create_directories(path.parent_path(), error);
        std::FILE* f = std::fopen(path.c_str(), "wb");
        const bool ok = f && std::fwrite(entry.data.data(), 1, entry.data.size(), f) == entry.data.size();
        // A file that was opened is closed even after a short write. The result of fclose counts
        // too, since buffered bytes may fail to reach the disk only then.
        if (!f || std::fclose(f) != 0 || !ok)
            throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace

SamplePackResult BuildSamplePack(const SamplePackPaths& paths, int threads, const SpeechProgress& progress,
                                 const WarningSink& warn)
{
    SamplePackResult result;
    // Refused before anything is spoken or drawn.
    PrepareStage(paths.stage);
    const std::string material = MaterialToCp1250(ReadText(paths.material, "material"));
    const PictureMap pictureMap = ParsePictureMap(ReadText(paths.pictures, "picture list"));

    std::vector<ArchiveEntry> entries;
    // Stored in the converted code page, the same bytes that ReadMaterial gets below.
    entries.push_back({std::string(kMaterialEntry), {material.begin(), material.end()}});

    const LoadedMaterial loaded = ReadMaterial(material);
    for (const std::string& message : loaded.messages)
        warn(message);
    // Holds lower-cased entry names, so items whose picture names differ only in case share one
    // picture. The entry keeps the spelling of the first.
    std::set<std::string> drawn;
    for (const auto& level : loaded.levels) {
        for (const CCwSentara& item : level.Items()) {
            const std::string entryName = PictureNames(item).second;
            if (!drawn.insert(LowerCp1250(entryName)).second)
                continue;
            const std::string name = PlainPictureName(item);
            const auto found = pictureMap.find(name);
            // There are three ways to a word card: the name is not listed, it is listed without an
            // emoji, or the font lacks the emoji. Only the second is intended, so the other two
            // give a warning.
            QString emoji = found != pictureMap.end() ? QString::fromStdString(found->second) : QString();
            if (found == pictureMap.end())
                warn("the picture \"" + name + "\" is not in " + paths.pictures.string() + "; drawn as a card");
            else if (!emoji.isEmpty() && !EmojiAvailable(emoji)) {
                warn("the emoji for \"" + name + "\" is missing from the font " + kEmojiFamily + "; drawn as a card");
                emoji.clear();
            }
            const QImage image = emoji.isEmpty() ? DrawWordCard(QString::fromStdString(name))
                                                 : DrawEmojiPicture(emoji, QString::fromStdString(name));
            // Counted after the emoji may have been cleared, so cards drawn as a fallback are
            // included.
            result.cards += emoji.isEmpty() ? 1 : 0;
            ++result.pictures;
            entries.push_back({entryName, EncodeJpeg(image)});
        }
    }

    CompletionOptions options;
    // The work folder lies inside the cache, and neither needs to exist yet.
    options.workFolder = paths.cache / "work";
    options.cacheFolder = paths.cache;
    options.threads = threads;
    options.progress = progress;
    result.completion = CompletePack(entries, options);
    // Counted only after CompletePack has worked on the list.
    result.entries = entries.size();

    // Comes before the archive: if a name cannot be a file name or a write fails, the exception
    // leaves the archive unwritten.
    WriteStage(paths.stage, entries);
    WriteArchive(entries, paths.archive);
    return result;
}

} // namespace sentara::pack
