// What the task choice needs to know about the level it draws from, worked
// out once when the level is entered rather than at every draw.
#pragma once

#include "model/items.h"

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
    // Item i of the level.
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
    // Position i: the item and its sentence count, side by side so a draw
    // reads one place.
    struct Entry {
        const CCwSentara* item;
        int sentenceCount;
    };

    static const CCwSentara& Empty();
    bool Inside(int i) const { return i >= 0 && i < Count(); }

    const CPoziom<CCwSentara>* level_ = nullptr;
    std::vector<Entry> entries_;
    int singles_ = 0;
};

} // namespace sentara
