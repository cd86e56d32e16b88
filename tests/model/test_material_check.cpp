/*
 * Checks CheckMaterial against a table of small exercise texts, comparing the findings for each
 * text with an expected list. A table entry is written in UTF-8, turned into CP1250 and checked,
 * and the result is then compared position by position, so the order of findings counts as well as
 * their content. HasMaterialErrors is tested on the same results. A second test pins down the
 * exact wording in both languages and the encoding of words quoted from the material.
 */
#include "model/material_check.h"

#include "platform/text.h"

#include <gtest/gtest.h>

namespace sentara {
namespace {

using Severity = MaterialFinding::Severity;

struct Expected {
    // Counts from 1. The value 0 marks a finding about the material as a whole, such as "no item",
    // which belongs to no single line.
    int line;
    Severity severity;
    const char* says;  // a part of the message
};

// One text with the findings it must give, in the order they are returned. An empty list demands
// that there be no finding, not even a warning.
struct Case {
    const char* what;
    const char* material;  // UTF-8 here, checked as CP1250
    std::vector<Expected> findings;
};

constexpr auto E = Severity::Error;
constexpr auto W = Severity::Warning;

const Case kCases[] = {
    {"a correct material", "# comment\nPOZIOM 1\nPOJEDYNCZE 1 kot / Kot\n1. Na kanapie śpi kot.\n"
                           "CWICZENIE 2 pies\n1. W budzie mieszka pies.\n2. Dzieci głaszczą psa.\n",
     {}},
    {"a group of two with one sentence swallows the next header",
     "POZIOM 1\nCWICZENIE 2 pies\n1. W budzie mieszka pies.\nPOJEDYNCZE 1 kot\n1. Na kanapie śpi kot.\n",
     {{4, E, "this POJEDYNCZE line is read as sentence 2 of the CWICZENIE 2 on line 2"}}},
    {"a swallowed level line opens no level",
     "POZIOM 1\nCWICZENIE 2 pies\n1. Pies szczeka.\nPOZIOM 2\nPOJEDYNCZE 1 kot\n1. Kot śpi.\n",
     {{4, E, "this POZIOM line is read as sentence 2"}}},
    {"a sentence without an answer word drops the item",
     "POZIOM 1\nPOJEDYNCZE 1 kot\n1.\nPOJEDYNCZE 1 pies\n1. Pies szczeka.\n",
     {{3, E, "sentence 1 of the POJEDYNCZE 1 on line 2 has no answer word"}}},
    {"an answer without a letter", "POZIOM 1\nPOJEDYNCZE 1 kot\n1. Kot śpi ...\n",
     {{3, E, "the answer word \"...\""}}},
    {"a count above 4 is cut to 4",
     "POZIOM 1\nCWICZENIE 7 kot\n1. Kot a.\n2. Kot b.\n3. Kot c.\n4. Kot d.\n",
     {{2, W, "the count is cut to 4"}}},
    {"POJEDYNCZE with another count", "POZIOM 1\nPOJEDYNCZE 3 kot\n1. Kot śpi.\n",
     {{2, W, "the count is read as 1"}}},
    {"almost keywords are read as comments",
     "POZIOM 1\nPOJEDYNCZE 1 kot\n1. Kot śpi.\nPOZIOMM 2\nPojedyncze 1 pies\n1. Pies szczeka.\nĆWICZENIE 2 x\n",
     {{4, W, "\"POZIOMM\" is not a keyword, so this line is read as a comment; did you mean POZIOM?"},
      {5, W, "\"Pojedyncze\" is not a keyword"},
      {7, W, "did you mean CWICZENIE?"}}},
    {"\"...\" where the gap is not inside",
     "POZIOM 1\nPOJEDYNCZE 1 sukienka\nTa ... jest czerwona. sukienka\n"
     "POZIOM OKRESLENIA\nPOJEDYNCZE 1 sukienka\nTa ... jest czerwona. sukienka\n",
     {{3, W, "\"...\" in a level without the gap inside the sentence"}}},
    {"a mistyped OKRESLENIA keeps the gap at the end",
     "POZIOM OKREŚLENIA\nPOJEDYNCZE 1 kot\n1. Kot śpi.\nPOZIOM okreslenia\nPOJEDYNCZE 1 pies\n1. Pies je.\n"
     "POZIOM 2\nPOJEDYNCZE 1 mysz\n1. Mysz je.\n",
     {{1, W, "\"OKREŚLENIA\" is not OKRESLENIA"}, {4, W, "did you mean OKRESLENIA?"}}},
    {"carriage returns without line feeds", "POZIOM 1\rPOJEDYNCZE 1 kot\r1. Kot śpi.\r",
     {{1, E, "carriage returns only"}, {0, E, "no item"}}},
    {"carriage returns before line feeds are fine", "POZIOM 1\r\nPOJEDYNCZE 1 kot\r\n1. Kot śpi.\r\n", {}},
    {"a level with no items", "POZIOM 1\nPOZIOM 2\nPOJEDYNCZE 1 kot\n1. Kot śpi.\nKATEGORIA\n",
     {{1, W, "level 1, opened here, holds no item"}, {5, W, "level 3, opened here, holds no item"}}},
    {"no items at all", "# nic\nPOZIOM 1\n", {{2, W, "holds no item"}, {0, E, "the material holds no item"}}},
    {"nothing at all", "", {{0, E, "no level line"}}},
    {"a count that is no number", "POZIOM 1\nCWICZENIE dwa kot\n1. Kot śpi.\nPOJEDYNCZE 1 kot\n1. Kot je.\n",
     {{2, E, "the sentence count \"dwa\" is not a whole number"}}},
    {"a count below one", "POZIOM 1\nCWICZENIE 0 kot\nPOJEDYNCZE 1 kot\n1. Kot je.\n",
     {{2, E, "CWICZENIE 0: a group needs at least one sentence"}}},
    {"an item before the first level", "POJEDYNCZE 1 kot\n1. Kot śpi.\nPOZIOM 1\nPOJEDYNCZE 1 pies\n1. Pies je.\n",
     {{1, E, "before the first POZIOM"}}},
    {"the file ends inside an item", "POZIOM 1\nPOJEDYNCZE 1 pies\n1. Pies je.\nCWICZENIE 3 kot\n1. Kot śpi.",
     {{4, E, "the file ends after 1 of the 3 sentence lines"}}},
    {"repeated sentences in one level",
     "POZIOM 1\nPOJEDYNCZE 1 kot\n1. Kot śpi.\nPOJEDYNCZE 1 kotek\n2. Kot śpi.\n"
     "POZIOM 2\nPOJEDYNCZE 1 kot\n1. Kot śpi.\n",
     {{4, W, "repeat those of the item on line 2"}}},
    {"a word over 39 characters",
     "POZIOM 1\nPOJEDYNCZE 1 kot\n1. Kot Konstantynopolitańczykowianeczkówna123456789 śpi.\n",
     {{3, W, "word 3 has 44 characters"}}},
};

TEST(MaterialCheck, FindsWhatWouldGoWrongWithItsLine)
{
    for (Case c : kCases) {
        SCOPED_TRACE(c.what);
        const std::vector<MaterialFinding> found = CheckMaterial(Utf8ToCp1250(c.material));
        // Stops this test when the counts differ, because the loop below uses the index of one
        // list to read the other.
        ASSERT_EQ(found.size(), c.findings.size());
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].line, c.findings[i].line) << found[i].message;
            EXPECT_EQ(found[i].severity, c.findings[i].severity) << found[i].message;
            EXPECT_NE(found[i].message.find(c.findings[i].says), std::string::npos) << found[i].message;
            // The table holds English parts only, so for the Polish text it is enough here that
            // there is one.
            EXPECT_FALSE(found[i].polish.empty()) << found[i].message;
        }
        // The expected answer is worked out from the table: one error among the findings makes it
        // true, while warnings alone, or no findings, must give false.
        const bool errors = std::any_of(c.findings.begin(), c.findings.end(),
                                        [](const Expected& e) { return e.severity == E; });
        EXPECT_EQ(HasMaterialErrors(found), errors);
    }
}

