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

}

// A record holds a reaction once its longest one is set: every recorded
// reaction lasts at least a second.
bool HoldsReaction(const TRN_RESULTS& record)
{
    return record.MaxReaction > 0.0f;
}

// Takes a shortest and a longest reaction into `into`; the reset value 60
// of `into` is no reaction and must not stand for one.
void TakeExtremes(TRN_RESULTS& into, float shortest, float longest)
{
    into.MinReaction = HoldsReaction(into) ? std::min(into.MinReaction, shortest) : shortest;
    into.MaxReaction = std::max(into.MaxReaction, longest);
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
    CorrectReactions correct;
    bool anyReaction = false;
    for (const CWyniki& task : tasks) {
        AddTask(block, task);
        const int whole = SecondsOf(task.ReactionTime);
        if (HasReaction(task)) {
            const auto seconds = static_cast<float>(whole);
            block.MinReaction = anyReaction ? std::min(block.MinReaction, seconds) : seconds;
            block.MaxReaction = std::max(block.MaxReaction, seconds);
            anyReaction = true;
        }
        correct.Add(task, whole);
    }
    // The mean of the correct answers' reactions: wrong answers are no
    // reaction to the task, so they neither add to it nor divide it.
    block.AvgReaction = correct.Mean();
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
        // A block whose every task timed out has no reaction: its 60 / 0
        // pair of reset values takes no part.
        if (HoldsReaction(block))
            TakeExtremes(totals, block.MinReaction, block.MaxReaction);
    }
    totals.Score /= static_cast<float>(blocks.size());
}

float CorrectReactions::Mean() const
{
    return count_ == 0 ? 0.0f : static_cast<float>(static_cast<double>(seconds_) / count_);
}

} // namespace sentara
