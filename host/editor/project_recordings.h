// The recordings of a project form by form: whether a form is there and
// whose it is, storing one under every name it is looked up by, and
// speaking the missing ones with the synthesiser.
#pragma once

#include "material_project.h"
#include "sentence_recordings.h"
#include "speech.h"

#include <filesystem>
#include <vector>

namespace sentara::editor {

// Where spoken texts are kept between runs (the user's cache folder), so a
// sentence is spoken once.
std::filesystem::path SpeechCacheFolder();

// A form counts as there only when every name it is looked up by is; then
// it is whatever its main name is (own, generated, from the pack).
RecordingOrigin FormOrigin(const MaterialProject& project, const FormRecording& form);

// Stores the wave under every name of the form.
void StoreForm(MaterialProject& project, const FormRecording& form, const std::vector<std::uint8_t>& wave,
               RecordingOrigin origin);

// Every form of every sentence of the document that is not there.
std::vector<FormRecording> MissingForms(const MaterialProject& project);

// Pictures ("fot\...") and recordings ("wav\...") no item of the document
// uses any more (left behind by removed or changed items), CP1250 names.
std::vector<std::string> UnusedEntries(const MaterialProject& project);

// Speaks the forms and stores them as generated, on the calling thread (so
// `progress` may draw). Throws pack::SpeechError; then nothing is stored.
void GenerateForms(MaterialProject& project, const std::vector<FormRecording>& forms, const pack::Speaker& speaker,
                   const pack::SpeechProgress& progress = {});

} // namespace sentara::editor
