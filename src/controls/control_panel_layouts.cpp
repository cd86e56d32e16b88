// ControlPanel: the fifteen layouts of buttons, loudspeaker and clock.
#include "controls/control_panel.h"

#include "controls/control_panel_metrics.h"
#include "platform/text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace sentara {

using namespace sentara::literals;
using panel_metrics::kCaptionMargin;
using panel_metrics::kMaxFontSize;
using panel_metrics::Trunc;

namespace {

constexpr tk::TColor kPanelColour = 0x00D3AA85;
constexpr int kLastLayout = 14;
constexpr int kMinPercent = 10;
constexpr int kMaxPercent = 100;

// MakeButton indexes this table with the PanelButton value, so the order must follow that
// enumeration. CaptionColour and ShowButton find buttons by these names.
const char* const kButtonNames[kPanelButtons] = {
    "PTak", "PNie", "PGotowe", "PDobrze", "PZle", "PMinalCzas", "PDalej", "PSpare", "PNext",
};

// Chooses between the two builders: 2 and 10 to 14 go to BuildCentred, while 0, 1 and 3 to 9 go to
// BuildRightBlock.
bool IsCentred(int type)
{
    return type == 2 || (type >= 10 && type <= kLastLayout);
}

} // namespace

// The numbers every layout is computed from: the panel's size W x H, the
// margin m, the right part's width d, the right part R and the side S of
// the loudspeaker and the clock (-1 while neither is shown).
struct ControlPanel::Geometry {
    int W = 0;
    int H = 0;
    double m = 0;
    int d = 0;
    tk::TRect R;
    int S = -1;
};

ControlPanel::ControlPanel(tk::TControl* owner, const std::filesystem::path& archivePath)
    : tk::TPanel(owner), archive_(std::make_unique<RESDATFILE>(archivePath))
{
    SetBevelWidth(1);
    SetBevelInner(tk::TBevelCut::bvRaised);
    SetBevelOuter(tk::TBevelCut::bvSpace);
    SetColor(kPanelColour);
    SetCaption("");
    ClearPanel();
    infoMode_ = kInfoLevelOnly;
}

ControlPanel::~ControlPanel()
{
    // The clock reads from the archive: free it before the archive goes.
    ClearPanel();
}

void ControlPanel::ClearPanel()
{
    // The loop runs over its own copy, because deleting a child can change the panel's list while
    // it is being walked. The newest child goes first.
    std::vector<tk::TControl*> children = Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        delete *it;
    buttons_.fill(nullptr);
    loudspeaker_ = nullptr;
    clock_ = nullptr;
    status_ = nullptr;
    // RemoveStatus took the spare label off the panel, so the loop above does not reach it and it
    // is deleted here. A status still showing is a child and went with the others.
    delete statusSpare_;
    statusSpare_ = nullptr;
    panelInfo_ = nullptr;
    infoLabels_.fill(nullptr);
}

// --- Building ------------------------------------------------------------

void ControlPanel::BuildLayout(int type, bool flagA, bool flagB, int percent, bool boldStatus, bool boldButtons)
{
    ClearPanel();
    // A right part wider than the panel has no meaning; the upper clamp
    // also keeps W * percent far from overflowing.
    percent_ = std::clamp(percent, kMinPercent, kMaxPercent);
    boldStatus_ = boldStatus;
    boldButtons_ = boldButtons;
    // An unknown type, such as -1 or 15, leaves the panel empty, but the percentage and the bold
    // flags are already stored by then.
    if (type < 0 || type > kLastLayout)
        return;

    Geometry g;
    g.W = Width();
    g.H = Height();
    g.m = margin_;
    // With W 1000, H 200, 40 percent and a margin of 0.125, d is 400 and R starts at left 600 and
    // runs from top 25 to bottom 175. R.Right is left to the two builders, which use different
    // margins. The examples below go on with these numbers.
    g.d = g.W * percent_ / 100;
    g.R.Left = g.W - g.d;
    g.R.Top = Trunc(g.H * g.m);
    g.R.Bottom = Trunc(g.H - g.H * g.m);
    if (IsCentred(type))
        BuildCentred(type, flagA, flagB, g);
    else
        BuildRightBlock(type, flagA, flagB, g);
    // Comes last, so that the information panel, which brings itself to the front, ends up above
    // the buttons.
    BuildInfo();
}

