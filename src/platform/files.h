// The few file operations the module needs. None of them throws: failures are
// reported by the result.
#pragma once

#include "platform/time_value.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace sentara {

bool FileExists(const std::filesystem::path& path);    // a regular file
bool FolderExists(const std::filesystem::path& path);
bool MakeFolder(const std::filesystem::path& path);    // true when it exists afterwards

// What stands at a path whose stat mode is `mode`, for a message ("a
// folder", "a FIFO", "a device", "a socket", "not a plain file"); null for a
// regular file.
const char* NonRegularFileKind(unsigned mode);

struct FileInfo {
    std::filesystem::path path;
    TimeValue modified = 0;  // last modification, local time
};
// Regular files of `folder` whose extension is `extension` (".log"), any order.
std::vector<FileInfo> ListFiles(const std::filesystem::path& folder, std::string_view extension);

bool RemoveFile(const std::filesystem::path& path);

// Opens `path` for appending, writes `bytes` as they are, closes it.
bool AppendToFile(const std::filesystem::path& path, std::string_view bytes);

// Writes all of `bytes` to `fd`, again after an interrupted or partial
// write. False with `error` set to errno (ENOSPC for a write that took
// nothing) otherwise.
bool WriteAll(int fd, std::string_view bytes, int& error);

// Creates `path` (mode 0600) holding `bytes`. Never opens what is already
// there, a planted link included (O_EXCL|O_NOFOLLOW): false then, as when
// the file cannot be written whole.
bool WriteNewFile(const std::filesystem::path& path, std::string_view bytes);

// Reads a whole file; false when it cannot be read.
bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes);

} // namespace sentara
