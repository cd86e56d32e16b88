// How a line of the material is read: its words, its keywords and the
// numbers in it. The loader and the material check share these, so the
// check finds exactly the lines the loader would mistake.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace sentara::material {

// Only this many words of a line are read; the rest is ignored.
inline constexpr std::size_t kWordsPerLine = 17;
// The longest line and word the format promises (longer ones are read whole).
inline constexpr std::size_t kLineLimit = 9998;
inline constexpr std::size_t kWordLimit = 39;
// A group has at most this many sentences; a larger count is cut to it.
inline constexpr int kMaxSentences = 4;
// Levels at these positions (from 0) keep the gap inside the sentence,
// whatever their level line says.
inline constexpr int kFirstGapInsideLevel = 18;
inline constexpr int kLastGapInsideLevel = 21;

inline constexpr std::string_view kLevelWord = "POZIOM";
inline constexpr std::string_view kCategoryWord = "KATEGORIA";
inline constexpr std::string_view kGroupWord = "CWICZENIE";
inline constexpr std::string_view kSingleWord = "POJEDYNCZE";
// Word 2 of a level line that puts the gap inside the sentence.
inline constexpr std::string_view kGapInsideWord = "OKRESLENIA";
inline constexpr std::string_view kGapWord = "...";

using Words = std::vector<std::string_view>;

// The first 17 words of the line into `words` (views into `line`), split at
// blanks, tabs and carriage returns. The caller's buffer is reused.
void SplitWords(std::string_view line, Words& words);

// The word without leading and trailing control characters and blanks.
std::string_view Trimmed(std::string_view word);

// A decimal 32-bit integer with an optional sign (one: "+-5" is no
// number); nothing otherwise.
std::optional<int> DecimalInteger(std::string_view word);

bool IsLevelWord(std::string_view word);   // POZIOM, KATEGORIA
bool IsHeaderWord(std::string_view word);  // CWICZENIE, POJEDYNCZE

// Whether the item of a level at `levelPosition` whose level line said
// `lineSaysGapInside` reads its sentences with the gap inside.
bool GapInside(bool lineSaysGapInside, int levelPosition);

// True when a first word "1." or "3," is a sentence number the loader drops.
bool IsNumberWord(std::string_view word);

} // namespace sentara::material
