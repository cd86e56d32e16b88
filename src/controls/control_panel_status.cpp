// ControlPanel: the large status texts and hiding controls on request.
#include "controls/control_panel.h"

#include "controls/control_panel_metrics.h"
#include "platform/text.h"

#include <algorithm>
#include <string>

namespace sentara {

using namespace sentara::literals;
using panel_metrics::kMaxFontSize;
using panel_metrics::Trunc;

namespace {

constexpr int kStatusTexts = 5;  // kinds 0 to 4 have a text

} // namespace

void ControlPanel::ShowStatus(int kind)
{
    RemoveStatus();
    for (tk::TControl* child : Children())
        child->Hide();
    // A blank panel needs no label: 5 comes at every judgement key, before
    // the feedback is painted.
    if (kind < 0 || kind >= kStatusTexts)
        return;

    const int W = Width();
    const int H = Height();
    const double m = margin_;
    // One label serves every status text: making a new one each time costs
    // more than all the rest of the feedback at a judgement.
    tk::TLabel* label = statusSpare_;
    statusSpare_ = nullptr;
    if (label != nullptr) {
        label->SetParent(this);
        label->BringToFront();
    } else {
        label = new tk::TLabel(this);
    }
    status_ = label;
    label->Hide();
    // Sized to its text once, when text and font are final: every change of
    // an auto-sized label measures its text again.
    label->SetAutoSize(false);
    label->SetParentColor(true);
    // A reused label keeps its font; each change would measure it again.
    if (label->Font().Name() != "Arial")
        label->Font().SetName("Arial");
    if (label->Font().Bold() != boldStatus_)
        label->Font().SetBold(boldStatus_);

    // The size is found with the longest text, whatever is shown.
    const std::string longest = "PROSZĘ POPRAWIĆ"_cp;
    const int widthLimit = Trunc(W - m * 7 * W);
    const int heightLimit = Trunc(H - m * 7 * H);
    int size = 0;
    if (const auto known = statusFontSizes_.find(StatusFit{longest, boldStatus_, widthLimit, heightLimit});
        known != statusFontSizes_.end()) {
        size = known->second;
    } else {
        label->Font().SetSize(1);
        label->SetAutoSize(true);
        label->SetCaption(longest);
        size = StatusFontSize(*label, widthLimit, heightLimit);
        label->SetAutoSize(false);
    }
    if (label->Font().Size() != size)
        label->Font().SetSize(size);

    struct Status {
        std::string text;
        tk::TColor colour;
    };
    const Status statuses[kStatusTexts] = {
        {"DOBRZE", tk::clGreen},
        {"ŹLE"_cp, tk::clRed},
        {"MINĄŁ CZAS"_cp, tk::clBlack},
        {"PROSZĘ POPRAWIĆ"_cp, tk::clBlack},
        {"PRAWIDŁOWE WYKONANIE"_cp, tk::clBlack},
    };
    label->SetCaption(statuses[kind].text);
    if (label->Font().Color() != statuses[kind].colour)
        label->Font().SetColor(statuses[kind].colour);
    label->SetAutoSize(true);
    label->Show();
    label->SetTop((H - label->Height()) / 2);
    label->SetLeft((W - label->Width()) / 2);
}

int ControlPanel::StatusFontSize(tk::TLabel& label, int widthLimit, int heightLimit)
{
    // The size that growing one step at a time from 1 stops at: the first
    // one at which the label is no longer inside both limits (the largest
    // size when every smaller one is), less one, and never below 1. The
    // label grows with its font, so that size is found by halving.
    auto inside = [&](int size) {
        label.Font().SetSize(size);
        return label.Width() < widthLimit && label.Height() < heightLimit;
    };
    int low = 1;
    int high = kMaxFontSize;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (inside(middle))
            low = middle + 1;
        else
            high = middle;
    }
    const int size = std::max(1, low - 1);
    statusFontSizes_.emplace(StatusFit{label.Caption(), label.Font().Bold(), widthLimit, heightLimit}, size);
    return size;
}

void ControlPanel::RemoveStatus()
{
    if (status_ == nullptr)
        return;
    // Off the panel, so the panel's controls are what they were before the
    // status; kept for the next status.
    status_->Hide();
    status_->SetParent(nullptr);
    statusSpare_ = status_;
    status_ = nullptr;
}

void ControlPanel::RestoreControls(bool all)
{
    RemoveStatus();
    for (tk::TControl* child : Children()) {
        if (all) {
            child->Show();
            child->SetTag(0);
        } else if (child->Tag() == 0) {
            child->Show();
        }
    }
}

void ControlPanel::ShowButton(bool visible, std::string_view name)
{
    for (tk::TControl* child : Children()) {
        if (dynamic_cast<ControlButton*>(child) == nullptr || child->Name() != name)
            continue;
        child->SetVisible(visible);
        child->SetTag(visible ? 0 : 1);
    }
}

namespace {

void SetShownOnRequest(tk::TControl* control, bool visible)
{
    if (control == nullptr)
        return;
    control->SetVisible(visible);
    control->SetTag(visible ? 0 : 1);
}

} // namespace

void ControlPanel::HideLoudspeaker() { SetShownOnRequest(loudspeaker_, false); }
void ControlPanel::ShowLoudspeaker() { SetShownOnRequest(loudspeaker_, true); }
void ControlPanel::HideClock() { SetShownOnRequest(clock_, false); }
void ControlPanel::ShowClock() { SetShownOnRequest(clock_, true); }

void ControlPanel::SetClockFraction(float fraction)
{
    if (clock_ != nullptr)
        clock_->SetFraction(fraction);
}

} // namespace sentara
