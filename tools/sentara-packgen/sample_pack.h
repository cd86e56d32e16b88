// Building the sample pack: the material and its pictures go into a staging
// folder together with every recording, sound and bitmap the exercise
// needs, and the staging folder becomes the archive.
#pragma once

#include "pack_completion.h"

#include <filesystem>
#include <functional>
#include <string>

namespace sentara::pack {

struct SamplePackPaths {
    std::filesystem::path material;  // UTF-8 material text
    std::filesystem::path pictures;  // picture name -> emoji list
    std::filesystem::path stage;     // staging folder, rebuilt on every run
    std::filesystem::path cache;     // spoken texts kept between runs
    std::filesystem::path archive;   // the archive to write
};

// Receives warnings (UTF-8) such as a picture drawn as a card because its
// emoji is missing from the font.
using WarningSink = std::function<void(const std::string&)>;

struct SamplePackResult {
    CompletionReport completion;
    std::size_t entries = 0;
    std::size_t pictures = 0;
    std::size_t cards = 0;
};

// Throws std::runtime_error (MaterialError, PictureMapError, SpeechError,
// ArchiveWriteError or a plain one for the staging folder) with a message
// for the user; an archive that was there stays untouched then.
SamplePackResult BuildSamplePack(const SamplePackPaths& paths, int threads, const SpeechProgress& progress,
                                 const WarningSink& warn);

// The staging folder is emptied before it is filled, so it must be one this
// program made (a marker file of the same name plus this suffix stands
// beside it, outside the folder so that packing the folder leaves it out)
// or an empty or absent folder; anything else is refused rather than wiped.
inline constexpr const char* kStageMarkerSuffix = ".sentara-stage";

} // namespace sentara::pack
