/*
 * Caches a level's item pointers and sentence counts for quick draws, with one shared default item
 * standing in for invalid positions.
 */
#include "model/scenario_level_view.h"

namespace sentara {

void LevelView::Build(const CPoziom<CCwSentara>& level)
{
    level_ = &level;
    const std::vector<CCwSentara>& items = level.Items();
    entries_.resize(items.size());
    singles_ = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        entries_[i] = {&items[i], items[i].sentenceCount};
        singles_ += items[i].sentenceCount == 1 ? 1 : 0;
    }
    // The empty check avoids dividing by zero; 4 items give exactly 2^62, so draw 5 maps to
    // position 1.
    reciprocal_ = items.empty() ? 0 : UINT64_MAX / items.size() + 1;
}

const CCwSentara& LevelView::Empty()
{
    static const CCwSentara empty;
    return empty;
}

} // namespace sentara
