/*
 * Applies one textual setting to a live settings form by driving the control of that name.
 * ApplyPanelSetting finds the control, turns away hidden or disabled ones, converts the value to
 * CP1250 and hands it to the helper for the control's kind. Each helper returns an error text, or
 * nothing on success. They check a value before touching the control, except for the edit, where
 * the verdict comes from the panel's own leave check. Keys stay UTF-8 because they go into
 * messages; control names and texts are CP1250.
 */
#include "settings/panel_assignment.h"

#include "platform/text.h"
#include "settings/sentara_panel_form.h"
#include "toolkit/check_box.h"
#include "toolkit/combo_box.h"
#include "toolkit/edit.h"
#include "toolkit/message_box.h"
#include "toolkit/panel.h"
#include "toolkit/radio_button.h"
#include "toolkit/radio_group.h"
#include "toolkit/up_down.h"

#include <climits>

namespace sentara {

namespace {

using Error = std::optional<std::string>;

std::string Quoted(std::string_view utf8)
{
    return "'" + std::string(utf8) + "'";
}

// A whole non-negative decimal number that fits 32 bits, or nothing.
std::optional<int> ParseIndex(std::string_view text)
{
    // Ten characters hold INT_MAX (2147483647) and keep the sum far inside long long, so the range
    // can be tested after the loop. Leading zeros count towards the ten.
    if (text.empty() || text.size() > 10)
        return std::nullopt;
    long long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    // Ten digits can still be too large: 3000000000 passes the length test and is rejected here.
    if (value > INT_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}

// Like ParseIndex, with an optional leading minus sign.
std::optional<int> ParseInteger(std::string_view text)
{
    // A lone "-" leaves an empty magnitude and gives nothing. The magnitude is at most INT_MAX, so
    // negating it cannot overflow; the price is that -2147483648 is not accepted.
    const bool negative = !text.empty() && text.front() == '-';
    const auto magnitude = ParseIndex(negative ? text.substr(1) : text);
    if (!magnitude)
        return std::nullopt;
    return negative ? -*magnitude : *magnitude;
}

// "0" or "1".
std::optional<bool> ParseFlag(std::string_view text)
{
    if (text == "0")
        return false;
    if (text == "1")
        return true;
    return std::nullopt;
}

// Depth first: a child's own name is tested before its subtree, and the first match wins if a name
// occurs twice. The container itself is not tested.
tk::TControl* FindByName(tk::TControl& container, std::string_view name)
{
    for (tk::TControl* child : container.Children()) {
        if (child->Name() == name)
            return child;
        if (tk::TControl* found = FindByName(*child, name))
            return found;
    }
    return nullptr;
}

// The shown text of a message box, on one line.
std::string OneLine(const std::string& cp1250)
{
    return Cp1250ToUtf8(ReplaceAll(cp1250, "\n", " "));
}

Error ApplyToEdit(tk::TEdit& edit, const std::string& key, const std::string& value)
{
    if (edit.ReadOnly())
        return key + " is read-only";
    // Enter, type, leave: the panel's own checks decide, and a refusal is a
    // message box, caught here.
    tk::ScopedMessageRecorder messages(tk::mrCancel);
    edit.DoEnter();
    edit.SetText(value);
    edit.DoExit();
    // Any message shown during the three steps counts as a refusal; only the first one is quoted
    // in the error.
    if (!messages.Messages().empty())
        return "value " + Quoted(Cp1250ToUtf8(value)) + " refused for " + key + ": " +
               OneLine(messages.Messages().front().text);
    return std::nullopt;
}

Error ApplyToCheckBox(tk::TCheckBox& box, const std::string& key, std::string_view value)
{
    const auto flag = ParseFlag(value);
    if (!flag)
        return key + " takes 0 or 1, not " + Quoted(value);
    box.SetChecked(*flag);
    return std::nullopt;
}

Error ApplyToRadioButton(tk::TRadioButton& radio, const std::string& key, std::string_view value)
{
    const auto flag = ParseFlag(value);
    if (!flag)
        return key + " takes 0 or 1, not " + Quoted(value);
    // "1" selects the button. "0" succeeds without a change when the button is already unselected,
    // and is an error when it is selected, since the group would be left with no choice.
    if (*flag)
        radio.SetChecked(true);
    else if (radio.Checked())
        return key + " cannot be unselected: select another button of its group instead";
    return std::nullopt;
}

Error ApplyToList(tk::TComboBox& list, const std::string& key, const std::string& value)
{
    const std::vector<std::string> items = list.Items();
    // Item texts are tried before indexes. In a list of "1", "2", "3" the value "2" therefore
    // selects the item "2" at index 1, not the item at index 2.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] == value) {
            list.SetItemIndex(static_cast<int>(i));
            return std::nullopt;
        }
    }
    if (const auto index = ParseIndex(value); index && *index < list.ItemCount()) {
        list.SetItemIndex(*index);
        return std::nullopt;
    }
    // Only an editable list gets this far with a usable value: a number beyond the last index,
    // such as "7" with three items, is then typed in as text.
    if (list.Style() == tk::TComboBoxStyle::csDropDown) {
        list.SetText(value);
        return std::nullopt;
    }
    std::string known;
    for (const std::string& item : items)
        known += (known.empty() ? "" : ", ") + Quoted(Cp1250ToUtf8(item));
    return key + " has no item " + Quoted(Cp1250ToUtf8(value)) + " (items: " + known + ", or an index 0 to " +
           std::to_string(list.ItemCount() - 1) + ")";
}

// The number of clicks that bring the spinner from its position to
// `target`, in the direction `up`; nothing when no series of clicks stops
// exactly there.
std::optional<long long> ClicksTo(const tk::TUpDown& spinner, int target, bool& up)
{
    // Positions are stepped in long long, so adding the increment near the int limits cannot
    // overflow.
    const long long increment = spinner.Increment();
    long long position = spinner.Position();
    if (increment == 0)
        return std::nullopt;
    // With a negative increment an up click lowers the position. From 20 to 30 with increment -5,
    // `up` becomes false and each down click adds 5, so two clicks are needed.
    up = (target > position) == (increment > 0);
    long long clicks = 0;
    while (position != target) {
        long long next = position + (up ? increment : -increment);
        // A step beyond a limit stops at the limit, which makes the limit reachable off the grid:
        // from 8 with increment 5 and Max 10, one click gives 10.
        next = std::min<long long>(std::max<long long>(next, spinner.Min()), spinner.Max());
        // Every click must come closer without passing the target.
        const bool closer = target > position ? (next > position && next <= target)
                                              : (next < position && next >= target);
        // From 0 to 7 in steps of 5 the second step would give 10 and pass the target, so there is
        // no answer. This test also ends the loop when a limit stops all movement.
        if (!closer)
            return std::nullopt;
        position = next;
        ++clicks;
    }
    return clicks;
}

Error ApplyToSpinner(tk::TUpDown& spinner, const std::string& key, std::string_view value)
{
    const auto target = ParseInteger(value);
    if (!target)
        return key + " takes a whole number, not " + Quoted(value);
    const std::string range = std::to_string(spinner.Min()) + " to " + std::to_string(spinner.Max());
    if (*target < spinner.Min() || *target > spinner.Max())
        return key + ": " + std::string(value) + " lies outside " + range;
    bool up = true;
    // The whole series is worked out before the first click, so an unreachable target leaves the
    // spinner where it was. A target equal to the position gives zero clicks, which is a success.
    const auto clicks = ClicksTo(spinner, *target, up);
    if (!clicks)
        return key + ": " + std::string(value) + " cannot be reached from " + std::to_string(spinner.Position()) +
               " in steps of " + std::to_string(spinner.Increment());
    for (long long i = 0; i < *clicks; ++i)
        spinner.Click(up);
    return std::nullopt;
}

Error ApplyToRadioGroup(tk::TRadioGroup& group, const std::string& key, std::string_view value)
{
    const auto index = ParseIndex(value);
    // ParseIndex takes no minus sign, so -1, the state with nothing selected, cannot be set this
    // way.
    if (!index || *index >= group.ItemCount())
        return key + " takes an item index 0 to " + std::to_string(group.ItemCount() - 1) + ", not " +
               Quoted(value);
    group.SetItemIndex(*index);
    return std::nullopt;
}

} // namespace