// The panel owns the button; the returned pointer is for placing it. A slot holds one button, so a
// layout must not use the same slot twice, or the first button would drop out of buttons_ while
// still being a child.
ControlButton* ControlPanel::MakeButton(PanelButton slot, std::string_view caption)
{
    auto* button = new ControlButton(this);
    button->SetName(kButtonNames[static_cast<int>(slot)]);
    button->SetCaption(caption);
    button->Font().SetName("Arial");
    // FitCaptions measures with the canvas font, so it needs the same face as the button's own
    // font.
    button->Canvas().Font().SetName("Arial");
    button->SetColor(tk::clLime);
    buttons_[static_cast<int>(slot)] = button;
    return button;
}

void ControlPanel::MakeClock(int side)
{
    clock_ = new CClock(this, archive_.get());
    // A tight right part can make the side negative, hence the floor of 0. The second call hands
    // back the width the clock has after the first.
    clock_->SetClockSize(std::max(side, 0));
    clock_->SetClockSize(clock_->Width());
}

void ControlPanel::MakeLoudspeaker(int side)
{
    loudspeaker_ = new tk::TImage(this);
    loudspeaker_->SetStretch(true);
    loudspeaker_->SetWidth(std::max(side, 0));
    loudspeaker_->SetHeight(loudspeaker_->Width());
    // A missing bitmap leaves the picture empty; the layout goes on.
    archive_->LoadPicture("std\\_głośnik.bmp"_cp, *loudspeaker_, false);
}

// The handlers hold the bare button pointer, which is sound because they are stored in that same
// button and go with it. Null is accepted, so callers can pass an optional button unchecked.
// Release sets white, whatever the colour was before the press.
void ControlPanel::AddPressFeedback(ControlButton* button)
{
    if (button == nullptr)
        return;
    button->OnMouseDown = [button](tk::TMouseButton, tk::TShiftState, int, int) {
        button->SetColor(tk::clYellow);
        button->Repaint();
    };
    button->OnMouseUp = [button](tk::TMouseButton, tk::TShiftState, int, int) {
        button->SetColor(tk::clWhite);
        button->Repaint();
    };
}

