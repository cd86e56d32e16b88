#include "model/material_words.h"

#include <charconv>

namespace sentara::material {

namespace {

bool IsSeparator(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

} // namespace

void SplitWords(std::string_view line, Words& words)
{
    words.clear();
    std::size_t pos = 0;
    while (words.size() < kWordsPerLine) {
        while (pos < line.size() && IsSeparator(line[pos]))
            ++pos;
        if (pos == line.size())
            break;
        const std::size_t start = pos;
        while (pos < line.size() && !IsSeparator(line[pos]))
            ++pos;
        words.push_back(line.substr(start, pos - start));
    }
}

std::string_view Trimmed(std::string_view word)
{
    while (!word.empty() && static_cast<unsigned char>(word.front()) <= ' ')
        word.remove_prefix(1);
    while (!word.empty() && static_cast<unsigned char>(word.back()) <= ' ')
        word.remove_suffix(1);
    return word;
}

std::optional<int> DecimalInteger(std::string_view word)
{
    if (!word.empty() && word.front() == '+') {
        word.remove_prefix(1);
        if (word.starts_with('-'))
            return std::nullopt;  // "+-5" is no number
    }
    int value = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    if (word.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

bool IsLevelWord(std::string_view word)
{
    return word == kLevelWord || word == kCategoryWord;
}

bool IsHeaderWord(std::string_view word)
{
    return word == kGroupWord || word == kSingleWord;
}

bool GapInside(bool lineSaysGapInside, int levelPosition)
{
    return lineSaysGapInside || (levelPosition >= kFirstGapInsideLevel && levelPosition <= kLastGapInsideLevel);
}

bool IsNumberWord(std::string_view word)
{
    const std::string_view number = Trimmed(word);
    return !number.empty() && (number.back() == '.' || number.back() == ',');
}

} // namespace sentara::material
