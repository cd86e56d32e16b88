// A temporary folder only this user can enter: a fresh name made by mkdtemp
// (mode 0700, never one that already exists, so nobody can plant it or links
// inside it beforehand), removed with what it holds when the object goes.
#pragma once

#include <filesystem>
#include <string_view>

namespace sentara::pack {

class PrivateTempFolder {
public:
    // "<TMPDIR>/<prefix>-XXXXXX". Throws std::runtime_error with the
    // system's reason when the folder cannot be made.
    explicit PrivateTempFolder(std::string_view prefix);
    ~PrivateTempFolder();
    PrivateTempFolder(const PrivateTempFolder&) = delete;
    PrivateTempFolder& operator=(const PrivateTempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace sentara::pack