// The centred group (2, 10 to 14): judging buttons in the middle of the
// strip, the clock and the loudspeaker at the right end.
void ControlPanel::BuildCentred(int type, bool flagA, bool flagB, Geometry& g)
{
    const int W = g.W;
    const int H = g.H;
    const double m = g.m;
    const double d = g.d;
    tk::TRect& R = g.R;

    // Layout 10 keeps a full margin at the right and half a margin at the bottom: right 1000 - 50
    // = 950, bottom 187. The others keep half a margin at the right, giving 975, and the bottom
    // from BuildLayout.
    if (type == 10) {
        R.Right = Trunc(W - d * m);
        R.Bottom = Trunc(H - 0.5 * H * m);
    } else {
        R.Right = Trunc(W - 0.5 * m * d);
    }
    const int Rw = R.Width();
    const int Rh = R.Height();
    // The right part is shared by the pictures shown and one further share, so that they do not
    // fill it. With both flags in layout 11, the width is 375 and x is (375 - 100) / 3 = 91.67, so
    // S is 91, below the height of 150. With neither flag S stays -1 and is not used here.
    const int n = 1 + (flagA ? 1 : 0) + (flagB ? 1 : 0);
    if (n >= 2) {
        const double x = (Rw - 2 * m * d) / n;
        g.S = x <= Rh ? Trunc(x) : Rh;
    }
    // Layouts 2 and 12 leave a full margin after the clock and the picture.
    const double gap = (type == 2 || type == 12) ? d * m : d * (0.5 * m);
    // The clock goes first and moves R.Right to the left, so the loudspeaker lands beside it, or
    // in its place when there is no clock. In layout 11 the clock is at 975 - 91 = 884, R.Right
    // becomes 975 - 25 - 91 = 859, and the loudspeaker is at 768.
    if (flagB) {
        MakeClock(g.S);
        clock_->SetLeft(R.Right - g.S);
        clock_->SetTop(R.Top);
        R.Right = Trunc(R.Right - gap - g.S);
    }
    if (flagA) {
        MakeLoudspeaker(g.S);
        loudspeaker_->SetLeft(R.Right - g.S);
        loudspeaker_->SetTop(R.Top);
        R.Right = Trunc(R.Right - gap - g.S);
    }

    const int top = H / 16;
    const int h = Trunc(H * 0.42);
    // Centres on the whole panel, not on the part left of the pictures: a width of 142 puts the
    // left edge at 500 - 71 = 429.
    auto centre = [&](ControlButton* button) {
        button->SetWidth(W / 7);
        button->SetLeft(W / 2 - button->Width() / 2);
        button->SetTop(top);
    };
    // The button's width must be set before this is called, because the left edge is counted back
    // from the anchor. The gap is a hundredth of the panel's width.
    auto leftOf = [&](ControlButton* button, const ControlButton* anchor) {
        button->SetLeft(Trunc(anchor->Left() - button->Width() - W * 0.01));
    };
    // Leaves the same space below as above: with H 200 the top is 12 and the height 200 - 24 =
    // 176.
    auto fullHeight = [&](ControlButton* button) {
        button->SetTop(top);
        button->SetHeight(H - 2 * button->Top());
    };

    if (type == 2 || type == 12) {
        ControlButton* dalej = MakeButton(PanelButton::PDalej, "DALEJ");
        centre(dalej);
        // Stays null except in layout 12 with flagA, which then brings both the loudspeaker and
        // this button. AddPressFeedback and FitCaptions skip a null entry.
        ControlButton* next = nullptr;
        if (type == 12 && flagA) {
            next = MakeButton(PanelButton::PNext, "NASTĘPNE"_cp);
            next->SetWidth(dalej->Width());
            next->SetTop(dalej->Top());
            leftOf(next, dalej);
        }
        AddPressFeedback(dalej);
        AddPressFeedback(next);
        // The width bound W / 8 is narrower than the W / 7 of the buttons, 125 against 142, which
        // leaves room at the sides. The heights can follow later, because with a width bound the
        // fitting does not look at the button's size.
        FitCaptions({dalej, next, nullptr, nullptr}, W / 8, h);
        fullHeight(dalej);
        if (next != nullptr) {
            next->SetTop(dalej->Top());
            next->SetHeight(dalej->Height());
        }
        return;
    }

    if (type == 14) {
        ControlButton* dalej = MakeButton(PanelButton::PDalej, "DALEJ");
        centre(dalej);
        ControlButton* minal = MakeButton(PanelButton::PMinalCzas, "MINĄŁ CZAS"_cp);
        minal->SetWidth(W / 7);
        leftOf(minal, dalej);
        AddPressFeedback(dalej);
        AddPressFeedback(minal);
        FitCaptions({dalej, nullptr, minal, nullptr}, W / 8, h);
        fullHeight(dalej);
        fullHeight(minal);
        return;
    }

    // 10, 11 and 13: one central button spanning two rows, two side buttons
    // one above the other to its right, and in 13 "NASTĘPNE" to its left.
    const bool tenth = type == 10;
    ControlButton* central = tenth ? MakeButton(PanelButton::PGotowe, "GOTOWE")
                                   : MakeButton(PanelButton::PMinalCzas, "MINĄŁ CZAS"_cp);
    centre(central);
    ControlButton* upper = tenth ? MakeButton(PanelButton::PTak, "TAK") : MakeButton(PanelButton::PDobrze, "DOBRZE");
    // The two side buttons start a hundredth of the width to the right of the central one: 10 +
    // 429 + 142 = 581.
    upper->SetLeft(Trunc(W * 0.01 + (central->Left() + central->Width())));
    upper->SetTop(top);
    upper->SetWidth(W / 8);
    ControlButton* lower = tenth ? MakeButton(PanelButton::PNie, "NIE") : MakeButton(PanelButton::PZle, "ŹLE"_cp);
    lower->SetWidth(upper->Width());
    lower->SetLeft(upper->Left());
    ControlButton* next = nullptr;
    if (type == 13 && flagA) {
        next = MakeButton(PanelButton::PNext, "NASTĘPNE"_cp);
        next->SetTop(central->Top());
        next->SetWidth(central->Width());
        leftOf(next, central);
    }
    for (ControlButton* button : {upper, lower, central, next})
        AddPressFeedback(button);
    FitCaptions({upper, lower, central, next}, W / 8, h);

    upper->SetHeight(h);
    lower->SetHeight(h);
    upper->SetTop(top);
    // Needs the upper height set just before. With H 200, h is 84 and the upper button covers 12
    // to 96; the lower one starts at 25 + 84 = 109 and ends at 193. The central height is then 193
    // - 12 = 181, level with both.
    lower->SetTop(H / 8 + upper->Height());
    central->SetTop(top);
    central->SetHeight(lower->Top() + lower->Height() - upper->Top());
    if (next != nullptr) {
        next->SetHeight(central->Height());
        next->SetTop(central->Top());
        leftOf(next, central);
    }
}

