// ControlPanel: the information panel with its rows of captions and values.
#include "controls/control_panel.h"

#include "platform/text.h"

#include <algorithm>

namespace sentara {

namespace {

constexpr tk::TColor kInfoPanelColour = 0x00D1A883;
constexpr int kInfoInset = 8;

// Ties the two labels of a row to their control names, the left edge of the value and its colour.
// The caption text is not kept here; BuildInfo passes it in.
struct InfoRow {
    InfoLabel caption;
    InfoLabel value;
    const char* captionName;
    const char* valueName;
    int valueLeft;
    tk::TColor valueColour;
};

// Indexed with row - 1 for rows 1 to 6 by both AddInfoField and SetInfoText, so the order here is
// the order on screen. Row 7, the large level number, has no entry and is handled apart in both.
constexpr InfoRow kInfoRows[6] = {
    {InfoLabel::LabelNazwa, InfoLabel::LabelModuleName, "LabelNazwa", "LabelModuleName", 60, tk::clBlue},
    {InfoLabel::LabelCzasMiniony, InfoLabel::LabelTimeExpired, "LabelCzasMiniony", "LabelTimeExpired", 100,
     tk::clBlue},
    {InfoLabel::LabelCzasPozostaly, InfoLabel::LabelTimeLeft, "LabelCzasPozostaly", "LabelTimeLeft", 100,
     tk::clBlue},
    {InfoLabel::LabelPoziomTrudn, InfoLabel::LabelLevel, "LabelPoziomTrudn", "LabelLevel", 136, tk::clBlue},
    {InfoLabel::LabelPoprawne, InfoLabel::LabelCorrect, "LabelPoprawne", "LabelCorrect", 136, tk::clGreen},
    {InfoLabel::LabelBledne, InfoLabel::LabelFailed, "LabelBledne", "LabelFailed", 136, tk::clRed},
};

} // namespace

// SetInfoMode decides through showInfo_ whether a panel is built at all, so the mode has to be set
// before BuildLayout. Otherwise panelInfo_ stays null, as ClearPanel left it.
void ControlPanel::BuildInfo()
{
    if (!showInfo_)
        return;
    static const char* const captions[7] = {
        "Moduł:", "Czas pracy:", "Czas do końca:", "Poziom trudności:", "Odp. poprawne:", "Odp. błędne:", "",
    };
    CreateInfoPanel();
    for (int row = 1; row <= 7; ++row)
        AddInfoField(row, Utf8ToCp1250(captions[row - 1]));
    // This must come after the loop, because ApplyInfoMode does nothing while any label is still
    // missing.
    ApplyInfoMode(infoMode_);
}

void ControlPanel::CreateInfoPanel()
{
    // A second call replaces the first panel instead of leaving it behind.
    if (panelInfo_ != nullptr) {
        // The labels were created with this panel as owner, so their pointers are cleared together
        // with it. A pointer left in infoLabels_ would be deleted a second time by the next
        // AddInfoField.
        delete panelInfo_;
        panelInfo_ = nullptr;
        infoLabels_.fill(nullptr);
    }
    const int W = Width();
    auto* info = new tk::TPanel(this);
    info->SetName("PanelInfo");
    info->SetCaption("");
    info->Font().SetName("Arial");
    info->SetColor(kInfoPanelColour);
    info->SetBounds(kInfoInset, kInfoInset, W / 8, Height() - 2 * kInfoInset);
    info->SetBevelInner(tk::TBevelCut::bvLowered);
    info->SetBevelOuter(tk::TBevelCut::bvNone);
    info->SetBevelWidth(1);
    info->Show();
    info->BringToFront();
    // The W / 8 set above stands only for widths over 1280. Narrower panels give a larger share,
    // since the values start as far in as 136: a width of 800 gives 160, which leaves 160 - 136 -
    // 2 = 22 for the level.
    if (W <= 800)
        info->SetWidth(W / 5);
    else if (W <= 1024)
        info->SetWidth(W / 6);
    else if (W <= 1280)
        info->SetWidth(W / 7);
    panelInfo_ = info;
}

void ControlPanel::AddInfoField(int row, std::string_view caption)
{
    if (panelInfo_ == nullptr || row < 1 || row > 7)
        return;
    // The rows' spacing and fonts follow the height of the window that
    // holds the panel.
    const int P = Parent() != nullptr ? Parent()->Height() : Height();
    const int C = ClientHeight();
    const int I = panelInfo_->Height();
    int top = 0;
    const char* fontName = "MS Sans Serif";
    int size = 8;
    bool bold = false;
    if (P <= 600) {
        top = C / 64 + (I / 7 + 1) * (row - 1);
        fontName = "Arial";
        size = 7;
    } else if (P <= 768) {
        top = C / 32 + (I / 7 + 1) * (row - 1);
    } else {
        // Multiplying before dividing keeps the rounding loss from adding up over the rows: with I
        // 100, row 6 is offset by 500 / 7 = 71, not 5 * 14 = 70.
        top = C / 16 + ((row - 1) * I) / 7;
        bold = true;
    }

    // The slot is a reference into infoLabels_, so the new label is at once the one SetInfoText
    // and ApplyInfoMode work on.
    auto replace = [this](InfoLabel which, const char* name) {
        tk::TLabel*& slot = infoLabels_[static_cast<int>(which)];
        delete slot;  // a row added twice keeps only its newest labels
        slot = new tk::TLabel(panelInfo_);
        slot->SetName(name);
        slot->SetParentColor(true);
        return slot;
    };
    auto applyFont = [&](tk::TLabel* label) {
        label->Font().SetName(fontName);
        label->Font().SetSize(size);
        label->Font().SetBold(bold);
    };

    // The level number is a single label in the middle of the panel, at four times the row font
    // (28 or 32). It lies over the same area as the rows, which is why ApplyInfoMode never shows
    // both.
    if (row == 7) {
        tk::TLabel* level = replace(InfoLabel::LabelLevelNumber, "LabelLevelNumber");
        level->SetCaption("");
        level->Font().SetName("Arial");
        level->Font().SetSize(4 * size);
        level->Font().SetBold(true);
        level->Font().SetColor(tk::clBlue);
        level->SetAutoSize(false);
        // The font has to be final before this, since the height and then the centred top are
        // derived from it.
        level->SetHeight(level->TextHeight());
        level->SetWidth(panelInfo_->Width() - 8);
        level->SetAlignment(tk::TAlignment::taCenter);
        level->SetLeft(4);
        level->SetTop(panelInfo_->Height() / 2 - level->Height() / 2);
        return;
    }

    const InfoRow& layout = kInfoRows[row - 1];
    tk::TLabel* name = replace(layout.caption, layout.captionName);
    name->SetCaption(caption);
    applyFont(name);
    name->SetLeft(kInfoInset);
    name->SetTop(top);

    tk::TLabel* value = replace(layout.value, layout.valueName);
    value->SetCaption("");
    applyFont(value);
    value->Font().SetColor(layout.valueColour);
    value->SetAutoSize(false);
    value->SetLeft(layout.valueLeft);
    value->SetTop(top);
    value->SetHeight(value->TextHeight());
    // A narrow panel could give a negative width, for example 100 - 136 - 2 = -38, which becomes
    // 0.
    value->SetWidth(std::max(0, panelInfo_->Width() - value->Left() - 2));
}

// Only stores the choice, with -1 standing for the level alone. Labels already on screen change
// when ApplyInfoMode is called or the layout is built again.
void ControlPanel::SetInfoMode(int mode)
{
    if (mode == -1)
        mode = kInfoLevelOnly;
    infoMode_ = mode;
    showInfo_ = mode != kInfoNothing;
}

void ControlPanel::SetInfoText(int row, std::string_view text)
{
    if (row < 1 || row > 7)
        return;
    tk::TLabel* label = row == 7 ? Info(InfoLabel::LabelLevelNumber) : Info(kInfoRows[row - 1].value);
    // Set every second while a task waits: an unchanged text is not
    // repainted.
    if (label != nullptr && label->Caption() != text)
        label->SetCaption(text);
}

// Changes visibility without storing the mode, so the next BuildInfo goes back to infoMode_. A
// missing label or an unknown mode leaves everything as it was.
void ControlPanel::ApplyInfoMode(int mode)
{
    for (tk::TLabel* label : infoLabels_) {
        if (label == nullptr)
            return;
    }
    if (mode != kInfoNothing && mode != kInfoLevelOnly && mode != kInfoAllRows)
        return;
    for (int i = 0; i < kInfoLabels; ++i) {
        const bool isLevel = i == static_cast<int>(InfoLabel::LabelLevelNumber);
        // kInfoNothing matches neither half of the condition and so hides every label.
        const bool visible = (mode == kInfoLevelOnly && isLevel) || (mode == kInfoAllRows && !isLevel);
        infoLabels_[i]->SetVisible(visible);
    }
}

} // namespace sentara
