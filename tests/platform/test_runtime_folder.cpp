/*
 * Checks EnsureRuntimeFolder through the process-wide XDG_RUNTIME_DIR variable. Each test puts the
 * variable into a known state, calls the function, then compares the returned path with the
 * environment and, where a folder had to be made, with the file system. The fixture saves the
 * variable before a test and restores it afterwards, so tests do not affect one another.
 */
#include "platform/runtime_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace sentara {
namespace {

// Puts XDG_RUNTIME_DIR back as it was, whatever the test did to it.
class RuntimeVariable : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An unset variable leaves saved_ empty while a set but empty one stores "", so TearDown
        // can tell the two apart.
        if (const char* value = std::getenv("XDG_RUNTIME_DIR"))
            saved_ = value;
    }
    void TearDown() override
    {
        if (saved_)
            setenv("XDG_RUNTIME_DIR", saved_->c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
    }

private:
    std::optional<std::string> saved_;
};

TEST_F(RuntimeVariable, MissingOrEmptyGetsAPrivateFolder)
{
    for (bool empty : {false, true}) {
        if (empty)
            setenv("XDG_RUNTIME_DIR", "", 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
        const std::filesystem::path folder = EnsureRuntimeFolder();
        ASSERT_FALSE(folder.empty());
        // Must stop the test here: the next line would build a path from a null pointer.
        ASSERT_NE(std::getenv("XDG_RUNTIME_DIR"), nullptr);
        EXPECT_EQ(folder, std::getenv("XDG_RUNTIME_DIR"));
        // Qt accepts only a folder of the user's own, closed to others.
        struct stat info {};
        // lstat does not follow links, so a symbolic link to a folder would fail the S_ISDIR
        // check.
        ASSERT_EQ(lstat(folder.c_str(), &info), 0) << folder;
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        // The mask 07777 also keeps the setuid, setgid and sticky bits, so the mode must be
        // exactly 0700.
        EXPECT_EQ(info.st_mode & 07777, 0700u);
        EXPECT_EQ(info.st_uid, geteuid());
        // A second call keeps it.
        EXPECT_EQ(EnsureRuntimeFolder(), folder);
    }
}

TEST_F(RuntimeVariable, ASetFolderIsLeftAlone)
{
    setenv("XDG_RUNTIME_DIR", "/run/user/4242", 1);
    EXPECT_EQ(EnsureRuntimeFolder(), "/run/user/4242");
    EXPECT_STREQ(std::getenv("XDG_RUNTIME_DIR"), "/run/user/4242");
}

TEST_F(RuntimeVariable, AnUnusableTemporaryFolderFailsWithoutSettingIt)
{
    unsetenv("XDG_RUNTIME_DIR");
    const char* savedTmp = std::getenv("TMPDIR");
    // Copied because the setenv below may invalidate the pointer getenv returned.
    const std::string tmp = savedTmp != nullptr ? savedTmp : "";
    setenv("TMPDIR", "/proc/self", 1);  // a folder nobody may make folders in
    testing::internal::CaptureStderr();
    const std::filesystem::path folder = EnsureRuntimeFolder();
    const std::string said = testing::internal::GetCapturedStderr();
    if (savedTmp != nullptr)
        setenv("TMPDIR", tmp.c_str(), 1);
    else
        unsetenv("TMPDIR");
    EXPECT_TRUE(folder.empty());
    EXPECT_EQ(std::getenv("XDG_RUNTIME_DIR"), nullptr);
    EXPECT_NE(said.find("XDG_RUNTIME_DIR is not set"), std::string::npos) << said;
}

} // namespace
} // namespace sentara
