// The files below a folder read as archive entries: their names, their
// order, the file left out, and what stops the reading.
#include "resources/folder_entries.h"

#include "platform/text.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

namespace sentara {
namespace {

namespace fs = std::filesystem;
using namespace sentara::literals;
using Kind = FolderEntriesError::Kind;

class FolderEntries : public testing::TempFolderTest {
protected:
    void Write(const fs::path& relative, const std::string& bytes)
    {
        fs::create_directories((dir_ / relative).parent_path());
        std::ofstream(dir_ / relative, std::ios::binary) << bytes;
    }
    // The kind of the error reading `folder` throws; fails when none.
    Kind KindOfFailure(const fs::path& folder)
    {
        try {
            ReadFolderEntries(folder);
        } catch (const FolderEntriesError& error) {
            return error.kind();
        }
        ADD_FAILURE() << "no error reading " << folder;
        return Kind::FileUnread;
    }
};

TEST_F(FolderEntries, NamesSortedInCp1250)
{
    Write("wav/żółw.wav", "RIFF");
    Write("fot/kot.jpg", "jpeg");
    Write("material.txt", "POZIOM 1\n");
    Write("fot/deep/a.bmp", "");
    const std::vector<ArchiveEntry> entries = ReadFolderEntries(dir_);
    std::vector<std::string> names;
    for (const ArchiveEntry& entry : entries)
        names.push_back(entry.name);
    EXPECT_EQ(names, (std::vector<std::string>{"fot\\deep\\a.bmp", "fot\\kot.jpg", "material.txt",
                                               "wav\\żółw.wav"_cp}));
    EXPECT_EQ(std::string(entries[1].data.begin(), entries[1].data.end()), "jpeg");
    EXPECT_TRUE(entries[0].data.empty());
}

// The archive being written into the folder it is made of stays out,
// whichever way its path is spelt.
TEST_F(FolderEntries, LeavesOutTheExcludedFile)
{
    Write("fot/kot.jpg", "jpeg");
    Write("out.dat", "old archive");
    const std::vector<ArchiveEntry> entries = ReadFolderEntries(dir_, dir_ / "fot" / ".." / "out.dat");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "fot\\kot.jpg");
}

TEST_F(FolderEntries, MissingOrNotAFolder)
{
    Write("plain.txt", "x");
    EXPECT_EQ(KindOfFailure(dir_ / "none"), Kind::NoFolder);
    EXPECT_EQ(KindOfFailure(dir_ / "plain.txt"), Kind::NotAFolder);
}

TEST_F(FolderEntries, NameOutsideCp1250)
{
    Write("fot/日本.jpg", "jpeg");
    try {
        ReadFolderEntries(dir_);
        FAIL() << "a name outside Windows-1250 was read";
    } catch (const FolderEntriesError& error) {
        EXPECT_EQ(error.kind(), Kind::NameNotCp1250);
        EXPECT_EQ(error.path(), fs::path("fot/日本.jpg"));  // relative, to be shown
    }
}

// A file the reader may not open stops the reading with its path; run as
// root, the file can be read and there is nothing to see.
TEST_F(FolderEntries, UnreadableFile)
{
    Write("fot/kot.jpg", "jpeg");
    ASSERT_EQ(chmod((dir_ / "fot/kot.jpg").c_str(), 0), 0);
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads any file";
    try {
        ReadFolderEntries(dir_);
        FAIL() << "an unreadable file was read";
    } catch (const FolderEntriesError& error) {
        EXPECT_EQ(error.kind(), Kind::FileUnread);
        EXPECT_EQ(error.path(), dir_ / "fot/kot.jpg");
    }
}

} // namespace
} // namespace sentara
