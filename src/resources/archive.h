// RESDATFILE: the reader of the module's resource archive.
//
// The archive is one binary file: a directory at offset 0 followed by the
// entry data. Every integer is a 32-bit little-endian signed value.
//
//   offset 0   count N
//   offset 4   N records, back to back, each L + 17 bytes long:
//                +0      4 bytes, not read
//                +4      name, L bytes of CP1250 and one zero byte
//                +L+5    offset of the entry data from the start of the file
//                +L+9    size of the entry data
//                +L+13   kind (lowest byte used: 1 text, 2 JPEG, 3 wave,
//                        4 bitmap, 255 "derive from the extension")
//
// The directory is read from the first 256 KiB (its first 64 KiB, and the
// rest only when the records run past them; every record is parsed once),
// names are lower-cased in CP1250 and sorted by unsigned bytes; entries are
// read on demand with one seek and one read from the file, which stays open.
//
// Only a regular file opens. Anything else (missing, unreadable, a folder, a
// FIFO, a device) gives status() -1 at once, never a blocking open, and
// openError() says why.
//
// Damaged archives. The reader never looks outside its 256 KiB window or
// past the bytes actually read:
//  - a file shorter than the 4-byte count, a negative count, or a record that
//    does not fit (the count promises more records than the window or the
//    file holds, a name without its terminator): the records before the
//    first bad one are kept, the rest are dropped, and one line goes to the
//    log. status() stays 0 because the file did open; problem() holds the
//    text of that log line for callers that want to refuse the archive
//    (the command-line tool does).
//  - a record whose data range is unusable (negative offset or size, or
//    offset + size past the end of the file) stays in the directory, so a
//    lookup still finds it, but loading it fails: ReadEntry gives false,
//    LoadJpgEntry throws PictureError, LoadBitmapEntry and PlayEntry give 0,
//    and a memistream over it behaves as for a missing entry. Such entries
//    are counted in one log line at opening.
#pragma once

#include "resources/picture_error.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QImage;

namespace sentara {

class PictureTarget;

// The directory lies in this many bytes at the start of the file.
inline constexpr std::size_t kDirectoryWindow = 262144;

// Kind codes of directory records.
enum EntryKind : std::uint8_t {
    kKindText = 1,
    kKindJpeg = 2,
    kKindWave = 3,
    kKindBitmap = 4,
    kKindUnstated = 255,
};

struct FILEENTRY {
    std::string name;  // CP1250, lower case
    std::int32_t size = 0;
    std::int32_t offset = 0;
    std::uint8_t kind = kKindUnstated;
};

// The kind a lower-cased name gets from its extension; 255 when it is none
// of .jpg/.jpeg, .txt, .wav, .bmp.
std::uint8_t KindFromExtension(std::string_view lowerName);

// The order of the directory: unsigned bytes, a prefix first.
bool NameLess(std::string_view a, std::string_view b);

class RESDATFILE {
public:
    explicit RESDATFILE(const std::filesystem::path& path);
    // Stops a sound that still plays from soundBuffer, then closes the file.
    ~RESDATFILE();
    RESDATFILE(const RESDATFILE&) = delete;
    RESDATFILE& operator=(const RESDATFILE&) = delete;

    int status() const { return status_; }  // 0 opened, -1 not
    // Why the file did not open ("No such file or directory", "Permission
    // denied", "not a regular file (a FIFO)"); empty when status() is 0.
    // A FIFO or device is refused at once, never waited on.
    const std::string& openError() const { return openError_; }
    const std::filesystem::path& path() const { return path_; }
    const std::vector<FILEENTRY>& directory() const { return directory_; }
    // Empty, or the one-line description of the damage found in the
    // directory (see the top of this file).
    const std::string& problem() const { return problem_; }
    // Empty, or what of problem() concerns the records themselves: the
    // count, or the first record that did not fit, with how many were kept.
    const std::string& directoryDamage() const { return directoryDamage_; }
    // The record count the file states (-1 when it is too short to hold
    // one); more than directory().size() when records were dropped.
    std::int64_t storedRecordCount() const { return storedRecordCount_; }
    // False when the entry's data range does not lie inside the file.
    bool EntryReadable(int index) const;

    // Index of the entry named `cp1250Name` (case-blind), or -1.
    int FindEntry(std::string_view cp1250Name) const;

    // The entry's bytes. False for a bad index or an entry whose data does
    // not lie inside the file.
    bool ReadEntry(int index, std::vector<std::uint8_t>& bytes) const;

    // Pictures. The target first gets an empty picture, then the decoded one.
    int LoadJpgEntry(int index, PictureTarget& image);     // 1; throws PictureError
    int LoadBitmapEntry(int index, PictureTarget& image);  // 1, or 0 when rejected
    // From the archive: -1 when the name is missing, else LoadBitmapEntry.
    // From a file (the name is a CP1250 path): -1 when there is no such
    // file, else 1; the format follows the extension (.jpg/.jpeg JPEG,
    // .bmp bitmap, others as Qt recognises them). 0 when the file does not
    // decode; the target then holds an empty picture.
    int LoadPicture(std::string_view name, PictureTarget& image, bool fromFile);

    // Sounds. `flags` are the playback flags: bit 0 set plays asynchronously
    // (1), otherwise the call returns when the sound has ended (0). The
    // memory flag (4) is implied. Non-zero when played or started.
    int PlayEntry(int index, int flags);
    // From the archive: -1 when the name is missing, else PlayEntry. From a
    // file: 1 when played or started, -1 when it could not be played.
    int PlayWave(std::string_view name, int flags, bool fromFile);

    // How many entry reads reached the file (tests check "nothing was read").
    int readCount() const { return readCount_; }

private:
    void ReadDirectory();
    bool ReadInto(const FILEENTRY& entry, std::uint8_t* target) const;
    bool EntryInsideFile(const FILEENTRY& entry) const;

    std::filesystem::path path_;
    std::vector<FILEENTRY> directory_;
    std::FILE* file_ = nullptr;
    std::int64_t fileSize_ = 0;
    int status_ = 0;
    std::vector<std::uint8_t> soundBuffer_;
    // The bytes of the last JPEG picture read, kept for the next one unless
    // they take more than kKeptJpegBytes.
    static constexpr std::size_t kKeptJpegBytes = std::size_t(16) << 20;
    void ReleaseLargeJpegBytes();
    std::vector<std::uint8_t> jpegBytes_;
    // The last JPEG picture handed out; its memory is decoded into again once
    // the target has let go of it.
    std::unique_ptr<QImage> jpegPicture_;
    std::string problem_;
    std::string openError_;
    std::string directoryDamage_;
    std::int64_t storedRecordCount_ = -1;
    mutable int readCount_ = 0;
};

} // namespace sentara
