// "sentara pack --tts": a pack from a folder whose recordings are not all
// there yet. Every recording the material needs but the folder lacks is
// spoken with espeak-ng, and the standard sounds and bitmaps the folder
// lacks are added. Nothing is written into the folder; the synthesiser's
// files go to a private temporary folder (mode 0700, a fresh name) that is
// removed again however the run ends.
#pragma once

#include "resources/archive_writer.h"

#include <filesystem>
#include <vector>

namespace sentara::cli {

// Completes `entries`, whose material is already in its CP1250 form.
// Progress goes to stderr as a bar when stderr is a terminal; the pictures
// still missing and a summary whose count of spoken texts is the bar's total
// go to stderr as well. CliError when the material holds no item or
// speaking fails; `entries` is unchanged then.
void CompleteWithSpeech(std::vector<ArchiveEntry>& entries, const std::filesystem::path& source);

} // namespace sentara::cli
