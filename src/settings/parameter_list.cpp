// PARAM and LPAR: collecting a settings container into key=value text.
#include "settings/parameter_list.h"

#include "toolkit/check_box.h"
#include "toolkit/combo_box.h"
#include "toolkit/control.h"
#include "toolkit/edit.h"
#include "toolkit/radio_button.h"
#include "toolkit/radio_group.h"
#include "toolkit/up_down.h"

#include <algorithm>

namespace sentara {

bool KeyLess(const std::string& a, const std::string& b)
{
    // Plain char may be signed, and CP1250 letters above 0x7F would then be negative and sort
    // before the ASCII ones. As unsigned codes, 0xB3 (179) comes after "z" (122).
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

bool ParamLess(const PARAM& a, const PARAM& b)
{
    if (KeyLess(a.key, b.key))
        return true;
    // Neither key being less than the other means they are equal, and only then do the values
    // decide.
    if (KeyLess(b.key, a.key))
        return false;
    return KeyLess(a.value, b.value);
}

void LPAR::Add(std::string key, int value)
{
    items_.push_back({std::move(key), std::to_string(value)});
}

void LPAR::Merge(LPAR& other)
{
    // A plain two-way merge: it never reorders either list, so it is well
    // defined even when the lists themselves are not sorted.
    std::vector<PARAM> merged;
    merged.reserve(items_.size() + other.items_.size());
    auto mine = items_.begin();
    auto theirs = other.items_.begin();
    while (mine != items_.end() && theirs != other.items_.end()) {
        // The other list's pair goes first only when it is strictly less. Unsorted input keeps its
        // own order: merging b into c, a gives b, c, a.
        if (ParamLess(*theirs, *mine))
            merged.push_back(std::move(*theirs++));
        else
            merged.push_back(std::move(*mine++));
    }
    // At least one list is used up here, so at most one of these two moves adds anything.
    std::move(mine, items_.end(), std::back_inserter(merged));
    std::move(theirs, other.items_.end(), std::back_inserter(merged));
    items_ = std::move(merged);
    other.items_.clear();
}

void LPAR::SortByKey()
{
    // Stable, so pairs with the same key keep the order in which they were collected or merged.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const PARAM& a, const PARAM& b) { return KeyLess(a.key, b.key); });
}

namespace {

// The control as the class of its reported kind, or null when the object
// claims a kind whose class it does not have.
template <class Kind>
const Kind* As(const tk::TControl& control)
{
    return dynamic_cast<const Kind*>(&control);
}

void CollectChild(const tk::TControl& child, LPAR& list)
{
    const std::string key = child.Name();
    // The switch goes by the reported kind, and the cast in each case then confirms the class; a
    // control that fails the cast is skipped without a pair.
    switch (child.Kind()) {
    case tk::Kind::Edit:
        if (const auto* edit = As<tk::TEdit>(child))
            list.Add({key, edit->Text()});
        break;
    case tk::Kind::UpDown:
        if (const auto* spinner = As<tk::TUpDown>(child))
            list.Add(key, spinner->Position());
        break;
    case tk::Kind::ComboBox:
        if (const auto* combo = As<tk::TComboBox>(child))
            list.Add({key, combo->Text()});
        break;
    case tk::Kind::CheckBox:
        if (const auto* box = As<tk::TCheckBox>(child))
            list.Add(key, box->Checked() ? 1 : 0);
        break;
    case tk::Kind::RadioButton:
        if (const auto* radio = As<tk::TRadioButton>(child))
            list.Add(key, radio->Checked() ? 1 : 0);
        break;
    case tk::Kind::RadioGroup:
        if (const auto* group = As<tk::TRadioGroup>(child))
            list.Add(key, group->ItemIndex());
        break;
    case tk::Kind::GroupBox:
    case tk::Kind::Panel: {
        // CollectParams empties the list it is given, so passing `list` itself would lose the
        // pairs collected so far. The nested pairs are gathered apart and merged in, at any depth.
        LPAR inner;
        CollectParams(child, inner);
        list.Merge(inner);
        break;
    }
    default:
        break;
    }
}

} // namespace

void CollectParams(const tk::TControl& container, LPAR& list)
{
    list.Clear();
    for (const tk::TControl* child : container.Children())
        CollectChild(*child, list);
}

std::string ParamsToText(LPAR& list)
{
    // This reorders the caller's list as well. The pairs b=2 and A=1 give "A=1; b=2; ", since
    // upper case sorts first.
    list.SortByKey();
    std::string text;
    for (const PARAM& param : list)
        text += param.key + "=" + param.value + "; ";
    return text;
}

} // namespace sentara
