// A fresh folder under the system's temporary folder, removed at the end
// with all it holds: as an object, and as a test that has one.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace sentara::testing {

class TempFolder {
public:
    // Throws std::runtime_error when no folder can be made.
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "sentara-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// A test whose folder dir_ is made before it runs and removed after it.
class TempFolderTest : public ::testing::Test {
private:
    TempFolder folder_;  // made first: dir_ is taken from it

protected:
    std::filesystem::path dir_ = folder_.path();
};

} // namespace sentara::testing
