// Choosing tasks: every item of a level once per pass, the level position in
// sets mode, the single-sentence and group filters, material the choice
// cannot use, the random source, and the settings shown back on the panel.
#include "test_scenario_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <utility>

namespace sentara {
namespace {

using testing::MakeItem;
using testing::MakeLevel;
using testing::MakeLevels;
using testing::ScenarioRig;

TEST(NextTask, ALevelOfThreeGivesThreeItemsThenEvaluatesBeforeTheFourth)
{
    ScenarioRig rig;
    rig.scenario.levels = MakeLevels(3, 3);
    rig.Start();
    std::set<std::string> pictures;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(rig.Step(true));
        EXPECT_EQ(rig.scenario.LevelPosition(), 0);
        EXPECT_EQ(rig.Picture(), "v:\\L0-" + std::to_string(rig.scenario.currentItem) + ".jpg");
        EXPECT_EQ(rig.scenario.task.sentenceCount, 1);
        pictures.insert(rig.Picture());
    }
    EXPECT_EQ(pictures.size(), 3u);
    EXPECT_TRUE(rig.scenario.blocks.empty());

    ASSERT_TRUE(rig.scenario.NextTask());
    EXPECT_EQ(rig.scenario.levelMark, 'N');
    ASSERT_EQ(rig.scenario.blocks.size(), 1u);
    EXPECT_EQ(rig.scenario.blocks[0].Total, 3);
    EXPECT_EQ(rig.scenario.LevelPosition(), 1);
    EXPECT_TRUE(rig.Picture().starts_with("v:\\L1-")) << rig.Picture();
}

TEST(NextTask, ResetsTheTaskStateBeforeChoosing)
{
    ScenarioRig rig;
    rig.scenario.levels = MakeLevels(1, 5);
    rig.Start();
    ASSERT_TRUE(rig.scenario.NextTask());
    rig.scenario.task.IsCorrect = true;
    rig.scenario.task.Pauses = 3;
    rig.scenario.task.State = 7;
    rig.clock.AdvanceSeconds(30);
    ASSERT_TRUE(rig.scenario.NextTask());
    EXPECT_FALSE(rig.scenario.task.IsCorrect);
    EXPECT_EQ(rig.scenario.task.Pauses, 0);
    EXPECT_EQ(rig.scenario.task.State, 0);
    EXPECT_DOUBLE_EQ(rig.scenario.task.StartTime, rig.clock.Now());
}

TEST(NextTask, SetsModeReadsTheCategoryAfterTheDifficultyLevels)
{
    ScenarioRig rig;
    rig.scenario.levels = MakeLevels(22 + 9, 2);
    rig.panel.values.sets = true;
    rig.panel.values.categoryIndex = 2;
    rig.panel.values.levelText = "7";
    rig.Start();
    ASSERT_TRUE(rig.scenario.NextTask());
    EXPECT_EQ(rig.scenario.LevelPosition(), 24);
    EXPECT_TRUE(rig.Picture().starts_with("v:\\L24-")) << rig.Picture();
}

// Two items of one sentence frame with other answers and pictures: a pass
// shows each of them once.
TEST(NextTask, ItemsSharingASentenceFrameAreEachShownOncePerPass)
{
    ScenarioRig rig;
    CPoziom<CCwSentara> level;
    level.Add(MakeItem("a", 0, 1));
    CCwSentara twin = MakeItem("a", 0, 1);
    twin.pictureName = "v:\\inny.jpg";
    twin.SetAnswer(0, "inne");
    level.Add(twin);
    rig.scenario.levels = {level};
    rig.Start();
    std::set<std::string> pictures;
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(rig.Step(true));
        pictures.insert(rig.Picture());
        EXPECT_EQ(rig.scenario.task.Item().answers[0], rig.scenario.currentItem == 0 ? "slowo" : "inne");
    }
    EXPECT_EQ(pictures, (std::set<std::string>{"v:\\a-0.jpg", "v:\\inny.jpg"}));
}

