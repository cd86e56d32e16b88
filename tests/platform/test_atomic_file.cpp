/*
 * Exercises replacing a whole file in one step, both through WriteFileAtomically and through
 * AtomicFileWriter's sequence of Open, Write and Commit, against real files, links, FIFOs, sockets
 * and devices. The fixture gives each test its own temporary folder, and most checks list that
 * folder afterwards, because a leftover temporary file shows up there as an extra entry. A table
 * of target kinds feeds one parameterised test, which compares the folder before and after the
 * write. The remaining tests cover a kept file mode, a missing folder, a full disk and writers
 * that never commit.
 */
#include "platform/atomic_file.h"

#include "platform/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <vector>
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
        // mkdtemp overwrites the six X characters in place, so it needs a writable string; folder_
        // takes the name only once the folder exists.
        std::string pattern = (fs::temp_directory_path() / "atomic-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override
    {
        // The unmount has to come first, since a folder that is still a mount point cannot be
        // removed. MNT_DETACH takes the mount out of the tree at once, even if something in it is
        // still open.
        if (mounted_)
            ::umount2(folder_.c_str(), MNT_DETACH);
        fs::remove_all(folder_);
    }
    std::string Read(const fs::path& path)
    {
        std::string bytes;
        // EXPECT is used because the ASSERT macros do not compile in a function that returns a
        // value; a failed read is recorded and the bytes are returned anyway.
        EXPECT_TRUE(ReadWholeFile(path, bytes));
        return bytes;
    }
    // Every path below `folder`, links not followed, in order.
    std::vector<fs::path> Tree(const fs::path& folder)
    {
        std::vector<fs::path> paths;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
            paths.push_back(entry.path());
        // Directory iteration has no defined order, so two listings can be compared only after
        // sorting.
        std::sort(paths.begin(), paths.end());
        return paths;
    }
    size_t EntriesIn(const fs::path& folder)
    {
        // Counts the direct entries only, hidden ones included; "." and ".." are not reported by
        // the iterator.
        return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }

    fs::path folder_;
    // Set only after a successful mount, so that TearDown unmounts nothing else.
    bool mounted_ = false;
};

TEST_F(AtomicFileTest, WritesANewFileAndReplacesAnOldOneKeepingItsMode)
{
    const fs::path target = folder_ / "results.json";
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(target, "first", &error)) << error;
    EXPECT_EQ(Read(target), "first");
    // 0640 differs from the 0600 that mkstemp gives and from the 0644 usual for new files, so the
    // check below passes only if the mode is carried over from the old file.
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

// What may stand at the target. Only a regular file is ever replaced: a
// link is followed to its file (the link stays), anything else is refused
// before a byte is written and stays as it was, with nothing left beside it.
struct TargetCase {
    // Also the suffix of the generated test name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    // Makes what stands at the target inside `folder`; returns the target.
    fs::path (*make)(const fs::path& folder);
    const char* refusal;  // part of the error; null when the write succeeds
    fs::file_type after;  // what stands at the target afterwards
    // Must be set wherever refusal is null, because the test then appends it to the folder path;
    // refused cases return before it is used.
    const char* fileAfter;  // a file the write must reach, relative to the folder
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
[[maybe_unused]] void PrintTo(const TargetCase& c, std::ostream* out) { *out << c.name; }

// A void helper, so that ASSERT can be used here; the lambdas in the table return a path and could
// not use it. A failure leaves only this function, not the lambda that called it.
void MakeFile(const fs::path& path, const char* bytes)
{
    ASSERT_TRUE(WriteFileAtomically(path, bytes));
}

const TargetCase kTargetCases[] = {
    {"Nothing", [](const fs::path& f) { return f / "out"; }, nullptr, fs::file_type::regular, "out"},
    {"Folder",
     [](const fs::path& f) {
         fs::create_directory(f / "out");
         return f / "out";
     },
     "not a regular file (a folder)", fs::file_type::directory, nullptr},
    {"Fifo",
     [](const fs::path& f) {
         EXPECT_EQ(::mkfifo((f / "out").c_str(), 0600), 0);
         return f / "out";
     },
     "not a regular file (a FIFO)", fs::file_type::fifo, nullptr},
    {"Socket",
     [](const fs::path& f) {
         const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         const std::string path = (f / "out").string();
         // Strictly less, which leaves room for the terminating zero that the zeroed address
         // already holds.
         EXPECT_LT(path.size(), sizeof address.sun_path);
         path.copy(address.sun_path, sizeof address.sun_path - 1);
         // bind is what creates the socket file, and closing the descriptor does not remove it, so
         // the target still stands when the test writes.
         EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
         ::close(fd);
         return f / "out";
     },
     "not a regular file (a socket)", fs::file_type::socket, nullptr},
    {"Device", [](const fs::path&) { return fs::path("/dev/null"); }, "not a regular file (a device)",
     fs::file_type::character, nullptr},
    {"LinkToDevice",  // "-o /dev/stdout" is one of these
     [](const fs::path& f) {
         fs::create_symlink("/dev/null", f / "out");
         return f / "out";
     },
     "not a regular file (a device)", fs::file_type::symlink, nullptr},
    {"LinkToFolder",
     [](const fs::path& f) {
         fs::create_directory(f / "sub");
         // A relative link is resolved from the folder that holds it, not from the working
         // directory.
         fs::create_symlink("sub", f / "out");
         return f / "out";
     },
     "not a regular file (a folder)", fs::file_type::symlink, nullptr},
    {"LinkToFileElsewhere",
     [](const fs::path& f) {
         fs::create_directory(f / "sub");
         MakeFile(f / "sub" / "file", "old");
         fs::create_symlink("sub/file", f / "out");
         return f / "out";
     },
     nullptr, fs::file_type::symlink, "sub/file"},
    {"LinkToLinkToFile",
     [](const fs::path& f) {
         MakeFile(f / "file", "old");
         fs::create_symlink("file", f / "middle");
         fs::create_symlink(f / "middle", f / "out");
         return f / "out";
     },
     nullptr, fs::file_type::symlink, "file"},
    {"LinkToNothing",  // replaced, as a missing file is created
     [](const fs::path& f) {
         // The link itself gives way to a regular file and "gone" is not created: the folder holds
         // just "out" before and after.
         fs::create_symlink(f / "gone", f / "out");
         return f / "out";
     },
     nullptr, fs::file_type::regular, "out"},
    {"LinkLoop",
     [](const fs::path& f) {
         fs::create_symlink(f / "other", f / "out");
         fs::create_symlink(f / "out", f / "other");
         return f / "out";
     },
     "Too many levels of symbolic links", fs::file_type::symlink, nullptr},
};

class AtomicFileTargets : public AtomicFileTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(AtomicFileTargets, OnlyARegularFileIsReplaced)
{
    const TargetCase& c = GetParam();
    const fs::path target = c.make(folder_);
    // Taken after the target is made and before the write, so any difference comes from the write
    // alone.
    const std::vector<fs::path> before = Tree(folder_);
    std::string error;
    const bool written = WriteFileAtomically(target, "new", &error);
    // symlink_status does not follow links, so a link that was kept shows as a symlink and not as
    // the file behind it.
    EXPECT_EQ(fs::symlink_status(target).type(), c.after);
    if (c.refusal != nullptr) {
        EXPECT_FALSE(written);
        EXPECT_NE(error.find(target.string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.refusal), std::string::npos) << error;
        EXPECT_EQ(Tree(folder_), before) << "nothing is written beside it";
        return;
    }
    ASSERT_TRUE(written) << error;
    EXPECT_EQ(Read(folder_ / c.fileAfter), "new");
    // Reading through the target as well shows that a kept link still leads to the file that was
    // written.
    EXPECT_EQ(Read(target), "new");
    std::vector<fs::path> expected = before;
    // The write may add one entry at most. For "Nothing" the list grows from empty to "out"; for
    // "LinkToNothing" or a link to a file, the path is already listed and nothing is added.
    if (std::find(before.begin(), before.end(), folder_ / c.fileAfter) == before.end())
        expected.push_back(folder_ / c.fileAfter);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Tree(folder_), expected) << "no temporary file is left behind";
}

