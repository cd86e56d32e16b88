// ControlPanel: click handlers, colours, frames and cursor of the controls.
#include "controls/control_panel.h"

#include "controls/tempo_dialog.h"

#include <string>

namespace sentara {

namespace {

// Caption colours by button name.
tk::TColor CaptionColour(const std::string& name, tk::TColor other)
{
    // The names compared here are the ones MakeButton takes from kButtonNames, so a button renamed
    // there must be renamed here too. A name not listed, such as PSpare, gets the caller's colour.
    if (name == "PTak" || name == "PDobrze")
        return tk::clGreen;
    if (name == "PNie" || name == "PZle")
        return tk::clRed;
    if (name == "PGotowe" || name == "PMinalCzas" || name == "PDalej" || name == "PNext")
        return tk::clBlue;
    return other;
}

} // namespace

// The index is a numbering of its own, in a different order from kButtonNames, with the
// loudspeaker at 3. An unknown index gives null, and SetHandler then drops the handler.
tk::TControl* ControlPanel::HandlerTarget(int index) const
{
    switch (index) {
    case 0: return Button(PanelButton::PDobrze);
    case 1: return Button(PanelButton::PZle);
    case 2: return Button(PanelButton::PMinalCzas);
    case 3: return loudspeaker_;
    case 4: return Button(PanelButton::PDalej);
    case 5: return Button(PanelButton::PTak);
    case 6: return Button(PanelButton::PNie);
    case 7: return Button(PanelButton::PGotowe);
    case 8: return Button(PanelButton::PNext);
    default: return nullptr;
    }
}

// The handler goes to the control that exists now. BuildLayout deletes the controls and makes new
// ones, so handlers have to be set again after a build.
void ControlPanel::SetHandler(int index, tk::TNotifyEvent handler)
{
    if (tk::TControl* target = HandlerTarget(index))
        target->OnClick = std::move(handler);
}

void ControlPanel::SetButtonsColor(tk::TColor color)
{
    for (tk::TControl* child : Children()) {
        if (auto* button = dynamic_cast<ControlButton*>(child)) {
            button->SetColor(color);
            button->Invalidate();
        }
    }
}

void ControlPanel::SetCaptionColors(tk::TColor color)
{
    for (tk::TControl* child : Children()) {
        if (auto* button = dynamic_cast<ControlButton*>(child)) {
            const tk::TColor caption = CaptionColour(button->Name(), color);
            button->Font().SetColor(caption);
            // The button's own font and its canvas font are set apart from each other, as in
            // FitCaptions, so the colour goes to both.
            button->Canvas().Font().SetColor(caption);
            button->Invalidate();
        }
    }
}

void ControlPanel::SetFrameWidths(int width)
{
    for (tk::TControl* child : Children()) {
        if (auto* button = dynamic_cast<ControlButton*>(child))
            button->SetFrameWidth(width);
    }
}

void ControlPanel::SetCursorAll(tk::TCursor cursor)
{
    SetCursor(cursor);
    for (tk::TControl* child : Children())
        child->SetCursor(cursor);
}

int ControlPanel::AskTempo(tk::TControl* owner, int current)
{
    // The qualifier picks the free function; a bare AskTempo would find this member first and call
    // itself without end.
    return sentara::AskTempo(owner, current);
}

} // namespace sentara