TEST(MaterialCheck, QuotesTheMaterialsWordsInUtf8)
{
    // The mistyped line follows a complete item, so it is not taken as a sentence. Being read as a
    // comment it opens no second level either, and no warning about an empty level joins the one
    // finding.
    const auto found = CheckMaterial(Utf8ToCp1250("POZIOM 1\nPOJEDYNCZE 1 kot\n1. Kot śpi.\nKATEGORJA Żółw\n"));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].message, "\"KATEGORJA\" is not a keyword, so this line is read as a comment; "
                                "did you mean KATEGORIA?");
    // The host shows findings in a window, in Polish.
    EXPECT_EQ(found[0].polish, "\"KATEGORJA\" nie jest słowem kluczowym, więc ten wiersz zostanie pominięty jak "
                               "komentarz; czy chodziło o KATEGORIA?");
    const auto polish = CheckMaterial(Utf8ToCp1250("POZIOM 1\nPOJEDYNCZE ż kot\n"));
    ASSERT_EQ(polish.size(), 3u);  // the count, the empty level, no item
    EXPECT_EQ(polish[1].line, 2);
    // In CP1250 this letter is one byte, in UTF-8 two. The search succeeds only if the quoted word
    // was converted back before it went into the message.
    EXPECT_NE(polish[1].message.find("\"ż\""), std::string::npos) << polish[1].message;
    EXPECT_STREQ(SeverityName(Severity::Error), "error");
    EXPECT_STREQ(SeverityName(Severity::Warning), "warning");
}

} // namespace
} // namespace sentara
