// Building an archive from a folder: every file becomes one entry named by
// its path relative to the folder, "\" between folders, in CP1250. The
// material a therapist edits, "material.txt" in UTF-8, goes in as the
// module's "orv_Sentaraekst.txt" in CP1250.
#pragma once

#include "resources/archive_writer.h"

#include <filesystem>
#include <vector>

namespace sentara::cli {

struct PackOptions {
    // Speak every recording the material needs but the folder lacks, and
    // add the standard sounds and bitmaps the folder lacks.
    bool speak = false;
};

// The entries for every regular file under `source`, sorted by name. Skips
// `exclude` (the archive being written, should it lie inside the folder).
// CliError naming the file when a name cannot be written in CP1250 or a
// file cannot be read.
std::vector<ArchiveEntry> CollectFolder(const std::filesystem::path& source, const std::filesystem::path& exclude);

struct PackResult {
    std::size_t entries = 0;         // written into the archive
    std::size_t materialErrors = 0;  // findings of severity error in the material
};

// Collects `source`, puts its material in the module's form, reports on
// standard error what in the material a training would read otherwise than
// meant, and writes the archive `output` (whole or not at all), also when
// the material has errors: the therapist may want to try it. Whether
// `output` can be written is found out before anything is spoken. CliError
// when the folder cannot be read, the material cannot be converted (its
// line and column named), speaking fails, or the archive cannot be written.
PackResult PackFolder(const std::filesystem::path& source, const std::filesystem::path& output,
                       const PackOptions& options);

} // namespace sentara::cli
