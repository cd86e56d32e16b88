#include "platform/atomic_file.h"

#include "platform/files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sentara {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "atomic-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override
    {
        if (mounted_)
            ::umount2(folder_.c_str(), MNT_DETACH);
        fs::remove_all(folder_);
    }
    std::string Read(const fs::path& path)
    {
        std::string bytes;
        EXPECT_TRUE(ReadWholeFile(path, bytes));
        return bytes;
    }
    size_t EntriesIn(const fs::path& folder)
    {
        return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }

    fs::path folder_;
    bool mounted_ = false;
};

TEST_F(AtomicFileTest, WritesANewFileAndReplacesAnOldOneKeepingItsMode)
{
    const fs::path target = folder_ / "results.json";
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(target, "first", &error)) << error;
    EXPECT_EQ(Read(target), "first");
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);

    ASSERT_TRUE(WriteFileAtomically(target, "second, longer", &error)) << error;
    EXPECT_EQ(Read(target), "second, longer");
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(EntriesIn(folder_), 1u) << "no temporary file is left behind";
}

TEST_F(AtomicFileTest, AFolderThatDoesNotExistIsReportedWithItsReason)
{
    const fs::path target = folder_ / "missing" / "out.csv";
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(target, "x", &error));
    EXPECT_NE(error.find("out.csv"), std::string::npos) << error;
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
}

// A symbolic link planted where the temporary file goes is never followed.
TEST_F(AtomicFileTest, PlantedLinkIsNotFollowed)
{
    // Whatever name the temporary file gets, it is created exclusively: a
    // link at the target itself is replaced, not written through.
    const fs::path victim = folder_ / "victim";
    ASSERT_TRUE(WriteFileAtomically(victim, "precious"));
    const fs::path target = folder_ / "out";
    fs::create_symlink(victim, target);
    ASSERT_TRUE(WriteFileAtomically(target, "new"));
    EXPECT_EQ(Read(victim), "precious");
    EXPECT_FALSE(fs::is_symlink(target));
    EXPECT_EQ(Read(target), "new");
}

TEST_F(AtomicFileTest, AFullDiskKeepsTheGoodFileAndLeavesNothingBehind)
{
    if (::geteuid() != 0 || ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "a small tmpfs cannot be mounted here (needs root)";
    mounted_ = true;
    const fs::path target = folder_ / "export.csv";
    ASSERT_TRUE(WriteFileAtomically(target, "good content\n"));

    AtomicFileWriter writer(target);
    ASSERT_TRUE(writer.Open()) << writer.error();
    const std::string block(16 * 1024, 'x');
    bool ok = true;
    for (int i = 0; i < 16 && ok; ++i)
        ok = writer.Write(block);
    ok = ok && writer.Commit();
    EXPECT_FALSE(ok);
    EXPECT_NE(writer.error().find("No space left on device"), std::string::npos) << writer.error();
    EXPECT_EQ(Read(target), "good content\n");
    EXPECT_EQ(EntriesIn(folder_), 1u);
}

TEST_F(AtomicFileTest, DiscardedOrDestroyedWritersLeaveTheTargetAlone)
{
    const fs::path target = folder_ / "keep";
    ASSERT_TRUE(WriteFileAtomically(target, "old"));
    {
        AtomicFileWriter writer(target);
        ASSERT_TRUE(writer.Open());
        ASSERT_TRUE(writer.Write("half"));
    }
    EXPECT_EQ(Read(target), "old");
    EXPECT_EQ(EntriesIn(folder_), 1u);
    AtomicFileWriter unopened(target);
    EXPECT_FALSE(unopened.Commit());
    EXPECT_FALSE(unopened.error().empty());
}

} // namespace
} // namespace sentara
