/*
 * Fills up a pack's entries with the recordings, standard sounds and standard bitmaps it lacks.
 * The material is taken first, because its levels decide which pictures and recordings are needed.
 * Entries already present win over generated ones, and names are compared without regard to case.
 * Texts to speak are gathered first and spoken in one batch. The work is done on a copy, so an
 * exception leaves the caller's entries as they were.
 */
#include "pack_completion.h"

#include "bitmap_file.h"
#include "material_text.h"
#include "model/material_loader.h"
#include "model/resource_names.h"
#include "platform/text.h"
#include "recording_plan.h"
#include "standard_resources.h"
#include "tones.h"

#include <set>

namespace sentara::pack {

namespace {

std::string Lower(std::string_view cp1250)
{
    return LowerCp1250(cp1250);
}

// Gives the index of the first entry with this name in any letter case, or -1.
int FindByName(const std::vector<ArchiveEntry>& entries, std::string_view cp1250Name)
{
    const std::string wanted = Lower(cp1250Name);
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (Lower(entries[i].name) == wanted)
            return static_cast<int>(i);
    return -1;
}

struct SpeechTask {
    std::string entryName;
    std::string text;
};

} // namespace

// Gives the material as CP1250 and leaves entries holding it in that form. CP1250 material is
// passed on unchanged; UTF-8 material is converted and its entry renamed in place. converted is
// only ever set to true, so the caller must start it at false.
std::string TakeMaterial(std::vector<ArchiveEntry>& entries, bool& converted)
{
    const int cp1250 = FindByName(entries, kMaterialEntry);
    const int utf8 = FindByName(entries, kUtf8MaterialEntry);
    if (cp1250 >= 0 && utf8 >= 0)
        throw MaterialError(std::string("both ") + std::string(kMaterialEntry) + " and " + kUtf8MaterialEntry +
                            " are present; keep only one of them");
    if (cp1250 >= 0) {
        const std::vector<std::uint8_t>& data = entries[static_cast<std::size_t>(cp1250)].data;
        return std::string(data.begin(), data.end());
    }
    if (utf8 < 0)
        throw MaterialError(std::string("no material: expected ") + std::string(kMaterialEntry) +
                            " (Windows-1250) or " + kUtf8MaterialEntry + " (UTF-8)");
    ArchiveEntry& source = entries[static_cast<std::size_t>(utf8)];
    std::string text;
    try {
        text = MaterialToCp1250(std::string(source.data.begin(), source.data.end()));
    } catch (const MaterialError& error) {
        // Puts the entry's name in front of the line and column, so the message says which file to
        // correct.
        throw MaterialError(std::string(kUtf8MaterialEntry) + ": " + error.what());
    }
    // Reached only after the conversion has succeeded, so a failed one leaves the entry's name and
    // data alone.
    source.name = std::string(kMaterialEntry);
    source.data.assign(text.begin(), text.end());
    converted = true;
    return text;
}

CompletionReport CompletePack(std::vector<ArchiveEntry>& entries, const CompletionOptions& options)
{
    std::vector<ArchiveEntry> result = entries;
    CompletionReport report;
    const LoadedMaterial material = ReadMaterial(TakeMaterial(result, report.materialConverted));
    report.materialMessages = material.messages;
    report.levels = material.levels.size();
    for (const auto& level : material.levels)
        report.items += static_cast<std::size_t>(level.Count());
    // Text without a usable item can load without an exception, so an empty result is refused
    // here, before any sound is made.
    if (report.items == 0)
        throw MaterialError("the material holds no item (is there a POZIOM line before the first item?)");

    std::set<std::string> present;
    for (const ArchiveEntry& e : result)
        present.insert(Lower(e.name));
    // Looks at the current set, so it also finds what add has put in since.
    auto missing = [&](const std::string& name) { return !present.count(Lower(name)); };
    auto add = [&](std::string name, std::vector<std::uint8_t> data) {
        // Has to come before the next line, which moves name away.
        present.insert(Lower(name));
        result.push_back({std::move(name), std::move(data)});
    };

    std::set<std::string> pictures;
    for (const auto& level : material.levels)
        for (const CCwSentara& item : level.Items()) {
            const std::string name = PictureNames(item).second;
            // A picture shared by several items is reported once, even if its name is written in
            // different letter case. Pictures are only reported, since none can be generated from
            // the material.
            if (missing(name) && pictures.insert(Lower(name)).second)
                report.missingPictures.push_back(Cp1250ToUtf8(name));
        }

    std::vector<SpeechTask> toSpeak;
    const std::vector<PlannedRecording> plan = PlanRecordings(material.levels);
    report.recordingsNeeded = plan.size();
    for (const PlannedRecording& recording : plan) {
        if (!missing(recording.entryName))
            continue;
        // A sentence whose gap stands first has nothing before it to say.
        if (recording.spokenText.empty()) {
            // An entry is still added, so the recording that the plan names exists in the pack.
            add(recording.entryName, EncodeWav(Silence(kSilentRecordingSeconds)));
            ++report.recordingsSilent;
        } else
            toSpeak.push_back({recording.entryName, recording.spokenText});
        ++report.recordingsSpoken;
    }
    for (StandardSound& sound : StandardSounds()) {
        if (!missing(sound.entryName))
            continue;
        ++report.standardAdded;
        // A standard sound has either a text to speak or a ready tone; the tone can be stored at
        // once.
        if (sound.spokenText.empty()) {
            add(sound.entryName, EncodeWav(sound.tone));
        } else {
            toSpeak.push_back({sound.entryName, sound.spokenText});
            ++report.standardSpoken;
        }
    }
    report.textsSpoken = toSpeak.size();

    // A pack that already has all its spoken recordings creates no Speaker.
    if (!toSpeak.empty()) {
        const Speaker speaker(options.speech, options.workFolder, options.cacheFolder);
        std::vector<std::string> texts;
        texts.reserve(toSpeak.size());
        for (const SpeechTask& task : toSpeak)
            texts.push_back(task.text);
        // Sounds are matched to tasks by index: sounds[i] belongs to texts[i] and so to the entry
        // name in toSpeak[i].
        std::vector<WaveSound> sounds = SpeakAll(speaker, texts, options.threads, options.progress);
        for (std::size_t i = 0; i < toSpeak.size(); ++i)
            add(toSpeak[i].entryName, EncodeWav(sounds[i]));
    }

    for (const StandardBitmap& bitmap : StandardBitmaps()) {
        if (!missing(bitmap.entryName))
            continue;
        add(bitmap.entryName, EncodeBmp24(bitmap.image));
        ++report.standardAdded;
    }
    // The only change to the caller's entries, made once nothing is left to fail.
    entries = std::move(result);
    return report;
}

} // namespace sentara::pack
