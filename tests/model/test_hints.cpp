/*
 * Checks how a word is cut into its first letter, first syllable and hint, and how a sentence line
 * is put together around the gap. Most tests walk a table of UTF-8 words, convert them to CP1250
 * for the call and name the failing row by its UTF-8 word. The syllable comes back in upper case,
 * the hint in lower case, and the first letter keeps the case of the word. The sentence tests
 * share a fixture whose task refers to a two-sentence item.
 */
#include "model/hints.h"

#include "model/items.h"
#include "platform/text.h"

#include <gtest/gtest.h>

namespace sentara {
namespace {

using namespace sentara::literals;

// The hint is the first syllable in lower case, unless that syllable is the whole word: "herbata"
// gives HER and "her", but "kot" gives KOT and falls back to its first letter "k". Otherwise the
// hint would give the answer away.
TEST(WordHints, TheTenExampleAnswers)
{
    const struct {
        const char *answer, *syllable, *hint, *letter;
    } rows[] = {
        {"mama", "MA", "ma", "m"},
        {"kot", "KOT", "k", "k"},
        {"chleb", "CHLEB", "ch", "ch"},
        {"herbata", "HER", "her", "h"},
        {"szkoła", "SZKO", "szko", "sz"},
        {"auto", "AU", "au", "a"},
        {"krzesło", "KRZES", "krzes", "k"},
        {"ogórek", "O", "o", "o"},
        {"dżem", "DŻEM", "dż", "dż"},
        {"marchewka", "MAR", "mar", "m"},
    };
    for (const auto& row : rows) {
        const std::string answer = Utf8ToCp1250(row.answer);
        EXPECT_EQ(FirstSyllable(answer), Utf8ToCp1250(row.syllable)) << row.answer;
        EXPECT_EQ(SyllableHint(answer), Utf8ToCp1250(row.hint)) << row.answer;
        EXPECT_EQ(FirstLetter(answer), Utf8ToCp1250(row.letter)) << row.answer;
    }
}

// Without '.', '!' or '?' the closing mark defaults to "."; brackets, commas, slashes and bars are
// dropped and do not count as one. The underscore turns into a blank that counts as a letter, so
// "pani_domu" has 9. "żółw" has 4 because CP1250 needs one byte per letter, where UTF-8 takes 7
// bytes.
TEST(CLiterowanyWyraz, SplitsLettersAndFindsTheClosingMark)
{
    const struct {
        const char *word, *cleaned, *closing;
        std::size_t letters;
    } cases[] = {
        {"kot?", "kot", "?", 3},
        {"kot.!", "kot", "!", 3},
        {"kot!.", "kot", ".", 3},  // the last mark wins
        {"kot", "kot", ".", 3},
        {"pani_domu", "pani domu", ".", 9},
        {"(kot),/|", "kot", ".", 3},
        {"żółw", "żółw", ".", 4},
        {"", "", ".", 0},
    };
    for (const auto& c : cases) {
        const CLiterowanyWyraz split(Utf8ToCp1250(c.word));
        EXPECT_EQ(split.cleaned, Utf8ToCp1250(c.cleaned)) << c.word;
        EXPECT_EQ(split.closing, c.closing) << c.word;
        EXPECT_EQ(split.letters.size(), c.letters) << c.word;
        // The loader's shortcut follows the same rules.
        const CleanedWord quick = CleanWord(Utf8ToCp1250(c.word));
        EXPECT_EQ(quick.cleaned, split.cleaned) << c.word;
        EXPECT_EQ(quick.closing, split.closing) << c.word;
    }
}

// Marks are skipped before the pair is looked for, so "(cz)" gives "cz" and "?!" gives nothing.
TEST(FirstLetter, DigraphsKeepTheWordsCase)
{
    const struct {
        const char *word, *letter;
    } cases[] = {
        {"Chleb", "Ch"}, {"czapka", "cz"}, {"Dźwig", "Dź"}, {"DZwon", "DZ"}, {"Rzeka", "Rz"},
        {"dziadek", "dz"}, {"dom", "d"}, {"a", "a"}, {"", ""}, {"?!", ""}, {"(cz)", "cz"},
        {"c.z", "cz"},  // marks between the letters are not letters
    };
    for (const auto& c : cases)
        EXPECT_EQ(FirstLetter(Utf8ToCp1250(c.word)), Utf8ToCp1250(c.letter)) << c.word;
}

TEST(FirstSyllable, TrailingMarksAreRemovedFirst)
{
    EXPECT_EQ(FirstSyllable("mama."), FirstSyllable("mama"));
    EXPECT_EQ(FirstSyllable("mama!,?"), "MA");
    EXPECT_EQ(FirstSyllable("?"), "");
    EXPECT_EQ(FirstSyllable(""), "");
}

// A single consonant between two vowels goes to the next syllable, so "żaba" splits after ŻA. With
// several, the first closes the syllable: "jabłko" has B, Ł and K between its vowels and gives
// JAB.
TEST(FirstSyllable, PolishLettersPairsAndUpperCaseInput)
{
    const struct {
        const char *word, *syllable;
    } cases[] = {
        {"MAMA", "MA"},
        {"żaba", "ŻA"},
        {"źrebak", "ŹRE"},
        {"dziadek", "DZIA"},  // DZ, then the vowel pair IA
        {"kiosk", "KIOSK"},   // one vowel group: the whole word
        {"ćma", "ĆMA"},
        {"ząb", "ZĄB"},
        {"jabłko", "JAB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FirstSyllable(Utf8ToCp1250(c.word)), Utf8ToCp1250(c.syllable)) << c.word;
}

// Characters outside the phoneme table count as one-character consonants.
TEST(FirstSyllable, OtherCharactersEndTheSplit)
{
    const struct {
        const char *word, *syllable;
    } cases[] = {
        {"Quiz", "QU"},       // Q consonant, U and I vowels
        {"X", "X"},
        {"xero", "XE"},
        {"Xavier", "XA"},
        {"123", "123"},       // no vowel: the whole word
        {"a1b2", "A1B2"},     // one vowel only
        {"ala ma", "A"},      // A, L, A: one consonant between
        {"pani domu", "PA"},  // the blank from "_" is a consonant too
        {"VVV a VVV", "VVV A VVV"},
        {"a  e", "A "},       // two blanks between the vowels: the first closes
    };
    // These words are plain ASCII, the same bytes in UTF-8 and CP1250, so they need no conversion.
    for (const auto& c : cases)
        EXPECT_EQ(FirstSyllable(c.word), c.syllable) << c.word;
}

TEST(SyllableHint, OneSyllableWordGivesItsFirstLetterInLowerCase)
{
    EXPECT_EQ(SyllableHint("kot"), "k");
    EXPECT_EQ(SyllableHint("Chleb"), "ch");
    EXPECT_EQ(SyllableHint("SZKOŁA"_cp), "szko");
    // Lower case has to cover the Polish letters of CP1250 as well, not just A to Z.
    EXPECT_EQ(SyllableHint("Żaba"_cp), "ża"_cp);
    EXPECT_EQ(SyllableHint(""), "");
}

class SentenceTextTest : public ::testing::Test {
protected:
    SentenceTextTest()
    {
        item.SetBeforeText(0, "Mama kroi ");
        item.SetAnswer(0, "chleb");
        item.SetAfterText(0, ".");
        item.SetBeforeText(1, "Mama pije ");
        item.SetAnswer(1, "herbatę"_cp);
        item.SetAfterText(1, "!");
        task.SetItem(item);
    }

    // Declared before the task, which only refers to it, so the item is destroyed last.
    CCwSentara item{2};
    CThisCwiczenie task;
};

// The line is the text before, a blank, the gap, a blank and the text after; the blanks at the end
// of the before texts come on top. Kind 0 puts " ... " in the gap, kind 1 the first letter with
// dots, kind 2 the syllable hint with dots and two more blanks, kind 3 the answer. "chleb" shows
// "ch" for both kinds 1 and 2; "herbatę" tells them apart with "h" and "her". Revealing fills in
// the answer for kinds 1 and 2, but leaves the gap of kind 0 empty.
TEST_F(SentenceTextTest, EveryKindKeepsEveryBlank)
{
    const struct {
        int sentence, kind;
        bool revealed;
        const char* text;
    } cases[] = {
        {0, 0, false, "Mama kroi   ...  ."},
        {0, 0, true, "Mama kroi   ."},
        {0, 1, false, "Mama kroi  ch... ."},
        {0, 1, true, "Mama kroi  chleb ."},
        {0, 2, false, "Mama kroi  ch...   ."},
        {1, 2, false, "Mama pije  her...   !"},
        {1, 2, true, "Mama pije  herbatę !"},
        {0, 3, false, "Mama kroi  chleb ."},
        {0, 3, true, "Mama kroi  chleb ."},
        {1, 1, false, "Mama pije  h... !"},
        {5, 3, false, "Mama kroi  chleb ."},   // outside the sentences: sentence 0
        {1, 9, false, "Mama pije   ...  !"},   // an unknown kind shows the plain gap
        {1, -1, true, "Mama pije   !"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SentenceText(task, c.sentence, c.kind, c.revealed), Utf8ToCp1250(c.text))
            << c.sentence << " " << c.kind << " " << c.revealed;
    }
}

// With all texts empty, what remains are the blanks and dots the function adds itself: two blanks
// for kind 3, and for kind 2 one blank, the dots and three blanks.
TEST_F(SentenceTextTest, ItemWithoutSentencesGivesTheFrameAlone)
{
    const CCwSentara empty(0);
    task.SetItem(empty);
    EXPECT_EQ(SentenceText(task, 0, 3, false), "  ");
    EXPECT_EQ(SentenceText(task, 2, 2, false), " ...   ");
}

} // namespace
} // namespace sentara
