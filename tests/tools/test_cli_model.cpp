// The material, check and hints commands of the sentara tool, run as a
// separate program: the binary lies next to this test program.
#include "platform/text.h"
#include "support/archive_fixture.h"
#include "support/tool_run.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <algorithm>


#include <fstream>
#include <iterator>

namespace sentara {
namespace {

using namespace sentara::literals;
using testing::ArchiveFile;
using testing::FixtureEntry;
namespace fs = std::filesystem;

using testing::ToolRun;

// Runs the material, check and hints commands and compares their JSON and text output with the
// expected values. The material tests write an archive with a chosen material text, start the
// program on it and read the levels, items, sentences and loader's log back; the hints tests need
// no archive, since the words are arguments. Status 0 means the output is complete, 1 that the
// archive has no material, and 2 that the arguments or the archive could not be used.
ToolRun RunTool(const std::vector<std::string>& args) { return testing::RunSentara(args); }

// Uses EXPECT because ASSERT works only in functions that return void. After a parse error the
// caller gets an empty document, so its own comparisons fail as well, with the text already
// printed here.
QJsonDocument Json(const std::string& text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << text;
    return document;
}

// A missing key or a value that is no string gives an empty string, so a wrong field shows up as a
// failed comparison and not as a crash.
std::string Str(const QJsonValue& value)
{
    return value.toString().toStdString();
}

// Material written in UTF-8 here, stored in CP1250 as the module expects.
std::vector<FixtureEntry> WithMaterial(const char* utf8, std::vector<FixtureEntry> others = {})
{
    // The material goes in under the name the loader looks for; an archive made without this
    // function has none.
    others.push_back({"orv_Sentaraekst.txt", Utf8ToCp1250(utf8)});
    return others;
}

const char* const kMaterial = "POZIOM 1\n"
                              "CWICZENIE 2 mama w kuchni / Mama gotuje\n"
                              "1. Mama kroi chleb.\n"
                              "2. Mama pije herbatę!\n"
                              "KATEGORIA\n"
                              "CWICZENIE dwa kot\n"
                              "POZIOM OKRESLENIA\n"
                              "POJEDYNCZE 1 sukienka\n"
                              "Ta ... jest czerwona. sukienka\n";

TEST(CliMaterial, JsonHoldsEverySentenceAsStoredAndTheLoadersLog)
{
    const ArchiveFile archive(WithMaterial(kMaterial));
    const ToolRun run = RunTool({"material", archive.path().string(), "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const QJsonObject root = Json(run.out).object();

    const QJsonArray levels = root["levels"].toArray();
    ASSERT_EQ(levels.size(), 3);
    // The level is kept although its one exercise was skipped, so the levels after it do not move
    // up.
    EXPECT_EQ(levels[1].toObject()["items"].toArray().size(), 0);
    const QJsonArray items = levels[0].toObject()["items"].toArray();
    ASSERT_EQ(items.size(), 1);
    const QJsonObject item = items[0].toObject();
    // The text before the slash names the picture, the text after it is the caption.
    EXPECT_EQ(Str(item["picture"]), "v:\\mama w kuchni.jpg");
    EXPECT_EQ(Str(item["caption"]), "Mama gotuje");
    const QJsonArray sentences = item["sentences"].toArray();
    ASSERT_EQ(sentences.size(), 2);
    // The number "1. " is dropped and the last word becomes the answer. The space stays with the
    // part before it and the full stop with the part after, so the three parts join to the whole
    // sentence.
    EXPECT_EQ(Str(sentences[0].toObject()["before"]), "Mama kroi ");
    EXPECT_EQ(Str(sentences[0].toObject()["answer"]), "chleb");
    EXPECT_EQ(Str(sentences[0].toObject()["after"]), ".");
    EXPECT_EQ(Str(sentences[1].toObject()["answer"]), "herbatę");
    EXPECT_EQ(Str(sentences[1].toObject()["after"]), "!");

    const QJsonObject gap = levels[2].toObject()["items"].toArray()[0].toObject()["sentences"].toArray()[0].toObject();
    // Here the dots set the split: the spaces on both sides of them are kept, and the answer
    // written at the end is in neither part.
    EXPECT_EQ(Str(gap["before"]), "Ta ");
    EXPECT_EQ(Str(gap["after"]), " jest czerwona.");

    const QJsonArray log = root["log"].toArray();
    // A skipped exercise adds one line between start and end; the load still ends as successful
    // and the status is 0.
    ASSERT_EQ(log.size(), 3);
    EXPECT_EQ(Str(log[0]), "Rozpoczęcie ładowania zasobów.");
    EXPECT_EQ(Str(log[1]), "Materiał, wiersz 6: liczba zdań „dwa” nie jest liczbą całkowitą; ćwiczenie pominięte.");
    EXPECT_EQ(Str(log[2]), "Ładowanie zasobów zakończone pomyślnie.");
}

TEST(CliMaterial, TextSummarisesTheLevels)
{
    const ArchiveFile archive(WithMaterial(kMaterial));
    const ToolRun run = RunTool({"material", archive.path().string()});
    ASSERT_EQ(run.status, 0) << run.err;
    // Cuts the output at the first log line, so the summary is compared exactly. One item is
    // written in the singular, none in the plural.
    EXPECT_EQ(run.out.substr(0, run.out.find("log:")),
              "level 1: 1 item\nlevel 2: 0 items\nlevel 3: 1 item\ntotal: 3 levels, 2 items\n");
    EXPECT_NE(run.out.find("log: Materiał, wiersz 6: "), std::string::npos) << run.out;
}

TEST(CliMaterial, MissingMaterialExitsWithOne)
{
    // The picture's content can be a mere x, since this command is after the material alone.
    const ArchiveFile archive(std::vector<FixtureEntry>{{"fot\\kot.jpg", "x"}});
    const ToolRun run = RunTool({"material", archive.path().string(), "--json"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("orv_Sentaraekst.txt"), std::string::npos) << run.err;
    // Valid JSON is still printed with status 1: no levels, and the loader's error in the log.
    const QJsonObject root = Json(run.out).object();
    EXPECT_TRUE(root["levels"].toArray().isEmpty());
    EXPECT_EQ(Str(root["log"].toArray()[0]), "Wystąpił błąd przy ładowaniu zasobów.");
}

TEST(CliMaterial, UnreadableArchiveAndWrongArgumentsExitWithTwo)
{
    const fs::path missing = fs::temp_directory_path() / "sentara-no-such-archive.dat";
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"material", missing.string()},
             {"material"},
             {"material", missing.string(), "--xml"},
             {"check", missing.string()},
             {"check"},
         }) {
        const ToolRun run = RunTool(args);
        EXPECT_EQ(run.status, 2) << args.size();
        // rfind from position 0 can match only at the start, so this asks for a prefix.
        EXPECT_EQ(run.err.rfind("sentara: ", 0), 0u) << run.err;
    }
}

TEST(CliHints, JsonArrayInArgumentOrder)
{
    const ToolRun run = RunTool({"hints", "szkoła", "kot?", "pani_domu", "Dźwig", "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const QJsonArray words = Json(run.out).array();
    ASSERT_EQ(words.size(), 4);
    // A word without a closing mark gets a full stop, and an underscore becomes a space. The first
    // letter may be a pair, as in sz or Dź. The syllable is in capitals and its hint in small
    // letters, but where the syllable is the whole word the hint is just the first letter: szkoła
    // gives szko, kot gives k.
    const struct {
        const char *word, *cleaned, *closing, *letter, *syllable, *hint;
    } expected[] = {
        {"szkoła", "szkoła", ".", "sz", "SZKO", "szko"},
        {"kot?", "kot", "?", "k", "KOT", "k"},
        {"pani_domu", "pani domu", ".", "p", "PA", "pa"},
        {"Dźwig", "Dźwig", ".", "Dź", "DŹWIG", "dź"},
    };
    for (int i = 0; i < 4; ++i) {
        const QJsonObject word = words[i].toObject();
        EXPECT_EQ(Str(word["word"]), expected[i].word);
        EXPECT_EQ(Str(word["cleaned"]), expected[i].cleaned);
        EXPECT_EQ(Str(word["closing"]), expected[i].closing);
        EXPECT_EQ(Str(word["firstLetter"]), expected[i].letter);
        EXPECT_EQ(Str(word["firstSyllable"]), expected[i].syllable);
        EXPECT_EQ(Str(word["syllableHint"]), expected[i].hint);
    }
}

TEST(CliHints, TextGivesOneLinePerWord)
{
    const ToolRun run = RunTool({"hints", "mama", "dżem"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "mama: cleaned \"mama\", closing \".\", first letter \"m\", first syllable \"MA\", "
              "syllable hint \"ma\"\n"
              "dżem: cleaned \"dżem\", closing \".\", first letter \"dż\", first syllable \"DŻEM\", "
              "syllable hint \"dż\"\n");
}

TEST(CliHints, AWordWithControlCharactersStaysOneLine)
{
    const ToolRun run = RunTool({"hints", "kot\n\x1b[2J"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out.starts_with("kot\\n\\x1b[2J: cleaned \"")) << run.out;
    EXPECT_EQ(run.out.find('\x1b'), std::string::npos) << run.out;
    // The one newline is the end of the line; the one inside the word has become the two
    // characters \n.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
}

TEST(CliHints, NoWordOrAWordOutsideTheCodePageExitsWithTwo)
{
    // Cyrillic letters are not in Windows-1250. One such word refuses the whole call: nothing is
    // printed for kot either, though it is a good word.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"hints"}, {"hints", "--json"}, {"hints", "kot", "жук"}}) {
        const ToolRun run = RunTool(args);
        EXPECT_EQ(run.status, 2) << args.back();
        EXPECT_TRUE(run.out.empty()) << run.out;
        EXPECT_EQ(run.err.rfind("sentara: hints: ", 0), 0u) << run.err;
    }
}

} // namespace
} // namespace sentara
