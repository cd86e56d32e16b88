// The folder of the running program (the host's executable, not the module):
// the archive and the log folder live there.
#pragma once

#include <filesystem>
#include <string_view>

namespace sentara {

// The folder of /proc/self/exe, unless a test set another one.
std::filesystem::path ProgramFolder();
// Overrides the folder (tests); an empty path goes back to /proc/self/exe.
void SetProgramFolder(const std::filesystem::path& folder);

// A path on disk from a CP1250 relative name written with "\" separators
// ("Log\orv_Sentara" -> <folder>/Log/orv_Sentara). A leading "\" is dropped.
std::filesystem::path ProgramPath(std::string_view cp1250Relative);

// A CP1250 name with "\" separators as a relative path on disk (UTF-8).
std::filesystem::path DiskPathOf(std::string_view cp1250Relative);

} // namespace sentara
