// The scenario's construction, its reading of the settings panel, the reset
// for a new training and the totals at closing.
#include "platform/log.h"
#include "model/scenario.h"
#include "platform/files.h"
#include "platform/program_folder.h"
#include "support/archive_fixture.h"
#include "support/program_folder_fixture.h"
#include "test_scenario_fixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

#include <cstring>
#include <fstream>

namespace sentara {
namespace {

namespace fs = std::filesystem;
using namespace sentara::literals;
using testing::ArchiveFile;
using testing::FixtureEntry;
using testing::ScenarioRig;

// ---------------------------------------------------------------- construction

// The module's own constructor: the archive and the log live in the folder of
// the running program.
class ScenarioInProgramFolder : public sentara::testing::ProgramFolderTest {};

// Sets the access time as well, since utime takes both. A failed assertion leaves only this
// helper, not the test that called it; the test is marked as failed and runs on.
void SetModified(const fs::path& path, TimeValue when)
{
    const std::time_t t = ToTimeT(when);
    utimbuf times{t, t};
    ASSERT_EQ(utime(path.c_str(), &times), 0);
}

TEST_F(ScenarioInProgramFolder, OpensTheArchiveAndPreparesAndPrunesTheLog)
{
    const ArchiveFile file(std::vector<FixtureEntry>{{"orv_Sentaraekst.txt", "POZIOM 1\nPOJEDYNCZE 1 kot\nTo jest kot\n"}});
    // The constructor takes no path: it looks for this fixed name in the program folder, so the
    // finished archive has to be copied there first.
    fs::copy_file(file.path(), dir_ / "orv_Sentara.dat");
    // The folder is made by the test because the old logs must be in it before the constructor
    // prunes.
    fs::create_directories(LogFolderPath());
    const fs::path old = LogFolderPath() / "2026-09-29.log";  // 93 days before today
    const fs::path kept = LogFolderPath() / "2026-09-30.log"; // 92 days: stays
    std::ofstream(old) << "old\n";
    std::ofstream(kept) << "kept\n";
    // Freshly written files would carry the real present time, so their age is set by hand. With
    // the clock at noon on 31 December, the first file is exactly 93 days old and the second, from
    // midnight, 92.5 days.
    SetModified(old, EncodeDate(2026, 9, 29) + EncodeTime(12, 0, 0));
    SetModified(kept, EncodeDate(2026, 9, 30) + EncodeTime(0, 0, 0));

    // Opening the archive, pruning the logs and setting the start values all happen in this
    // construction, so everything above has to be in place by now.
    CThisScenario scenario;

    EXPECT_EQ(scenario.archive.status(), 0);
    EXPECT_EQ(scenario.archive.path(), dir_ / "orv_Sentara.dat");
    EXPECT_FALSE(fs::exists(old));
    EXPECT_TRUE(fs::exists(kept));
    EXPECT_DOUBLE_EQ(scenario.trainingStart, clock_.Now());
    EXPECT_EQ(scenario.levelMark, 0);
    EXPECT_EQ(scenario.totals.LevelStart, 100);
    EXPECT_EQ(scenario.totals.Props, nullptr);

    // Without a log sink the messages go to the daily file.
    ASSERT_TRUE(scenario.LoadMaterial());
    scenario.CheckResources();
    std::string log;
    // The file is named after the date of the test clock, and its lines start with the clock's
    // time.
    ASSERT_TRUE(ReadWholeFile(LogFolderPath() / "2026-12-31.log", log));
    EXPECT_NE(log.find(std::string("12:00:00 > ") + "Rozpoczęcie ładowania zasobów."_cp), std::string::npos) << log;
    // The archive holds only the material text, so the picture is the first name below the
    // heading. Finding both as one string also shows that the list is logged as a single message.
    EXPECT_NE(log.find("Lista brakujących zasobów:"_cp + "\nPoziom: 1\t1:\tfot\\kot.jpg"), std::string::npos);
}

TEST_F(ScenarioInProgramFolder, MissingArchiveFailsTheMaterialAndSaysSo)
{
    // A missing archive does not stop the construction. It shows only in the status, and later in
    // LoadMaterial, which returns false and leaves the levels empty.
    CThisScenario scenario;
    EXPECT_NE(scenario.archive.status(), 0);
    EXPECT_TRUE(fs::is_directory(LogFolderPath()));
    EXPECT_FALSE(scenario.LoadMaterial());
    EXPECT_TRUE(scenario.levels.empty());
    std::string log;
    ASSERT_TRUE(ReadWholeFile(LogFolderPath() / "2026-12-31.log", log));
    EXPECT_NE(log.find("Wystąpił błąd przy ładowaniu zasobów."_cp), std::string::npos) << log;
}

// Loads the material from the given archive and reports the missing resources.
TEST(Scenario, LoadsMaterialReportsMissing)
{
    // The material is stored in CP1250, hence the conversion of the Polish letters. Only the first
    // picture is packed, so the recordings of level 1 and everything for level 2 are missing.
    const ArchiveFile file({
        {"orv_Sentaraekst.txt",
         Utf8ToCp1250("POZIOM 1\nPOJEDYNCZE 1 kot\nTo jest kot\nPOZIOM 2\nCWICZENIE 2 dom\n1. Duży dom\n2. Mały dom\n")},
        {"fot\\kot.jpg", "x"},
    });
    ScenarioRig rig(file.path());
    ASSERT_TRUE(rig.scenario.LoadMaterial());
    ASSERT_EQ(rig.scenario.levels.size(), 2u);
    EXPECT_EQ(rig.scenario.levels[1].Items()[0].sentenceCount, 2);
    EXPECT_TRUE(rig.LogHas("Ładowanie zasobów zakończone pomyślnie."));

    rig.scenario.CheckResources();
    const std::string& list = rig.log.back();
    // The picture is looked up before the recordings, so a list that begins with a wav name shows
    // that the picture was found.
    EXPECT_TRUE(list.starts_with("Lista brakujących zasobów:\nPoziom: 1\t1:\twav\\")) << list;
    EXPECT_EQ(list.find("kot.jpg"), std::string::npos) << "the picture is in the archive";
    EXPECT_NE(list.find("Poziom: 2\t1:\tfot\\dom.jpg"), std::string::npos) << list;
}

// The task refers to its item in the levels; loading the material again
// replaces them, and the task must not refer to the old ones afterwards.
TEST(Scenario, LoadingAgainLeavesNoTaskOnTheOldItems)
{
    const ArchiveFile file({{"orv_Sentaraekst.txt", std::string("POZIOM 1\nPOJEDYNCZE 1 kot\nTo jest kot\n")}});
    ScenarioRig rig(file.path());
    ASSERT_TRUE(rig.scenario.LoadMaterial());
    rig.scenario.StartTraining();
    ASSERT_TRUE(rig.scenario.NextTask());
    // The addresses are compared, not the contents: the task holds no copy but points into the
    // levels, which is why a reload is dangerous for it.
    ASSERT_EQ(&rig.scenario.task.Item(), &rig.scenario.levels[0].Items()[0]);
    ASSERT_TRUE(rig.scenario.LoadMaterial());
    // The material's item has one sentence, so a count of 4 together with an empty picture name
    // shows that the task has moved to another, blank item.
    EXPECT_EQ(rig.scenario.task.Item().sentenceCount, 4);
    EXPECT_TRUE(rig.scenario.task.Item().pictureName.empty());
    // No new StartTraining is needed after the reload; the next task comes from the new levels.
    ASSERT_TRUE(rig.scenario.NextTask());
    EXPECT_EQ(rig.scenario.task.Item().pictureName, "v:\\kot.jpg");
}

// ------------------------------------------------------------ settings reading

TEST(PropertiesFromForm, ReadsThePanelAndLogsTheFourteenKeys)
{
    ScenarioRig rig;
    // A reference into the rig, so each change below is what the scenario reads from its panel.
    // Most values differ from the initial settings, so that a field which is not read shows up.
    PanelValues& p = rig.panel.values;
    p.levelText = "5";
    p.trainingTimeText = "45";
    p.reactionTimeOn = true;
    p.reactionTimeText = "90";
    p.lowerThresholdText = "55";
    p.upperThresholdText = "85";
    p.sets = true;
    p.categoryIndex = 3;
    p.firstLetter = false;
    p.firstSyllable = true;
    p.instruction = true;
    p.picture = false;
    p.pictureCaption = true;
    p.spokenSentences = true;
    p.repetitionsText = "4";
    p.singleSentences = false;
    p.groups = true;
    p.supervised = false;
    p.independent = true;
    p.visualFeedback = false;
    p.auditoryFeedback = true;
    p.levelChangeInfo = true;
    p.infoBarIndex = 2;
    p.paceIndex = 2;

    rig.scenario.PropertiesFromForm();

    const CThisScenario& s = rig.scenario;
    // Levels count from 1 on the panel and from 0 in the settings. The log line below adds the 1
    // again and shows 5.
    EXPECT_EQ(s.settings.Poziom, 4);
    EXPECT_EQ(s.settings.Kategoria, 3);
    EXPECT_TRUE(s.Zestawy);
    EXPECT_EQ(s.settings.CzasTreningu, 45);
    EXPECT_EQ(s.settings.reactionLimit, 90);
    EXPECT_EQ(s.settings.minTasks, 3) << "the panel has no row for it";
    EXPECT_EQ(s.settings.lowerThreshold, 55);
    EXPECT_EQ(s.settings.upperThreshold, 85);
    EXPECT_FALSE(s.settings.visualFeedback);
    EXPECT_TRUE(s.settings.auditoryFeedback);
    EXPECT_TRUE(s.settings.levelChangeInfo);
    EXPECT_EQ(s.settings.infoBar, 2);
    // The pace goes the other way from the level: the list position counts from 0 and the setting
    // from 1, so position 2 gives 3. The info bar's position is taken unchanged.
    EXPECT_EQ(s.settings.pace, 3);
    EXPECT_FALSE(s.settings.PierwszaLitera);
    EXPECT_TRUE(s.settings.PierwszaSylaba);
    EXPECT_TRUE(s.settings.PokazWykon);
    EXPECT_FALSE(s.settings.Obrazek);
    EXPECT_TRUE(s.PodpisObr);
    EXPECT_TRUE(s.PrezDzwZdan);
    EXPECT_EQ(s.maxReplays, 4);
    EXPECT_FALSE(s.settings.Pojedyncze);
    EXPECT_TRUE(s.settings.Grupy);
    EXPECT_FALSE(s.Nadzorowany);
    EXPECT_TRUE(s.Samodzielny);
    EXPECT_TRUE(rig.messages.empty());

    // One line for the whole reading. Settings outside the fourteen keys, such as the thresholds,
    // the reaction time and the pace, do not appear in it.
    ASSERT_EQ(rig.log.size(), 1u);
    EXPECT_EQ(rig.log[0],
              "Właściwości: Poziom=5;CzasTreningu=45;Zestawy=1;Kategoria=3;PierwszaLitera=0;PierwszaSylaba=1;"
              "PokazWykon=1;Obrazek=0;PodpisObr=1;PrezDzwZdan=1;Pojedyncze=0;Grupy=1;Nadzorowany=0;"
              "Samodzielny=1;");
}

TEST(PropertiesFromForm, SelectsTheFirstCategoryWhenNoneIsSelected)
{
    ScenarioRig rig;
    rig.panel.values.categoryIndex = -1;
    rig.scenario.PropertiesFromForm();
    // The choice is also written back to the panel, so what the user sees agrees with the setting.
    EXPECT_EQ(rig.panel.values.categoryIndex, 0);
    EXPECT_EQ(rig.scenario.settings.Kategoria, 0);
}

TEST(PropertiesFromForm, ReadsTheMinimumTaskCountWhenThePanelHasIt)
{
    ScenarioRig rig;
    rig.panel.values.hasMinTasks = true;
    // Blanks around a number are accepted, unlike the other texts tried in the next test.
    rig.panel.values.minTasksText = " 12 ";
    rig.scenario.PropertiesFromForm();
    EXPECT_EQ(rig.scenario.settings.minTasks, 12);
}

// The numbers of the guarded group, in reading order. A text that is not a
// number stops the group: every field from it on keeps its earlier value.
TEST(PropertiesFromForm, TextThatIsNotANumberStopsTheGroupThere)
{
    struct Field {
        const char* name;
        std::string PanelValues::*text;
    };
    // The order of this table is the order of reading and carries the test: the comparison below
    // takes fields before the bad one as new and the rest as old. A change in the reading order
    // has to be made here too.
    const Field fields[] = {
        {"EPoziom", &PanelValues::levelText},
        {"ECzasTreningu", &PanelValues::trainingTimeText},
        {"ECzasReakcji", &PanelValues::reactionTimeText},
        {"EMinLiczbaZadan", &PanelValues::minTasksText},
        {"EPoziomNizszy", &PanelValues::lowerThresholdText},
        {"EPoziomWyzszy", &PanelValues::upperThresholdText},
    };
    for (std::size_t bad = 0; bad < std::size(fields); ++bad) {
        // Besides plain words, these are the near misses: an empty text, digits with a tail, a
        // fraction, doubled signs and a number too large for an int.
        for (const char* junk : {"abc", "", "12x", "3.5", "99999999999", "+-5", "++5"}) {
            SCOPED_TRACE(std::string(fields[bad].name) + " = \"" + junk + "\"");
            ScenarioRig rig;
            PanelValues& p = rig.panel.values;
            p.hasMinTasks = true;
            p.reactionTimeOn = true;
            p.levelText = "2", p.trainingTimeText = "20", p.reactionTimeText = "70";
            p.minTasksText = "5", p.lowerThresholdText = "50", p.upperThresholdText = "70";
            p.categoryIndex = 1;
            // A first reading with good values, so that the values kept later differ from the
            // initial ones and can be told apart from a reset.
            rig.scenario.PropertiesFromForm();  // the earlier values

            p.levelText = "3", p.trainingTimeText = "25", p.reactionTimeText = "75";
            p.minTasksText = "6", p.lowerThresholdText = "40", p.upperThresholdText = "90";
            p.categoryIndex = 2;
            p.sets = true;
            // Only this field is spoiled. All other texts are valid and new, so an old value in a
            // later field can come only from the stop.
            p.*fields[bad].text = junk;
            p.paceIndex = 0;  // outside the group: always read
            rig.scenario.PropertiesFromForm();

            const CThisProperties& s = rig.scenario.settings;
            // The level is raised by 1 to match the panel's text. With the reaction time as the
            // bad field (bad = 2) the result is 3, 25, 70, 5, 50, 70: two new values, then four
            // old ones.
            const int got[] = {s.Poziom + 1, s.CzasTreningu, s.reactionLimit,
                               s.minTasks,   s.lowerThreshold, s.upperThreshold};
            const int earlier[] = {2, 20, 70, 5, 50, 70};
            const int later[] = {3, 25, 75, 6, 40, 90};
            for (std::size_t f = 0; f < std::size(fields); ++f)
                EXPECT_EQ(got[f], f < bad ? later[f] : earlier[f]) << fields[f].name;
            // Category and sets mode are read right after the level.
            EXPECT_EQ(s.Kategoria, bad == 0 ? 1 : 2);
            // Sets mode is off at the start and on in the second reading, so it turns on unless
            // the level itself was bad.
            EXPECT_EQ(rig.scenario.Zestawy, bad != 0);
            EXPECT_EQ(s.pace, 1);
            // One message in all: the good first reading gives none, and the second reports once,
            // however many fields it left unread.
            ASSERT_EQ(rig.messages.size(), 1u);
            EXPECT_EQ(rig.messages[0], "Błąd w PropertiesFromForm()!");
            // The properties are logged after a failed reading too, with the mixture of new and
            // kept values.
            EXPECT_TRUE(rig.log.back().starts_with("Właściwości: "));
        }
    }
}

TEST(PropertiesFromForm, WithoutAMessageSinkTheErrorGoesToTheLog)
{
    ScenarioRig rig;
    rig.scenario.showMessage = nullptr;
    rig.panel.values.trainingTimeText = "trzydzieści";
    rig.scenario.PropertiesFromForm();
    // The error comes first and the line with the properties second, so nothing is lost when no
    // sink is set.
    ASSERT_EQ(rig.log.size(), 2u);
    EXPECT_EQ(rig.log[0], "Błąd w PropertiesFromForm()!");
}

TEST(PropertiesFromForm, UnlimitedTimesWhenTheirBoxesAreOff)
{
    struct Case {
        bool trainingOn;
        const char* trainingText;
        bool reactionOn;
        const char* reactionText;
        int training, reaction;
    };
    // 1380 is the value for no limit, the same for both times. It replaces the number in the text
    // even when that number is valid, as in the rows with "30" or "60" and the box off.
    const Case cases[] = {
        {true, "30", true, "60", 30, 60},
        {false, "30", true, "60", 1380, 60},
        {true, "30", false, "60", 30, 1380},
        {false, "30", false, "60", 1380, 1380},
        // The rule applies even when the group failed on that very field.
        {false, "x", false, "60", 1380, 1380},
        {true, "15", false, "x", 15, 1380},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.trainingText) + (c.trainingOn ? " on, " : " off, ") + c.reactionText
                     + (c.reactionOn ? " on" : " off"));
        ScenarioRig rig;
        PanelValues& p = rig.panel.values;
        p.trainingTimeOn = c.trainingOn, p.trainingTimeText = c.trainingText;
        p.reactionTimeOn = c.reactionOn, p.reactionTimeText = c.reactionText;
        rig.scenario.PropertiesFromForm();
        EXPECT_EQ(rig.scenario.settings.CzasTreningu, c.training);
        EXPECT_EQ(rig.scenario.settings.reactionLimit, c.reaction);
    }
}

