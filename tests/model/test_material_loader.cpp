/*
 * Exercises LoadMaterial from end to end: a test builds an archive holding a material text, loads
 * it, and looks at the levels, the items and the log that come out. Most tests go through
 * LoadText, which converts UTF-8 to CP1250 and hands over to LoadFrom, which writes the archive,
 * opens it and gathers everything into a Loaded. Tests that need raw bytes, another entry name or
 * a damaged archive enter further down. No state is shared between tests, so they can run in any
 * order.
 */
#include "model/material_loader.h"

#include "platform/text.h"
#include "resources/archive.h"
#include "support/archive_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace sentara {
namespace {

using namespace sentara::literals;
using testing::ArchiveFile;
using testing::FixtureEntry;

// Everything a test can see of one load. The archive objects end inside LoadFrom, so the levels
// here are read after the archive has been closed.
struct Loaded {
    bool ok = false;
    std::vector<CPoziom<CCwSentara>> levels;
    std::vector<std::string> log;  // UTF-8, for readable failures

    // Both indexes count from 0. A level that does not exist throws from at(), so a wrong
    // expectation fails the test instead of reading outside the vector.
    const CCwSentara& Item(std::size_t level, int item) const { return levels.at(level).Items().at(item); }
    std::string Log() const
    {
        std::string all;
        for (const std::string& line : log)
            all += line + "\n";
        return all;
    }
};

// The temporary archive lives just as long as this call. The file is declared before the reader,
// so on return the reader is destroyed first and the file after it.
Loaded LoadFrom(const std::vector<FixtureEntry>& entries)
{
    const ArchiveFile file(entries);
    const RESDATFILE archive(file.path());
    Loaded loaded;
    // Log lines arrive in CP1250 and are converted here, which lets the tests compare them with
    // plain UTF-8 literals.
    loaded.ok = LoadMaterial(archive, loaded.levels,
                             [&loaded](const std::string& message) { loaded.log.push_back(Cp1250ToUtf8(message)); });
    return loaded;
}

// Material written in UTF-8 in the test, stored as CP1250.
Loaded LoadText(std::string_view utf8)
{
    // The loader looks for the material under this entry name; an archive without it fails to
    // load, as MissingEntryFailsWithItsLogLine shows.
    return LoadFrom({{"orv_Sentaraekst.txt", Utf8ToCp1250(utf8)}});
}

// Gives one number per level, in level order. One comparison thus checks both how many levels were
// opened and how many items each got: {0, 1} means an empty level followed by one with a single
// item.
std::vector<int> ItemCounts(const Loaded& loaded)
{
    std::vector<int> counts;
    for (const auto& level : loaded.levels)
        counts.push_back(level.Count());
    return counts;
}

// A successful load logs this line first and kDone last. Whatever is logged about the material
// stands between them, so a load without remarks has exactly these two lines.
constexpr const char* kStart = "Rozpoczęcie ładowania zasobów.";
constexpr const char* kDone = "Ładowanie zasobów zakończone pomyślnie.";

TEST(LoadMaterial, TheFourLineExample)
{
    // Header words are the keyword, the count, the picture words up to "/", then the caption. In a
    // sentence the leading number is dropped and the last word becomes the answer: "2. Mama pije
    // herbatę!" gives the text "Mama pije ", the answer "herbatę" and the mark "!" after the gap.
    const Loaded loaded = LoadText("POZIOM 1\n"
                                   "CWICZENIE 2 mama w kuchni / Mama gotuje\n"
                                   "1. Mama kroi chleb.\n"
                                   "2. Mama pije herbatę!\n");
    ASSERT_TRUE(loaded.ok);
    ASSERT_EQ(ItemCounts(loaded), std::vector<int>{1});
    const CCwSentara& item = loaded.Item(0, 0);
    EXPECT_EQ(item.sentenceCount, 2);
    EXPECT_EQ(item.pictureName, "v:\\mama w kuchni.jpg");
    EXPECT_TRUE(item.pictureNameExpanded);
    EXPECT_EQ(item.caption, "Mama gotuje");
    EXPECT_EQ(item.beforeTexts, (std::vector<std::string>{"Mama kroi ", "Mama pije "}));
    EXPECT_EQ(item.afterTexts, (std::vector<std::string>{".", "!"}));
    EXPECT_EQ(item.answers, (std::vector<std::string>{"chleb", "herbatę"_cp}));
    EXPECT_EQ(loaded.log, (std::vector<std::string>{kStart, kDone}));
}

TEST(LoadMaterial, MissingEntryFailsWithItsLogLine)
{
    const Loaded loaded = LoadFrom({{"fot\\kot.jpg", "x"}});
    EXPECT_FALSE(loaded.ok);
    EXPECT_TRUE(loaded.levels.empty());
    // The whole log is this one line. The opening line kStart is not written when the entry cannot
    // be found.
    EXPECT_EQ(loaded.log, std::vector<std::string>{"Wystąpił błąd przy ładowaniu zasobów."});
}

TEST(LoadMaterial, EntryNameIsFoundWhateverItsCase)
{
    // The text is plain ASCII, the same bytes in UTF-8 and CP1250, so it can go to LoadFrom
    // without conversion.
    const Loaded loaded = LoadFrom({{"ORV_SENTARAEKST.TXT", "POZIOM\nPOJEDYNCZE 1 kot\nTo kot.\n"}});
    EXPECT_TRUE(loaded.ok);
    EXPECT_EQ(ItemCounts(loaded), std::vector<int>{1});
}

TEST(LoadMaterial, EntryWhoseDataLiesOutsideTheFileFails)
{
    const std::vector<FixtureEntry> entries = {{"orv_Sentaraekst.txt", "POZIOM\nPOJEDYNCZE 1 kot\nTo kot.\n"}};
    std::string image = testing::ArchiveImage(entries);
    // 1 << 20 is 1048576 bytes, far more than the whole image holds, so the entry's data would run
    // past the end of the file.
    const std::int32_t size = 1 << 20;
    // Overwrites the four bytes that follow the entry's four-byte offset field. The image is a
    // byte string with no promise of alignment, hence memcpy rather than a write through an
    // integer pointer.
    std::memcpy(&image[testing::OffsetFieldPosition(entries, 0) + 4], &size, 4);
    const ArchiveFile file(testing::RawImage{image});
    const RESDATFILE archive(file.path());
    std::vector<CPoziom<CCwSentara>> levels;
    std::vector<std::string> log;
    // The archive itself still opens; it is the loading that must notice the damage, report
    // failure and leave the levels empty.
    EXPECT_FALSE(LoadMaterial(archive, levels, [&log](const std::string& m) { log.push_back(Cp1250ToUtf8(m)); }));
    EXPECT_TRUE(levels.empty());
    ASSERT_FALSE(log.empty());
    // Looks at the last line alone, so more specific lines may come before it.
    EXPECT_EQ(log.back(), "Wystąpił błąd przy ładowaniu zasobów.");
}

TEST(LoadMaterial, HeaderCountIsCutToFourAndSinglesToOne)
{
    // Cutting 7 to 4 also means that just four lines are consumed, so the POJEDYNCZE after them is
    // seen as a header again. That one reads a single line in spite of its 3, which leaves "To
    // jest komentarz." outside any item, to be ignored. POJEDYNCZE 0 still counts as 1, whereas
    // CWICZENIE 0 is refused in BrokenMaterialLoadsWhatItCan.
    const Loaded loaded = LoadText("POZIOM 1\n"
                                   "CWICZENIE 7 kot\n"
                                   "1. To jest kot.\n"
                                   "2. Tam jest pies.\n"
                                   "3. POZIOM jest wysoki.\n"  // a sentence line, whatever its first word
                                   "4. Tu jest mysz.\n"
                                   "POJEDYNCZE 3 ryba\n"
                                   "To jest ryba.\n"
                                   "To jest komentarz.\n"
                                   "POJEDYNCZE 0 rak\n"
                                   "To jest rak.\n");
    ASSERT_TRUE(loaded.ok);
    ASSERT_EQ(ItemCounts(loaded), std::vector<int>{3});
    const CCwSentara& group = loaded.Item(0, 0);
    EXPECT_EQ(group.sentenceCount, 4);
    // Had this line been taken for a level line, the group would have lost its third sentence and
    // a second level would have appeared.
    EXPECT_EQ(group.beforeTexts[2], "POZIOM jest ");
    EXPECT_EQ(group.answers[3], "mysz");
    EXPECT_EQ(loaded.Item(0, 1).sentenceCount, 1);
    EXPECT_EQ(loaded.Item(0, 1).answers[0], "ryba");
    EXPECT_EQ(loaded.Item(0, 2).sentenceCount, 1);
    // Two lines are the start and the end: correcting a count is not logged by the loader.
    EXPECT_EQ(loaded.log.size(), 2u) << loaded.Log();
}

TEST(LoadMaterial, FirstWordEndingInFullStopOrCommaIsDropped)
{
    // The first word is judged by its last character, not by being a number: "Mama," goes just as
    // "3," does, and "Kot" stays. The numbers are not compared with the position either, as "3,"
    // opens the first sentence and "10." the fourth.
    const Loaded loaded = LoadText("POZIOM 1\n"
                                   "CWICZENIE 4 zwierzęta\n"
                                   "3, Kot pije mleko.\n"
                                   "Mama, daj chleb.\n"
                                   "Kot pije mleko.\n"
                                   "10. Pies je kość.\n");
    ASSERT_EQ(ItemCounts(loaded), std::vector<int>{1});
    const CCwSentara& item = loaded.Item(0, 0);
    EXPECT_EQ(item.beforeTexts,
              (std::vector<std::string>{"Kot pije ", "daj ", "Kot pije ", "Pies je "}));
    EXPECT_EQ(item.answers, (std::vector<std::string>{"mleko", "chleb", "mleko", "kość"_cp}));
}

TEST(LoadMaterial, OrdinaryRuleTakesTheAnswersClosingMark)
{
    // The last word is split from its closing mark. "kot?" gives "kot" and "?", and "kot" without
    // a mark gets a full stop. The comma of "rower," is removed and replaced by a full stop. An
    // underscore lets an answer hold a space: "pani_domu!" becomes "pani domu" and "!". Marks on
    // earlier words, as in "(nowy)", stay as they are.
    const Loaded loaded = LoadText("POZIOM 1\n"
                                   "CWICZENIE 4 kot\n"
                                   "1. Czy to jest kot?\n"
                                   "2. To jest kot\n"
                                   "3. Tam ... stoi pani_domu!\n"
                                   "4. Mam (nowy) rower,\n");
    const CCwSentara& item = loaded.Item(0, 0);
    EXPECT_EQ(item.answers, (std::vector<std::string>{"kot", "kot", "pani domu", "rower"}));
    EXPECT_EQ(item.afterTexts, (std::vector<std::string>{"?", ".", "!", "."}));
    // "..." is a word of the sentence like any other under this rule.
    EXPECT_EQ(item.beforeTexts[2], "Tam ... stoi ");
    EXPECT_EQ(item.beforeTexts[3], "Mam (nowy) ");
}

TEST(LoadMaterial, GapInsideRuleWithOkreslenia)
{
    // Here the last word is still the answer, but the first "..." says where the gap goes.
    // Sentence 2 shows that a later "..." is left out and that the answer's own "!" is dropped.
    // Sentence 3 has no "...", so the gap falls at the end with nothing after it, not even a full
    // stop. In sentence 4 just "4." is removed as the first word; the "..." behind it also ends in
    // a full stop, yet it survives and leaves the text before the gap empty.
    const Loaded loaded = LoadText("POZIOM OKRESLENIA\n"
                                   "CWICZENIE 4 sukienka\n"
                                   "1. Ta ... jest czerwona. sukienka\n"
                                   "2. Ta ... jest ... bardzo ładna sukienka!\n"
                                   "3. Ta jest ładna sukienka\n"
                                   "4. ... leży tu sukienka\n"
                                   "POZIOM 6\n"
                                   "POJEDYNCZE 1 kot\n"
                                   "Ten ... jest kot\n");
    ASSERT_EQ(ItemCounts(loaded), (std::vector<int>{1, 1}));
    const CCwSentara& item = loaded.Item(0, 0);
    EXPECT_EQ(item.beforeTexts, (std::vector<std::string>{"Ta ", "Ta ", "Ta jest ładna "_cp, ""}));
    EXPECT_EQ(item.afterTexts,
              (std::vector<std::string>{" jest czerwona.", " jest bardzo ładna"_cp, "", " leży tu"_cp}));
    EXPECT_EQ(item.answers, (std::vector<std::string>(4, "sukienka")));

    // The next level line switches the rule off again.
    const CCwSentara& next = loaded.Item(1, 0);
    // The same kind of sentence under the ordinary rule: "..." stays in the text and the gap goes
    // to the end.
    EXPECT_EQ(next.beforeTexts[0], "Ten ... jest ");
    EXPECT_EQ(next.afterTexts[0], ".");
}

TEST(LoadMaterial, LevelPositionsEighteenToTwentyOneUseTheGapInsideRule)
{
    std::string text;
    // Twenty-three levels reach one past the special range, so both of its edges are tested. The
    // sentence is the same in each, so a difference in the result can only come from the level.
    for (int level = 0; level < 23; ++level)
        text += "POZIOM " + std::to_string(level + 1) + "\nPOJEDYNCZE 1 sukienka\nTa ... jest czerwona. sukienka\n";
    // A KATEGORIA line opens a level just as POZIOM does. It becomes the twenty-fourth, at
    // position 23, and follows the ordinary rule.
    text += "KATEGORIA zwierzęta\nPOJEDYNCZE 1 kot\nTen ... jest kot\n";
    const Loaded loaded = LoadText(text);
    ASSERT_EQ(loaded.levels.size(), 24u);
    for (std::size_t level = 0; level < 23; ++level) {
        // Positions count from 0, so 18 to 21 are the levels this text writes as POZIOM 19 to
        // POZIOM 22.
        const bool inside = level >= 18 && level <= 21;
        const CCwSentara& item = loaded.Item(level, 0);
        EXPECT_EQ(item.beforeTexts[0], inside ? "Ta " : "Ta ... jest czerwona. ") << level;
        EXPECT_EQ(item.afterTexts[0], inside ? " jest czerwona." : ".") << level;
    }
    EXPECT_EQ(loaded.Item(23, 0).afterTexts[0], ".");
}

TEST(LoadMaterial, PictureNameAndCaption)
{
    // Words are counted from 1 with the keyword as word 1 and the count as word 2, so the picture
    // name starts at word 3. The first "/" ends the picture name and the last one starts the
    // caption: "a / b / c d" gives "a" and "c d", and "b" is lost. Without a "/" the caption
    // repeats the picture words; with nothing behind the "/" it is empty.
    const struct {
        const char *header, *picture, *caption;
    } cases[] = {
        {"POJEDYNCZE 1 kot w butach", "v:\\kot w butach.jpg", "kot w butach"},
        {"POJEDYNCZE 1 mama / Mama gotuje", "v:\\mama.jpg", "Mama gotuje"},
        {"POJEDYNCZE 1 a / b / c d", "v:\\a.jpg", "c d"},
        // The caption ends at word 10.
        {"POJEDYNCZE 1 p / w5 w6 w7 w8 w9 w10 w11 w12", "v:\\p.jpg", "w5 w6 w7 w8 w9 w10"},
        // A "/" at word 10 is past the picture words: no caption of its own.
        {"POJEDYNCZE 1 a b c d e f g / x", "v:\\a b c d e f g.jpg", "a b c d e f g"},
        // The picture name takes words 3 to 9 at most.
        {"POJEDYNCZE 1 a b c d e f g h i", "v:\\a b c d e f g.jpg", "a b c d e f g"},
        {"POJEDYNCZE\t1\tkot\t/\tKotek", "v:\\kot.jpg", "Kotek"},
        {"POJEDYNCZE 1", "v:\\.jpg", ""},
        {"POJEDYNCZE 1 kot /", "v:\\kot.jpg", ""},
    };
    for (const auto& c : cases) {
        const Loaded loaded = LoadText(std::string("POZIOM\n") + c.header + "\nTo jest kot.\n");
        ASSERT_EQ(ItemCounts(loaded), std::vector<int>{1}) << c.header;
        EXPECT_EQ(loaded.Item(0, 0).pictureName, c.picture) << c.header;
        EXPECT_EQ(loaded.Item(0, 0).caption, c.caption) << c.header;
    }
}

TEST(LoadMaterial, LevelLinesAndIgnoredLines)
{
    // "poziom 2" opens no level, so there are two levels and not three. "Cwiczenie 1 pies" is no
    // header, so the sentence below it has no item to join and is skipped too. The blank line is
    // harmless because it stands between items; inside an item it would count as a sentence
    // without words.
    const Loaded loaded = LoadText("# komentarz\n"
                                   "\n"
                                   "POZIOM\n"
                                   "poziom 2\n"          // keywords compare with their case
                                   "KATEGORIA\n"
                                   "   \t\r\n"
                                   "POJEDYNCZE 1 kot\n"
                                   "To jest kot.\n"
                                   "Cwiczenie 1 pies\n"
                                   "To jest pies.\n");
    ASSERT_TRUE(loaded.ok);
    // The first level got no item before KATEGORIA opened the next one. It is kept with a count of
    // 0, so later levels hold their positions.
    EXPECT_EQ(ItemCounts(loaded), (std::vector<int>{0, 1}));
}

TEST(LoadMaterial, CarriageReturnsTabsAndAMissingFinalLineFeed)
{
    // Tabs and carriage returns separate words just as spaces do, and the text is put together
    // again with single spaces: "To\tjest kot." gives "To jest ". A carriage return left on the
    // last word would hide its full stop and end up in the answer. The last line counts as a
    // sentence though no line feed closes it.
    const Loaded loaded = LoadText("POZIOM 1\r\n"
                                   "POJEDYNCZE\t1\tkot\r\n"
                                   "To\tjest kot.\r\n"
                                   "POJEDYNCZE 1 pies\n"
                                   "To jest pies?");
    ASSERT_EQ(ItemCounts(loaded), std::vector<int>{2});
    EXPECT_EQ(loaded.Item(0, 0).pictureName, "v:\\kot.jpg");
    EXPECT_EQ(loaded.Item(0, 0).beforeTexts[0], "To jest ");
    EXPECT_EQ(loaded.Item(0, 0).answers[0], "kot");
    EXPECT_EQ(loaded.Item(0, 1).answers[0], "pies");
    EXPECT_EQ(loaded.Item(0, 1).afterTexts[0], "?");
}

TEST(LoadMaterial, OnlyTheFirstSeventeenWordsCount)
{
    // "1." is word 1, so the word named w17 really is the seventeenth. The leading number uses up
    // one of the seventeen places even though it is dropped afterwards. The words w18 to w20 are
    // lost, and the answer is the last word within the limit, not the last on the line.
    std::string line = "1.";
    for (int word = 2; word <= 20; ++word)
        line += " w" + std::to_string(word);
    const Loaded loaded = LoadText("POZIOM\nPOJEDYNCZE 1 kot\n" + line + "\n");
    const CCwSentara& item = loaded.Item(0, 0);
    EXPECT_EQ(item.answers[0], "w17");
    EXPECT_EQ(item.beforeTexts[0], "w2 w3 w4 w5 w6 w7 w8 w9 w10 w11 w12 w13 w14 w15 w16 ");
}

TEST(LoadMaterial, LoadingReplacesEarlierLevels)
{
    const ArchiveFile file(std::vector<FixtureEntry>{{"orv_Sentaraekst.txt", "POZIOM\nPOJEDYNCZE 1 kot\nTo kot.\n"}});
    const RESDATFILE archive(file.path());
    // Starts with three empty levels, so a loader that appended would end with four instead of
    // one.
    std::vector<CPoziom<CCwSentara>> levels(3);
    ASSERT_TRUE(LoadMaterial(archive, levels, {}));  // no sink: nothing is logged
    EXPECT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].ItemAt(0).pictureName, "v:\\kot.jpg");
}

