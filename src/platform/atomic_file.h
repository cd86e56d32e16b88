// AtomicFileWriter: a file that appears whole or not at all.
//
// The new content goes into a private temporary file beside the target
// (created with O_EXCL, never following a link), is flushed to the disk with
// fsync, its size checked against what was written, and only then renamed over
// the target. A failure at any step removes the temporary file and leaves the
// old target untouched, so a full disk can never turn a good file into an
// empty one. Every failure is reported with the step and the system's reason.
//
// Only a regular file is ever replaced. A target that is a folder, a device
// (such as /dev/stdout), a FIFO or a socket is refused before anything is
// written; a symbolic link to a file is followed, so the file it points to
// is replaced and the link stays. A link that points nowhere is replaced by
// the new file, as a missing target would be created.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace sentara {

class AtomicFileWriter {
public:
    explicit AtomicFileWriter(std::filesystem::path target);
    ~AtomicFileWriter();  // discards what was not committed

    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Checks the target and creates the temporary file. False (with error())
    // when the target is no regular file or the folder cannot be written.
    bool Open();
    // Appends bytes; false on a short or failed write (the disk may be full).
    bool Write(std::string_view bytes);
    // fsync, size check, close, rename over the target, fsync of the folder.
    // False leaves the target as it was and removes the temporary file.
    bool Commit();
    // Removes the temporary file; the target stays as it was.
    void Discard();

    // The path as given, and where the file goes once links are followed.
    const std::filesystem::path& target() const { return target_; }
    const std::filesystem::path& destination() const { return destination_; }
    // What failed and why, e.g. "cannot write /x/results.json: No space left
    // on device". Empty while nothing failed.
    const std::string& error() const { return error_; }

private:
    bool Fail(std::string_view what, int errnoValue);
    bool FailWith(std::string_view what, std::string_view reason);
    bool FindDestination();
    bool DestinationIsReplaceable();

    std::filesystem::path target_;
    std::filesystem::path destination_;
    std::filesystem::path temporary_;
    int fd_ = -1;
    unsigned long long written_ = 0;
    std::string error_;
};

// The whole file in one call: Open, Write, Commit. On failure `error` (when
// given) says what failed and why, and the target is unchanged.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         std::string* error = nullptr);

} // namespace sentara
