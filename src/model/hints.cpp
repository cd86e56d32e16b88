#include "model/hints.h"

#include "model/items.h"
#include "platform/text.h"

#include <array>

namespace sentara {

using namespace sentara::literals;

namespace {

// Walks the word by the splitting rules: `keep` gets every kept character
// ("_" already turned into a blank); the result is the closing mark.
template <class Keep>
char ScanWord(std::string_view word, Keep keep)
{
    char closing = '.';
    for (char c : word) {
        switch (c) {
        case '.':
        case '!':
        case '?':
            closing = c;
            break;
        case ',':
        case '(':
        case ')':
        case '/':
        case '|':
            break;
        case '_':
            keep(' ');
            break;
        default:
            keep(c);
            break;
        }
    }
    return closing;
}

} // namespace

CLiterowanyWyraz::CLiterowanyWyraz(std::string_view word)
{
    letters.reserve(word.size());
    cleaned.reserve(word.size());
    closing = std::string(1, ScanWord(word, [this](char c) {
        letters.emplace_back(1, c);
        cleaned += c;
    }));
}

CleanedWord CleanWord(std::string_view word)
{
    CleanedWord result;
    // Written through a pointer: the cleaned word is never longer.
    result.cleaned.resize(word.size());
    char* out = result.cleaned.data();
    result.closing.assign(1, ScanWord(word, [&out](char c) { *out++ = c; }));
    result.cleaned.resize(static_cast<std::size_t>(out - result.cleaned.data()));
    return result;
}

std::string FirstLetter(std::string_view word)
{
    const CLiterowanyWyraz split(word);
    if (split.letters.empty())
        return {};
    if (split.letters.size() == 1)
        return split.letters[0];

    static const std::array<std::string, 7> digraphs = {
        "cz", "sz", "rz", "ch", "dz", "dź"_cp, "dż"_cp,
    };
    const std::string pair = split.letters[0] + split.letters[1];
    const std::string lowered = LowerCp1250(pair);
    for (const std::string& digraph : digraphs) {
        if (lowered == digraph)
            return pair;
    }
    return split.letters[0];
}

namespace {

struct Phoneme {
    std::string text;  // upper case, CP1250
    bool vowel = false;
};

// The phoneme table in its fixed order: single letters, then the consonant
// digraphs, then the vowel pairs. The order decides ties: the last entry that
// matches wins, so "CZ" beats "C" and "AU" beats "A".
const std::vector<Phoneme>& PhonemeTable()
{
    static const std::vector<Phoneme> table = [] {
        const char* const letters[] = {
            "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K",
            "L", "Ł", "M", "N", "O", "P", "R", "S", "T", "U", "W",
            "Y", "Z", "Ą", "Ć", "Ę", "Ń", "Ś", "Ó", "Ż", "Ź",
        };
        const std::string vowels = "AEIOUYĄĘÓ"_cp;
        std::vector<Phoneme> entries;
        for (const char* letter : letters) {
            std::string text = Utf8ToCp1250(letter);
            const bool vowel = vowels.find(text[0]) != std::string::npos;
            entries.push_back({std::move(text), vowel});
        }
        for (const char* digraph : {"CZ", "DZ", "DŻ", "DŹ", "CH", "SZ", "RZ"})
            entries.push_back({Utf8ToCp1250(digraph), false});
        for (const char* pair : {"IA", "IE", "IO", "IU", "IĄ", "IĘ", "IÓ", "AU"})
            entries.push_back({Utf8ToCp1250(pair), true});
        return entries;
    }();
    return table;
}

// The word's phonemes from the start. A character that no entry matches (a
// digit, a blank made from "_", Q, V, X, any other sign) is taken as a
// one-character consonant, so the split always moves on and ends.
std::vector<Phoneme> SplitPhonemes(const std::string& upper)
{
    const std::vector<Phoneme>& table = PhonemeTable();
    std::vector<Phoneme> phonemes;
    std::size_t pos = 0;
    while (pos < upper.size()) {
        const Phoneme* match = nullptr;
        for (const Phoneme& entry : table) {
            if (upper.compare(pos, entry.text.size(), entry.text) == 0)
                match = &entry;
        }
        if (match == nullptr) {
            phonemes.push_back({upper.substr(pos, 1), false});
            pos += 1;
        } else {
            phonemes.push_back(*match);
            pos += match->text.size();
        }
    }
    return phonemes;
}

std::size_t NextVowel(const std::vector<Phoneme>& phonemes, std::size_t from)
{
    while (from < phonemes.size() && !phonemes[from].vowel)
        ++from;
    return from;
}

std::string_view WithoutTrailingMarks(std::string_view word)
{
    while (!word.empty()) {
        const char last = word.back();
        if (last != '.' && last != '!' && last != ',' && last != '?')
            break;
        word.remove_suffix(1);
    }
    return word;
}

} // namespace

std::string FirstSyllable(std::string_view word)
{
    const std::vector<Phoneme> phonemes = SplitPhonemes(UpperCp1250(WithoutTrailingMarks(word)));
    const std::size_t count = phonemes.size();
    const std::size_t firstVowel = NextVowel(phonemes, 0);
    const std::size_t secondVowel = firstVowel < count ? NextVowel(phonemes, firstVowel + 1) : count;

    std::size_t length = count;
    if (secondVowel < count) {
        // Two or more consonants between the vowels: the first of them closes
        // the syllable.
        length = secondVowel - firstVowel > 2 ? firstVowel + 2 : firstVowel + 1;
    }

    std::string syllable;
    for (std::size_t i = 0; i < length && i < count; ++i)
        syllable += phonemes[i].text;
    return syllable;
}

std::string SyllableHint(std::string_view word)
{
    std::string hint = FirstSyllable(word);
    if (hint.size() == word.size())
        hint = FirstLetter(word);
    return LowerCp1250(hint);
}

std::string SentenceText(const CThisCwiczenie& task, int i, int kind, bool revealed)
{
    const std::string& before = task.BeforeTextOf(i);
    const std::string& answer = task.AnswerOf(i);
    const std::string& after = task.AfterTextOf(i);

    std::string middle;
    switch (kind) {
    case kFirstLetterHint:
        middle = revealed ? answer : FirstLetter(answer) + "...";
        break;
    case kFirstSyllableHint:
        middle = revealed ? answer : SyllableHint(answer) + "...  ";
        break;
    case kCompleteSentence:
        middle = answer;
        break;
    default:
        middle = revealed ? "" : " ... ";
        break;
    }
    return before + " " + middle + " " + after;
}

} // namespace sentara
