#include "resources/archive.h"

#include "platform/log.h"
#include "platform/files.h"
#include "platform/sound_device.h"
#include "platform/text.h"
#include "platform/wave_check.h"
#include "resources/picture_decoding.h"
#include "resources/picture_target.h"

#include <QImage>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace sentara {

namespace {

std::int32_t ReadInt32(const std::uint8_t* at)
{
    const std::uint32_t value = std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8 | std::uint32_t(at[2]) << 16 |
                                std::uint32_t(at[3]) << 24;
    return static_cast<std::int32_t>(value);
}

// The archive whose soundBuffer the device may still be playing from. Every
// PlayEntry stops the previous sound first, so at most one archive can be
// the owner, and only its destructor has to stop the device.
const RESDATFILE* soundOwner = nullptr;

// A CP1250 file name, with "\" or "/" between folders, as a path on disk.
std::filesystem::path FilePathOf(std::string_view cp1250Name)
{
    std::string utf8 = Cp1250ToUtf8(cp1250Name);
    std::replace(utf8.begin(), utf8.end(), '\\', '/');
    return std::filesystem::path(utf8);
}

std::string ExtensionOf(std::string_view name)
{
    const auto slash = name.find_last_of("\\/:");
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return {};
    return std::string(name.substr(dot));
}

// LowerCp1250 of one byte, from a table made on first use.
char LowerByte(char c)
{
    static const std::array<char, 256> table = [] {
        std::array<char, 256> lower{};
        for (int i = 0; i < 256; ++i)
            lower[std::size_t(i)] = LowerCp1250(static_cast<char>(i));
        return lower;
    }();
    return table[static_cast<unsigned char>(c)];
}

// What ReadDirectory reads first; most directories end well inside it.
constexpr std::size_t kDirectoryFirstPart = 65536;

// Reads the directory records from a window that may arrive in two parts.
// Parse() goes on from the record where the previous part ran out, so every
// record is parsed exactly once however large the directory is.
class DirectoryParser {
public:
    enum class Result { Complete, NeedMore, Damaged };

    explicit DirectoryParser(std::vector<FILEENTRY>& directory) : directory_(directory) { directory_.clear(); }

    // Parses what `bytes[0, limit)` holds beyond the records already taken.
    // `last` says no more bytes will come: a record that does not fit is
    // then damage, otherwise it waits for the next part.
    Result Parse(const std::uint8_t* bytes, std::size_t limit, bool last)
    {
        limit_ = limit;
        if (promised_ < 0) {
            if (limit < 4)
                return last ? Damage("the file is too short to hold the 4-byte record count") : Result::NeedMore;
            promised_ = ReadInt32(bytes);
            if (promised_ < 0)
                return Damage("the record count " + std::to_string(promised_) + " is negative");
            // Every record takes at least 17 bytes, whatever the count claims.
            directory_.reserve(std::min<std::size_t>(std::size_t(promised_), (limit - 4) / 17));
        }
        for (; record_ < promised_; ++record_) {
            // The name starts 4 bytes into the record and must end inside
            // what was read, followed by the three 4-byte fields.
            const std::size_t nameStart = cursor_ + 4;
            const void* terminator =
                nameStart < limit ? std::memchr(bytes + nameStart, 0, limit - nameStart) : nullptr;
            if (terminator == nullptr)
                return last ? Damage(RecordDamage(" has no complete name")) : Result::NeedMore;
            const std::size_t length = static_cast<const std::uint8_t*>(terminator) - (bytes + nameStart);
            if (cursor_ + length + 17 > limit)
                return last ? Damage(RecordDamage(" ends past the directory bytes")) : Result::NeedMore;
            directory_.push_back(EntryAt(bytes, length));
            cursor_ += length + 17;
        }
        return Result::Complete;
    }

