#include "resources/memistream.h"

#include "platform/files.h"
#include "platform/text.h"
#include "resources/archive.h"

#include <algorithm>
#include <cstring>

namespace sentara {

memistream::memistream(const RESDATFILE& archive, std::string_view name, bool fromFile)
{
    bool read = false;
    if (fromFile) {
        std::string utf8 = Cp1250ToUtf8(name);
        std::replace(utf8.begin(), utf8.end(), '\\', '/');
        std::string content;
        read = ReadWholeFile(std::filesystem::path(utf8), content);
        if (read)
            data_.assign(content.begin(), content.end());
    } else {
        read = archive.ReadEntry(archive.FindEntry(name), data_);
    }
    // What cannot be read reads as one zero byte, as a missing entry does.
    if (!read)
        data_.assign(1, 0);
}

bool memistream::getline(std::string& line, std::size_t maxLength)
{
    line.clear();
    if (eof())
        return false;
    maxLength = std::max<std::size_t>(maxLength, 1);
    const char* const text = reinterpret_cast<const char*>(data_.data() + position_);
    const std::size_t left = data_.size() - position_;
    // Look one byte further than the longest line, so that a line of exactly
    // maxLength bytes still takes its line feed with it. (No "+ 1" when
    // maxLength already covers the rest: npos + 1 would be 0.)
    const std::size_t look = maxLength < left ? maxLength + 1 : left;
    const auto* const feed = static_cast<const char*>(std::memchr(text, '\n', look));
    // Assigned from a character pointer: from the byte vector's iterators the
    // string would first copy the line into a temporary string of its own.
    if (feed != nullptr && std::size_t(feed - text) <= maxLength) {
        line.assign(text, std::size_t(feed - text));
        position_ += line.size() + 1;
    } else {
        line.assign(text, std::min(left, maxLength));
        position_ += line.size();
    }
    return true;
}

} // namespace sentara