// The right-block group (0, 1, 3 to 9): clock and loudspeaker at the top of
// the right part, the buttons below them.
void ControlPanel::BuildRightBlock(int type, bool flagA, bool flagB, Geometry& g)
{
    const double m = g.m;
    const double d = g.d;
    tk::TRect& R = g.R;

    R.Right = Trunc(g.W - d * m);
    // The side is the same for one picture or two: half of what remains after one margin, by width
    // or by height, whichever is smaller. Here that is (350 - 50) / 2 = 150 against (150 - 25) / 2
    // = 62.5, so S is 62.
    if (flagA || flagB) {
        const double byWidth = (R.Width() - d * m) * 0.5;
        const double byHeight = (R.Height() - g.H * m) * 0.5;
        g.S = byWidth <= byHeight ? Trunc(byWidth) : Trunc(byHeight);
    }
    if (flagB) {
        MakeClock(g.S);  // shows the whole face
        clock_->SetLeft(R.Right - g.S);
        clock_->SetTop(R.Top);
    }
    if (flagA) {
        MakeLoudspeaker(g.S);
        // The place for the clock is kept free even when it is not shown: 950 - 2 * 62 - 50 = 776.
        loudspeaker_->SetLeft(Trunc(R.Right - 2 * g.S - d * m));
        loudspeaker_->SetTop(R.Top);
    }
    PlaceRightBlockButtons(type, flagA, g);
}