// Counts, over `tasks` tasks with every level kept, how often each item was
// shown, and checks each task against `allowed`.
std::map<int, int> ShownCounts(ScenarioRig& rig, int tasks, const std::function<bool(int)>& allowed)
{
    std::map<int, int> shown;
    for (int i = 0; i < tasks; ++i) {
        if (!rig.Step(i % 2 == 0)) {
            ADD_FAILURE() << "training ended at task " << i << "\n" << rig.AllLog();
            break;
        }
        EXPECT_TRUE(allowed(rig.scenario.task.sentenceCount)) << "task " << i;
        ++shown[rig.scenario.currentItem];
    }
    return shown;
}

void KeepEveryLevel(ScenarioRig& rig)
{
    rig.panel.values.lowerThresholdText = "0";
    rig.panel.values.upperThresholdText = "101";
}

TEST(NextTask, GroupsFilterNeverShowsSingleSentences)
{
    ScenarioRig rig;
    rig.scenario.levels = {MakeLevel("g", 4, 3)};  // items 0-3 single, 4-6 groups
    rig.panel.values.singleSentences = false;
    rig.panel.values.groups = true;
    KeepEveryLevel(rig);
    rig.Start();
    const auto shown = ShownCounts(rig, 12, [](int sentences) { return sentences > 1; });
    EXPECT_EQ(shown, (std::map<int, int>{{4, 4}, {5, 4}, {6, 4}}));
    // Each pass showed the three groups once and then ended.
    EXPECT_EQ(rig.scenario.blocks.size(), 3u);
    for (const TRN_RESULTS& block : rig.scenario.blocks)
        EXPECT_EQ(block.Total, 3);
}

TEST(NextTask, SingleSentenceFilterNeverShowsGroups)
{
    ScenarioRig rig;
    rig.scenario.levels = {MakeLevel("p", 2, 5)};
    KeepEveryLevel(rig);
    rig.Start();
    const auto shown = ShownCounts(rig, 10, [](int sentences) { return sentences == 1; });
    EXPECT_EQ(shown, (std::map<int, int>{{0, 5}, {1, 5}}));
    EXPECT_EQ(rig.scenario.blocks.size(), 4u);
}

// A level of groups only: the groups filter changes nothing, not even the
// random numbers drawn.
TEST(NextTask, GroupsFilterOnALevelOfGroupsIsNoFilter)
{
    std::vector<int> sequences[2];
    for (bool filter : {false, true}) {
        ScenarioRig rig(std::filesystem::path("/nonexistent"), 5);
        rig.scenario.levels = {MakeLevel("g", 0, 6)};
        rig.panel.values.singleSentences = false;
        rig.panel.values.groups = filter;
        KeepEveryLevel(rig);
        rig.Start();
        for (int i = 0; i < 15; ++i) {
            ASSERT_TRUE(rig.Step(true));
            sequences[filter].push_back(rig.scenario.currentItem);
        }
    }
    EXPECT_EQ(sequences[0], sequences[1]);
}