    // What is damaged: the count, or the first record that does not end
    // inside the bytes (with where it was looked for and what was kept).
    const std::string& damage() const { return damage_; }
    // The count the file states; -1 when it has none.
    std::int64_t promised() const { return promised_; }

private:
    FILEENTRY EntryAt(const std::uint8_t* bytes, std::size_t length) const
    {
        FILEENTRY entry;
        entry.name.assign(reinterpret_cast<const char*>(bytes + cursor_ + 4), length);
        std::transform(entry.name.begin(), entry.name.end(), entry.name.begin(), LowerByte);
        entry.offset = ReadInt32(bytes + cursor_ + length + 5);
        entry.size = ReadInt32(bytes + cursor_ + length + 9);
        entry.kind = bytes[cursor_ + length + 13];
        if (entry.kind == kKindUnstated)
            entry.kind = KindFromExtension(entry.name);
        return entry;
    }

    std::string RecordDamage(const char* what) const
    {
        const bool pastWindow = limit_ == kDirectoryWindow;
        return "record " + std::to_string(record_) + what +
               (pastWindow ? " within the first " + std::to_string(kDirectoryWindow) + " bytes"
                           : " within the " + std::to_string(limit_) + " bytes of the file") +
               ", " + std::to_string(directory_.size()) + " of " + std::to_string(promised_) + " records kept";
    }

    Result Damage(std::string text)
    {
        damage_ = std::move(text);
        return Result::Damaged;
    }

    std::vector<FILEENTRY>& directory_;
    std::int64_t promised_ = -1;  // -1 until the count has been read
    std::int64_t record_ = 0;     // the next record to parse
    std::size_t cursor_ = 4;      // where that record starts
    std::size_t limit_ = 0;
    std::string damage_;
};

// Opens `path` for reading when it is a regular file. Non-blocking, so a
// FIFO or a device is refused at once instead of waiting for a writer.
// Null with `why` set (the system's reason, or what the file is) otherwise.
std::FILE* OpenRegularFile(const std::filesystem::path& path, std::string& why, std::int64_t& size)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return nullptr;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        why = std::strerror(errno);
        ::close(fd);
        return nullptr;
    }
    if (!S_ISREG(info.st_mode)) {
        why = std::string("not a regular file (") + NonRegularFileKind(info.st_mode) + ")";
        ::close(fd);
        return nullptr;
    }
    // Reads of a regular file never block; the flag only mattered for open.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* file = ::fdopen(fd, "rb");
    if (file == nullptr) {
        why = std::strerror(errno);
        ::close(fd);
        return nullptr;
    }
    size = info.st_size;
    return file;
}

} // namespace

std::uint8_t KindFromExtension(std::string_view lowerName)
{
    const std::string extension = ExtensionOf(lowerName);
    if (extension == ".jpg" || extension == ".jpeg")
        return kKindJpeg;
    if (extension == ".txt")
        return kKindText;
    if (extension == ".wav")
        return kKindWave;
    if (extension == ".bmp")
        return kKindBitmap;
    return kKindUnstated;
}

bool NameLess(std::string_view a, std::string_view b)
{
    // char_traits<char> compares as unsigned char, and a prefix sorts first.
    return a.compare(b) < 0;
}

RESDATFILE::RESDATFILE(const std::filesystem::path& path) : path_(path), jpegPicture_(std::make_unique<QImage>())
{
    file_ = OpenRegularFile(path_, openError_, fileSize_);
    if (file_ == nullptr) {
        status_ = -1;
        return;
    }
    // Unbuffered: every entry read is one read from the file as it is now,
    // never bytes kept from an earlier read.
    std::setvbuf(file_, nullptr, _IONBF, 0);
    ReadDirectory();
}

RESDATFILE::~RESDATFILE()
{
    if (soundOwner == this) {
        CurrentSoundDevice().Stop();
        soundOwner = nullptr;
    }
    if (file_ != nullptr)
        std::fclose(file_);
}

