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
        return level_ == &level && static_cast<int>(firstOfSame_.size()) == level.Count();
    }

    int Count() const { return static_cast<int>(firstOfSame_.size()); }
    // The item ItemAt(i) of the level yields: the first one with the same
    // sentences as item i.
    const CCwSentara& ItemAt(int i) const
    {
        if (level_ == nullptr || i < 0 || i >= Count())
            return Empty();
        return level_->Items()[static_cast<std::size_t>(firstOfSame_[static_cast<std::size_t>(i)])];
    }
    int SentenceCountAt(int i) const { return ItemAt(i).sentenceCount; }

    int singles() const { return singles_; }      // items of exactly one sentence
    int others() const { return Count() - singles_; }

private:
    static const CCwSentara& Empty();

    const CPoziom<CCwSentara>* level_ = nullptr;
    std::vector<int> firstOfSame_;
    int singles_ = 0;
};

} // namespace sentara