TEST(PropertiesFromForm, InputDevices)
{
    struct Case {
        bool keyboard, panel, mouse, touch;
        int keyboardInput;
        bool pointer;
    };
    // The keyboard value counts the devices with keys, so keyboard and control panel together give
    // 2. The pointer flag is set by the panel, the mouse or the touch screen, any one of them
    // being enough.
    const Case cases[] = {
        {false, false, false, false, 0, false},
        {true, false, false, false, 1, false},
        {false, true, false, false, 1, true},  // the control panel has keys and is pointed at
        {true, true, false, false, 2, true},
        {false, false, true, false, 0, true},
        {false, false, false, true, 0, true},
        {true, true, true, true, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.keyboard << c.panel << c.mouse << c.touch);
        ScenarioRig rig;
        PanelValues& p = rig.panel.values;
        p.keyboard = c.keyboard, p.panel = c.panel, p.mouse = c.mouse, p.touchScreen = c.touch;
        rig.scenario.PropertiesFromForm();
        const CThisProperties& s = rig.scenario.settings;
        EXPECT_EQ(s.keyboardInput, c.keyboardInput);
        EXPECT_EQ(s.pointerInput, c.pointer);
        EXPECT_EQ(s.panelInput, c.panel);
        EXPECT_EQ(s.touchScreen, c.touch);
    }
}

