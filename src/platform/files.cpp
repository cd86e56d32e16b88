/*
 * Wraps file system calls so that failures come back as results: the std::filesystem calls take an
 * error_code and the POSIX and stdio calls are checked by return value. ListFiles picks entries by
 * type and extension, then asks ModifiedTime for a local time stamp. WriteNewFile creates a file
 * and hands its descriptor to WriteAll, which also serves callers that hold their own descriptor.
 * No state is kept between calls.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

namespace sentara {

const char* NonRegularFileKind(unsigned mode)
{
    if (S_ISREG(mode))
        return nullptr;
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISSOCK(mode))
        return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    return "not a plain file";
}

namespace fs = std::filesystem;

namespace {

// Extensions compare case-blind, as file name patterns on the module's
// original platform do ("A.LOG" is a log file too).
bool SameExtension(const fs::path& path, std::string_view extension)
{
    const std::string ext = path.extension().string();
    if (ext.size() != extension.size())
        return false;
    for (std::size_t i = 0; i < ext.size(); ++i) {
        // Only ASCII letters are folded: 'A' (65) + 32 gives 'a' (97), so ".LOG" matches ".log".
        // The dot is part of both strings.
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(ext[i]) != lower(extension[i]))
            return false;
    }
    return true;
}

bool ModifiedTime(const fs::path& path, TimeValue& modified)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return false;
    // A time value counts days, so the milliseconds are divided by 86,400,000: 500 ms adds about
    // 0.0000058. Finer digits are cut off.
    modified = FromTimeT(info.st_mtim.tv_sec) + static_cast<double>(info.st_mtim.tv_nsec / 1'000'000) / 86'400'000.0;
    return true;
}

} // namespace

bool FileExists(const fs::path& path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool FolderExists(const fs::path& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

bool MakeFolder(const fs::path& path)
{
    std::error_code error;
    // The error is ignored because the check below decides. Only the last level is made, so the
    // parent must exist.
    fs::create_directory(path, error);
    return FolderExists(path);
}

std::vector<FileInfo> ListFiles(const fs::path& folder, std::string_view extension)
{
    std::vector<FileInfo> files;
    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error)
        return files;
    for (const fs::directory_iterator end; it != end; it.increment(error)) {
        if (error)
            break;
        std::error_code typeError;
        if (!it->is_regular_file(typeError) || !SameExtension(it->path(), extension))
            continue;
        FileInfo info{it->path(), 0};
        // A file whose time cannot be read, perhaps because it has just vanished, is left out
        // rather than listed with time 0.
        if (ModifiedTime(info.path, info.modified))
            files.push_back(std::move(info));
    }
    return files;
}

bool RemoveFile(const fs::path& path)
{
    if (FolderExists(path))
        return false;  // files only, never a folder
    std::error_code error;
    // A missing file also gives false, since remove reports that nothing was removed.
    return fs::remove(path, error) && !error;
}

bool AppendToFile(const fs::path& path, std::string_view bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "ab");
    if (!file)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const bool closed = std::fclose(file) == 0;  // a full disk may show only here
    return written && closed;
}

bool WriteAll(int fd, std::string_view bytes, int& error)
{
    while (!bytes.empty()) {
        const ssize_t wrote = ::write(fd, bytes.data(), bytes.size());
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            // A write that takes nothing sets no errno, and retrying it could loop forever, so it
            // ends as a full disk.
            error = wrote < 0 ? errno : ENOSPC;
            return false;
        }
        // After 4 of 10 bytes were taken, the next round writes the remaining 6.
        bytes.remove_prefix(static_cast<std::size_t>(wrote));
    }
    return true;
}

bool WriteNewFile(const fs::path& path, std::string_view bytes)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    int error = 0;
    bool ok = WriteAll(fd, bytes, error);
    // close stands first so that the descriptor is released even when writing failed.
    ok = ::close(fd) == 0 && ok;
    // O_EXCL means this call created the file, so removing the partial one cannot delete older
    // content.
    if (!ok)
        ::unlink(path.c_str());
    return ok;
}

bool ReadWholeFile(const fs::path& path, std::string& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return false;
    // The caller's string changes only after a complete read.
    bytes = std::move(content);
    return true;
}

} // namespace sentara
