// What the task choice needs to know about the level it draws from, worked
// out once when the level is entered rather than at every draw.
#pragma once

#include "model/items.h"

#include <cstdint>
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

    // A drawn number as a position of the level: `draw` % Count(), for
    // 0 <= draw. Without a division, by a reciprocal worked out when the
    // view was built: a draw needs this at every try. 0 for an empty view.
    int PositionOf(int draw) const
    {
        const std::uint64_t low = reciprocal_ * static_cast<std::uint32_t>(draw);
        return static_cast<int>((static_cast<unsigned __int128>(low) * entries_.size()) >> 64);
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
    // 2^64 / Count() rounded up (wrapping to 0 for a count of 1); with it
    // the low 64 bits of reciprocal_ * n, times the count, give n % Count()
    // in their upper 64 bits, exactly for every 32-bit n.
    std::uint64_t reciprocal_ = 0;
};

} // namespace sentara