TEST(PropertiesFromForm, RepetitionsThatAreNotANumberKeepTheEarlierCount)
{
    ScenarioRig rig;
    rig.panel.values.repetitionsText = "2";
    rig.scenario.PropertiesFromForm();
    // The second reading fails on this text alone; the count of 2 from the first is kept and the
    // usual message appears once.
    rig.panel.values.repetitionsText = "dwa";
    rig.scenario.PropertiesFromForm();
    EXPECT_EQ(rig.scenario.maxReplays, 2);
    ASSERT_EQ(rig.messages.size(), 1u);
    EXPECT_EQ(rig.messages[0], "Błąd w PropertiesFromForm()!");
}

TEST(PropertiesFromForm, PaceWithoutASelectionKeepsTheEarlierPace)
{
    ScenarioRig rig;
    rig.panel.values.paceIndex = 2;
    rig.scenario.PropertiesFromForm();
    // Positions 0 to 2 are valid. -1 means that nothing is selected and 3 lies just past the end;
    // both leave the 3 that came from position 2.
    for (int index : {-1, 3}) {
        rig.panel.values.paceIndex = index;
        rig.scenario.PropertiesFromForm();
        EXPECT_EQ(rig.scenario.settings.pace, 3) << index;
    }
    EXPECT_TRUE(rig.LogHas("nieznane tempo (pozycja -1)")) << rig.AllLog();
}

