// The end of a pass: the percentage of correct answers against the
// thresholds, the block of the pass, and the end of the training at either
// end of the levels.
#include "model/level_evaluation.h"
#include "test_scenario_fixture.h"

#include <gtest/gtest.h>

namespace sentara {
namespace {

using testing::MakeLevel;
using testing::MakeLevels;
using testing::ScenarioRig;

// Whole passes through level 2 (position 1) of three, with the default
// thresholds 60 and 80: the first `correct` answers are right, the rest wrong.
TEST(LevelEvaluation, ThresholdsOfEightyAndSixty)
{
    struct Case {
        int correct, total;  // percent
        char mark;
        int levelAfter;  // 0-based
    };
    const Case cases[] = {
        {9, 11, 'N', 2},      // 81.8 %
        {159, 200, 'N', 2},   // 79.5 %: above 80 - 1
        {79, 100, 'C', 1},    // 79 % exactly: kept
        {3, 5, 'C', 1},       // 60 % exactly: kept
        {599, 1000, 'P', 0},  // 59.9 %
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.correct << " of " << c.total);
        ScenarioRig rig;
        rig.scenario.levels = {MakeLevel("a", 1), MakeLevel("b", c.total), MakeLevel("c", 1)};
        rig.panel.values.levelText = "2";
        rig.Start();
        for (int i = 0; i < c.total; ++i) {
            ASSERT_TRUE(rig.Step(i < c.correct));
            ASSERT_EQ(rig.scenario.levelMark, 0) << "no evaluation inside the pass, task " << i;
        }
        ASSERT_TRUE(rig.scenario.NextTask());
        EXPECT_EQ(rig.scenario.levelMark, c.mark);
        EXPECT_EQ(rig.scenario.settings.Poziom, c.levelAfter);
        EXPECT_EQ(rig.scenario.LevelPosition(), c.levelAfter);
        ASSERT_EQ(rig.scenario.blocks.size(), 1u);
        EXPECT_EQ(rig.scenario.blocks[0].Total, c.total);
        EXPECT_EQ(rig.scenario.blocks[0].Correct, c.correct);
        EXPECT_EQ(rig.scenario.blocks[0].LevelStart, 2);
        EXPECT_TRUE(rig.scenario.tasks.empty());
    }
}

TEST(LevelEvaluation, VerdictAtTheEdgesOfTheRange)
{
    struct Case {
        double percent;
        int value, limit, lower, upper;
        char mark;
        int valueAfter;
        bool goesOn;
    };
    const Case cases[] = {
        {100, 20, 22, 60, 80, 'N', 21, true},
        {100, 21, 22, 60, 80, 'N', 21, false},  // past the top level
        {0, 1, 22, 60, 80, 'P', 0, true},
        {0, 0, 22, 60, 80, 'P', 0, false},      // below the first level
        {0, 0, 22, 0, 80, 'C', 0, true},        // a lower bar of 0 never lowers
        {79.0001, 5, 22, 60, 80, 'N', 6, true},
        {59.9999, 5, 22, 60, 80, 'P', 4, true},
        {50, 0, 0, 60, 80, 'P', 0, false},      // no categories at all
        {100, 0, 0, 60, 80, 'N', 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.percent << "% at " << c.value << " of " << c.limit);
        const LevelVerdict verdict = EvaluateLevel(c.percent, c.value, c.limit, c.lower, c.upper);
        EXPECT_EQ(verdict.mark, c.mark);
        EXPECT_EQ(verdict.value, c.valueAfter);
        EXPECT_EQ(verdict.goesOn, c.goesOn);
    }
    EXPECT_DOUBLE_EQ(PercentCorrect(9, 11), 900.0 / 11);
    EXPECT_DOUBLE_EQ(PercentCorrect(0, 0), 0.0);
}

// A pass without any recorded task counts as 0 %: the level goes down at
// every pass, and the training ends at the first level.
TEST(LevelEvaluation, PassesWithoutAnswersLowerTheLevelAndEndAtTheFirst)
{
    ScenarioRig rig;
    rig.scenario.levels = MakeLevels(3, 1);
    rig.panel.values.levelText = "3";
    rig.Start();
    for (int expected : {2, 1, 0}) {
        ASSERT_TRUE(rig.scenario.NextTask());
        EXPECT_EQ(rig.scenario.settings.Poziom, expected);
        EXPECT_EQ(rig.Picture(), "v:\\L" + std::to_string(expected) + "-0.jpg");
    }
    EXPECT_FALSE(rig.scenario.NextTask());
    EXPECT_EQ(rig.scenario.levelMark, 'P');
    EXPECT_EQ(rig.scenario.settings.Poziom, 0);
    EXPECT_TRUE(rig.scenario.blocks.empty()) << "passes without tasks leave no block";
    EXPECT_TRUE(rig.log.size() == 1) << "only the settings line:\n" << rig.AllLog();
}

TEST(LevelEvaluation, PassingTheTopLevelEndsTheTraining)
{
    ScenarioRig rig;
    rig.scenario.levels = MakeLevels(3, 2);
    rig.panel.values.levelSpinnerMax = 3;
    rig.panel.values.levelText = "3";
    rig.Start();
    ASSERT_TRUE(rig.Step(true));
    ASSERT_TRUE(rig.Step(true));
    EXPECT_FALSE(rig.scenario.NextTask());
    EXPECT_EQ(rig.scenario.levelMark, 'N');
    EXPECT_EQ(rig.scenario.settings.Poziom, 2);
    ASSERT_EQ(rig.scenario.blocks.size(), 1u);
    EXPECT_EQ(rig.scenario.blocks[0].Correct, 2);
}

// In sets mode the category moves, and the last category is the top.
TEST(LevelEvaluation, CategoriesMoveAmongTheCategories)
{
    ScenarioRig rig;
    rig.scenario.levels = MakeLevels(22 + 3, 1);
    rig.panel.values.sets = true;
    rig.panel.values.categoryIndex = 1;
    rig.panel.values.levelText = "4";
    rig.Start();
    ASSERT_TRUE(rig.Step(true));
    EXPECT_EQ(rig.scenario.LevelPosition(), 23);
    ASSERT_TRUE(rig.Step(true));
    EXPECT_EQ(rig.scenario.settings.Kategoria, 2);
    EXPECT_EQ(rig.scenario.settings.Poziom, 3) << "the difficulty level stays";
    EXPECT_EQ(rig.Picture(), "v:\\L24-0.jpg");
    EXPECT_FALSE(rig.scenario.NextTask());
    EXPECT_EQ(rig.scenario.levelMark, 'N');
    EXPECT_EQ(rig.scenario.settings.Kategoria, 2);
}

} // namespace
} // namespace sentara
