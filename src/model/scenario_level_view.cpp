#include "model/scenario_level_view.h"

#include <map>
#include <tuple>

namespace sentara {

namespace {

// Orders items by their sentences, the texts SameSentences compares.
struct SentencesLess {
    bool operator()(const CCwSentara* a, const CCwSentara* b) const
    {
        return std::tie(a->afterTexts, a->beforeTexts) < std::tie(b->afterTexts, b->beforeTexts);
    }
};

} // namespace

void LevelView::Build(const CPoziom<CCwSentara>& level)
{
    level_ = &level;
    const std::vector<CCwSentara>& items = level.Items();
    firstOfSame_.assign(items.size(), 0);
    singles_ = 0;
    // The map keeps the first position of every sentence list, so a repeated
    // list resolves to its earliest item, as ItemAt does, without ItemAt's
    // scan from the start of the level at every draw.
    std::map<const CCwSentara*, int, SentencesLess> first;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto [at, inserted] = first.emplace(&items[i], static_cast<int>(i));
        firstOfSame_[i] = at->second;
        if (items[i].sentenceCount == 1)
            ++singles_;
    }
}

const CCwSentara& LevelView::Empty()
{
    static const CCwSentara empty;
    return empty;
}

} // namespace sentara