// Material that breaks the format's limits: what can be read is kept, the
// broken unit is skipped or kept whole, one log line names the line and the
// reason, and the lines after it load as usual.
TEST(LoadMaterial, BrokenMaterialLoadsWhatItCan)
{
    // 16 characters of header, 10000 spaces and the "x" make 10017, the length named in the
    // expected log line.
    const std::string longLine = "POJEDYNCZE 1 kot" + std::string(10000, ' ') + "x";
    const std::string longWord(45, 'k');
    const struct {
        const char* name;
        std::string text;
        // Expected item count per level. A value of {1} in the cases of a skipped exercise means
        // that the sound item with "pies" survived next to the broken one.
        std::vector<int> items;
        const char* logged;  // part of the one log line between start and end
    } cases[] = {
        {"header before any level line",
         "POJEDYNCZE 1 kot\nTo jest kot.\nPOZIOM\nPOJEDYNCZE 1 pies\nTo jest pies.\n", {1},
         "wiersz 1: ćwiczenie przed pierwszym wierszem POZIOM lub KATEGORIA; pominięte."},
        {"count that is not a number",
         "POZIOM\nCWICZENIE dwa kot\nTo jest kot.\nPOJEDYNCZE 1 pies\nTo jest pies.\n", {1},
         "wiersz 2: liczba zdań „dwa” nie jest liczbą całkowitą; ćwiczenie pominięte."},
        {"count with a trailing comma",
         "POZIOM\nCWICZENIE 2, kot\nTo jest kot.\nPOJEDYNCZE 1 pies\nTo jest pies.\n", {1},
         "wiersz 2: liczba zdań „2,” nie jest liczbą"},
        {"count with two signs",
         "POZIOM\nCWICZENIE +-2 kot\nTo jest kot.\nPOJEDYNCZE 1 pies\nTo jest pies.\n", {1},
         "wiersz 2: liczba zdań „+-2” nie jest liczbą"},
        {"count missing", "POZIOM\nCWICZENIE\nPOJEDYNCZE 1 pies\nTo jest pies.\n", {1},
         "wiersz 2: liczba zdań „” nie jest liczbą"},
        {"count beyond 32 bits",
         "POZIOM\nCWICZENIE 99999999999 kot\nPOJEDYNCZE 1 pies\nTo jest pies.\n", {1},
         "wiersz 2: liczba zdań „99999999999” nie jest liczbą"},
        {"count zero", "POZIOM\nCWICZENIE 0 kot\nTo jest kot.\nPOJEDYNCZE 1 pies\nTo jest pies.\n", {1},
         "wiersz 2: liczba zdań 0 jest mniejsza niż 1; ćwiczenie pominięte."},
        {"negative count",
         "POZIOM\nPOJEDYNCZE 1 pies\nTo jest pies.\nCWICZENIE -2 kot\nTo jest kot.\n", {1},
         "wiersz 4: liczba zdań -2 jest mniejsza niż 1"},
        {"file ends inside an item",
         "POZIOM\nPOJEDYNCZE 1 pies\nTo jest pies.\nCWICZENIE 3 kot\nTo jest kot.\n", {1},
         "wiersz 4: plik kończy się po 1 z 3 zdań ćwiczenia; ćwiczenie pominięte."},
        {"file ends right after a header", "POZIOM\nPOJEDYNCZE 1 pies\nTo jest pies.\nCWICZENIE 2 kot", {1},
         "wiersz 4: plik kończy się po 0 z 2 zdań"},
        {"sentence line without words",
         "POZIOM\nCWICZENIE 2 kot\n \t\nTo jest kot.\nPOJEDYNCZE 1 pies\nTo jest pies.\n", {1},
         "wiersz 3: zdanie bez słów w ćwiczeniu z wiersza 2; ćwiczenie pominięte."},
        {"sentence line of a number word alone",
         "POZIOM\nCWICZENIE 2 kot\n1. To jest kot.\n2.\nPOJEDYNCZE 1 pies\nTo jest pies.\n", {1},
         "wiersz 4: zdanie bez słów w ćwiczeniu z wiersza 2"},
        {"word longer than 39 bytes",
         "POZIOM\nPOJEDYNCZE 1 pies\nTo jest " + longWord + "\n", {1},
         "wiersz 3: słowo 3 ma 45 znaków (więcej niż 39); zachowane w całości."},
        {"line of 9999 bytes or more", "POZIOM\n" + longLine + "\nTo jest kot.\nPOJEDYNCZE 1 pies\nTo jest pies.\n",
         {2}, "wiersz 2: wiersz ma 10017 znaków (więcej niż 9998); odczytany w całości."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Loaded loaded = LoadText(c.text);
        EXPECT_TRUE(loaded.ok);
        EXPECT_EQ(ItemCounts(loaded), c.items);
        // The opening line, exactly one line about the broken spot, and the closing line. A
        // skipped header must therefore not cause a second complaint about the lines below it.
        ASSERT_EQ(loaded.log.size(), 3u) << loaded.Log();
        EXPECT_EQ(loaded.log.front(), kStart);
        EXPECT_EQ(loaded.log.back(), kDone);
        // rfind with position 0 matches at the very start only, so this is a test for the prefix.
        EXPECT_EQ(loaded.log[1].rfind("Materiał, wiersz ", 0), 0u) << loaded.log[1];
        EXPECT_NE(loaded.log[1].find(c.logged), std::string::npos) << loaded.log[1];
    }
}

TEST(LoadMaterial, LongWordsAndLinesAreKeptWhole)
{
    const std::string longWord(45, 'k');
    const Loaded words = LoadText("POZIOM\nPOJEDYNCZE 1 pies\nTo jest " + longWord + "\n");
    // The word has no closing mark to split off, so all 45 characters must come back as the
    // answer.
    EXPECT_EQ(words.Item(0, 0).answers[0], longWord);

    // Were the long header split, its tail "x" would become the sentence.
    const Loaded lines = LoadText("POZIOM\nPOJEDYNCZE 1 kot" + std::string(10000, ' ')
                                  + "x\nTo jest kot.\nPOJEDYNCZE 1 pies\nTo jest pies.\n");
    ASSERT_EQ(ItemCounts(lines), std::vector<int>{2});
    EXPECT_EQ(lines.Item(0, 0).answers[0], "kot");
    // The ten thousand spaces separate two words like a single one would, so "x" is word 4 of the
    // header and joins the picture name.
    EXPECT_EQ(lines.Item(0, 0).pictureName, "v:\\kot x.jpg");
    EXPECT_EQ(lines.Item(0, 1).answers[0], "pies");
}

// Text without one whole item is no material: the host must not be told
// the module is ready when a training could show nothing.
TEST(LoadMaterial, EntryWithoutAnyItemFails)
{
    const std::string noItem = "Materiał orv_Sentaraekst.txt nie zawiera ani jednego ćwiczenia "
                               "(wiersza POJEDYNCZE lub CWICZENIE z jego zdaniami).";
    // The explicit length 24 keeps the part behind the zero byte; without it the string would end
    // after "POZIOM". The last text does have a header, but it asks for two sentences and gets
    // one, so its item is dropped and nothing remains.
    for (const std::string& text : {std::string(), std::string(1, '\0'), std::string("\n\n\n"),
                                   std::string("POZIOM\0POJEDYNCZE 1 kot\n", 24), std::string("POZIOM\nKATEGORIA\n"),
                                   std::string("\x89PNG\r\n\x1a\n garbage"),
                                   std::string("POZIOM\nCWICZENIE 2 kot\nTo jest kot.\n")}) {
        // Goes to LoadFrom directly, so that the bytes reach the archive exactly as written.
        const Loaded loaded = LoadFrom({{"orv_Sentaraekst.txt", text}});
        EXPECT_FALSE(loaded.ok) << text;
        // Must hold also for "POZIOM\nKATEGORIA\n", where level lines were read: on failure the
        // caller gets no levels, not a list of empty ones.
        EXPECT_TRUE(loaded.levels.empty()) << text;
        // More lines may come before the last two, for instance about a skipped item. The size
        // check also keeps the index size() - 2 below from wrapping around.
        ASSERT_GE(loaded.log.size(), 3u) << text;
        EXPECT_EQ(loaded.log[loaded.log.size() - 2], noItem) << loaded.Log();
        EXPECT_EQ(loaded.log.back(), "Wystąpił błąd przy ładowaniu zasobów.") << loaded.Log();
    }
}

TEST(LoadMaterial, OneItemInAnyLevelIsEnough)
{
    // The empty levels on both sides stay in the list. What counts is that the material as a whole
    // holds an item, not that each level does.
    const Loaded loaded = LoadText("POZIOM\nPOZIOM\nPOJEDYNCZE 1 kot\nTo jest kot.\nKATEGORIA\n");
    EXPECT_TRUE(loaded.ok) << loaded.Log();
    EXPECT_EQ(ItemCounts(loaded), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(loaded.log.back(), kDone);
}

// Material pieced together at random from the format's own words: whatever
// comes, every item that loads is whole and the loading ends.
TEST(LoadMaterial, RandomMaterialAlwaysGivesWholeItems)
{
    // The line feed is listed three times among 27 tokens, so one pick in nine ends a line; with
    // fewer, the text would seldom fall into lines short enough to form headers and sentences. The
    // empty token adds just the space that follows it, which gives runs of spaces.
    const char* const tokens[] = {"POZIOM", "KATEGORIA", "CWICZENIE", "POJEDYNCZE", "OKRESLENIA",
                                  "0", "1", "2", "4", "9", "-1", "x", "/", "...", "1.", "3,", "kot?",
                                  "pani_domu", "!", ".", "\t", "\r", "\n", "\n", "\n", "\x06", ""};
    // The fixed seed makes a failing round repeatable with the same standard library. How the
    // distributions turn the generator's numbers into picks is left to each library, so another
    // one may build other texts.
    std::mt19937 random(20240611);
    // Both bounds are inclusive, hence the - 1.
    std::uniform_int_distribution<std::size_t> pick(0, std::size(tokens) - 1);
    std::uniform_int_distribution<int> length(0, 400);
    std::size_t itemsSeen = 0;
    for (int round = 0; round < 300; ++round) {
        std::string text;
        for (int n = length(random); n > 0; --n) {
            text += tokens[pick(random)];
            text += ' ';
        }
        const Loaded loaded = LoadFrom({{"orv_Sentaraekst.txt", text}});
        ASSERT_GE(loaded.log.size(), 2u);
        EXPECT_EQ(loaded.log.front(), kStart);
        // Loaded exactly when some item came whole out of the noise.
        EXPECT_EQ(loaded.ok, !loaded.levels.empty()) << text;
        // A failed round is fine here, since noise need not hold an item. It must then leave the
        // levels empty, which the comparison above has checked.
        if (loaded.ok) {
            EXPECT_EQ(loaded.log.back(), kDone);
        }
        for (const auto& level : loaded.levels) {
            for (const CCwSentara& item : level.Items()) {
                // The count must lie within 1 to 4 although the tokens offer 0, 9 and -1: a count
                // is cut, replaced or refused before an item is stored.
                ASSERT_GE(item.sentenceCount, 1) << text;
                ASSERT_LE(item.sentenceCount, 4) << text;
                // The three lists are read side by side with one sentence index, so an item is
                // whole only if they all have sentenceCount entries.
                ASSERT_EQ(item.answers.size(), static_cast<std::size_t>(item.sentenceCount));
                ASSERT_EQ(item.beforeTexts.size(), item.answers.size());
                ASSERT_EQ(item.afterTexts.size(), item.answers.size());
                EXPECT_EQ(item.pictureName.rfind("v:\\", 0), 0u);
                ++itemsSeen;
            }
        }
    }
    EXPECT_GT(itemsSeen, 20u);  // the rounds did reach the item code
}

} // namespace
} // namespace sentara
