// A target's seed folder, emptied when it is made, and the ways the seed
// programs fill it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sentara::fuzz {

// <root>/<target>/, made empty; every file added is counted.
class SeedFolder {
public:
    SeedFolder(const std::filesystem::path& root, const std::string& target) : folder_(root / target)
    {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }

    // Throws std::runtime_error when the file cannot be written whole.
    void Add(const std::string& name, std::span<const std::uint8_t> bytes)
    {
        std::ofstream out(folder_ / name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out)
            throw std::runtime_error("cannot write " + (folder_ / name).string());
        ++count_;
    }
    void Add(const std::string& name, std::string_view text)
    {
        Add(name, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    }

    // The line "  <folder>: <count> files".
    void Report() const { std::cout << "  " << folder_.string() << ": " << count_ << " files\n"; }

private:
    std::filesystem::path folder_;
    int count_ = 0;
};

// The text forty lines per seed, "sample_0", "sample_1" and on; the last
// seed holds what is left.
inline void AddInChunksOfLines(SeedFolder& seeds, const std::string& text)
{
    std::istringstream lines(text);
    std::string line, chunk;
    int n = 0, inChunk = 0;
    while (std::getline(lines, line)) {
        chunk += line + "\n";
        if (++inChunk == 40) {
            seeds.Add("sample_" + std::to_string(n++), chunk);
            chunk.clear();
            inChunk = 0;
        }
    }
    if (!chunk.empty())
        seeds.Add("sample_" + std::to_string(n), chunk);
}

} // namespace sentara::fuzz
