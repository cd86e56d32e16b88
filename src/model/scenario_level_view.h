// What the task choice needs to know about the level it draws from, worked
// out once when the level is entered rather than at every draw.
#pragma once

#include "model/items.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace sentara {

class LevelView {
public:
    // Builds the view of `level`, which must outlive it and stay unchanged.
    void Build(const CPoziom<CCwSentara>& level);
    // Forgets the level, so the next use builds the view again.
    void Forget() { level_ = nullptr; }
    bool IsOf(const CPoziom<CCwSentara>& level) const
    {
        return level_ == &level && Count() == level.Count();
    }

    int Count() const { return static_cast<int>(entries_.size()); }
    // The item ItemAt(i) of the level yields: the first one with the same
    // sentences as item i.
    const CCwSentara& ItemAt(int i) const
    {
        if (level_ == nullptr || !Inside(i))
            return Empty();
        return *entries_[static_cast<std::size_t>(i)].item;
    }
    int SentenceCountAt(int i) const
    {
        return level_ != nullptr && Inside(i) ? entries_[static_cast<std::size_t>(i)].sentenceCount : 0;
    }

    int singles() const { return singles_; }      // items of exactly one sentence
    int others() const { return Count() - singles_; }

private:
    // Position i resolved: the item ItemAt(i) gives and its sentence count,
    // side by side so a draw reads one place.
    struct Entry {
        const CCwSentara* item;
        int sentenceCount;
    };

    static const CCwSentara& Empty();
    bool Inside(int i) const { return i >= 0 && i < Count(); }
    void ResolveRun(const std::vector<CCwSentara>& items, std::size_t begin, std::size_t end);

    const CPoziom<CCwSentara>* level_ = nullptr;
    std::vector<Entry> entries_;
    // Build's work list, (hash of the sentences, position), kept between
    // builds for its capacity.
    std::vector<std::pair<std::uint64_t, int>> byHash_;
    int singles_ = 0;
};

} // namespace sentara
