// "sentara pack --tts": a pack from a folder whose recordings are not all
// there yet. The folder holds the material ("orv_Sentaraekst.txt" in
// Windows-1250, or "material.txt" in UTF-8) and whatever pictures and
// recordings the therapist has; every recording the material needs but the
// folder lacks is spoken with espeak-ng, and the standard sounds and
// bitmaps the folder lacks are added. Nothing is written into the folder.
#pragma once

#include <cstddef>
#include <filesystem>

namespace sentara::cli {

// Collects `source`, completes it and writes `output`; returns the number
// of entries. Progress goes to stderr as a bar when stderr is a terminal,
// and what is still missing (pictures, material lines the loader skipped)
// as warnings. CliError when the folder has no usable material, speaking
// fails, or the archive cannot be written.
std::size_t PackFolderWithSpeech(const std::filesystem::path& source, const std::filesystem::path& output);

} // namespace sentara::cli
