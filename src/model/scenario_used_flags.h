// Which items of the current level were already shown in this pass.
#pragma once

#include <vector>

namespace sentara {

// One flag per item position of a level, with a count of the set ones so
// "is every item used?" needs no scan. Positions outside the flags read as
// clear and are never written.
class UsedFlags {
public:
    // `count` clear flags (none for a count below 1).
    void Reset(int count)
    {
        flags_.assign(count > 0 ? static_cast<std::size_t>(count) : 0, false);
        used_ = 0;
    }
    void ClearAll() { Reset(size()); }

    int size() const { return static_cast<int>(flags_.size()); }
    int used() const { return used_; }
    bool AllSet() const { return used_ == size(); }

    bool IsSet(int i) const { return Inside(i) && flags_[static_cast<std::size_t>(i)]; }
    void Set(int i)
    {
        if (!Inside(i) || flags_[static_cast<std::size_t>(i)])
            return;
        flags_[static_cast<std::size_t>(i)] = true;
        ++used_;
    }

    // The first clear position, or -1.
    int FirstClear() const
    {
        for (int i = 0; i < size(); ++i)
            if (!flags_[static_cast<std::size_t>(i)])
                return i;
        return -1;
    }

private:
    bool Inside(int i) const { return i >= 0 && i < size(); }

    std::vector<bool> flags_;
    int used_ = 0;
};

} // namespace sentara