INSTANTIATE_TEST_SUITE_P(Kinds, AtomicFileTargets, ::testing::ValuesIn(kTargetCases),
                         [](const ::testing::TestParamInfo<TargetCase>& info) { return info.param.name; });

// A FIFO put in place of the file while the content was being written is
// still not replaced.
TEST_F(AtomicFileTest, AFifoPutThereWhileWritingIsNotReplaced)
{
    const fs::path target = folder_ / "out";
    AtomicFileWriter writer(target);
    ASSERT_TRUE(writer.Open()) << writer.error();
    ASSERT_TRUE(writer.Write("new"));
    // mkfifo fails if the name is taken, so this also shows that the open writer has put nothing
    // at the target yet. Open found the place empty, so the refusal has to come from a check made
    // by Commit.
    ASSERT_EQ(::mkfifo(target.c_str(), 0600), 0);
    EXPECT_FALSE(writer.Commit());
    EXPECT_NE(writer.error().find("not a regular file (a FIFO)"), std::string::npos) << writer.error();
    EXPECT_TRUE(fs::is_fifo(target));
    // The single entry is the FIFO; the temporary file is gone although the writer is still alive.
    EXPECT_EQ(EntriesIn(folder_), 1u);
}

TEST_F(AtomicFileTest, AFullDiskKeepsTheGoodFileAndLeavesNothingBehind)
{
    // The mount is tried only as root, and root in a container may still be refused; either way
    // the test is skipped before mounted_ is set.
    if (::geteuid() != 0 || ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "a small tmpfs cannot be mounted here (needs root)";
    mounted_ = true;
    const fs::path target = folder_ / "export.csv";
    ASSERT_TRUE(WriteFileAtomically(target, "good content\n"));

    AtomicFileWriter writer(target);
    ASSERT_TRUE(writer.Open()) << writer.error();
    // Sixteen blocks of 16 KiB make 256 KiB, four times what the 64 KiB file system can hold.
    const std::string block(16 * 1024, 'x');
    bool ok = true;
    for (int i = 0; i < 16 && ok; ++i)
        ok = writer.Write(block);
    // The error may appear in a Write or, if bytes are buffered, only in Commit; both count, and
    // Commit is not called after a failed Write.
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
        // Leaving this scope destroys the writer without a Commit, which must drop the
        // half-written content and its temporary file.
        AtomicFileWriter writer(target);
        ASSERT_TRUE(writer.Open());
        ASSERT_TRUE(writer.Write("half"));
    }
    EXPECT_EQ(Read(target), "old");
    EXPECT_EQ(EntriesIn(folder_), 1u);
    // Commit without Open must fail with a message of its own and not touch the target.
    AtomicFileWriter unopened(target);
    EXPECT_FALSE(unopened.Commit());
    EXPECT_FALSE(unopened.error().empty());
}

} // namespace
} // namespace sentara
