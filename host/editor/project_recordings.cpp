/*
 * Links the sentences of a document to the recordings in its project. The document's items are
 * walked level by level, each turned into the loader's form, and SentenceRecordings tells which
 * names each sentence needs. MissingForms lists what is absent, GenerateForms speaks such a list
 * and stores it through StoreForm, and UnusedEntries makes the opposite check, from the entries
 * back to the items.
 */
#include "project_recordings.h"

#include "model/resource_names.h"
#include "platform/text.h"
#include "tones.h"

#include <QStandardPaths>

#include <set>

namespace sentara::editor {

std::filesystem::path SpeechCacheFolder()
{
    // Qt builds this path from the organisation and application names, so they must be set before
    // the first call.
    return std::filesystem::path(QStandardPaths::writableLocation(QStandardPaths::CacheLocation).toStdString())
        / "speech";
}

RecordingOrigin FormOrigin(const MaterialProject& project, const FormRecording& form)
{
    // One absent name makes the whole form missing, so generating it again fills every name. A
    // form without names is missing too, which also keeps front() off an empty list.
    for (const std::string& name : form.names)
        if (!project.Has(name))
            return RecordingOrigin::Missing;
    return form.names.empty() ? RecordingOrigin::Missing : project.OriginOf(form.names.front());
}

void StoreForm(MaterialProject& project, const FormRecording& form, const std::vector<std::uint8_t>& wave,
               RecordingOrigin origin)
{
    for (const std::string& name : form.names)
        project.PutRecording(name, wave, origin);
}

std::vector<FormRecording> MissingForms(const MaterialProject& project)
{
    std::vector<FormRecording> missing;
    const MaterialDocument& doc = project.document;
    for (int p = 0; p < static_cast<int>(doc.levels().size()); ++p)
        for (const Item& item : doc.level(p).items) {
            // A broken item could not be read, so it has no sentences to look up.
            if (item.broken())
                continue;
            const CCwSentara loaded = LoaderItem(item, doc.GapInside(p));
            for (int i = 0; i < loaded.sentenceCount; ++i)
                for (const FormRecording& form : SentenceRecordings(loaded, i))
                    if (FormOrigin(project, form) == RecordingOrigin::Missing)
                        missing.push_back(form);
        }
    return missing;
}

std::vector<std::string> UnusedEntries(const MaterialProject& project)
{
    std::set<std::string> used;
    const MaterialDocument& doc = project.document;
    for (int p = 0; p < static_cast<int>(doc.levels().size()); ++p)
        for (const Item& item : doc.level(p).items) {
            // One broken item empties the whole answer, not just its own part.
            if (item.broken()) {
                // Its names are not known; keep whatever it might name.
                return {};
            }
            const CCwSentara loaded = LoaderItem(item, doc.GapInside(p));
            // Both sides are compared in lower case, so an entry that differs from its use only in
            // case counts as used.
            used.insert(LowerCp1250(PictureNames(loaded).second));
            for (int i = 0; i < loaded.sentenceCount; ++i)
                for (const FormRecording& form : SentenceRecordings(loaded, i))
                    for (const std::string& name : form.names)
                        used.insert(LowerCp1250(name));
        }
    std::vector<std::string> unused;
    for (const std::string& name : project.EntryNames()) {
        const std::string lower = LowerCp1250(name);
        // Entries outside these two folders are never reported; the name goes out in its original
        // spelling.
        if ((lower.starts_with("fot\\") || lower.starts_with("wav\\")) && !used.contains(lower))
            unused.push_back(name);
    }
    return unused;
}

std::size_t GenerateForms(MaterialProject& project, const std::vector<FormRecording>& forms,
                          const pack::Speaker& speaker, const GenerationProgress& progress)
{
    std::size_t done = 0;
    for (const FormRecording& form : forms) {
        // A sentence whose gap stands first has nothing before it to say:
        // its cut-off form is a short silence, as a built pack holds it.
        const pack::WaveSound sound = form.spokenText.empty() ? pack::Silence(pack::kSilentRecordingSeconds)
                                                               : speaker.Speak(form.spokenText);
        // Stored before progress is asked, so a stop after the second of five forms returns 2 and
        // keeps both.
        StoreForm(project, form, pack::EncodeWav(sound), RecordingOrigin::Generated);
        ++done;
        if (progress && !progress(done, forms.size()))
            break;
    }
    return done;
}

} // namespace sentara::editor