void RESDATFILE::ReadDirectory()
{
    // Directories are mostly far smaller than the window: the first part of
    // it is read, and the rest only when the records run past that part;
    // the parser then goes on from the record that did not fit.
    const std::unique_ptr<std::uint8_t[]> window(new std::uint8_t[kDirectoryWindow]);
    std::fseek(file_, 0, SEEK_SET);
    std::size_t limit = std::fread(window.get(), 1, kDirectoryFirstPart, file_);
    DirectoryParser parser(directory_);
    if (parser.Parse(window.get(), limit, limit < kDirectoryFirstPart) == DirectoryParser::Result::NeedMore) {
        limit += std::fread(window.get() + limit, 1, kDirectoryWindow - limit, file_);
        parser.Parse(window.get(), limit, true);
    }
    directoryDamage_ = parser.damage();
    storedRecordCount_ = parser.promised();
    const std::string& damage = directoryDamage_;
    // Packs are written with their names in order; sorting such a
    // directory again would cost most of what opening it does.
    const auto byName = [](const FILEENTRY& a, const FILEENTRY& b) { return NameLess(a.name, b.name); };
    if (!std::is_sorted(directory_.begin(), directory_.end(), byName))
        std::sort(directory_.begin(), directory_.end(), byName);

    const auto outside = std::count_if(directory_.begin(), directory_.end(),
                                       [this](const FILEENTRY& e) { return !EntryInsideFile(e); });
    if (!damage.empty())
        problem_ = "damaged directory: " + damage;
    if (outside > 0) {
        problem_ += problem_.empty() ? "" : ", ";
        problem_ += std::to_string(outside) + " entries lie outside the file and cannot be read";
    }
    if (!problem_.empty())
        WriteLog(kLogTag, "Archive " + Utf8ToCp1250(path_.string()) + ": " + problem_);
}

bool RESDATFILE::EntryReadable(int index) const
{
    return index >= 0 && std::size_t(index) < directory_.size() && EntryInsideFile(directory_[std::size_t(index)]);
}

bool RESDATFILE::EntryInsideFile(const FILEENTRY& entry) const
{
    return entry.offset >= 0 && entry.size >= 0 &&
           std::int64_t(entry.offset) + std::int64_t(entry.size) <= fileSize_;
}

int RESDATFILE::FindEntry(std::string_view cp1250Name) const
{
    // Lower-case into a buffer on the stack: lookups are frequent and names short.
    std::array<char, 256> buffer;
    std::string longName;
    std::string_view name;
    if (cp1250Name.size() <= buffer.size()) {
        std::transform(cp1250Name.begin(), cp1250Name.end(), buffer.begin(), LowerByte);
        name = std::string_view(buffer.data(), cp1250Name.size());
    } else {
        longName = LowerCp1250(cp1250Name);
        name = longName;
    }
    std::size_t low = 0, high = directory_.size(), mid = 0;
    while (low < high) {
        mid = (low + high) / 2;
        const int order = std::string_view(directory_[mid].name).compare(name);
        if (order == 0)
            return static_cast<int>(mid);
        if (order > 0)
            high = mid;
        else
            low = mid + 1;
    }
    return mid < directory_.size() && directory_[mid].name == name ? static_cast<int>(mid) : -1;
}

bool RESDATFILE::ReadInto(const FILEENTRY& entry, std::uint8_t* target) const
{
    if (file_ == nullptr || !EntryInsideFile(entry))
        return false;
    ++readCount_;
    if (entry.size == 0)
        return true;
    // The file may have shrunk since it was opened: a short read fails too.
    return std::fseek(file_, entry.offset, SEEK_SET) == 0 &&
           std::fread(target, 1, static_cast<std::size_t>(entry.size), file_) == std::size_t(entry.size);
}

bool RESDATFILE::ReadEntry(int index, std::vector<std::uint8_t>& bytes) const
{
    if (index < 0 || std::size_t(index) >= directory_.size() || !EntryInsideFile(directory_[std::size_t(index)])) {
        bytes.clear();
        return false;
    }
    const FILEENTRY& entry = directory_[std::size_t(index)];
    // Resized without emptying first: only bytes beyond the old size are
    // zeroed, and the read overwrites all of them anyway.
    bytes.resize(std::size_t(entry.size));
    if (!ReadInto(entry, bytes.data())) {
        bytes.clear();
        return false;
    }
    return true;
}

