#include "resources/archive.h"

#include "platform/log.h"
#include "platform/files.h"
#include "platform/sound_device.h"
#include "platform/text.h"
#include "platform/wave_check.h"
#include "resources/picture_decoding.h"
#include "resources/picture_target.h"

#include <QImage>

#include <sys/stat.h>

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

// The records of the directory in the first `limit` bytes of the file
// into `directory`; empty, or what is damaged: the count, or the first
// record that does not end inside those bytes (with where it was looked
// for and what was kept).
std::string ParseDirectory(const std::uint8_t* bytes, std::size_t limit, std::vector<FILEENTRY>& directory)
{
    directory.clear();
    if (limit < 4)
        return "the file is too short to hold the 4-byte record count";
    const std::int64_t promised = ReadInt32(bytes);
    if (promised < 0)
        return "the record count " + std::to_string(promised) + " is negative";
    const auto damaged = [&](std::int64_t record, const char* what) {
        const bool pastWindow = limit == kDirectoryWindow;
        return "record " + std::to_string(record) + what +
               (pastWindow ? " within the first " + std::to_string(kDirectoryWindow) + " bytes"
                           : " within the " + std::to_string(limit) + " bytes of the file") +
               ", " + std::to_string(directory.size()) + " of " + std::to_string(promised) + " records kept";
    };
    // Every record takes at least 17 bytes, whatever the count claims.
    directory.reserve(std::min<std::size_t>(std::size_t(promised), (limit - 4) / 17));
    std::size_t cursor = 4;
    for (std::int64_t record = 0; record < promised; ++record) {
        // The name starts 4 bytes into the record and must end inside
        // what was read, followed by the three 4-byte fields.
        const std::size_t nameStart = cursor + 4;
        const void* terminator = nameStart < limit ? std::memchr(bytes + nameStart, 0, limit - nameStart) : nullptr;
        if (terminator == nullptr)
            return damaged(record, " has no complete name");
        const std::size_t length = static_cast<const std::uint8_t*>(terminator) - (bytes + nameStart);
        if (cursor + length + 17 > limit)
            return damaged(record, " ends past the directory bytes");
        FILEENTRY entry;
        entry.name.assign(reinterpret_cast<const char*>(bytes + nameStart), length);
        std::transform(entry.name.begin(), entry.name.end(), entry.name.begin(), LowerByte);
        entry.offset = ReadInt32(bytes + cursor + length + 5);
        entry.size = ReadInt32(bytes + cursor + length + 9);
        entry.kind = bytes[cursor + length + 13];
        if (entry.kind == kKindUnstated)
            entry.kind = KindFromExtension(entry.name);
        directory.push_back(std::move(entry));
        cursor += length + 17;
    }
    return {};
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
    file_ = std::fopen(path_.c_str(), "rb");
    struct stat info {};
    if (file_ != nullptr && (fstat(fileno(file_), &info) != 0 || !S_ISREG(info.st_mode))) {
        // A folder opens under Linux but is no archive.
        std::fclose(file_);
        file_ = nullptr;
    }
    if (file_ == nullptr) {
        status_ = -1;
        return;
    }
    fileSize_ = info.st_size;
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
    // it is read, and the rest only when the records do not end inside it
    // (the whole window is then read and looked at as before).
    const std::unique_ptr<std::uint8_t[]> window(new std::uint8_t[kDirectoryWindow]);
    std::fseek(file_, 0, SEEK_SET);
    std::size_t limit = std::fread(window.get(), 1, kDirectoryFirstPart, file_);
    std::string damage = ParseDirectory(window.get(), limit, directory_);
    if (!damage.empty() && limit == kDirectoryFirstPart) {
        limit += std::fread(window.get() + limit, 1, kDirectoryWindow - limit, file_);
        damage = ParseDirectory(window.get(), limit, directory_);
    }
    std::sort(directory_.begin(), directory_.end(),
              [](const FILEENTRY& a, const FILEENTRY& b) { return NameLess(a.name, b.name); });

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
    bytes.clear();
    if (index < 0 || std::size_t(index) >= directory_.size())
        return false;
    const FILEENTRY& entry = directory_[std::size_t(index)];
    if (!EntryInsideFile(entry))
        return false;
    bytes.resize(std::size_t(entry.size));
    if (!ReadInto(entry, bytes.data())) {
        bytes.clear();
        return false;
    }
    return true;
}

int RESDATFILE::LoadJpgEntry(int index, PictureTarget& image)
{
    std::vector<std::uint8_t> bytes;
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
        throw;
    }
    image.SetPicture(*jpegPicture_);
    return 1;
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
            picture = DecodeJpeg(bytes, &image);
        } catch (const PictureError& error) {
            WriteLog(kLogTag, std::string(name) + " not shown: " + error.what());
            return 0;
        }
    } else if (kind == kKindBitmap) {
        picture = DecodeBitmap(bytes);
    } else {
        picture = QImage::fromData(QByteArrayView(content.data(), qsizetype(content.size())));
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
