// Completing the entries of a pack before it is written: the material in its
// CP1250 form, a recording for every sentence, and the standard sounds and
// bitmaps, each added only when the entries do not have it yet. Entries the
// caller brings (a therapist's own recordings, say) always win.
#pragma once

#include "resources/archive_writer.h"
#include "speech.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace sentara::pack {

// The entry of the UTF-8 material a folder may hold instead of the CP1250
// "orv_Sentaraekst.txt".
inline constexpr const char* kUtf8MaterialEntry = "material.txt";

struct CompletionOptions {
    SpeechSettings speech;
    std::filesystem::path workFolder;   // temporary files of the synthesiser
    std::filesystem::path cacheFolder;  // spoken texts kept between runs; empty: none
    int threads = 2;
    SpeechProgress progress;            // (spoken, to speak)
};

struct CompletionReport {
    std::size_t levels = 0;
    std::size_t items = 0;
    std::size_t recordingsNeeded = 0;
    std::size_t recordingsSpoken = 0;  // sentence recordings added now (spoken or silent)
    std::size_t recordingsSilent = 0;  // of those, silence for a gap that stands first
    std::size_t standardAdded = 0;     // standard sounds and bitmaps added
    std::size_t standardSpoken = 0;    // of those, sounds spoken
    // Texts given to the synthesiser: the total the progress counts up to,
    // recordingsSpoken - recordingsSilent + standardSpoken.
    std::size_t textsSpoken = 0;
    bool materialConverted = false;    // material.txt became orv_Sentaraekst.txt
    std::vector<std::string> missingPictures;   // "fot\..." names, UTF-8
    std::vector<std::string> materialMessages;  // what the loader noted, UTF-8
};

// Leaves exactly one material entry in `entries`, "orv_Sentaraekst.txt" in
// CP1250, and returns its text: "material.txt" (UTF-8, with or without a
// byte-order mark) is converted and renamed, `converted` then set. Throws
// MaterialError when there is no material, both are present, or the UTF-8
// one cannot be converted (the message names the line and column).
std::string TakeMaterial(std::vector<ArchiveEntry>& entries, bool& converted);

// Completes `entries` in place (see the top of this file). The material is
// "orv_Sentaraekst.txt", or "material.txt" in UTF-8, which is then replaced
// by its CP1250 form. Throws MaterialError when there is no material, both
// are present, the UTF-8 one cannot be converted, or it holds no item, and
// SpeechError when speaking fails; `entries` is left unchanged then.
CompletionReport CompletePack(std::vector<ArchiveEntry>& entries, const CompletionOptions& options);

} // namespace sentara::pack
