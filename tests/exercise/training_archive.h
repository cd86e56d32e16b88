// A small resource archive for whole trainings in tests: material of a few
// levels, a tiny JPEG per picture, a short distinct wave per recording and
// per fixed sound, the control panel's bitmaps, and on request resources
// left out to show what a damaged pack does.
#pragma once

#include "support/archive_fixture.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace sentara::testing {

// Level 1: three single sentences (kot, pies, dom). Level 2: a single
// sentence (ryba) and groups of two and three sentences (herbata,
// samochód). UTF-8.
extern const char* const kTrainingMaterial;

struct TrainingArchiveOptions {
    std::string materialUtf8 = kTrainingMaterial;
    // Picture names (as the material gives them) whose picture and
    // recordings are left out of the archive.
    std::set<std::string> missing;
    // Length of every recording and fixed sound but the second of silence.
    double soundSeconds = 0.5;
    // Further sounds by entry name (CP1250), e.g. recordings in "w:\".
    std::vector<std::string> extraSounds;
};

class TrainingArchive {
public:
    explicit TrainingArchive(TrainingArchiveOptions options = {});

    const std::filesystem::path& path() const { return file_->path(); }
    // The entry name (CP1250) of a played wave image, or "" when the bytes
    // are no entry of this archive.
    std::string NameOfWave(const std::vector<std::uint8_t>& wave) const;
    // Every entry name, CP1250.
    const std::vector<std::string>& Names() const { return names_; }

private:
    std::unique_ptr<ArchiveFile> file_;
    std::map<std::vector<std::uint8_t>, std::string> waves_;
    std::vector<std::string> names_;
};

// A RIFF/WAVE image of `seconds` of 22,050 Hz mono 16-bit samples, all of
// the value `mark`, so that two sounds of one length still differ.
std::vector<std::uint8_t> MarkedWave(double seconds, std::int16_t mark);

} // namespace sentara::testing
