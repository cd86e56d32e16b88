/*
 * Finds and fills in the standard entries a project lacks. AddStandardEntries first makes all the
 * data in memory and writes to the project last, so a failure while speaking leaves the project
 * untouched.
 */
#include "standard_entries.h"

#include "bitmap_file.h"
#include "standard_resources.h"

namespace sentara::editor {

std::vector<std::string> MissingStandardEntries(const MaterialProject& project)
{
    // Names only: the findings are refreshed at every edit.
    std::vector<std::string> missing;
    for (std::string& name : pack::StandardEntryNames())
        if (!project.Has(name))
            missing.push_back(std::move(name));
    return missing;
}

std::size_t AddStandardEntries(MaterialProject& project, const pack::Speaker& speaker)
{
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> added;
    std::vector<std::string> spokenNames;
    std::vector<std::string> texts;
    for (pack::StandardSound& sound : pack::StandardSounds()) {
        // An entry already there is kept, whoever made it.
        if (project.Has(sound.entryName))
            continue;
        if (sound.spokenText.empty()) {
            added.emplace_back(sound.entryName, pack::EncodeWav(sound.tone));
        } else {
            // These two lists run in parallel: text i belongs to name i, and the spoken sounds are
            // matched to their names by that index below.
            spokenNames.push_back(sound.entryName);
            texts.push_back(sound.spokenText);
        }
    }
    const std::vector<pack::WaveSound> spoken = pack::SpeakAll(speaker, texts, 1);
    for (std::size_t i = 0; i < spoken.size(); ++i)
        added.emplace_back(spokenNames[i], pack::EncodeWav(spoken[i]));
    for (const pack::StandardBitmap& bitmap : pack::StandardBitmaps())
        if (!project.Has(bitmap.entryName))
            added.emplace_back(bitmap.entryName, pack::EncodeBmp24(bitmap.image));
    // From here on nothing is spoken or encoded; the finished bytes are moved in.
    for (auto& [name, data] : added)
        project.Put(name, std::move(data));
    return added.size();
}

} // namespace sentara::editor