TEST(PropertiesFromForm, WithoutAPanelKeepsTheSettings)
{
    ScenarioRig rig;
    rig.scenario.settingsPanel = nullptr;
    rig.scenario.PropertiesFromForm();
    // These are the initial values 30 and 3. Without a panel the rule for switched-off boxes is
    // not applied either, so no limit turns into 1380.
    EXPECT_EQ(rig.scenario.settings.CzasTreningu, 30);
    EXPECT_EQ(rig.scenario.settings.reactionLimit, 3);
    EXPECT_TRUE(rig.LogHas("brak panelu ustawień"));
}

TEST(Properties, InitialValues)
{
    // These values apply until a panel is read, and any field whose text cannot be read falls back
    // on them at the first reading. A changed default changes what such a training runs with.
    const CThisProperties s;
    EXPECT_EQ(s.Poziom, 0);
    EXPECT_EQ(s.Kategoria, 0);
    EXPECT_EQ(s.CzasTreningu, 30);
    EXPECT_EQ(s.reactionLimit, 3);
    EXPECT_EQ(s.correctionsLimit, 2);
    EXPECT_EQ(s.minTasks, 3);
    EXPECT_FALSE(s.spareFlag1);
    EXPECT_TRUE(s.spareFlag2);
    EXPECT_FALSE(s.visualFeedback);
    EXPECT_TRUE(s.auditoryFeedback);
    EXPECT_EQ(s.lowerThreshold, 60);
    EXPECT_EQ(s.upperThreshold, 80);
    EXPECT_EQ(s.keyboardInput, 1);
    // One check for five flags: the sum is false only if none of them is set.
    EXPECT_FALSE(s.panelInput || s.pointerInput || s.touchScreen || s.levelChangeInfo);
    EXPECT_EQ(s.infoBar, 1);
    EXPECT_EQ(s.pace, 1);
    EXPECT_TRUE(s.Pojedyncze);
    EXPECT_FALSE(s.Grupy || s.PierwszaLitera || s.PierwszaSylaba || s.PokazWykon || s.Obrazek);
}

