/*
 * Checks the basic file helpers, the program folder setting with its path conversion, and the
 * creation of files that must not exist yet. The FilesTest cases work in a fresh temporary folder
 * and look at both the returned result and what is left on disk, since a failed call must leave
 * existing files and folders as they were. The ProgramFolder tests share one process-wide setting
 * and therefore set or reset it themselves before relying on it.
 */
#include "platform/files.h"
#include "platform/program_folder.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

namespace sentara {
namespace {

namespace fs = std::filesystem;
using namespace sentara::literals;

// A fresh folder for each test, removed afterwards.
class FilesTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "sentara_files_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override
    {
        // The error_code overload does not throw, so a failed cleanup does not fail the test.
        std::error_code error;
        fs::remove_all(dir_, error);
    }
    void Touch(const fs::path& path, std::time_t modified)
    {
        // The temporary stream is closed at the end of this statement, so writing the byte cannot
        // change the time that is set next.
        std::ofstream(path) << "x";
        // The first entry is the access time and the second the modification time; zero
        // nanoseconds let the result be compared with a whole second.
        const timespec times[2] = {{modified, 0}, {modified, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    }

    fs::path dir_;
};

TEST_F(FilesTest, MakeFolder)
{
    EXPECT_TRUE(MakeFolder(dir_ / "Log"));
    EXPECT_TRUE(FolderExists(dir_ / "Log"));
    EXPECT_TRUE(MakeFolder(dir_ / "Log"));  // already there
    EXPECT_FALSE(MakeFolder(dir_ / "missing" / "Log"));  // one level at a time
    std::ofstream(dir_ / "file") << "x";
    // A file of that name does not count as a folder that is already there, and it must survive
    // the attempt.
    EXPECT_FALSE(MakeFolder(dir_ / "file"));
    EXPECT_TRUE(FileExists(dir_ / "file"));
    EXPECT_FALSE(FileExists(dir_ / "Log"));
    EXPECT_FALSE(FolderExists(dir_ / "file"));
}

TEST_F(FilesTest, ListFilesByExtensionWithModificationTime)
{
    const std::time_t t = 1798718400;  // 2026-12-31 12:00 UTC
    Touch(dir_ / "a.log", t);
    // The extension matches in any letter case. The time is one day earlier, so that swapped times
    // would be noticed.
    Touch(dir_ / "B.LOG", t - 86400);
    Touch(dir_ / "c.txt", t);
    Touch(dir_ / "log", t);
    Touch(dir_ / "d.log.bak", t);
    // A folder is left out even though its name ends in the right extension.
    fs::create_directory(dir_ / "e.log");

    std::vector<FileInfo> files = ListFiles(dir_, ".log");
    // The test does not rely on the order of ListFiles. Paths compare by byte value, so "B.LOG"
    // comes before "a.log".
    std::sort(files.begin(), files.end(), [](const FileInfo& a, const FileInfo& b) { return a.path < b.path; });
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].path.filename(), "B.LOG");
    EXPECT_EQ(files[1].path.filename(), "a.log");
    EXPECT_DOUBLE_EQ(files[0].modified, FromTimeT(t - 86400));
    EXPECT_DOUBLE_EQ(files[1].modified, FromTimeT(t));
}

TEST_F(FilesTest, ListFilesOfMissingFolderIsEmpty)
{
    EXPECT_TRUE(ListFiles(dir_ / "missing", ".log").empty());
}

TEST_F(FilesTest, RemoveFile)
{
    std::ofstream(dir_ / "a.log") << "x";
    EXPECT_TRUE(RemoveFile(dir_ / "a.log"));
    EXPECT_FALSE(FileExists(dir_ / "a.log"));
    EXPECT_FALSE(RemoveFile(dir_ / "a.log"));
    // An empty folder could be removed by a plain remove call, so this shows that RemoveFile takes
    // files only.
    fs::create_directory(dir_ / "sub.log");
    EXPECT_FALSE(RemoveFile(dir_ / "sub.log"));
    EXPECT_TRUE(FolderExists(dir_ / "sub.log"));
}

TEST_F(FilesTest, AppendKeepsBytesAndOrder)
{
    // The explicit length keeps the zero byte, at which a plain C string would end. The literal is
    // split because "d" would otherwise be read as another hex digit of the escape.
    const std::string first("B\xB3\xB9" "d\r\n\0x", 7);
    EXPECT_TRUE(AppendToFile(dir_ / "a.log", first));
    EXPECT_TRUE(AppendToFile(dir_ / "a.log", "second\n"));
    std::string content;
    ASSERT_TRUE(ReadWholeFile(dir_ / "a.log", content));
    EXPECT_EQ(content, first + "second\n");
}

TEST_F(FilesTest, AppendFailsWithoutTouchingAnything)
{
    // Appending creates a missing file but not a missing folder.
    EXPECT_FALSE(AppendToFile(dir_ / "missing" / "a.log", "x"));
    fs::create_directory(dir_ / "a.log");
    EXPECT_FALSE(AppendToFile(dir_ / "a.log", "x"));
    EXPECT_TRUE(FolderExists(dir_ / "a.log"));
}

TEST_F(FilesTest, ReadWholeFileFailureKeepsOutput)
{
    std::string content = "before";
    EXPECT_FALSE(ReadWholeFile(dir_ / "missing", content));
    EXPECT_EQ(content, "before");
    std::ofstream(dir_ / "empty");
    // An empty file is a success and clears the old content, unlike the failed read above.
    EXPECT_TRUE(ReadWholeFile(dir_ / "empty", content));
    EXPECT_EQ(content, "");
}

TEST(ProgramFolder, DefaultsToTheRunningProgram)
{
    // An empty path drops any override and brings back the default.
    SetProgramFolder({});
    // On Linux this link names the running executable, so its file must be found in the default
    // folder.
    const fs::path exe = fs::read_symlink("/proc/self/exe");
    EXPECT_TRUE(fs::exists(ProgramFolder() / exe.filename()));
}

TEST(ProgramFolder, OverrideAndReset)
{
    SetProgramFolder("/tmp/sentara-host");
    EXPECT_EQ(ProgramFolder(), "/tmp/sentara-host");
    EXPECT_EQ(ProgramPath("orv_Sentara.dat"), "/tmp/sentara-host/orv_Sentara.dat");
    EXPECT_EQ(ProgramPath("\\Log\\orv_Sentara"), "/tmp/sentara-host/Log/orv_Sentara");
    SetProgramFolder({});
    EXPECT_NE(ProgramFolder(), "/tmp/sentara-host");
}

TEST(ProgramFolder, DiskPathOfCp1250Names)
{
    // Names use backslashes and CP1250 bytes; paths use slashes and UTF-8. Empty, "." and ".."
    // parts are dropped, not resolved: "a\.\..\b" becomes "a/b", where normal resolution would
    // give "b". A zero byte becomes "?", as it would otherwise end the path in a system call.
    const struct {
        std::string name;
        fs::path path;
    } cases[] = {
        {"Log\\orv_Sentara", "Log/orv_Sentara"},
        {"\\Log\\", "Log"},
        {"Zdjęcia\\Żółw.jpg"_cp, "Zdjęcia/Żółw.jpg"},
        {"a/b\\\\c", "a/b/c"},
        {"..\\..\\etc\\passwd", "etc/passwd"},  // never leaves the folder
        {"a\\.\\..\\b", "a/b"},
        {std::string("a\0b", 3), "a?b"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DiskPathOf(c.name), c.path) << Cp1250ToUtf8(c.name);
}

} // namespace
} // namespace sentara

namespace sentara {
namespace {

// A link planted where a new file is to go is never followed: the file it
// points at stays as it was, and the write reports failure.
TEST(WriteNewFile, NeverOpensWhatIsAlreadyThere)
{
    // The process id keeps test programs running at the same time out of each other's folder.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("sentara-newfile-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    {
        std::ofstream(folder / "victim") << "precious";
    }
    std::filesystem::create_symlink(folder / "victim", folder / "link");
    EXPECT_FALSE(WriteNewFile(folder / "link", "overwritten"));
    // A plain existing file is refused as well, not only a link.
    EXPECT_FALSE(WriteNewFile(folder / "victim", "overwritten"));
    std::string kept;
    ASSERT_TRUE(ReadWholeFile(folder / "victim", kept));
    EXPECT_EQ(kept, "precious");

    ASSERT_TRUE(WriteNewFile(folder / "fresh", "new"));
    std::string fresh;
    ASSERT_TRUE(ReadWholeFile(folder / "fresh", fresh));
    EXPECT_EQ(fresh, "new");
    // Only the owner may read and write. A umask can only take bits away, so a wider mode
    // requested by the function would show here under the usual 022.
    EXPECT_EQ(std::filesystem::status(folder / "fresh").permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace sentara
