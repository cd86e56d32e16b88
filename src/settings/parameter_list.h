// Parameter lists: the state of a settings container as "key=value; " text.
//
// Every value-carrying control of a container (also inside its group boxes
// and panels) gives one pair of its name and its value. The results of a
// training carry the sorted text of the settings panel's pairs, so the keys
// are the final names the panel gave its controls.
#pragma once

#include <string>
#include <vector>

namespace tk {
class TControl;
}

namespace sentara {

// One parameter: key and value, CP1250, case kept.
struct PARAM {
    std::string key;
    std::string value;

    bool operator==(const PARAM&) const = default;
};

// Texts compare byte by byte on the unsigned codes, a prefix first: upper
// case before lower case, digits before letters.
bool KeyLess(const std::string& a, const std::string& b);
// Pairs compare by key, then by value.
bool ParamLess(const PARAM& a, const PARAM& b);

// An ordered list of parameters.
class LPAR {
public:
    using const_iterator = std::vector<PARAM>::const_iterator;

    void Clear() { items_.clear(); }
    bool Empty() const { return items_.empty(); }
    std::size_t Size() const { return items_.size(); }
    void Add(PARAM param) { items_.push_back(std::move(param)); }
    // A numeric parameter: the integer in decimal.
    void Add(std::string key, int value);
    // Merges `other` into this list pair by pair (ParamLess); at equal
    // pairs this list's pair stays first. `other` is left empty.
    void Merge(LPAR& other);
    // Sorts by key alone.
    void SortByKey();

    const PARAM& operator[](std::size_t index) const { return items_[index]; }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

private:
    std::vector<PARAM> items_;
};

// Empties `list`, then adds one pair for each value-carrying child of
// `container` in child order: TEdit (its text, untrimmed), TUpDown (its
// position), TComboBox (its shown text), TCheckBox and TRadioButton (1 or
// 0), TRadioGroup (the selected index, -1 for none). The kind test is exact:
// a class derived from one of these is ignored. TGroupBox and TPanel give no
// pair themselves; their children are collected into a list of their own
// that is merged in. All other kinds are neither recorded nor looked into.
void CollectParams(const tk::TControl& container, LPAR& list);

// Sorts `list` by key and returns its text: key "=" value "; " for every
// pair, the last one included. Nothing is escaped; an empty list gives "".
std::string ParamsToText(LPAR& list);

} // namespace sentara
