#include "model/material_words.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace sentara::material {
namespace {

// The rule in its plainest form: a word is a run of bytes other than blank,
// tab and carriage return; at most 17 words are taken.
Words WordsByTheRule(std::string_view line)
{
    Words words;
    std::size_t pos = 0;
    const auto separator = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (words.size() < kWordsPerLine) {
        while (pos < line.size() && separator(line[pos]))
            ++pos;
        if (pos == line.size())
            break;
        const std::size_t start = pos;
        while (pos < line.size() && !separator(line[pos]))
            ++pos;
        words.push_back(line.substr(start, pos - start));
    }
    return words;
}

TEST(SplitWords, Cases)
{
    const struct {
        std::string line;
        std::vector<std::string> words;
    } cases[] = {
        {"", {}},
        {" \t\r ", {}},
        {"kot", {"kot"}},
        {"  Mama\tw\rkuchni  ", {"Mama", "w", "kuchni"}},
        // Other control characters and CP1250 letters belong to the word.
        {"a\x01" "b \x1f \xb9\xe6", {"a\x01" "b", "\x1f", "\xb9\xe6"}},
        {"a\nb", {"a\nb"}},
        {std::string("a\0b c", 5), {std::string("a\0b", 3), "c"}},
        // A word across the 64-byte blocks the splitter reads in.
        {std::string(60, ' ') + "przez" + std::string(70, 'x'), {"przez" + std::string(70, 'x')}},
        {std::string(64, 'a'), {std::string(64, 'a')}},
        {std::string(64, 'a') + " b", {std::string(64, 'a'), "b"}},
        {std::string(63, 'a') + " b", {std::string(63, 'a'), "b"}},
    };
    Words words;
    for (const auto& c : cases) {
        SplitWords(c.line, words);
        EXPECT_EQ(std::vector<std::string>(words.begin(), words.end()), c.words) << c.line;
    }
}

TEST(SplitWords, OnlyTheFirstSeventeenWords)
{
    std::string line;
    for (int i = 1; i <= 20; ++i)
        line += "w" + std::to_string(i) + " ";
    Words words;
    SplitWords(line, words);
    ASSERT_EQ(words.size(), 17u);
    EXPECT_EQ(words.front(), "w1");
    EXPECT_EQ(words.back(), "w17");
}

// Lines of every length up to several blocks, of separators, letters,
// control characters and high bytes in runs, split as the rule says, with
// every word a view into the line itself.
TEST(SplitWords, RandomLinesFollowTheRule)
{
    std::mt19937 random(20261231);
    const std::string alphabet = std::string(" \t\r\x01\x1f!aZ\x80\xb9\xff", 11) + std::string(1, '\0');
    Words words;
    for (int round = 0; round < 4000; ++round) {
        std::string line;
        const std::size_t length = random() % 200;
        while (line.size() < length)
            line.append(1 + random() % 9, alphabet[random() % alphabet.size()]);
        SplitWords(line, words);
        ASSERT_EQ(words, WordsByTheRule(line)) << "round " << round;
        for (std::string_view word : words) {
            ASSERT_GE(word.data(), line.data());
            ASSERT_LE(word.data() + word.size(), line.data() + line.size());
        }
    }
}

} // namespace
} // namespace sentara::material