// ------------------------------------------------------- reset and the totals

TEST(StartTraining, ResetsTheTrainingAndStartsAFreshPass)
{
    ScenarioRig rig;
    rig.scenario.levels = {testing::MakeLevel("a", 3)};
    rig.Start();
    // Two tasks, a summary and a closing fill the fields that the reset has to clear. The values
    // set by hand below cover those that this short run leaves at zero.
    ASSERT_TRUE(rig.Step(true));
    ASSERT_TRUE(rig.Step(true));
    rig.scenario.Summarise();
    rig.panel.paramsText = "SentaraEPoziom=1; ";
    rig.scenario.CloseTotals();
    rig.scenario.trainingPause = 5 * kOneSecond;
    rig.scenario.levelMark = 'N';
    rig.scenario.totals.HostArg1 = 7;
    // Moves the clock on, so that the new start times cannot be confused with those of the first
    // training.
    rig.clock.AdvanceSeconds(60);

    rig.scenario.StartTraining();

    const CThisScenario& s = rig.scenario;
    EXPECT_DOUBLE_EQ(s.trainingStart, rig.clock.Now());
    EXPECT_EQ(s.trainingPause, 0);
    EXPECT_EQ(s.levelMark, 0);
    EXPECT_EQ(s.totals.Total, 0);
    EXPECT_EQ(s.totals.LevelStart, 100);
    EXPECT_DOUBLE_EQ(s.totals.StartTime, rig.clock.Now());
    // Closing had filled Props from the panel's text, so null here is the work of the reset.
    // HostArg1 belongs to the host and keeps its 7.
    EXPECT_EQ(s.totals.Props, nullptr);
    EXPECT_EQ(s.totals.HostArg1, 7);
    EXPECT_EQ(s.currentItem, 0);
    EXPECT_DOUBLE_EQ(s.task.StartTime, rig.clock.Now());

    // The two items shown before no longer count as used.
    std::set<int> shown;
    // The level has three items. If the two used ones were still marked, the three tasks could not
    // run through all of them without a repeat.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(rig.Step(true));
        shown.insert(rig.scenario.currentItem);
    }
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_TRUE(rig.scenario.blocks.empty()) << "no evaluation inside the fresh pass";
}