std::unique_ptr<TSentaraPanelForm> MakeOffscreenSettingsForm()
{
    return std::make_unique<TSentaraPanelForm>();
}

tk::TControl* FindPanelControl(TSentaraPanelForm& form, std::string_view nameCp1250)
{
    // An empty name would otherwise match the first control that has no name.
    if (nameCp1250.empty() || !form.Panel_Sentara)
        return nullptr;
    return FindByName(*form.Panel_Sentara, nameCp1250);
}

std::optional<std::string> ApplyPanelSetting(TSentaraPanelForm& form, std::string_view keyUtf8,
                                             std::string_view valueUtf8)
{
    const std::string key(keyUtf8);
    // Control names are CP1250, so a key that does not fit that code page cannot name one; it gets
    // the same answer as an unknown name.
    if (!FitsCp1250(keyUtf8))
        return "no setting named " + Quoted(keyUtf8);
    tk::TControl* control = FindPanelControl(form, Utf8ToCp1250(keyUtf8));
    if (!control)
        return "no setting named " + Quoted(keyUtf8);
    if (!FitsCp1250(valueUtf8))
        return "value " + Quoted(valueUtf8) + " for " + key + " holds a character the panel cannot show";
    if (!control->Visible())
        return key + " is hidden on the panel";
    // The state is read at each call, so when several settings are applied their order can matter:
    // one that enables or disables this control through a coupling has to be seen first.
    if (!control->Enabled())
        return key + " is disabled on the panel now";
    const std::string value = Utf8ToCp1250(valueUtf8);

    // The reference casts throw std::bad_cast if a control reports a kind whose class it does not
    // have, so Kind() and the class must agree.
    switch (control->Kind()) {
    case tk::Kind::Edit:
        return ApplyToEdit(dynamic_cast<tk::TEdit&>(*control), key, value);
    case tk::Kind::CheckBox:
        return ApplyToCheckBox(dynamic_cast<tk::TCheckBox&>(*control), key, value);
    case tk::Kind::RadioButton:
        return ApplyToRadioButton(dynamic_cast<tk::TRadioButton&>(*control), key, value);
    case tk::Kind::ComboBox:
        return ApplyToList(dynamic_cast<tk::TComboBox&>(*control), key, value);
    case tk::Kind::UpDown:
        return ApplyToSpinner(dynamic_cast<tk::TUpDown&>(*control), key, value);
    case tk::Kind::RadioGroup:
        return ApplyToRadioGroup(dynamic_cast<tk::TRadioGroup&>(*control), key, value);
    default:
        return key + " is a " + tk::KindName(control->Kind()) + " and holds no setting";
    }
}

} // namespace sentara
