// Totals arithmetic: per-task results into blocks, blocks into the totals
// record handed to the host.
//
// The functions leave Script and Props alone: the scenario owns those texts
// and points the record at them.
#pragma once

#include "model/items.h"
#include "platform/log.h"

#include <sentara/plugin.h>

#include <optional>
#include <vector>

namespace sentara {

// Reset values of a totals or block record: StartTime now, the durations 0,
// LevelStart 100, the counts and Score 0, MinReaction 60, MaxReaction and
// AvgReaction 0. HostArg1, HostArg2, Percent, UsrBreak, Script and Props are
// not touched.
void ResetTotals(TRN_RESULTS& totals);

// One block from the tasks of one evaluation pass, in order. An empty list
// gives no block. Reactions are whole seconds of the tasks without a
// time-out: MinReaction the shortest and MaxReaction the longest of them
// (60 and 0 when there is none), AvgReaction the mean of those judged
// correct (0 when none).
std::optional<TRN_RESULTS> SummariseBlock(const std::vector<CWyniki>& tasks);

// Folds the blocks into the totals: sums, smallest LevelStart, last
// LevelStop, the shortest and the longest reaction of any block (60 and 0
// while no block had one), and Score averaged over the blocks. AvgReaction
// is left alone: a mean of block means would weigh a block of one task like
// one of twenty, so the totals take it from CorrectReactions. With no
// blocks nothing changes.
void FoldBlocks(TRN_RESULTS& totals, const std::vector<TRN_RESULTS>& blocks);

// A timed-out task has no reaction time to speak of.
inline bool HasReaction(const CWyniki& task)
{
    return task.TimedOut == 0;
}

// The reactions of the tasks judged correct without a time-out, in whole
// seconds, over a whole training.
class CorrectReactions {
public:
    void Add(const CWyniki& task)
    {
        if (Counts(task))
            Add(task, SecondsOf(task.ReactionTime));
    }
    // The same with the task's reaction in whole seconds already worked out.
    void Add(const CWyniki& task, int reactionSeconds)
    {
        if (!Counts(task))
            return;
        seconds_ += reactionSeconds;
        ++count_;
    }
    void Clear() { *this = CorrectReactions{}; }
    // Their mean; 0 when there is none.
    float Mean() const;

private:
    static bool Counts(const CWyniki& task) { return task.IsCorrect && HasReaction(task); }

    long long seconds_ = 0;
    int count_ = 0;
};

} // namespace sentara
