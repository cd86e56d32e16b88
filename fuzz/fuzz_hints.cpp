// Fuzz target: the word hints on any bytes.
//
// The input, cut at its first two zero bytes, is an answer word, the text
// before the gap and the text after it (CP1250). For every input:
//  - the letter splitting keeps every byte but the marks, and its closing
//    mark is the last of ".", "!", "?" (a full stop without one);
//  - the first letter is one or two leading letters of the cleaned word;
//  - the first syllable is an upper-case prefix of the word without its
//    trailing marks, and the syllable hint is that or the first letter, in
//    lower case;
//  - every sentence line keeps the texts around the gap and shows the
//    answer only when it is meant to.
#include "model/hints.h"
#include "model/items.h"
#include "platform/text.h"
#include "support/fuzz_support.h"

namespace sentara::fuzz {
namespace {

bool StartsWith(std::string_view text, std::string_view start)
{
    return text.substr(0, start.size()) == start;
}

bool EndsWith(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool IsMark(char c)
{
    return c == '.' || c == '!' || c == '?';
}

bool IsDropped(char c)
{
    return c == ',' || c == '(' || c == ')' || c == '/' || c == '|';
}

void CheckSplitting(std::string_view word)
{
    const CLiterowanyWyraz split(word);
    std::string kept;
    char closing = '.';
    for (const char c : word) {
        if (IsMark(c))
            closing = c;
        else if (!IsDropped(c))
            kept += c == '_' ? ' ' : c;
    }
    FUZZ_CHECK(split.cleaned == kept);
    FUZZ_CHECK(split.closing == std::string(1, closing));
    FUZZ_CHECK(split.letters.size() == kept.size());
    std::string joined;
    for (const std::string& letter : split.letters) {
        FUZZ_CHECK(letter.size() == 1);
        joined += letter;
    }
    FUZZ_CHECK(joined == split.cleaned);

    const CleanedWord cleaned = CleanWord(word);
    FUZZ_CHECK(cleaned.cleaned == split.cleaned && cleaned.closing == split.closing);
}

std::string_view WithoutTrailingMarks(std::string_view word)
{
    while (!word.empty() && (IsMark(word.back()) || word.back() == ','))
        word.remove_suffix(1);
    return word;
}

void CheckHints(std::string_view word)
{
    const std::string cleaned = CLiterowanyWyraz(word).cleaned;
    const std::string letter = FirstLetter(word);
    FUZZ_CHECK(StartsWith(cleaned, letter));
    FUZZ_CHECK(letter.size() <= 2 && letter.empty() == cleaned.empty());

    const std::string syllable = FirstSyllable(word);
    const std::string upperStem = UpperCp1250(WithoutTrailingMarks(word));
    FUZZ_CHECK(StartsWith(upperStem, syllable));
    FUZZ_CHECK(syllable.empty() == upperStem.empty());

    const std::string hint = SyllableHint(word);
    FUZZ_CHECK(hint == LowerCp1250(syllable) || hint == LowerCp1250(letter));
    FUZZ_CHECK(hint == LowerCp1250(hint));
}

void CheckSentenceLines(std::string_view answer, std::string_view before, std::string_view after)
{
    CCwSentara item(1);
    item.SetBeforeText(0, std::string(before));
    item.SetAnswer(0, std::string(answer));
    item.SetAfterText(0, std::string(after));
    CThisCwiczenie task;
    task.SetItem(item);

    const std::string frontPart = std::string(before) + " ";
    const std::string backPart = " " + std::string(after);
    // Sentence 1 and -1 do not exist and read sentence 0; kind 7 shows the gap.
    for (const int i : {0, 1, -1}) {
        for (const int kind : {0, 1, 2, 3, 7}) {
            for (const bool revealed : {false, true}) {
                const std::string line = SentenceText(task, i, kind, revealed);
                FUZZ_CHECK(StartsWith(line, frontPart) && EndsWith(line, backPart));
                FUZZ_CHECK(line.size() >= frontPart.size() + backPart.size());
                const std::string_view middle = std::string_view(line).substr(
                    frontPart.size(), line.size() - frontPart.size() - backPart.size());
                const bool shown = kind == kCompleteSentence || (revealed && (kind == 1 || kind == 2));
                if (shown)
                    FUZZ_CHECK(middle == answer);
                else if (kind == 1)
                    FUZZ_CHECK(middle == FirstLetter(answer) + "...");
                else if (kind == 2)
                    FUZZ_CHECK(middle == SyllableHint(answer) + "...  ");
                else
                    FUZZ_CHECK(middle == (revealed ? "" : " ... "));
            }
        }
    }
}

} // namespace
} // namespace sentara::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace sentara::fuzz;
    const std::vector<std::string_view> parts = SplitAtZero(Text({data, size}), 3);
    CheckSplitting(parts[0]);
    CheckHints(parts[0]);
    CheckSentenceLines(parts[0], parts[1], parts[2]);
    return 0;
}
