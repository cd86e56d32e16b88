// The entries every pack needs whatever its material: the sounds the
// exercise window plays by name (instructions, pings, a second of silence)
// and the control panel's bitmaps. A pack made from a folder of sentences
// and pictures lacks them; the editor adds them before it saves.
#pragma once

#include "material_project.h"
#include "speech.h"

#include <string>
#include <vector>

namespace sentara::editor {

// The standard entries the project does not hold (CP1250 names).
std::vector<std::string> MissingStandardEntries(const MaterialProject& project);

// Adds every missing one: tones and bitmaps are made here, the spoken
// sounds by `speaker`. Returns how many were added. Throws pack::SpeechError
// when speaking fails; then nothing was added.
std::size_t AddStandardEntries(MaterialProject& project, const pack::Speaker& speaker);

} // namespace sentara::editor
