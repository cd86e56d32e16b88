#include "model/scenario_level_view.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace sentara {

namespace {

// A hash of the texts SameSentences compares. Each text brings its length,
// so "ab" + "c" and "a" + "bc" differ; equal hashes are only a hint and are
// checked against the texts.
std::uint64_t SentencesHash(const CCwSentara& item)
{
    std::uint64_t h = 0;
    const auto mix = [&h](std::uint64_t value) { h = (h ^ value) * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull; };
    for (const std::vector<std::string>* texts : {&item.afterTexts, &item.beforeTexts}) {
        mix(texts->size());
        for (const std::string& text : *texts) {
            mix(text.size());
            mix(std::hash<std::string_view>{}(text));
        }
    }
    return h;
}

} // namespace

void LevelView::Build(const CPoziom<CCwSentara>& level)
{
    level_ = &level;
    const std::vector<CCwSentara>& items = level.Items();
    entries_.resize(items.size());
    byHash_.clear();
    byHash_.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        byHash_.emplace_back(SentencesHash(items[i]), static_cast<int>(i));
    // Sorted by hash and then by position, every item with the same sentences
    // as an earlier one sits in the same run of equal hashes, after it.
    std::sort(byHash_.begin(), byHash_.end());
    for (std::size_t run = 0; run < byHash_.size();) {
        std::size_t end = run + 1;
        while (end < byHash_.size() && byHash_[end].first == byHash_[run].first)
            ++end;
        ResolveRun(items, run, end);
        run = end;
    }
    singles_ = static_cast<int>(std::count_if(items.begin(), items.end(),
                                              [](const CCwSentara& item) { return item.sentenceCount == 1; }));
}

// Each item of the run yields the first item before it in the run with the
// same sentences, which is the earliest such item of the level, or itself.
void LevelView::ResolveRun(const std::vector<CCwSentara>& items, std::size_t begin, std::size_t end)
{
    const auto itemAt = [&](std::size_t k) -> const CCwSentara& {
        return items[static_cast<std::size_t>(byHash_[k].second)];
    };
    for (std::size_t k = begin; k < end; ++k) {
        const CCwSentara* first = &itemAt(k);
        for (std::size_t j = begin; j < k; ++j) {
            if (SameSentences(itemAt(j), itemAt(k))) {
                first = &itemAt(j);
                break;
            }
        }
        entries_[static_cast<std::size_t>(byHash_[k].second)] = {first, first->sentenceCount};
    }
}

const CCwSentara& LevelView::Empty()
{
    static const CCwSentara empty;
    return empty;
}

} // namespace sentara
