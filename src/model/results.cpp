#include "model/results.h"

#include "platform/log.h"
#include "platform/clock.h"

#include <algorithm>

namespace sentara {

void ResetTotals(TRN_RESULTS& totals)
{
    totals.StartTime = Now();
    totals.WorkTime = 0;
    totals.PauseTime = 0;
    totals.LevelStart = 100;
    totals.LevelStop = 0;
    totals.Correct = 0;
    totals.Incorrect = 0;
    totals.Total = 0;
    totals.TimeExp = 0;
    totals.Pauses = 0;
    totals.Replays = 0;
    totals.Corrections = 0;
    totals.Score = 0.0f;
    totals.MinReaction = 60.0f;
    totals.MaxReaction = 0.0f;
    totals.AvgReaction = 0.0f;
}

namespace {

void AddTask(TRN_RESULTS& block, const CWyniki& task)
{
    block.WorkTime += task.ReactionTime;
    block.PauseTime += task.PauseTime;
    if (task.IsCorrect)
        ++block.Correct;
    else
        ++block.Incorrect;
    ++block.Total;
    block.TimeExp += task.TimedOut;
    block.Pauses += task.Pauses;
    block.Replays += task.Replays;
    block.Corrections += task.Corrections;

    // A timed-out task has no reaction time to speak of.
    if (task.TimedOut != 0)
        return;
    const auto seconds = static_cast<float>(SecondsOf(task.ReactionTime));
    block.MinReaction = std::min(block.MinReaction, seconds);
    block.MaxReaction = std::max(block.MaxReaction, seconds);
    if (task.IsCorrect)
        block.AvgReaction += seconds;
}

// Correct answers raise the score from -100 to 100; corrections and
// time-outs weigh it down.
float BlockScore(const TRN_RESULTS& block)
{
    const double total = block.Total;
    const double correct = block.Correct / total;
    const double corrections = block.Corrections / total;
    const double timeouts = block.TimeExp / total;
    return static_cast<float>((correct - 0.5) / (1.0 + 0.2 * corrections + 0.8 * timeouts) * 200.0);
}

} // namespace

std::optional<TRN_RESULTS> SummariseBlock(const std::vector<CWyniki>& tasks)
{
    if (tasks.empty())
        return std::nullopt;

    TRN_RESULTS block{};
    ResetTotals(block);
    block.LevelStart = tasks.front().Level;
    block.LevelStop = tasks.back().Level;
    for (const CWyniki& task : tasks)
        AddTask(block, task);

    // The average sums correct answers only but divides by every task that
    // did not time out, so wrong answers pull it down.
    const int answered = block.Total - block.TimeExp;
    if (answered != 0)
        block.AvgReaction /= static_cast<float>(answered);
    if (block.Total > 0)
        block.Score = BlockScore(block);
    return block;
}

void FoldBlocks(TRN_RESULTS& totals, const std::vector<TRN_RESULTS>& blocks)
{
    if (blocks.empty())
        return;

    for (const TRN_RESULTS& block : blocks) {
        totals.WorkTime += block.WorkTime;
        totals.PauseTime += block.PauseTime;
        totals.LevelStart = std::min(totals.LevelStart, block.LevelStart);
        totals.LevelStop = block.LevelStop;
        totals.Correct += block.Correct;
        totals.Incorrect += block.Incorrect;
        totals.Total += block.Total;
        totals.TimeExp += block.TimeExp;
        totals.Pauses += block.Pauses;
        totals.Replays += block.Replays;
        totals.Corrections += block.Corrections;
        totals.Score += block.Score;
        totals.AvgReaction += block.AvgReaction;
        totals.MinReaction = std::min(totals.MinReaction, block.MinReaction);
        totals.MaxReaction = std::max(totals.MaxReaction, block.MaxReaction);
    }

    // Blocks where every task timed out keep their untouched 60 / 0 pair.
    // When no block at all had a reaction time, the minimum reads 1 second.
    // This is checked once, after all blocks, so a block of time-outs that
    // comes first cannot hide the real minimum of a later block.
    if (totals.MinReaction > totals.MaxReaction)
        totals.MinReaction = 1.0f;

    const auto count = static_cast<float>(blocks.size());
    totals.AvgReaction /= count;
    totals.Score /= count;
}

} // namespace sentara
