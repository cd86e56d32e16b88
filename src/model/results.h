// Totals arithmetic: per-task results into blocks, blocks into the totals
// record handed to the host.
//
// The functions leave Script and Props alone: the scenario owns those texts
// and points the record at them.
#pragma once

#include "model/items.h"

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
// gives no block.
std::optional<TRN_RESULTS> SummariseBlock(const std::vector<CWyniki>& tasks);

// Folds the blocks into the totals: sums, smallest LevelStart, last
// LevelStop, smallest MinReaction and largest MaxReaction, and Score and
// AvgReaction averaged over the blocks. With no blocks nothing changes.
void FoldBlocks(TRN_RESULTS& totals, const std::vector<TRN_RESULTS>& blocks);

} // namespace sentara
