// Building an archive from a folder: every file becomes one entry named by
// its path relative to the folder, "\" between folders, in CP1250.
#pragma once

#include "resources/archive_writer.h"

#include <filesystem>
#include <vector>

namespace sentara::cli {

struct PackOptions {
    // Room for later options (spoken sentences and the like).
};

// The entries for every regular file under `source`, sorted by name. Skips
// `exclude` (the archive being written, should it lie inside the folder).
// CliError naming the file when a name cannot be written in CP1250 or a
// file cannot be read.
std::vector<ArchiveEntry> CollectFolder(const std::filesystem::path& source, const std::filesystem::path& exclude);

// Writes `entries` as the archive `output` and returns their number.
// CliError with the writer's reason when the archive cannot be written.
std::size_t WriteEntries(const std::vector<ArchiveEntry>& entries, const std::filesystem::path& output);

// Collects `source` and writes the archive `output`; returns the number of
// entries. CliError when the folder cannot be read or the archive cannot be
// written.
std::size_t PackFolder(const std::filesystem::path& source, const std::filesystem::path& output,
                       const PackOptions& options);

} // namespace sentara::cli
