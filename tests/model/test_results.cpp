/*
 * Follows the figures of a training from single tasks to the final totals. SummariseBlock turns a
 * list of tasks into one block, and FoldBlocks adds blocks to totals that ResetTotals has
 * prepared. CorrectReactions collects the tasks separately, since a mean over all correct answers
 * cannot be had from block means. The helpers Task, Block and FreshTotals build the input from
 * plain seconds, so the expected values can be worked out by hand.
 */
#include "model/results.h"

#include "platform/clock.h"

#include <gtest/gtest.h>

#include <cstring>

namespace sentara {
namespace {

// The defaults describe a correct answer after five seconds at level 1, so a test names only the
// values it is about. Designated initialisers must follow the order of these fields.
struct TaskValues {
    double seconds = 5;
    bool correct = true;
    int timedOut = 0;
    int level = 1;
    int corrections = 0;
    int pauses = 0;
    int replays = 0;
    double pauseSeconds = 0;
};

// Times are stored in the clock's unit, so seconds are multiplied by kOneSecond on the way in.
CWyniki Task(const TaskValues& values)
{
    CWyniki task;
    task.ReactionTime = values.seconds * kOneSecond;
    task.PauseTime = values.pauseSeconds * kOneSecond;
    task.IsCorrect = values.correct;
    task.TimedOut = values.timedOut;
    task.Level = values.level;
    task.Corrections = values.corrections;
    task.Pauses = values.pauses;
    task.Replays = values.replays;
    return task;
}

// ResetTotals leaves the host's fields as they are, so the record is cleared first; otherwise
// those fields would hold indeterminate values.
TRN_RESULTS FreshTotals()
{
    TRN_RESULTS totals{};
    ResetTotals(totals);
    return totals;
}

// EXPECT_TRUE is used because ASSERT_TRUE cannot return from a function that yields a value. When
// no block comes back, value_or supplies an empty one and the test goes on to fail without reading
// an empty optional.
TRN_RESULTS Block(const std::vector<TaskValues>& rows)
{
    std::vector<CWyniki> tasks;
    for (const TaskValues& values : rows)
        tasks.push_back(Task(values));
    const std::optional<TRN_RESULTS> block = SummariseBlock(tasks);
    EXPECT_TRUE(block.has_value());
    return block.value_or(TRN_RESULTS{});
}

TEST(ResetTotals, SetsResetValuesAndLeavesHostFieldsAlone)
{
    FakeClock clock(46000.25);
    ScopedClock installed(clock);
    static const char props[] = "a=1";
    TRN_RESULTS totals;
    // Every byte gets a pattern that is neither zero nor a reset value, so a field that
    // ResetTotals forgets shows up in the checks below.
    std::memset(&totals, 0x5A, sizeof totals);
    totals.HostArg1 = 7;
    totals.HostArg2 = 42;
    totals.Percent = 99.0;
    totals.UsrBreak = 1;
    totals.Script = nullptr;
    totals.Props = props;

    ResetTotals(totals);

    EXPECT_DOUBLE_EQ(totals.StartTime, 46000.25);
    EXPECT_EQ(totals.WorkTime, 0.0);
    EXPECT_EQ(totals.PauseTime, 0.0);
    // Start values for taking minima: 100 lies above the levels used here, so the first folded
    // block replaces it. MinReaction starts at 60 for the same purpose.
    EXPECT_EQ(totals.LevelStart, 100);
    for (int value : {totals.LevelStop, totals.Correct, totals.Incorrect, totals.Total,
                      totals.TimeExp, totals.Pauses, totals.Replays, totals.Corrections})
        EXPECT_EQ(value, 0);
    EXPECT_EQ(totals.Score, 0.0f);
    EXPECT_EQ(totals.MinReaction, 60.0f);
    EXPECT_EQ(totals.MaxReaction, 0.0f);
    EXPECT_EQ(totals.AvgReaction, 0.0f);
    EXPECT_EQ(totals.HostArg1, 7);
    EXPECT_EQ(totals.HostArg2, 42);
    EXPECT_EQ(totals.Percent, 99.0);
    EXPECT_EQ(totals.UsrBreak, 1);
    EXPECT_EQ(totals.Props, props);
}

// An empty optional keeps a block of zeros, which would pull down the averaged score, out of the
// totals.
TEST(SummariseBlock, EmptyTaskListGivesNoBlock)
{
    EXPECT_FALSE(SummariseBlock({}).has_value());
}

// Only time-outs: no reaction at all, before and after folding (60 and 0,
// never a made-up minimum of one second).
TEST(SummariseBlock, BlockOfTimeOutsHasNoReaction)
{
    const TRN_RESULTS block = Block({{.seconds = 60, .correct = false, .timedOut = 1},
                                     {.seconds = 61, .correct = false, .timedOut = 1}});
    // A time-out counts in TimeExp but gives no reaction, so the 61 seconds of the second task do
    // not appear as the maximum.
    EXPECT_EQ(block.MinReaction, 60.0f);
    EXPECT_EQ(block.MaxReaction, 0.0f);
    EXPECT_EQ(block.AvgReaction, 0.0f);
    EXPECT_EQ(block.TimeExp, 2);
    // c = 0, t = 1: (0 - 0.5) / 1.8 * 200
    EXPECT_NEAR(block.Score, -55.5556f, 1e-3f);

    TRN_RESULTS totals = FreshTotals();
    FoldBlocks(totals, {block});
    EXPECT_EQ(totals.MinReaction, 60.0f);
    EXPECT_EQ(totals.MaxReaction, 0.0f);
}

// The shortest reaction is the shortest recorded, also above the reset
// value 60; the average is that of the correct answers alone.
TEST(SummariseBlock, ReactionsOfTheTasksWithoutATimeOut)
{
    // In the milliseconds case 4.9 s counts as 4, so the average is (4 + 6) / 2 = 5. The wrong
    // answer after 10 s sets the maximum but stays out of the average, and the time-out at 50 s is
    // left out although it is marked correct.
    const struct {
        const char* name;
        std::vector<TaskValues> tasks;
        float min, max, avg;
    } cases[] = {
        {"one slow reaction", {{.seconds = 75}}, 75, 75, 75},
        {"slow ones only", {{.seconds = 90, .correct = false}, {.seconds = 70}}, 70, 90, 70},
        {"three correct and one wrong",
         {{.seconds = 2}, {.seconds = 2}, {.seconds = 2}, {.seconds = 9, .correct = false}}, 2, 9, 2},
        {"milliseconds dropped, time-outs in nothing",
         {{.seconds = 4.9},
          {.seconds = 6},
          {.seconds = 10, .correct = false},
          {.seconds = 50, .correct = true, .timedOut = 1}},
         4, 10, 5},
        {"no correct answer", {{.seconds = 3, .correct = false}}, 3, 3, 0},
    };
    for (const auto& c : cases) {
        const TRN_RESULTS block = Block(c.tasks);
        EXPECT_EQ(block.MinReaction, c.min) << c.name;
        EXPECT_EQ(block.MaxReaction, c.max) << c.name;
        EXPECT_FLOAT_EQ(block.AvgReaction, c.avg) << c.name;
        TRN_RESULTS totals = FreshTotals();
        FoldBlocks(totals, {block});
        // A plain minimum against the reset value would give 60 for the block of 75 s. The first
        // block with a reaction has to replace the reset value instead.
        EXPECT_EQ(totals.MinReaction, c.min) << c.name;
        EXPECT_EQ(totals.MaxReaction, c.max) << c.name;
    }
}

TEST(SummariseBlock, ScoreWeighsCorrectionsAndTimeOuts)
{
    // Seven right answers, one wrong and two time-outs make ten tasks, so the shares are c = 7/10,
    // k = (2 + 3)/10 and t = 2/10.
    std::vector<TaskValues> rows(7, TaskValues{.correct = true});
    rows[0].corrections = 2;
    rows[1].corrections = 3;
    rows.push_back({.correct = false});
    rows.push_back({.correct = false, .timedOut = 1});
    rows.push_back({.correct = false, .timedOut = 1});

    const TRN_RESULTS block = Block(rows);
    EXPECT_EQ(block.Corrections, 5);
    // c = 0.7, k = 0.5, t = 0.2: 0.2 / (1 + 0.1 + 0.16) * 200
    EXPECT_NEAR(block.Score, 31.7460f, 1e-3f);
}

TEST(SummariseBlock, SumsCountsAndTimesAndTakesFirstAndLastLevel)
{
    const TRN_RESULTS block = Block({
        {.seconds = 3, .level = 4, .pauses = 1, .replays = 2, .pauseSeconds = 10},
        {.seconds = 7, .level = 2, .pauses = 2, .replays = 0, .pauseSeconds = 5},
        {.seconds = 5, .level = 3, .pauses = 0, .replays = 1, .pauseSeconds = 0},
    });
    EXPECT_EQ(block.LevelStart, 4);  // the first task's, not the smallest
    EXPECT_EQ(block.LevelStop, 3);
    EXPECT_EQ(block.Pauses, 3);
    EXPECT_EQ(block.Replays, 3);
    // The work time of a block is the sum of its reactions, 3 + 7 + 5 s; the pauses of 10 + 5 s
    // are summed separately.
    EXPECT_NEAR(block.WorkTime, 15 * kOneSecond, 1e-12);
    EXPECT_NEAR(block.PauseTime, 15 * kOneSecond, 1e-12);
    EXPECT_EQ(block.Score, 100.0f);  // all correct, nothing weighing it down
}

TEST(FoldBlocks, TwoBlocksAreSummedAndAveraged)
{
    const TRN_RESULTS first = Block({{.seconds = 4, .level = 3}, {.seconds = 8, .level = 3}});
    // One right answer of two is the zero point of the score: (0.5 - 0.5) * 200 = 0. The wrong
    // answer still counts in the work time and sets the maximum of 20 s.
    const TRN_RESULTS second = Block({{.seconds = 2, .level = 2}, {.seconds = 20, .correct = false, .level = 2}});
    TRN_RESULTS totals = FreshTotals();
    FoldBlocks(totals, {first, second});

    EXPECT_EQ(totals.Total, 4);
    EXPECT_EQ(totals.Correct, 3);
    EXPECT_EQ(totals.Incorrect, 1);
    EXPECT_EQ(totals.LevelStart, 2);
    EXPECT_EQ(totals.LevelStop, 2);
    EXPECT_EQ(totals.MinReaction, 2.0f);
    EXPECT_EQ(totals.MaxReaction, 20.0f);
    // Block scores 100 and 0. The average reaction is not a mean of block
    // means: CorrectReactions gives it.
    EXPECT_FLOAT_EQ(totals.Score, 50.0f);
    EXPECT_EQ(totals.AvgReaction, 0.0f);
    EXPECT_NEAR(totals.WorkTime, 34 * kOneSecond, 1e-12);
}

// LevelStart is the smallest block start, LevelStop the last block's.
TEST(FoldBlocks, LevelStartSmallestStopLast)
{
    TRN_RESULTS totals = FreshTotals();
    // The blocks start at levels 5, 3 and 4 and stop at 5, 4 and 6, so the smallest start comes
    // from the middle block and the stop from the last.
    FoldBlocks(totals, {Block({{.level = 5}}), Block({{.level = 3}, {.level = 4}}), Block({{.level = 4}, {.level = 6}})});
    EXPECT_EQ(totals.LevelStart, 3);
    EXPECT_EQ(totals.LevelStop, 6);
}

TEST(FoldBlocks, LevelWrittenBeforehandStaysWhenSmaller)
{
    TRN_RESULTS totals = FreshTotals();
    // The fold compares with the value already in the totals and lowers it only for a smaller
    // level; 4 does not replace 1.
    totals.LevelStart = 1;  // a pause screen wrote the starting level
    FoldBlocks(totals, {Block({{.level = 4}})});
    EXPECT_EQ(totals.LevelStart, 1);
}

TEST(FoldBlocks, BlockOfTimeOutsFirstDoesNotHideALaterMinimum)
{
    // This block carries 60 and 0 without any reaction behind them. The fold must not take them as
    // measured values, or the later 5 s and 9 s would be compared with the wrong start.
    const TRN_RESULTS timeouts = Block({{.seconds = 60, .correct = false, .timedOut = 1}});
    const TRN_RESULTS answered = Block({{.seconds = 5}, {.seconds = 9}});
    TRN_RESULTS totals = FreshTotals();
    FoldBlocks(totals, {timeouts, answered});
    EXPECT_EQ(totals.MinReaction, 5.0f);
    EXPECT_EQ(totals.MaxReaction, 9.0f);
}

TEST(FoldBlocks, NoBlocksLeaveTheTotalsUntouched)
{
    TRN_RESULTS totals = FreshTotals();
    // A marker value: averaging over zero blocks would overwrite it, so its survival shows that an
    // empty list changes nothing.
    totals.Score = 12.5f;
    FoldBlocks(totals, {});
    EXPECT_EQ(totals.MinReaction, 60.0f);
    EXPECT_EQ(totals.MaxReaction, 0.0f);
    EXPECT_EQ(totals.LevelStart, 100);
    EXPECT_EQ(totals.Score, 12.5f);
}

// The mean over the training's correct answers, whatever blocks they fell
// into: one correct answer of 10 s and, later, three of 2 s give 4 s, not
// the 6 s of the block means.
TEST(CorrectReactions, MeanOverTheTasksNotTheBlocks)
{
    CorrectReactions reactions;
    EXPECT_EQ(reactions.Mean(), 0.0f);
    // Add sorts the tasks itself: the wrong answer and the time-out are ignored, and 2.5 s counts
    // as 2. That leaves (10 + 2 + 2 + 2) / 4 = 4.
    for (const TaskValues& values :
         std::vector<TaskValues>{{.seconds = 10}, {.seconds = 30, .correct = false}, {.seconds = 2},
                                 {.seconds = 2.5}, {.seconds = 2}, {.seconds = 40, .correct = true, .timedOut = 1}})
        reactions.Add(Task(values));
    EXPECT_FLOAT_EQ(reactions.Mean(), 4.0f);
    // After Clear the mean is 0 again, the same answer as before the first task, so an empty
    // collection never leads to a division by zero.
    reactions.Clear();
    EXPECT_EQ(reactions.Mean(), 0.0f);
}

} // namespace
} // namespace sentara