void ControlPanel::PlaceRightBlockButtons(int type, bool flagA, Geometry& g)
{
    const double m = g.m;
    tk::TRect B = g.R;
    // The buttons start one margin below the pictures: 25 + 25 + 62 = 112. Without pictures S is
    // -1, so the top is 49 and the buttons gain the freed height.
    B.Top = Trunc(g.H * m + (g.R.Top + g.S));
    const int Bw = B.Width();
    const int Bh = B.Height();

    if (type == 1 || type == 6) {
        const bool yesNo = type == 1;
        ControlButton* first = yesNo ? MakeButton(PanelButton::PTak, "TAK") : MakeButton(PanelButton::PDobrze, "DOBRZE");
        first->SetLeft(B.Left);
        first->SetTop(B.Top);
        // Half the width less half the gap: with a width of 350 it is 175 - 21.875, cut to 153.
        // The second button is set from the right edge, so the rounding loss falls into the gap
        // between them.
        first->SetWidth(Trunc(Bw * 0.5 - Bw * (0.5 * m)));
        ControlButton* second = yesNo ? MakeButton(PanelButton::PNie, "NIE") : MakeButton(PanelButton::PZle, "ŹLE"_cp);
        second->SetTop(B.Top);
        second->SetWidth(first->Width());
        second->SetLeft(B.Right - second->Width());
        ControlButton* third = yesNo ? MakeButton(PanelButton::PGotowe, "GOTOWE")
                                     : MakeButton(PanelButton::PMinalCzas, "MINĄŁ CZAS"_cp);
        third->SetWidth(Bw);
        third->SetLeft(B.Left);
        third->SetTop(first->Height() + B.Top);
        // Two rows of this height leave twice Bh * m between them. Without pictures Bh is 126, so
        // h is 63 - 15.75, cut to 47, and the gap is 32.
        const int h = Trunc((Bh / 2) - Bh * m);
        // The heights first: the captions fit inside the buttons.
        for (ControlButton* button : {first, second, third})
            button->SetHeight(h);
        FitCaptions({first, second, third, nullptr}, 0, h);
        // Replaces the provisional top set above, now that the height is known, so the last row
        // ends exactly at the bottom of B.
        third->SetTop(B.Bottom - h);
        // In layouts 1 and 6 the pictures are centred over the two upper buttons, which overrides
        // the left edges from BuildRightBlock.
        if (loudspeaker_ != nullptr)
            loudspeaker_->SetLeft(first->Left() + first->Width() / 2 - loudspeaker_->Width() / 2);
        if (clock_ != nullptr)
            clock_->SetLeft(second->Left() + second->Width() / 2 - clock_->Width() / 2);
        return;
    }

    // The other right-block layouts: a grid of one or two rows and up to
    // three columns inside B, a gap of B's width times m between columns,
    // two rows split as in layout 1.
    struct Cell {
        // The initialisers below give row and column from 0, then the spans in rows and columns, 1
        // being a single cell.
        PanelButton slot;
        std::string caption;
        int row, column, rowSpan, columnSpan;
    };
    int rows = 1;
    int columns = 1;
    std::vector<Cell> cells;
    const std::string next = "NASTĘPNE ZDANIE"_cp;
    const std::string minal = "MINĄŁ CZAS"_cp;
    const std::string zle = "ŹLE"_cp;
    switch (type) {
    case 0:
        columns = 3;
        cells = {{PanelButton::PTak, "TAK", 0, 0, 1, 1},
                 {PanelButton::PNie, "NIE", 0, 1, 1, 1},
                 {PanelButton::PGotowe, "GOTOWE", 0, 2, 1, 1}};
        break;
    case 3:
        cells = {{PanelButton::PDalej, "DALEJ", 0, 0, 1, 1}};
        break;
    case 4:
        columns = 2;
        cells = {{PanelButton::PDalej, "DALEJ", 0, 0, 1, 1}, {PanelButton::PMinalCzas, minal, 0, 1, 1, 1}};
        break;
    case 5:
        columns = 3;
        cells = {{PanelButton::PDobrze, "DOBRZE", 0, 0, 1, 1},
                 {PanelButton::PZle, zle, 0, 1, 1, 1},
                 {PanelButton::PMinalCzas, minal, 0, 2, 1, 1}};
        break;
    case 7:
        rows = 2;
        columns = 2;
        // DOBRZE stands above ŹLE on the left, and MINĄŁ CZAS fills both rows on the right.
        cells = {{PanelButton::PDobrze, "DOBRZE", 0, 0, 1, 1},
                 {PanelButton::PZle, zle, 1, 0, 1, 1},
                 {PanelButton::PMinalCzas, minal, 0, 1, 2, 1}};
        break;
    case 8:
        rows = 2;
        columns = 2;
        // Without flagA there is no fourth button, so MINĄŁ CZAS spans the whole lower row.
        cells = {{PanelButton::PDobrze, "DOBRZE", 0, 0, 1, 1},
                 {PanelButton::PZle, zle, 0, 1, 1, 1},
                 {PanelButton::PMinalCzas, minal, 1, 0, 1, flagA ? 1 : 2}};
        if (flagA)
            cells.push_back({PanelButton::PNext, next, 1, 1, 1, 1});
        break;
    case 9:
        columns = flagA ? 2 : 1;
        cells = {{PanelButton::PDalej, "DALEJ", 0, 0, 1, 1}};
        if (flagA)
            cells.push_back({PanelButton::PNext, next, 0, 1, 1, 1});
        break;
    default:
        return;
    }

    const double gap = Bw * m;
    // Layout 0 with a width of 350 has gaps of 43.75, so a cell is (350 - 87.5) / 3 = 87.5, cut to
    // 87.
    const int cellWidth = Trunc((Bw - (columns - 1) * gap) / columns);
    const int cellHeight = rows == 1 ? Bh : Trunc((Bh / 2) - Bh * m);
    auto columnLeft = [&](int column, int width) {
        // The last column is set from the right edge, so cut fractions do not leave it short: in
        // layout 0 it starts at 950 - 87 = 863, where counting from the left would give 861.
        if (column + 1 == columns && columns > 1)
            return B.Right - width;
        return Trunc(B.Left + column * (cellWidth + gap));
    };
    std::array<ControlButton*, 4> fitted{};
    std::size_t count = 0;
    for (const Cell& cell : cells) {
        ControlButton* button = MakeButton(cell.slot, cell.caption);
        // A full span takes the width of B directly. Adding up two cells of 153 and the gap would
        // give 349 instead of 350.
        const int width = cell.columnSpan == columns ? Bw
                                                     : Trunc(cell.columnSpan * cellWidth + (cell.columnSpan - 1) * gap);
        const int height = cell.rowSpan == rows ? Bh : cellHeight;
        button->SetWidth(width);
        button->SetHeight(height);
        button->SetLeft(cell.columnSpan == columns ? B.Left : columnLeft(cell.column, width));
        button->SetTop(cell.row == 0 ? B.Top : B.Bottom - height);
        // FitCaptions takes four buttons, which is as many as the largest grid has, layout 8 with
        // flagA. A fifth cell would be placed but its caption not fitted.
        if (count < fitted.size())
            fitted[count++] = button;
    }
    // The captions grow inside their buttons.
    FitCaptions(fitted, 0, cellHeight);
}

