/*
 * Reads the material in a single pass over its lines, with one index, `next`, shared by headers
 * and sentences. A level line opens a new level; an exercise header is cut into picture and
 * caption and then takes the sentence lines that follow it. ReadSentence splits each of those into
 * the text before the gap, the answer and the text after it. Lines that match no known first word
 * are skipped, and an item is stored only when all its sentences could be read.
 */
#include "support/material_reference.h"

#include "platform/text.h"

#include <algorithm>
#include <climits>
#include <optional>

namespace sentara::fuzz {
namespace {

using Words = std::vector<std::string>;

// Lines end at line feeds; a final line feed opens no further line.
std::vector<std::string> Lines(std::string_view text)
{
    std::vector<std::string> lines;
    std::string current;
    for (const char c : text) {
        if (c == '\n') {
            lines.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty())
        lines.push_back(current);
    return lines;
}

// The first 17 words, split at blanks, tabs and carriage returns.
Words WordsOf(const std::string& line)
{
    Words words;
    std::string word;
    // The added blank ends the last word, which would otherwise never be pushed.
    for (const char c : line + ' ') {
        if (c == ' ' || c == '\t' || c == '\r') {
            if (!word.empty() && words.size() < 17)
                words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return words;
}

std::string Word(const Words& words, std::size_t index)
{
    return index < words.size() ? words[index] : std::string();
}

// Words [from, to) joined by single blanks, trimmed.
std::string Joined(const Words& words, std::size_t from, std::size_t to)
{
    std::string text;
    for (std::size_t i = from; i < to && i < words.size(); ++i)
        text += (i > from ? " " : "") + words[i];
    return Trim(text);
}

// A decimal integer of int range, with at most one leading "+" and then at
// most one "-".
std::optional<int> Count(std::string word)
{
    // Signs are taken in this order only: "+-5" gives -5, while "-+5" fails at the "+".
    if (!word.empty() && word[0] == '+')
        word.erase(0, 1);
    bool negative = false;
    if (!word.empty() && word[0] == '-') {
        negative = true;
        word.erase(0, 1);
    }
    if (word.empty())
        return std::nullopt;
    long long value = 0;
    for (const char c : word) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        // Stopping here keeps long digit runs from overflowing. The limit is one above INT_MAX so
        // that "-2147483648" passes; the range check after the loop then refuses the same digits
        // without the minus.
        if (value > 1LL + INT_MAX)
            return std::nullopt;
    }
    value = negative ? -value : value;
    if (value < INT_MIN || value > INT_MAX)
        return std::nullopt;
    return int(value);
}

// Letters kept, "_" a blank, "," "(" ")" "/" "|" dropped; the last of
// "." "!" "?" closes the sentence, a full stop when there is none.
void CleanAnswer(const std::string& word, std::string& answer, std::string& closing)
{
    // The answer is appended to, while the closing mark is overwritten: "w_domu!" adds "w domu"
    // and closes with "!".
    closing = ".";
    for (const char c : word) {
        if (c == '.' || c == '!' || c == '?')
            closing = std::string(1, c);
        else if (c == '_')
            answer += ' ';
        else if (c != ',' && c != '(' && c != ')' && c != '/' && c != '|')
            answer += c;
    }
}

// One sentence line; false when no word is left for the answer.
bool ReadSentence(const std::string& line, bool gapInside, ReferenceSentence& sentence)
{
    Words words = WordsOf(line);
    if (!words.empty()) {
        // A first word ending in "." or "," counts as numbering and is removed, so a line holding
        // just "1." has no words left and fails.
        const std::string first = Trim(words[0]);
        if (!first.empty() && (first.back() == '.' || first.back() == ','))
            words.erase(words.begin());
    }
    if (words.empty())
        return false;
    std::string closing;
    // The last word is the answer wherever the gap stands. Without an inner gap, "1. Ala ma kota."
    // gives before "Ala ma ", answer "kota" and after ".".
    CleanAnswer(words.back(), sentence.answer, closing);
    words.pop_back();
    if (!gapInside) {
        for (const std::string& word : words)
            sentence.before += word + " ";
        sentence.after = closing;
        return true;
    }
    // With an inner gap, "..." marks its place and is not copied: "Ala ... dom ma." gives before
    // "Ala ", after " dom" and answer "ma". The closing mark is not used in this form.
    bool pastGap = false;
    for (const std::string& word : words) {
        if (word == "...")
            pastGap = true;
        else if (pastGap)
            sentence.after += " " + word;
        else
            sentence.before += word + " ";
    }
    return true;
}

} // namespace

std::vector<ReferenceLevel> ReadMaterialPlainly(std::string_view cp1250Text)
{
    const std::vector<std::string> lines = Lines(cp1250Text);
    std::vector<ReferenceLevel> levels;
    bool okreslenia = false;
    std::size_t next = 0;
    while (next < lines.size()) {
        const Words words = WordsOf(lines[next++]);
        const std::string kind = Word(words, 0);
        if (kind == "POZIOM" || kind == "KATEGORIA") {
            levels.emplace_back();
            // Set anew by each level line, so the inner-gap form ends with its level.
            okreslenia = Word(words, 1) == "OKRESLENIA";
            continue;
        }
        if (kind != "CWICZENIE" && kind != "POJEDYNCZE")
            continue;
        // The count must be readable even for POJEDYNCZE, which then takes one sentence whatever
        // the number says.
        const std::optional<int> written = Count(Word(words, 1));
        if (!written)
            continue;
        // A count of 7 takes four sentence lines; the other three go back through the outer loop
        // as possible headers.
        const int count = kind == "POJEDYNCZE" ? 1 : std::min(*written, 4);
        if (count < 1)
            continue;

        // Words 3 to 10 of the line are indexes 2 to 9.
        ReferenceItem item;
        // The name has at least the word at index 2 and ends before the first "/" found from index
        // 3 on, or after index 8. "CWICZENIE 2 duzy dom / maly dom" gives the picture "duzy dom"
        // and the caption "maly dom".
        std::size_t nameEnd = 3;
        while (nameEnd <= 8 && Word(words, nameEnd) != "/" && nameEnd < words.size())
            ++nameEnd;
        item.picture = Joined(words, 2, nameEnd);
        std::optional<std::size_t> lastSlash;
        for (std::size_t i = 2; i <= 8; ++i)
            if (i < words.size() && words[i] == "/")
                lastSlash = i;
        item.caption = lastSlash ? Joined(words, *lastSlash + 1, 10) : item.picture;

        // Zero-based, so 18 to 21 are the 19th to 22nd levels. It is -1 before any level line;
        // such an item still uses up its sentence lines and is dropped at the end.
        const int position = int(levels.size()) - 1;
        const bool gapInside = okreslenia || (position >= 18 && position <= 21);
        bool complete = true;
        for (int i = 0; i < count; ++i) {
            if (next >= lines.size()) {
                complete = false;
                break;
            }
            ReferenceSentence sentence;
            // ReadSentence stands before the && so that a failed sentence does not stop the item's
            // remaining lines from being consumed; otherwise they would be looked at as headers.
            complete = ReadSentence(lines[next++], gapInside, sentence) && complete;
            item.sentences.push_back(sentence);
        }
        if (complete && position >= 0)
            levels[std::size_t(position)].push_back(item);
    }
    return levels;
}

} // namespace sentara::fuzz
