// AtomicFileWriter: temporary file, fsync, size check, rename.
#include "platform/atomic_file.h"

#include "platform/files.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sentara {
namespace {

// The mode a plain creat() would give: 0666 less the process's umask, or the
// old file's mode when the target exists, so replacing a file keeps who may
// read it.
mode_t ModeForTarget(const std::filesystem::path& target)
{
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void SyncFolder(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

AtomicFileWriter::AtomicFileWriter(std::filesystem::path target) : target_(std::move(target)) {}

AtomicFileWriter::~AtomicFileWriter()
{
    Discard();
}

bool AtomicFileWriter::Fail(std::string_view what, int errnoValue)
{
    return FailWith(what, std::strerror(errnoValue));
}

bool AtomicFileWriter::FailWith(std::string_view what, std::string_view reason)
{
    error_ = std::string(what) + " " + target_.string() + ": " + std::string(reason);
    Discard();
    return false;
}

// A link is followed to the file it names, so that file is replaced and
// the link stays; the temporary file then goes beside that file, on its
// file system. Whatever is found must be a regular file or nothing.
bool AtomicFileWriter::FindDestination()
{
    destination_ = target_;
    struct stat st {};
    if (::lstat(target_.c_str(), &st) != 0)
        return true;  // nothing there yet; a folder that cannot be reached is said by Open
    if (S_ISLNK(st.st_mode)) {
        char* resolved = ::realpath(target_.c_str(), nullptr);
        if (resolved == nullptr) {
            if (errno != ENOENT)
                return Fail("cannot follow the link", errno);
            return true;  // a link to nothing is replaced like a missing file
        }
        destination_ = resolved;
        std::free(resolved);
    }
    return DestinationIsReplaceable();
}

bool AtomicFileWriter::DestinationIsReplaceable()
{
    struct stat st {};
    if (::stat(destination_.c_str(), &st) != 0)
        return true;
    if (const char* kind = NonRegularFileKind(st.st_mode))
        return FailWith("cannot write", std::string("not a regular file (") + kind + ")");
    return true;
}

bool AtomicFileWriter::Open()
{
    Discard();
    error_.clear();
    written_ = 0;
    if (!FindDestination())
        return false;
    std::string pattern = destination_.string() + ".partial-XXXXXX";
    // mkstemp opens with O_CREAT|O_EXCL and mode 0600: no existing file or
    // link is ever opened in its place.
    fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd_ < 0)
        return Fail("cannot create a file beside", errno);
    temporary_ = pattern;
    if (::fchmod(fd_, ModeForTarget(destination_)) != 0)
        return Fail("cannot set the mode of", errno);
    return true;
}

bool AtomicFileWriter::Write(std::string_view bytes)
{
    if (fd_ < 0) {
        if (error_.empty())
            error_ = "cannot write " + target_.string() + ": not open";
        return false;
    }
    int error = 0;
    if (!WriteAll(fd_, bytes, error))
        return Fail("cannot write", error);
    written_ += bytes.size();
    return true;
}

bool AtomicFileWriter::Commit()
{
    if (fd_ < 0) {
        if (error_.empty())
            error_ = "cannot write " + target_.string() + ": not open";
        return false;
    }
    if (::fsync(fd_) != 0)
        return Fail("cannot flush", errno);
    struct stat st {};
    if (::fstat(fd_, &st) != 0)
        return Fail("cannot check", errno);
    if (static_cast<unsigned long long>(st.st_size) != written_)
        return Fail("incomplete write of", EIO);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        fd_ = -1;
        return Fail("cannot close", errno);
    }
    // Something else may have been put there while the content was written.
    if (!DestinationIsReplaceable())
        return false;
    if (::rename(temporary_.c_str(), destination_.c_str()) != 0)
        return Fail("cannot replace", errno);
    temporary_.clear();
    SyncFolder(destination_.parent_path());
    return true;
}

void AtomicFileWriter::Discard()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         std::string* error)
{
    AtomicFileWriter writer(target);
    const bool ok = writer.Open() && writer.Write(bytes) && writer.Commit();
    if (!ok && error)
        *error = writer.error();
    return ok;
}

} // namespace sentara
