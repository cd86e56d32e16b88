// The recordings of a project form by form: whether a form is there and
// whose it is, storing one under every name it is looked up by, and
// speaking the missing ones with the synthesiser.
#pragma once

#include "material_project.h"
#include "sentence_recordings.h"
#include "speech.h"

#include <cstddef>
#include <filesystem>
#include <functional>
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

// Told (forms done, forms in all) after each form; false stops the run.
using GenerationProgress = std::function<bool(std::size_t, std::size_t)>;

// Speaks the forms and stores each as generated as soon as it is spoken, on
// the calling thread (so `progress` may draw and take a click). Returns the
// number stored: all of them, or fewer when `progress` stopped the run.
// Throws pack::SpeechError; the forms stored before it stay.
std::size_t GenerateForms(MaterialProject& project, const std::vector<FormRecording>& forms,
                          const pack::Speaker& speaker, const GenerationProgress& progress = {});

} // namespace sentara::editor