TEST(Results, CountAnswersAndSummariseOverTheTasksSinceTheLastSummary)
{
    ScenarioRig rig;
    rig.scenario.levels = {testing::MakeLevel("a", 10)};
    rig.Start();
    for (bool correct : {true, false, true, true})
        ASSERT_TRUE(rig.Step(correct));
    // The pair is right answers first, then wrong ones.
    EXPECT_EQ(rig.scenario.CountAnswers(), std::make_pair(3, 1));

    rig.scenario.Summarise();
    // Summarise moves the tasks into a block and empties the list, so the next count starts at
    // zero and no task is summarised twice.
    EXPECT_TRUE(rig.scenario.tasks.empty());
    ASSERT_EQ(rig.scenario.blocks.size(), 1u);
    EXPECT_EQ(rig.scenario.blocks[0].Total, 4);
    EXPECT_EQ(rig.scenario.blocks[0].Correct, 3);
    EXPECT_EQ(rig.scenario.CountAnswers(), std::make_pair(0, 0));

    rig.scenario.Summarise();  // nothing new: no empty block
    EXPECT_EQ(rig.scenario.blocks.size(), 1u);
}

TEST(CloseTotals, FoldsTheBlocksAndTakesPropsFromThePanel)
{
    ScenarioRig rig;
    rig.scenario.levels = {testing::MakeLevel("a", 10)};
    rig.panel.values.levelText = "1";
    rig.Start();
    const TimeValue start = rig.clock.Now();
    // Three tasks of 2 s and the 10 s below make 16 s of work time.
    for (bool correct : {true, false, true})
        ASSERT_TRUE(rig.Step(correct));  // 2 s each
    rig.scenario.trainingPause = 4 * kOneSecond;
    rig.clock.AdvanceSeconds(10);
    rig.panel.paramsText = Utf8ToCp1250("SentaraCBKategoria=Przedmioty różne; SentaraEPoziom=1; ");

    // Summarise has to come first: CloseTotals folds finished blocks, so tasks still in the list
    // would be missing from the totals.
    rig.scenario.Summarise();
    rig.scenario.CloseTotals();

    const TRN_RESULTS& t = rig.scenario.totals;
    EXPECT_EQ(t.Total, 3);
    EXPECT_EQ(t.Correct, 2);
    EXPECT_EQ(t.LevelStart, 1);
    EXPECT_EQ(t.LevelStop, 1);
    EXPECT_EQ(t.MinReaction, 2.0f);
    EXPECT_EQ(t.AvgReaction, 2.0f);  // the two correct answers' mean
    // The work time in the totals runs by the clock from the start of the training and replaces
    // the sum of reactions from the blocks. The pause of 4 s is reported next to it and is not
    // taken off.
    EXPECT_NEAR(t.WorkTime, rig.clock.Now() - start, 1e-9);
    EXPECT_NEAR(t.WorkTime / kOneSecond, 16.0, 1e-6);
    EXPECT_DOUBLE_EQ(t.PauseTime, 4 * kOneSecond);
    EXPECT_EQ(t.Script, nullptr);
    ASSERT_NE(t.Props, nullptr);
    EXPECT_EQ(std::string(t.Props), rig.panel.paramsText);
    // The folded blocks are dropped; otherwise closing again would count them a second time.
    EXPECT_TRUE(rig.scenario.blocks.empty());

    // The second run of the closing pair only refreshes the times and Props.
    rig.clock.AdvanceSeconds(1);
    rig.panel.paramsText.clear();
    rig.scenario.Summarise();
    rig.scenario.CloseTotals();
    // With no tasks and no blocks left, the counts stay at 3, while the extra second takes the
    // work time from 16 to 17 s.
    EXPECT_EQ(rig.scenario.totals.Total, 3);
    EXPECT_EQ(rig.scenario.totals.AvgReaction, 2.0f);
    EXPECT_NEAR(rig.scenario.totals.WorkTime / kOneSecond, 17.0, 1e-6);
    EXPECT_EQ(rig.scenario.totals.Props, nullptr) << "an empty text is no text";

    // The next training counts its own reactions.
    rig.scenario.ResetTotalsRecord();
    rig.scenario.CloseTotals();
    EXPECT_EQ(rig.scenario.totals.AvgReaction, 0.0f);
}

