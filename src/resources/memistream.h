// memistream: a text stream over an archive entry (or a file) held in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sentara {

class RESDATFILE;

class memistream {
public:
    // From the archive: the entry's bytes. A missing entry, or one that
    // cannot be read, gives a stream of one zero byte. From a file (the name
    // is a CP1250 path): the file's bytes, or one zero byte when it cannot
    // be read.
    memistream(const RESDATFILE& archive, std::string_view name, bool fromFile);

    // Reads the next line without its "\n" (a "\r" before it stays). False
    // when no bytes are left. The last line is returned even without a line
    // feed. A line longer than `maxLength` comes in pieces of `maxLength`
    // bytes, so nothing is lost.
    bool getline(std::string& line, std::size_t maxLength = 9998);
    // True when every byte has been read: a 0-byte entry is at its end at once.
    bool eof() const { return position_ >= data_.size(); }
    std::int32_t size() const { return static_cast<std::int32_t>(data_.size()); }
    const std::vector<std::uint8_t>& data() const { return data_; }

private:
    std::vector<std::uint8_t> data_;
    std::size_t position_ = 0;
};

} // namespace sentara
