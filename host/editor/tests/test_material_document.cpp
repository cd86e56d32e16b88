// The editor's material document: the format's rules held by every edit,
// reading a file with the module's loader, and the text it writes.
#include "material_document.h"
#include "material_reading.h"

#include <gtest/gtest.h>

namespace sentara::editor {
namespace {

// The fixture most tests start from, and its shape matters. Level 0 holds two items whose gap
// comes at the end of the sentence; level 1, OKRESLENIA, holds one whose dots put the gap inside,
// with the answer written after the sentence. Indexes and expected lines in the tests rely on
// these items, so a change here has to be traced through them.
constexpr const char* kMaterial =
    "# Poziom pierwszy\n"
    "POZIOM 1\n"
    "POJEDYNCZE 1 kot / Kot\n"
    "1. Na kanapie śpi kot.\n"
    "CWICZENIE 2 herbata\n"
    "1. Piję gorącą herbatę!\n"
    "2. W kubku jest herbata.\n"
    "POZIOM OKRESLENIA\n"
    "POJEDYNCZE 1 sukienka\n"
    "1. Ta ... jest czerwona. sukienka\n";

// Parses from memory and builds a new document on each call, so a test may edit its own copy and
// call this again for the untouched one. A MaterialReadError passes through to the caller.
ReadResult Read(const std::string& text = kMaterial)
{
    return ReadMaterialText(text);
}

TEST(MaterialDocument, ReadsTheItemsAsTheLoaderDoes)
{
    const ReadResult read = Read();
    const MaterialDocument& doc = read.document;
    ASSERT_EQ(doc.levels().size(), 2u);
    ASSERT_EQ(doc.level(0).items.size(), 2u);
    EXPECT_EQ(doc.item(0, 0).picture, "kot");
    EXPECT_EQ(doc.item(0, 0).caption, "Kot");
    // A Sentence is the text before the gap, the answer and the text after it. Here the last word
    // becomes the answer, its mark is split off, and the space before the gap is dropped.
    EXPECT_EQ(doc.item(0, 0).sentences.at(0), (Sentence{"Na kanapie śpi", "kot", "."}));
    EXPECT_EQ(doc.item(0, 1).caption, "");  // no caption of its own
    EXPECT_EQ(doc.item(0, 1).sentences.at(0), (Sentence{"Piję gorącą", "herbatę", "!"}));
    EXPECT_TRUE(doc.GapInside(1));
    EXPECT_FALSE(doc.GapInside(0));
    // The dots divide this line: "Ta" stands before them, "jest czerwona." after them with its
    // full stop, and the word following the stop is the answer.
    EXPECT_EQ(doc.item(1, 0).sentences.at(0), (Sentence{"Ta", "sukienka", "jest czerwona."}));
    // The comment stands above the POZIOM line but belongs to the level it precedes, and keeps its
    // "#".
    EXPECT_EQ(doc.level(0).comments, std::vector<std::string>{"# Poziom pierwszy"});
}

TEST(MaterialDocument, TextReadsBackToTheSameDocument)
{
    const MaterialDocument doc = Read().document;
    const MaterialDocument again = Read(doc.Text()).document;
    // The written text must be a fixed point: reading it and writing it again changes nothing.
    EXPECT_EQ(again.Text(), doc.Text());
    EXPECT_EQ(again.item(1, 0).sentences.at(0), doc.item(1, 0).sentences.at(0));
}

TEST(MaterialDocument, HeaderCountFollowsTheSentences)
{
    MaterialDocument doc = Read().document;
    // An edit returns an empty EditError when accepted and the reason when refused, so
    // ASSERT_FALSE means it went through. The empty mark is stored as a full stop, as the text
    // below shows.
    ASSERT_FALSE(doc.AddSentence(0, 0, 1, {"Pies goni", "kota", ""}));
    // A second sentence turns the header from POJEDYNCZE 1 into CWICZENIE 2; keyword and count are
    // both derived from the sentences.
    EXPECT_NE(doc.Text().find("CWICZENIE 2 kot / Kot\n1. Na kanapie śpi kot.\n2. Pies goni kota.\n"),
              std::string::npos);
    ASSERT_FALSE(doc.RemoveSentence(0, 1, 0));
    EXPECT_NE(doc.Text().find("POJEDYNCZE 1 herbata\n1. W kubku jest herbata.\n"), std::string::npos);
    // The last sentence goes with its item only.
    EXPECT_TRUE(doc.RemoveSentence(0, 1, 0));
    // Item 0 has two sentences since the first edit; moving index 1 to 0 puts "kota" first.
    ASSERT_FALSE(doc.MoveSentence(0, 0, 1, 0));
    EXPECT_EQ(doc.item(0, 0).sentences.at(0).answer, "kota");
    // The item holds two sentences here, so these two fill it to four. Equal sentences are
    // allowed.
    EXPECT_TRUE(doc.AddSentence(0, 0, 0, {"a", "b", "."}) == std::nullopt);
    EXPECT_TRUE(doc.AddSentence(0, 0, 0, {"a", "b", "."}) == std::nullopt);
    EXPECT_TRUE(doc.AddSentence(0, 0, 0, {"a", "b", "."}));  // a fifth is refused
}

// One row of the table: the sentence as typed, and whether it goes to the fixture's level with the
// gap inside.
struct SentenceCase {
    const char* name;
    Sentence typed;
    bool gapInside;
    bool accepted;
};

class SentenceRules : public ::testing::TestWithParam<SentenceCase> {};

TEST_P(SentenceRules, AcceptOrRefuse)
{
    const SentenceCase& c = GetParam();
    MaterialDocument doc = Read().document;
    // The gap rule comes from the level, so the case picks a level instead of setting a flag. Both
    // have an item 0 with a sentence 0 to replace.
    const int level = c.gapInside ? 1 : 0;
    const EditError error = doc.SetSentence(level, 0, 0, c.typed);
    EXPECT_EQ(!error.has_value(), c.accepted) << (error ? *error : "accepted");
    if (error) {  // a refused edit changes nothing
        EXPECT_EQ(doc.Text(), Read().document.Text());
    }
}

// The last two rows mark the edge of the word limit: 15 words before the gap plus the answer pass,
// 16 plus the answer do not. An answer may carry its own end mark or hold two words, but not a
// digit.
INSTANTIATE_TEST_SUITE_P(
    Table, SentenceRules,
    ::testing::Values(
        SentenceCase{"ordinary", {"Mama kroi", "chleb", ""}, false, true},
        SentenceCase{"mark_typed_on_answer", {"Mama kroi", "chleb?", ""}, false, true},
        SentenceCase{"no_answer", {"Mama kroi", "  ", "."}, false, false},
        SentenceCase{"answer_not_letters", {"Mama kroi", "chleb2", "."}, false, false},
        SentenceCase{"two_word_answer", {"Mówię", "dzień dobry", "."}, false, true},
        SentenceCase{"dots_on_ordinary_level", {"Mama ... kroi", "chleb", "."}, false, false},
        SentenceCase{"words_after_gap_on_ordinary_level", {"Ta", "sukienka", "jest ładna."}, false, false},
        SentenceCase{"words_after_gap_inside", {"Ta", "sukienka", "jest ładna."}, true, true},
        SentenceCase{"dots_typed_inside", {"Ta ...", "sukienka", "jest"}, true, false},
        SentenceCase{"not_cp1250", {"Kot ☺", "mleko", "."}, false, false},
        SentenceCase{"mark_inside_before", {"Mama kroi. Tata je", "chleb", "."}, false, false},
        SentenceCase{"mark_inside_after_gap", {"Ta", "sukienka", "jest! czerwona."}, true, false},
        SentenceCase{"comma_inside", {"Mama, tata i", "dzieci", "."}, false, true},
        SentenceCase{"seventeen_words",
                     {"a b c d e f g h i j k l m n o", "kot", "."}, false, true},
        SentenceCase{"eighteen_words",
                     {"a b c d e f g h i j k l m n o p", "kot", "."}, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MaterialDocument, AcceptedSentencesLoadAsTyped)
{
    MaterialDocument doc = Read().document;
    // A two-word answer cannot be found by taking the last word alone, so the written line has to
    // let the loader recover both words.
    ASSERT_FALSE(doc.SetSentence(0, 0, 0, {"Mówię", "dzień dobry", "?"}));
    // The gap opens the sentence here, so the text before it is empty and must come back empty.
    ASSERT_FALSE(doc.SetSentence(1, 0, 0, {"", "sukienka", "jest ładna."}));
    const MaterialDocument again = Read(doc.Text()).document;
    EXPECT_EQ(again.item(0, 0).sentences.at(0), (Sentence{"Mówię", "dzień dobry", "?"}));
    EXPECT_EQ(again.item(1, 0).sentences.at(0), (Sentence{"", "sukienka", "jest ładna."}));
}

TEST(MaterialDocument, MovesThatWouldBreakTheGapRuleAreRefused)
{
    MaterialDocument doc = Read().document;
    // The sentence with words after its gap cannot go to a level whose gap ends the sentence.
    EXPECT_TRUE(doc.MoveItem(1, 0, 0, 0));
    // Renaming the level would make it ordinary while "jest czerwona." still follows a gap in it,
    // so the same rule refuses it.
    EXPECT_TRUE(doc.SetLevelLine(1, "POZIOM", "2"));
    // A sentence ending at its gap may go where the gap stands inside.
    ASSERT_FALSE(doc.MoveItem(0, 0, 1, 1));
    EXPECT_EQ(doc.level(1).items.size(), 2u);
    // The moved sentence is now written under the gap-inside rule, and must still read back as the
    // same three parts.
    const MaterialDocument again = Read(doc.Text()).document;
    EXPECT_EQ(again.item(1, 1).sentences.at(0), (Sentence{"Na kanapie śpi", "kot", "."}));
    // Moving the OKRESLENIA level first keeps its own rule; moving an
    // ordinary level onto position 18 gives it the gap-inside rule.
    EXPECT_FALSE(doc.MoveLevel(1, 0));
    EXPECT_TRUE(doc.GapInside(0));
}

TEST(MaterialDocument, HeaderRules)
{
    MaterialDocument doc = Read().document;
    EXPECT_TRUE(doc.SetHeader(0, 0, "", "Kot"));
    // The slash separates picture from caption in the header line, so a picture name cannot
    // contain one.
    EXPECT_TRUE(doc.SetHeader(0, 0, "kot / pies", ""));
    EXPECT_TRUE(doc.SetHeader(0, 0, "kot\\pies", ""));
    // Keyword and count are words 1 and 2, which leaves eight for picture, slash and caption; this
    // needs 7 + 1 + 1 = 9.
    EXPECT_TRUE(doc.SetHeader(0, 0, "a b c d e f g", "Kot"));  // 7 + 1 words
    // Words 3 to 10 are read: 6 + "/" + 2 would lose the caption's last word.
    EXPECT_TRUE(doc.SetHeader(0, 0, "a b c d e f", "Kot Mruczek"));
    // 5 + 1 + 2 = 8 words, which just fits.
    ASSERT_FALSE(doc.SetHeader(0, 0, "a b c d e", "Kot Mruczek"));
    EXPECT_EQ(Read(doc.Text()).document.item(0, 0).caption, "Kot Mruczek");
    EXPECT_FALSE(doc.SetHeader(0, 0, "mama w kuchni", "Mama gotuje"));
    EXPECT_NE(doc.Text().find("POJEDYNCZE 1 mama w kuchni / Mama gotuje\n"), std::string::npos);
    const MaterialDocument again = Read(doc.Text()).document;
    EXPECT_EQ(again.item(0, 0).picture, "mama w kuchni");
    EXPECT_EQ(again.item(0, 0).caption, "Mama gotuje");
}

TEST(MaterialDocument, BrokenItemsAreKeptWithTheirReason)
{
    // Two kinds of damage: a count that is no number, and a header promising two sentences where
    // the second is empty. The sound item at the end shows that reading recovers.
    const std::string text =
        "POZIOM 1\n"
        "CWICZENIE x kot\n"
        "komentarz\n"
        "CWICZENIE 2 pies\n"
        "1. Pies je kość.\n"
        "2. \n"
        "POJEDYNCZE 1 kot\n"
        "1. Kot pije mleko.\n";
    const ReadResult read = Read(text);
    const Level& level = read.document.level(0);
    ASSERT_EQ(level.items.size(), 3u);
    EXPECT_TRUE(level.items[0].broken());
    EXPECT_NE(level.items[0].brokenReason.find("nie jest liczbą"), std::string::npos);
    EXPECT_TRUE(level.items[1].broken());
    // Lines count from 1, and the item's line is that of its header.
    EXPECT_EQ(level.items[1].line, 4);
    EXPECT_FALSE(level.items[2].broken());
    EXPECT_EQ(level.items[2].sentences.at(0).answer, "mleko");
    EXPECT_EQ(read.document.Text(), text);  // nothing lost
    // A damaged item is not edited piecemeal: its lines are written as they were.
    MaterialDocument doc = read.document;
    EXPECT_TRUE(doc.SetHeader(0, 0, "pies", ""));
    // The sentence itself would be acceptable; it is the item's damage that refuses it. Removing
    // such an item whole is still allowed.
    EXPECT_TRUE(doc.AddSentence(0, 1, 0, {"Pies", "kość", "."}));
    EXPECT_FALSE(doc.RemoveItem(0, 0));
    EXPECT_EQ(doc.Text().find("CWICZENIE x kot"), std::string::npos);
}

TEST(MaterialDocument, LinesBeforeTheFirstLevelAndAfterTheLastItemStay)
{
    // The first item stands before any POZIOM line and so has no level to join, yet its lines must
    // be written back in place.
    const std::string text = "# nagłówek\nPOJEDYNCZE 1 kot\n1. Kot.\nPOZIOM 1\nPOJEDYNCZE 1 kot\n1. Kot pije mleko.\n# koniec\n";
    EXPECT_EQ(Read(text).document.Text(), text);
}

TEST(MaterialDocument, TextThatIsNotCp1250IsRefusedWithItsLine)
{
    try {
        Read("POZIOM 1\nPOJEDYNCZE 1 kot\n1. Kot ☺ pije mleko.\n");
        // Without this the test would pass when nothing is thrown.
        FAIL() << "no error";
    } catch (const MaterialReadError& error) {
        EXPECT_NE(std::string(error.what()).find("Wiersz 3"), std::string::npos);
    }
}

} // namespace
} // namespace sentara::editor
