// The sample material and its picture list, read as the module reads them.
#include "material_text.h"
#include "picture_map.h"
#include "pictures.h"

#include "platform/files.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <set>

namespace sentara::pack {
namespace {

using namespace sentara::literals;

// Levels are indexed from zero here and printed as p + 1, so indices 0 to 21 are the difficulty
// levels and 22 to 30 the nine categories.
constexpr int kDifficultyLevels = 22;
// A zero-based index as well: 18 is the level that the messages call 19.
constexpr int kFirstGapInsideLevel = 18;

// Uses EXPECT rather than ASSERT because a fatal assertion can only stand in a function returning
// void. After a failed read the caller still gets a string, and the failure is recorded under the
// file's name.
std::string SampleFile(const char* name)
{
    std::string text;
    EXPECT_TRUE(ReadWholeFile(std::string(SENTARA_SAMPLE_DIR) + "/" + name, text)) << name;
    return text;
}

// Looks at a single byte, so text must be in the one-byte code page; in UTF-8 a Polish letter
// would arrive as two bytes and match nothing sensible. The byte comes in unsigned and is cast
// back to char for the search, because the string holds plain chars.
bool IsLetter(unsigned char c)
{
    static const std::string polish = "ąćęłńóśźżĄĆĘŁŃÓŚŹŻ"_cp;
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || polish.find(static_cast<char>(c)) != std::string::npos;
}

std::string PlainName(const CCwSentara& item)
{
    // The 7 is three leading plus four trailing characters: "v:\kot.jpg" has ten, so three are
    // kept from position 3, giving "kot". The name must have both parts, since nothing is checked
    // here.
    return Cp1250ToUtf8(item.pictureName.substr(3, item.pictureName.size() - 7));  // "v:\" ... ".jpg"
}

class SampleMaterial : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so all tests share one parsed material and
    // must not change it. The text is kept in UTF-8 as read; only the copy given to ReadMaterial
    // is converted.
    static void SetUpTestSuite()
    {
        text_ = new std::string(SampleFile("material.txt"));
        material_ = new LoadedMaterial(ReadMaterial(MaterialToCp1250(*text_)));
    }
    static void TearDownTestSuite()
    {
        delete material_;
        delete text_;
    }
    static const std::vector<CPoziom<CCwSentara>>& Levels() { return material_->levels; }

