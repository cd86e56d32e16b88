// sentara simulate, run as a separate program: the binary lies next to this
// test program. A small material of three levels of three single sentences
// is packed into an archive made in the test.
#include "platform/text.h"
#include "support/archive_fixture.h"
#include "support/tool_run.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>


#include <fstream>
#include <iterator>
#include <set>

#include <unistd.h>

namespace sentara {
namespace {

using testing::ArchiveFile;
using testing::FixtureEntry;
namespace fs = std::filesystem;

using testing::ToolRun;

ToolRun RunTool(const std::vector<std::string>& args) { return testing::RunSentara(args); }

// Each level has three items because a level is evaluated after three tasks, so three answers use
// up a level's items and decide where the training goes next. An item is a POJEDYNCZE line
// followed by its sentence on a line of its own.
const char* const kMaterial =
    "POZIOM 1\n"
    "POJEDYNCZE 1 kot\nTo jest kot\n"
    "POJEDYNCZE 1 pies\nTo jest pies\n"
    "POJEDYNCZE 1 żółw\nTo jest żółw\n"
    "POZIOM 2\n"
    "POJEDYNCZE 1 dom\nTo jest dom\n"
    "POJEDYNCZE 1 las\nTo jest las\n"
    "POJEDYNCZE 1 most\nTo jest most\n"
    "POZIOM 3\n"
    "POJEDYNCZE 1 chleb\nNa stole leży chleb\n"
    "POJEDYNCZE 1 mleko\nW kubku jest mleko\n"
    "POJEDYNCZE 1 ser\nNa talerzu jest ser\n";

// gtest builds a new fixture object for each test, so every test packs an archive of its own and
// the tests do not depend on their order.
class CliSimulateTest : public ::testing::Test {
protected:
    // The literal is UTF-8 but the archive entry holds CP1250, so the text must be converted
    // before it is packed; otherwise words such as żółw would be read wrongly.
    CliSimulateTest()
        : archive_(std::vector<FixtureEntry>{{"orv_Sentaraekst.txt", Utf8ToCp1250(kMaterial)}})
    {
    }

    std::string Archive() const { return archive_.path().string(); }

    // Runs simulate with --json and gives the parsed document.
    QJsonObject Simulate(std::vector<std::string> args)
    {
        // args is a copy, so a caller can pass the same vector again, as SameSeedSameTasks does.
        // The command, the archive and --json go in front, and the caller's options follow them.
        args.insert(args.begin(), {"simulate", Archive(), "--json"});
        const ToolRun run = RunTool(args);
        // The ASSERT macros need a function that returns void, so this one can only record a
        // failure and go on. When the output does not parse, the caller gets an empty object.
        EXPECT_EQ(run.status, 0) << run.err;
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << run.out;
        return document.object();
    }

    // Keeps the task order. A task without a picture gives an empty string, so positions in the
    // vector still match the tasks.
    static std::vector<std::string> Pictures(const QJsonObject& result)
    {
        std::vector<std::string> pictures;
        for (const auto& task : result["tasks"].toArray())
            pictures.push_back(task.toObject()["picture"].toString().toStdString());
        return pictures;
    }

