// Word hints: the letters of an answer word, its first letter and first
// syllable by the rules of Polish spelling, and the line shown for one
// sentence with the gap, a hint or the answer in it.
//
// All texts are CP1250; upper and lower case follow that code page.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sentara {

class CThisCwiczenie;

// A word split into the characters it keeps, with its closing punctuation.
// ".", "!" and "?" are taken out and the last of them is the closing mark
// ("." when there is none); "," "(" ")" "/" "|" are dropped; "_" becomes a
// blank; every other byte is kept.
class CLiterowanyWyraz {
public:
    explicit CLiterowanyWyraz(std::string_view word);

    std::string closing;
    std::vector<std::string> letters;
    std::string cleaned;
};

// The cleaned word and its closing mark alone, by the same rules, without
// the list of letters (the material loader needs only these).
struct CleanedWord {
    std::string cleaned;
    std::string closing;
};
CleanedWord CleanWord(std::string_view word);

// The first letter, or the first two when they form one of the digraphs
// cz, sz, rz, ch, dz, dź, dż (compared in lower case; the result keeps the
// word's own case). "" for a word without letters.
std::string FirstLetter(std::string_view word);

// The first syllable in upper case: the word is split into phonemes and cut
// after the first vowel, or one consonant further when two or more
// consonants stand before the next vowel. A word with a single vowel group
// is one syllable.
std::string FirstSyllable(std::string_view word);

// The first syllable in lower case, or the first letter (digraph) when the
// syllable is the whole word, so a one-syllable answer is not given away.
std::string SyllableHint(std::string_view word);

// What a sentence line shows in its gap.
enum SentenceKind : int {
    kPlainGap = 0,
    kFirstLetterHint = 1,
    kFirstSyllableHint = 2,
    kCompleteSentence = 3,
};

// The line for sentence i of the task: before-text, the gap or hint or
// answer, after-text, with every blank kept (the window squeezes runs of
// blanks when it lays the text out). `revealed` puts the answer in the
// hint kinds and empties the plain gap. A kind outside 0..3 shows the plain
// gap, which gives nothing away.
std::string SentenceText(const CThisCwiczenie& task, int i, int kind, bool revealed);

} // namespace sentara