    // Null until SetUpTestSuite runs, so no file is read during static initialisation.
    static std::string* text_;
    static LoadedMaterial* material_;
};

std::string* SampleMaterial::text_ = nullptr;
LoadedMaterial* SampleMaterial::material_ = nullptr;

TEST_F(SampleMaterial, LoadsCleanlyInto22LevelsAnd9Categories)
{
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(material_->messages.empty()) << material_->messages.front();
    // 22 difficulty levels plus 9 categories.
    ASSERT_EQ(Levels().size(), 31u);
}

TEST_F(SampleMaterial, EveryLevelServesBothSentenceModes)
{
    for (std::size_t p = 0; p < Levels().size(); ++p) {
        int singles = 0, groups = 0;
        for (const CCwSentara& item : Levels()[p].Items()) {
            (item.sentenceCount == 1 ? singles : groups) += 1;
            // Indices 0 to 6 are levels 1 to 7, where a group has exactly two sentences; from
            // level 8 on, categories included, it has three or more.
            if (item.sentenceCount > 1 && p < 7) {
                EXPECT_EQ(item.sentenceCount, 2) << "level " << p + 1 << ", " << PlainName(item);
            }
            if (item.sentenceCount > 1 && p >= 7) {
                EXPECT_GE(item.sentenceCount, 3) << "level " << p + 1 << ", " << PlainName(item);
            }
        }
        EXPECT_GE(singles + groups, 6) << "level " << p + 1;
        EXPECT_GE(singles, 4) << "level " << p + 1;
        EXPECT_GE(groups, 3) << "level " << p + 1;
    }
}

TEST_F(SampleMaterial, AnswersAreWordsOfLetters)
{
    for (std::size_t p = 0; p < Levels().size(); ++p)
        for (const CCwSentara& item : Levels()[p].Items())
            for (const std::string& answer : item.answers) {
                // Needed on its own: the loop over the letters would pass an empty answer without
                // checking anything.
                EXPECT_FALSE(answer.empty()) << "level " << p + 1 << ", " << PlainName(item);
                // Spaces, digits and hyphens fail too, so an answer is a single word.
                for (unsigned char c : answer)
                    EXPECT_TRUE(IsLetter(c)) << "level " << p + 1 << ": " << Cp1250ToUtf8(answer);
            }
}

TEST_F(SampleMaterial, GapsStandWhereEachLevelWantsThem)
{
    for (std::size_t p = 0; p < Levels().size(); ++p) {
        // True for indices 18 to 21 and for the last category, index 30. Everywhere else the gap
        // is the last word of its sentence.
        const bool gapInside = (p >= kFirstGapInsideLevel && p < kDifficultyLevels) || p == Levels().size() - 1;
        for (const CCwSentara& item : Levels()[p].Items())
            for (int i = 0; i < item.sentenceCount; ++i) {
                const std::string where = "level " + std::to_string(p + 1) + ": " +
                                          Cp1250ToUtf8(item.beforeTexts[i]) + "|" + Cp1250ToUtf8(item.afterTexts[i]);
                // The gap mark belongs to neither text. Dots left in front of the gap would also
                // be found first by the stop search below.
                EXPECT_EQ(item.beforeTexts[i].find("..."), std::string::npos) << where;
                const std::string after = Trim(item.afterTexts[i]);
                if (gapInside) {
                    // Words after the gap, ending the sentence with a full stop.
                    EXPECT_GT(after.size(), 2u) << where;
                    EXPECT_TRUE(after.ends_with(".")) << where;
                } else {
                    // Once trimmed, only the closing mark may follow a gap at the end.
                    EXPECT_TRUE(after == "." || after == "!" || after == "?") << where;
                }
                // No stop inside the sentence: both recording names then agree.
                const std::string sentence = item.beforeTexts[i] + item.afterTexts[i];
                // The first stop has to be the very last byte. The untrimmed text is used, so a
                // space after the full stop fails as well.
                EXPECT_EQ(sentence.find_first_of(".!?"), sentence.size() - 1) << where;
            }
    }
}

TEST_F(SampleMaterial, NoTwoItemsOfALevelRepeatTheirSentences)
{
    // The scenario would always show the first of two such items.
    for (std::size_t p = 0; p < Levels().size(); ++p) {
        // Each pair within a level is compared once, b starting after a. The same sentences may
        // appear again in another level.
        const auto& items = Levels()[p].Items();
        for (std::size_t a = 0; a < items.size(); ++a)
            for (std::size_t b = a + 1; b < items.size(); ++b)
                EXPECT_FALSE(SameSentences(items[a], items[b])) << "level " << p + 1 << ": " << PlainName(items[b]);
    }
}

TEST_F(SampleMaterial, WordsFitTheFormatsLimit)
{
    // Measured after conversion, so each Polish letter counts as one byte instead of two. The
    // string needs a name of its own because the views from SplitLines point into it.
    const std::string cp1250 = MaterialToCp1250(*text_);
    for (const std::string_view line : SplitLines(cp1250)) {
        std::size_t start = 0;
        while (start < line.size()) {
            // The last word has no space after it; min turns npos into the line's end. For "Ala
            // ma" the words end at 3 and 6, and start moves to 4 and then 7, which stops the loop.
            // Two spaces in a row give a word of length 0, which passes.
            const std::size_t end = std::min(line.find(' ', start), line.size());
            EXPECT_LE(end - start, 39u) << Cp1250ToUtf8(line);
            start = end + 1;
        }
    }
}

TEST_F(SampleMaterial, CategoriesComeInTheSettingsOrderEachNamedByAComment)
{
    const std::vector<std::string> names = {"Ludzie", "Owoce i warzywa", "Jedzenie", "Dom", "Klimat",
                                            "Ubrania", "Transport", "Przedmioty różne", "Określenia"};
    // Taken from the UTF-8 text, since the names above are UTF-8 literals too.
    const std::vector<std::string_view> lines = SplitLines(*text_);
    std::size_t category = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].starts_with("KATEGORIA"))
            continue;
        // Fatal, because names[category] is read below; a tenth category would run past the list.
        // The next check protects lines[i - 1] in the same way.
        ASSERT_LT(category, names.size());
        ASSERT_GT(i, 0u);
        EXPECT_TRUE(lines[i - 1].starts_with("#")) << lines[i];
        EXPECT_NE(lines[i - 1].find(names[category]), std::string::npos) << lines[i - 1];
        ++category;
    }
    // Catches too few categories, which the loop alone would let through.
    EXPECT_EQ(category, names.size());
}

TEST_F(SampleMaterial, EveryPictureIsListedOnceAndCanBeDrawn)
{
    const PictureMap map = ParsePictureMap(SampleFile("pictures.txt"));
    std::set<std::string> used;
    for (const auto& level : Levels())
        for (const CCwSentara& item : level.Items()) {
            const std::string name = PlainName(item);
            used.insert(name);
            const auto found = map.find(name);
            // Fatal, because the entry is dereferenced next.
            ASSERT_NE(found, map.end()) << "not in pictures.txt: " << name;
            // An entry with no emoji is allowed: its picture is drawn as a word card, so there is
            // nothing to look up in the font.
            if (!found->second.empty()) {
                EXPECT_TRUE(EmojiAvailable(QString::fromStdString(found->second))) << name;
            }
        }
    // The opposite direction: a listed name that no item uses is a leftover or a misspelling.
    for (const auto& [name, emoji] : map)
        EXPECT_TRUE(used.count(name)) << "pictures.txt lists " << name << ", which no item uses";
}

} // namespace
} // namespace sentara::pack
