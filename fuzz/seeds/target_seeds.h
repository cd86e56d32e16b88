// Seed corpora of the picture, sound, settings, pack and host targets: small
// hand-made cases, good and damaged, and the sample material.
#pragma once

#include <filesystem>
#include <string>

namespace sentara::fuzz {

// Writes <out>/<target>/ for each of these targets; prints one line per
// folder.
void WriteMediaAndHostSeeds(const std::filesystem::path& out, const std::string& utf8Material);

} // namespace sentara::fuzz