// Starts the captions at size 1 and grows them together, one step per pass, until one of them
// meets its bound, so buttons of one layout get nearly the same size. Null entries are skipped.
// The sizes found go to the canvas font; the button's own font stays at 1.
void ControlPanel::FitCaptions(const std::array<ControlButton*, 4>& buttons, int widthBound, int heightBound)
{
    // Without a width bound each caption grows inside its own button, clear
    // of the frame the exercise window gives it; with one (the centred
    // layouts), as far as the given bounds allow.
    const bool inside = widthBound <= 0;
    auto widthLimit = [&](const ControlButton& button) {
        return inside ? button.Width() - 2 * kCaptionMargin : widthBound;
    };
    auto heightLimit = [&](const ControlButton& button) {
        // The height bound still counts inside a button, so a caption in one that spans two rows
        // grows no taller than one row allows.
        return inside ? std::min(heightBound, button.Height() - 2 * kCaptionMargin) : heightBound;
    };
    std::array<int, 4> sizes{};
    bool any = false;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        ControlButton* button = buttons[i];
        if (button == nullptr)
            continue;
        any = true;
        sizes[i] = 1;
        button->Canvas().Font().SetSize(1);
        button->Font().SetSize(1);
        if (boldButtons_) {
            button->Canvas().Font().SetBold(true);
            button->Font().SetBold(true);
        }
    }
    if (!any)
        return;
    bool stop = false;
    // The stop flag is looked at between passes, so the buttons after the one that met its bound
    // still get their step in that pass.
    for (int pass = 0; !stop && pass < kMaxFontSize; ++pass) {
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            ControlButton* button = buttons[i];
            if (button == nullptr)
                continue;
            // The added full stop keeps a little room beside the caption.
            const std::string text = button->Caption() + ".";
            const tk::TCanvas& canvas = button->Canvas();
            if (canvas.TextWidth(text) < widthLimit(*button) && canvas.TextHeight(text) < heightLimit(*button)) {
                button->Canvas().Font().SetSize(++sizes[i]);
            } else {
                stop = true;
            }
        }
    }
    // The last pass leaves every font one step past its bound at most;
    // inside its own button a caption steps back until all of it, accents
    // too, is clear of the frame.
    for (std::size_t i = 0; inside && i < buttons.size(); ++i) {
        ControlButton* button = buttons[i];
        // Each button steps back on its own, so sizes can differ afterwards. Size 1 is kept even
        // if the caption still does not fit.
        while (button != nullptr && sizes[i] > 1 && !button->CaptionInside(kCaptionMargin))
            button->Canvas().Font().SetSize(--sizes[i]);
    }
    for (ControlButton* button : buttons) {
        if (button != nullptr)
            button->Invalidate();
    }
}

} // namespace sentara