    // The tool opens the archive by its path, so this member has to live as long as the runs that
    // use it.
    ArchiveFile archive_;
};

TEST_F(CliSimulateTest, ATrainingThroughTheLevels)
{
    // Nine answers make three groups: ccc raises level 2 to 3, cww lowers it again, and wwt is
    // played at level 2. Each task takes 3 seconds, which the time checks below build on.
    const QJsonObject result =
        Simulate({"--set", "SentaraEPoziom=2", "--answers", "ccccwwwwt", "--seed", "11", "--reaction", "3"});
    const QJsonArray tasks = result["tasks"].toArray();
    // Stops the test on a wrong count, because the loop indexes arrays of nine with the task
    // number.
    ASSERT_EQ(tasks.size(), 9);

    // Level 2 first; its three items, then level 3 (raised) with mark N on the
    // first task after the evaluation, then back to level 2 (lowered).
    const int levels[] = {2, 2, 2, 3, 3, 3, 2, 2, 2};
    // A mark stands only on the first task after a level change: N at index 3 for going up, P at
    // index 6 for going down.
    const char* marks[] = {"", "", "", "N", "", "", "P", "", ""};
    std::set<int> pass;
    for (int i = 0; i < tasks.size(); ++i) {
        SCOPED_TRACE(i);
        const QJsonObject task = tasks[i].toObject();
        EXPECT_EQ(task["level"].toInt(), levels[i]);
        // Positions count from 0 and levels from 1, so level 3 stands at position 2.
        EXPECT_EQ(task["position"].toInt(), levels[i] - 1);
        EXPECT_EQ(task["sentences"].toInt(), 1);
        EXPECT_EQ(task["answer"].toString(), QString(QChar("ccccwwwwt"[i])));
        EXPECT_EQ(task["levelMark"].toString(), marks[i]);
        EXPECT_TRUE(task["picture"].toString().startsWith("v:\\")) << task["picture"].toString().toStdString();
        // Indexes 0, 3 and 6 begin a new pass. Without the clearing, the items of level 2 that
        // come back at index 6 would be taken for repeats.
        if (i % 3 == 0)
            pass.clear();
        EXPECT_TRUE(pass.insert(task["item"].toInt()).second) << "an item twice in one pass";
    }
    EXPECT_EQ(result["end"].toString(), "answers-used");

    const QJsonObject totals = result["totals"].toObject();
    const char* fields[] = {"StartTime", "WorkTime", "PauseTime",   "HostArg1",    "HostArg2",    "LevelStart",
                            "LevelStop", "Correct",  "Incorrect",   "Total",       "TimeExp",     "Pauses",
                            "Replays",   "Corrections", "Score",    "MinReaction", "MaxReaction", "AvgReaction",
                            "Script",    "Props",    "Percent",     "UsrBreak"};
    // The names in fields are all different, so an equal count together with each name being found
    // proves that totals has exactly these fields.
    EXPECT_EQ(totals.size(), static_cast<qsizetype>(std::size(fields)));
    for (const char* field : fields)
        EXPECT_TRUE(totals.contains(field)) << field;
    EXPECT_EQ(totals["Total"].toInt(), 9);
    EXPECT_EQ(totals["Correct"].toInt(), 4);
    // A task that timed out counts as incorrect too: four w and one t make 5, and TimeExp counts
    // the t on its own.
    EXPECT_EQ(totals["Incorrect"].toInt(), 5);
    EXPECT_EQ(totals["TimeExp"].toInt(), 1);
    EXPECT_EQ(totals["LevelStart"].toInt(), 2);
    // The last group, wwt, has no correct answer, yet the level stays 2, because the answers run
    // out before a tenth task is asked for.
    EXPECT_EQ(totals["LevelStop"].toInt(), 2);
    EXPECT_EQ(totals["MinReaction"].toDouble(), 3.0);
    EXPECT_EQ(totals["MaxReaction"].toDouble(), 3.0);
    // WorkTime is a fraction of a day: nine tasks of 3 seconds are 27 / 86400 = 0.0003125. The
    // tolerance is one millisecond.
    EXPECT_NEAR(totals["WorkTime"].toDouble() * 86400, 27.0, 1e-3);
    EXPECT_EQ(totals["PauseTime"].toDouble(), 0.0);
    EXPECT_EQ(totals["Percent"].toDouble(), 99.0);
    EXPECT_EQ(totals["UsrBreak"].toInt(), 0);
    // Qt gives Undefined, not null, for a key that is absent, so this passes only when the field
    // is written as an explicit null.
    EXPECT_TRUE(totals["Script"].isNull());
    // The panel shows the level the training reached.
    EXPECT_TRUE(totals["Props"].toString().contains("SentaraEPoziom=2; ")) << totals["Props"].toString().toStdString();

    const QJsonArray log = result["log"].toArray();
    ASSERT_FALSE(log.isEmpty());
    EXPECT_TRUE(log.last().toString().startsWith("Właściwości: Poziom=2;")) << log.last().toString().toStdString();
}

TEST_F(CliSimulateTest, PropsAreTheParamsTextOfTheSameSettings)
{
    const std::vector<std::vector<std::string>> settings = {
        {"SentaraEPoziom=3"},
        {"SentaraCBSzybkosc=szybkie", "SentaraCkLitera=0"},
        {"SentaraEPoziom=2", "SentaraCkCzasReakcji=1", "SentaraECzasReakcji=120", "SentaraRBGrupy=1"},
    };
    for (const auto& set : settings) {
        SCOPED_TRACE(set.front());
        std::vector<std::string> params = {"params"};
        // Two tasks of a three-item level: no evaluation moves the level.
        std::vector<std::string> simulate = {"--answers", "cw", "--seed", "3"};
        for (const std::string& setting : set) {
            // Both commands get the same settings in the same order, so a difference in the text
            // can only come from how each command builds it.
            params.insert(params.end(), {"--set", setting});
            simulate.insert(simulate.end(), {"--set", setting});
        }
        const ToolRun expected = RunTool(params);
        ASSERT_EQ(expected.status, 0) << expected.err;
        const QJsonObject result = Simulate(simulate);
        EXPECT_LE(result["tasks"].toArray().size(), 2);
        // params ends its output with a newline that the JSON string does not have; apart from
        // that the two texts must agree byte for byte.
        EXPECT_EQ(result["totals"].toObject()["Props"].toString().toStdString() + "\n", expected.out);
    }
}

TEST_F(CliSimulateTest, SameSeedSameTasks)
{
    const std::vector<std::string> args = {"--answers", "cccwcccwcc", "--seed", "424242"};
    const QJsonObject first = Simulate(args);
    // Ten tasks show that no run ended early, so the comparisons below are not made between empty
    // lists.
    EXPECT_EQ(first["tasks"].toArray().size(), 10);
    // Each call starts the tool anew, so the draws can agree only through the seed and the
    // arguments.
    EXPECT_EQ(Simulate(args)["tasks"], first["tasks"]);
    EXPECT_EQ(Pictures(Simulate(args)), Pictures(first));
}

TEST_F(CliSimulateTest, EndsWhenThereIsNoNextTask)
{
    // Three wrong answers at level 1: the evaluation cannot go lower.
    const QJsonObject result = Simulate({"--answers", "wwwccc", "--seed", "1"});
    // The evaluation after www ends the training, so the three c that follow are never used.
    EXPECT_EQ(result["tasks"].toArray().size(), 3);
    EXPECT_EQ(result["end"].toString(), "no-next-task");
    // No further task exists that could carry the mark, so it is reported with the result itself.
    EXPECT_EQ(result["endLevelMark"].toString(), "P");
    EXPECT_EQ(result["totals"].toObject()["Total"].toInt(), 3);

    // Sets mode with a category the material does not have: nothing at all,
    // and the log says why.
    const QJsonObject none =
        Simulate({"--set", "SentaraCkKategoria=1", "--answers", "c", "--seed", "1"});
    EXPECT_TRUE(none["tasks"].toArray().isEmpty());
    EXPECT_EQ(none["end"].toString(), "no-next-task");
    EXPECT_EQ(none["totals"].toObject()["Percent"].toDouble(), 0.0);
    EXPECT_TRUE(none["log"].toArray().last().toString().contains("pozycja 22 (kategoria 1)"))
        << QJsonDocument(none["log"].toArray()).toJson().toStdString();
}

TEST_F(CliSimulateTest, TextOutputHasALinePerTaskAndTheTotals)
{
    const ToolRun run = RunTool({"simulate", Archive(), "--answers", "cwc", "--seed", "9"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> lines;
    // Splits at each newline and drops whatever follows the last one, so an output line counts
    // only if it is terminated.
    for (std::size_t start = 0, end; (end = run.out.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(run.out.substr(start, end - start));
    // Three task lines, then end, totals and props make six; fewer would put the indexes below out
    // of range.
    ASSERT_GE(lines.size(), 6u) << run.out;
    EXPECT_TRUE(lines[0].starts_with("task 1: level 1 position 0 item ")) << lines[0];
    EXPECT_TRUE(lines[1].starts_with("task 2: ")) << lines[1];
    EXPECT_TRUE(lines[2].starts_with("task 3: ")) << lines[2];
    EXPECT_EQ(lines[3], "end: answers used");
    EXPECT_TRUE(lines[4].starts_with("totals: 3 tasks, 2 correct, 1 incorrect, 0 timed out;")) << lines[4];
    EXPECT_TRUE(lines[5].starts_with("props: Sentara")) << lines[5];
}

// A picture name from the archive cannot start a line of its own or reach
// the terminal as a command.
TEST(CliSimulate, NamesFromTheArchiveStayOnTheirLine)
{
    // The picture name is k, an escape character, [2J, a carriage return and ot. On a terminal the
    // escape sequence would clear the screen and the carriage return would go back to the start of
    // the line.
    const ArchiveFile archive(std::vector<FixtureEntry>{
        {"orv_Sentaraekst.txt", std::string("POZIOM 1\nPOJEDYNCZE 1 k\x1b[2J\rot\nTo jest kot\n")}});
    const ToolRun run = RunTool({"simulate", archive.path().string(), "--answers", "c"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.find('\x1b'), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find('\r'), std::string::npos) << run.out;
    // The escape character has to appear as the four visible characters \x1b, so the name stays
    // recognisable instead of losing a part. The leading space shows that it stands inside a line.
    EXPECT_NE(run.out.find(" v:\\k\\x1b[2J"), std::string::npos) << run.out;
}

TEST_F(CliSimulateTest, BadArgumentsAreRefusedWithExitStatusTwo)
{
    // The process number keeps test programs running side by side apart. The file is never
    // created.
    const fs::path missing = fs::temp_directory_path() / ("sentara-sim-missing-" + std::to_string(getpid()) + ".dat");
    const ArchiveFile noMaterial(std::vector<FixtureEntry>{{"inne.txt", "x"}});
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // Each case breaks one thing and leaves the rest valid, so the message can be traced to it.
    // 12abc has a valid start and nan is accepted by common number parsers, yet both must be
    // refused.
    const Case cases[] = {
        {{"simulate", Archive()}, "--answers is required"},
        {{"simulate", Archive(), "--answers", "cx"}, "--answers takes only c"},
        {{"simulate", Archive(), "--answers", "c", "--seed", "-1"}, "--seed needs a whole number"},
        {{"simulate", Archive(), "--answers", "c", "--seed", "12abc"}, "--seed needs a whole number"},
        {{"simulate", Archive(), "--answers", "c", "--reaction", "-2"}, "--reaction needs a number"},
        {{"simulate", Archive(), "--answers", "c", "--reaction", "nan"}, "--reaction needs a number"},
        {{"simulate", Archive(), "--answers", "c", "--set", "SentaraEPoziom"}, "--set needs KEY=VALUE"},
        {{"simulate", Archive(), "--answers", "c", "--set", "SentaraNieMa=1"}, "SentaraNieMa"},
        {{"simulate", Archive(), "--answers", "c", "--bogus"}, "unknown option --bogus"},
        {{"simulate", "--answers", "c"}, "missing arguments"},
        {{"simulate", missing.string(), "--answers", "c"}, "cannot open the archive"},
        {{"simulate", noMaterial.path().string(), "--answers", "c"}, "has no readable material entry"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const ToolRun run = RunTool(c.args);
        EXPECT_EQ(run.status, 2) << run.out;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // Nothing may reach standard output before the arguments are accepted, so a reader of the
        // output never gets half a result.
        EXPECT_EQ(run.out, "");
    }
}

} // namespace
} // namespace sentara