int RESDATFILE::LoadJpgEntry(int index, PictureTarget& image)
{
    // The bytes go into memory kept from the picture before: a fresh block
    // of a photograph's size would be mapped, zeroed and faulted in anew
    // for every picture.
    std::vector<std::uint8_t>& bytes = jpegBytes_;
    const bool read = ReadEntry(index, bytes);
    image.SetPicture(QImage());
    try {
        if (!read)
            throw PictureError("JPEG picture: entry " + std::to_string(index) + " cannot be read from the archive");
        // The target has dropped its share of the last picture by now, so
        // its memory can take the new one.
        DecodeJpegInto(bytes, *jpegPicture_, &image);
    } catch (const PictureError& error) {
        // The frame stays empty; the log says which picture and why.
        const bool known = index >= 0 && std::size_t(index) < directory_.size();
        WriteLog(kLogTag, (known ? directory_[std::size_t(index)].name : "entry " + std::to_string(index)) +
                              " not shown: " + error.what());
        ReleaseLargeJpegBytes();
        throw;
    }
    image.SetPicture(*jpegPicture_);
    ReleaseLargeJpegBytes();
    return 1;
}

void RESDATFILE::ReleaseLargeJpegBytes()
{
    if (jpegBytes_.capacity() > kKeptJpegBytes) {
        jpegBytes_.clear();
        jpegBytes_.shrink_to_fit();
    }
}

int RESDATFILE::LoadBitmapEntry(int index, PictureTarget& image)
{
    std::vector<std::uint8_t> bytes;
    const bool read = ReadEntry(index, bytes);
    image.SetPicture(QImage());
    if (!read)
        return 0;
    const QImage picture = DecodeBitmap(bytes);
    if (picture.isNull())
        return 0;
    image.SetPicture(picture);
    return 1;
}

int RESDATFILE::LoadPicture(std::string_view name, PictureTarget& image, bool fromFile)
{
    if (!fromFile) {
        const int index = FindEntry(name);
        return index < 0 ? -1 : LoadBitmapEntry(index, image);
    }
    const std::filesystem::path file = FilePathOf(name);
    if (!FileExists(file))
        return -1;
    std::string content;
    image.SetPicture(QImage());
    if (!ReadWholeFile(file, content))
        return 0;
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(content.data()),
                                              content.size());
    const std::uint8_t kind = KindFromExtension(LowerCp1250(name));
    QImage picture;
    if (kind == kKindJpeg) {
        try {
            DecodeJpegInto(bytes, picture, &image);
        } catch (const PictureError& error) {
            WriteLog(kLogTag, std::string(name) + " not shown: " + error.what());
            return 0;
        }
    } else if (kind == kKindBitmap) {
        picture = DecodeBitmap(bytes);
    } else {
        picture = DecodeAnyPicture(bytes);
    }
    if (picture.isNull())
        return 0;
    image.SetPicture(picture);
    return 1;
}

int RESDATFILE::PlayEntry(int index, int flags)
{
    // Stop first: the device may still be reading soundBuffer.
    SoundDevice& device = CurrentSoundDevice();
    device.Stop();
    soundOwner = nullptr;
    if (index < 0 || std::size_t(index) >= directory_.size())
        return 0;
    const FILEENTRY& entry = directory_[std::size_t(index)];
    if (!EntryInsideFile(entry))
        return 0;
    soundBuffer_.resize(std::size_t(entry.size));
    if (!ReadInto(entry, soundBuffer_.data()))
        return 0;
    // The device refuses such a sound; the log says which one and why.
    if (const std::string problem = WaveProblem(soundBuffer_); !problem.empty())
        WriteLog(kLogTag, entry.name + " not played: " + problem);
    const PlayMode mode = (flags & 1) != 0 ? PlayMode::Async : PlayMode::Sync;
    soundOwner = this;
    const bool played = device.PlayMemory(soundBuffer_, mode);
    if (!played || mode == PlayMode::Sync)
        soundOwner = nullptr;
    return played ? 1 : 0;
}

int RESDATFILE::PlayWave(std::string_view name, int flags, bool fromFile)
{
    if (!fromFile) {
        const int index = FindEntry(name);
        return index < 0 ? -1 : PlayEntry(index, flags);
    }
    // The device replaces whatever plays, so soundBuffer is free afterwards.
    const PlayMode mode = (flags & 1) != 0 ? PlayMode::Async : PlayMode::Sync;
    const bool played = CurrentSoundDevice().PlayFile(FilePathOf(name), mode);
    soundOwner = nullptr;
    return played ? 1 : -1;
}

} // namespace sentara
