#include "resources/memistream.h"

#include "platform/files.h"
#include "platform/text.h"
#include "resources/archive.h"

#include <algorithm>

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
    const auto begin = data_.begin() + std::ptrdiff_t(position_);
    const std::size_t left = data_.size() - position_;
    // Look one byte further than the longest line, so that a line of exactly
    // maxLength bytes still takes its line feed with it. (No "+ 1" when
    // maxLength already covers the rest: npos + 1 would be 0.)
    const std::size_t look = maxLength < left ? maxLength + 1 : left;
    const auto end = std::find(begin, begin + std::ptrdiff_t(look), std::uint8_t('\n'));
    if (std::size_t(end - begin) <= maxLength && end != data_.end() && *end == '\n') {
        line.assign(begin, end);
        position_ += line.size() + 1;
    } else {
        line.assign(begin, begin + std::ptrdiff_t(std::min(left, maxLength)));
        position_ += line.size();
    }
    return true;
}

} // namespace sentara