// Material the choice cannot use ends the training cleanly with a reason in
// the log, instead of searching for ever or reading outside the levels.
TEST(NextTask, MaterialWithNothingToShowEndsTheTraining)
{
    struct Case {
        const char* name;
        std::function<void(ScenarioRig&)> setUp;
        const char* logLine;
    };
    const Case cases[] = {
        {"groups filter, level of single sentences",
         [](ScenarioRig& rig) {
             rig.scenario.levels = {MakeLevel("s", 5)};
             rig.panel.values.singleSentences = false;
             rig.panel.values.groups = true;
         },
         "Koniec treningu: brak grup zdań, pozycja 0 (poziom 1)."},
        {"single-sentence filter, level of groups",
         [](ScenarioRig& rig) { rig.scenario.levels = {MakeLevel("g", 0, 4)}; },
         "Koniec treningu: brak pojedynczych zdań, pozycja 0 (poziom 1)."},
        {"empty level",
         [](ScenarioRig& rig) {
             rig.scenario.levels = MakeLevels(2, 3);
             rig.scenario.levels.insert(rig.scenario.levels.begin() + 1, CPoziom<CCwSentara>());
             rig.panel.values.levelText = "2";
         },
         "Koniec treningu: pusty poziom, pozycja 1 (poziom 2)."},
        {"level beyond the material",
         [](ScenarioRig& rig) {
             rig.scenario.levels = MakeLevels(2, 3);
             rig.panel.values.levelText = "5";
         },
         "Koniec treningu: materiał nie ma takiej pozycji listy poziomów, pozycja 4 (poziom 5); "
         "poziomów w materiale: 2."},
        {"level below the first",
         [](ScenarioRig& rig) {
             rig.scenario.levels = MakeLevels(2, 3);
             rig.panel.values.levelText = "0";
         },
         "pozycja -1 (poziom 0)"},
        {"category beyond the material",
         [](ScenarioRig& rig) {
             rig.scenario.levels = MakeLevels(22 + 3, 3);
             rig.panel.values.sets = true;
             rig.panel.values.categoryIndex = 8;
         },
         "pozycja 30 (kategoria 9); poziomów w materiale: 25."},
        {"no material at all", [](ScenarioRig&) {}, "pozycja 0 (poziom 1); poziomów w materiale: 0."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScenarioRig rig;
        c.setUp(rig);
        rig.Start();
        EXPECT_FALSE(rig.scenario.NextTask());
        EXPECT_TRUE(rig.LogHas(c.logLine)) << rig.AllLog();
        EXPECT_FALSE(rig.scenario.NextTask()) << "asking again is just as safe";
    }
}

// The level reached by an evaluation is checked as well: a raise into a
// level without groups ends there, after the pass was summarised.
TEST(NextTask, EvaluationIntoALevelWithoutTheWantedKindEndsTheTraining)
{
    ScenarioRig rig;
    rig.scenario.levels = {MakeLevel("a", 2, 2), MakeLevel("b", 3)};
    rig.panel.values.singleSentences = false;
    rig.panel.values.groups = true;
    rig.Start();
    ASSERT_TRUE(rig.Step(true));
    ASSERT_TRUE(rig.Step(true));
    EXPECT_FALSE(rig.scenario.NextTask());
    EXPECT_EQ(rig.scenario.levelMark, 'N');
    EXPECT_EQ(rig.scenario.settings.Poziom, 1);
    EXPECT_EQ(rig.scenario.blocks.size(), 1u);
    EXPECT_TRUE(rig.LogHas("Koniec treningu: brak grup zdań, pozycja 1 (poziom 2).")) << rig.AllLog();
}

TEST(NextTask, RaisingPastTheLoadedLevelsEndsWithALogLine)
{
    ScenarioRig rig;
    rig.scenario.levels = MakeLevels(2, 1);
    rig.panel.values.levelText = "2";
    rig.Start();
    ASSERT_TRUE(rig.Step(true));
    EXPECT_FALSE(rig.scenario.NextTask());
    EXPECT_EQ(rig.scenario.settings.Poziom, 2);
    EXPECT_TRUE(rig.LogHas("pozycja 2 (poziom 3); poziomów w materiale: 2.")) << rig.AllLog();
}

// Levels of any size: every item once per pass, position 299 included, and
// the pass ends with an evaluation.
TEST(NextTask, LargeLevelsShowEveryItemOncePerPass)
{
    for (int size : {299, 300, 301, 1000}) {
        SCOPED_TRACE(size);
        ScenarioRig rig;
        rig.scenario.levels = {MakeLevel("big", size)};
        KeepEveryLevel(rig);
        rig.Start();
        std::set<int> shown;
        for (int i = 0; i < size; ++i) {
            ASSERT_TRUE(rig.Step(true)) << rig.AllLog();
            shown.insert(rig.scenario.currentItem);
        }
        EXPECT_EQ(static_cast<int>(shown.size()), size);
        EXPECT_TRUE(rig.scenario.blocks.empty());
        ASSERT_TRUE(rig.scenario.NextTask());
        EXPECT_EQ(rig.scenario.blocks.size(), 1u);
        EXPECT_EQ(rig.scenario.levelMark, 'C');
        EXPECT_EQ(rig.scenario.usedFlags.used(), 1);
    }
}

// 1001 draws that all hit shown items do not end a pass that still has a
// free item: the first free one is taken. Positions above 32767 cannot be
// drawn at all, so a free item there is found only this way.
TEST(NextTask, UnluckyDrawsTakeTheFirstFreeItem)
{
    ScenarioRig rig;
    rig.scenario.levels = {MakeLevel("huge", 40000)};
    rig.Start();
    ASSERT_TRUE(rig.scenario.NextTask());
    for (int i = 0; i < 39999; ++i)
        rig.scenario.usedFlags.Set(i);
    ASSERT_TRUE(rig.scenario.NextTask());
    EXPECT_EQ(rig.scenario.currentItem, 39999);
    EXPECT_EQ(rig.Picture(), "v:\\huge-39999.jpg");
    EXPECT_TRUE(rig.LogHas("1001 losowań trafiło w pokazane zadania; wybrano pierwsze wolne zadanie 40000, "
                           "pozycja 0 (poziom 1)."))
        << rig.AllLog();
}

TEST(NextTask, GroupOutOfReachOfTheRandomNumbersIsStillFound)
{
    ScenarioRig rig;
    CPoziom<CCwSentara> level = MakeLevel("huge", 40000);
    level.Add(MakeItem("huge", 40000, 3));
    rig.scenario.levels = {level};
    rig.panel.values.singleSentences = false;
    rig.panel.values.groups = true;
    rig.Start();
    ASSERT_TRUE(rig.scenario.NextTask());
    EXPECT_EQ(rig.scenario.currentItem, 40000);
    EXPECT_EQ(rig.scenario.task.sentenceCount, 3);
}

std::vector<std::pair<int, int>> Sequence(std::uint32_t seed)
{
    ScenarioRig rig(std::filesystem::path("/nonexistent"), seed);
    rig.scenario.levels = MakeLevels(5, 4);
    rig.panel.values.levelText = "3";
    rig.Start();
    std::vector<std::pair<int, int>> tasks;
    const char answers[] = "ccwcwwwcccccwcwccwcccwcwwcccc";
    for (char answer : std::string_view(answers)) {
        if (!rig.Step(answer == 'c'))
            break;
        tasks.emplace_back(rig.scenario.LevelPosition(), rig.scenario.currentItem);
    }
    return tasks;
}

TEST(NextTask, SameSeedSettingsAndAnswersGiveTheSameTasks)
{
    const auto first = Sequence(1234);
    EXPECT_GT(first.size(), 8u);
    EXPECT_EQ(Sequence(1234), first);
    EXPECT_NE(Sequence(4321), first);
}

TEST(NextTask, ShowsLevelCategoryAndPaceBackOnThePanel)
{
    ScenarioRig rig;
    rig.scenario.levels = MakeLevels(3, 1);
    rig.panel.values.paceIndex = 2;
    rig.panel.values.categoryIndex = 4;
    rig.Start();
    // Whatever the panel shows meanwhile, the next task puts the training's
    // values back.
    PanelValues& p = rig.panel.values;
    p.levelText = "9", p.levelSpinnerPosition = 9, p.categoryIndex = 0, p.paceIndex = 0;
    ASSERT_TRUE(rig.Step(true));
    EXPECT_EQ(p.levelText, "1");
    EXPECT_EQ(p.levelSpinnerPosition, 1);
    EXPECT_EQ(p.categoryIndex, 4);
    EXPECT_EQ(p.paceIndex, 2);

    ASSERT_TRUE(rig.Step(true));  // the level was raised first
    EXPECT_EQ(p.levelText, "2");
    EXPECT_EQ(p.levelSpinnerPosition, 2);
}

} // namespace
} // namespace sentara