// The average reaction is that of the correct answers of the whole
// training: one pass of a single quick answer does not weigh like a pass of
// many slow ones.
TEST(CloseTotals, AverageReactionOverTheTasksOfEveryPass)
{
    ScenarioRig rig;
    rig.scenario.levels = {testing::MakeLevel("a", 10)};
    rig.Start();
    ASSERT_TRUE(rig.scenario.NextTask());
    // The first pass has one quick answer and the second three slow ones. Their block means of 2
    // and 10 would average to 6, but all four answers together give 8.
    rig.Answer(true, 2);
    rig.scenario.Summarise();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(rig.scenario.NextTask());
        rig.Answer(true, 10);
    }
    ASSERT_TRUE(rig.scenario.NextTask());
    // A wrong answer does not enter the average, yet it sets the maximum of 30 s.
    rig.Answer(false, 30);
    rig.scenario.Summarise();
    rig.scenario.CloseTotals();
    EXPECT_EQ(rig.scenario.totals.AvgReaction, 8.0f);  // (2 + 3 * 10) / 4
    EXPECT_EQ(rig.scenario.totals.MinReaction, 2.0f);
    EXPECT_EQ(rig.scenario.totals.MaxReaction, 30.0f);
}

TEST(CloseTotals, WithoutAPanelPropsStaysEmpty)
{
    ScenarioRig rig;
    // Closing must work without a panel: there is then no text to take and Props stays null.
    rig.scenario.settingsPanel = nullptr;
    rig.scenario.CloseTotals();
    EXPECT_EQ(rig.scenario.totals.Props, nullptr);
}

TEST(BaseScenario, OperationsOfTheFamilyDoNothing)
{
    // The base class can be used by itself. Its operations report false, for no material and no
    // task, and leave the level mark at 0.
    CBaseScenario base;
    base.PropertiesFromForm();
    EXPECT_FALSE(base.LoadMaterial());
    EXPECT_FALSE(base.NextTask());
    EXPECT_EQ(base.levelMark, 0);
}

} // namespace
} // namespace sentara
