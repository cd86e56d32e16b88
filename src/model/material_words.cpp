#include "model/material_words.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace sentara::material {

namespace {

constexpr std::size_t kBlock = 64;

// Bit i set when byte i of the block is a separator. A block shorter than
// 64 bytes (the end of a line) counts as blank-padded.
std::uint64_t SeparatorBits(const char* bytes, std::size_t size)
{
    char padded[kBlock];
    if (size < kBlock) {
        std::memset(padded, ' ', kBlock);
        std::memcpy(padded, bytes, size);
        bytes = padded;
    }
    std::uint64_t bits = 0;
#if defined(__SSE2__)
    for (std::size_t i = 0; i < kBlock; i += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
        const __m128i separators = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(chunk, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(chunk, _mm_set1_epi8('\t'))),
            _mm_cmpeq_epi8(chunk, _mm_set1_epi8('\r')));
        bits |= std::uint64_t(static_cast<unsigned>(_mm_movemask_epi8(separators))) << i;
    }
#else
    for (std::size_t i = 0; i < kBlock; ++i) {
        const char c = bytes[i];
        bits |= std::uint64_t(c == ' ' || c == '\t' || c == '\r') << i;
    }
#endif
    return bits;
}

} // namespace

// Every byte of a material passes through here, so the line is read in
// blocks of 64 bytes, each turned into one word of separator bits; the
// words are then found from bit to bit rather than from byte to byte.
void SplitWords(std::string_view line, Words& words)
{
    words.clear();
    const char* start = nullptr;  // of the word being read, if any
    for (std::size_t offset = 0; offset < line.size(); offset += kBlock) {
        const char* const block = line.data() + offset;
        std::uint64_t wordBits = ~SeparatorBits(block, std::min(kBlock, line.size() - offset));
        for (;;) {
            if (start == nullptr) {
                if (wordBits == 0)
                    break;
                const int first = std::countr_zero(wordBits);
                start = block + first;
                // The bytes before the word no longer count as its end.
                wordBits |= (std::uint64_t(1) << first) - 1;
            }
            const std::uint64_t separatorBits = ~wordBits;
            if (separatorBits == 0)
                break;  // the word goes on into the next block
            const int end = std::countr_zero(separatorBits);
            words.emplace_back(start, static_cast<std::size_t>(block + end - start));
            if (words.size() == kWordsPerLine)
                return;
            start = nullptr;
            wordBits &= ~std::uint64_t(0) << end;
        }
    }
    if (start != nullptr)
        words.emplace_back(start, static_cast<std::size_t>(line.data() + line.size() - start));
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
