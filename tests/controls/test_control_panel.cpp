// The control panel's behaviour: handlers, press feedback, status texts,
// hiding on request, colours, the information panel and caption fitting.
#include "panel_fixture.h"

#include "toolkit/font.h"

#include <gtest/gtest.h>

#include <vector>

namespace sentara {
namespace {

using namespace sentara::literals;
using namespace sentara::testing;

// Pins the state before any BuildLayout call: the panel has its colours, bevels and modes but no
// child controls yet.
TEST_F(PanelTest, Creation)
{
    EXPECT_EQ(panel->Color(), 0x00D3AA85u);
    EXPECT_EQ(panel->BevelWidth(), 1);
    EXPECT_EQ(panel->BevelInner(), tk::TBevelCut::bvRaised);
    EXPECT_EQ(panel->BevelOuter(), tk::TBevelCut::bvSpace);
    EXPECT_FLOAT_EQ(panel->Margin(), 0.06f);
    EXPECT_TRUE(panel->ShowInfo());
    EXPECT_EQ(panel->InfoMode(), 1);
    EXPECT_FALSE(panel->BoldStatus());
    EXPECT_FALSE(panel->BoldButtons());
    EXPECT_EQ(panel->ControlCount(), 0);
    EXPECT_EQ(panel->Archive().status(), 0);
}

// --- Handlers and press feedback --------------------------------------------

TEST_F(PanelTest, ClicksReachTheHandlersByIndex)
{
    panel->BuildLayout(13, true, true, 80, true, true);
    std::vector<int> hits;
    // The loop also registers -1 and 9, indices that none of the clicks below produce; the exact
    // comparison shows that they neither fire nor displace a valid handler.
    for (int index = -1; index <= 9; ++index)
        panel->SetHandler(index, [&hits, index] { hits.push_back(index); });

    ClickInside(*Button(PanelButton::PDobrze));
    ClickInside(*Button(PanelButton::PZle));
    ClickInside(*Button(PanelButton::PMinalCzas));
    ClickInside(*panel->Loudspeaker());
    ClickInside(*Button(PanelButton::PNext));
    // Handler indices are not PanelButton slots: PDobrze is entry 3 in the fixture's name table
    // but reports 0 here, and the loudspeaker, which is no button, takes index 3.
    EXPECT_EQ(hits, (std::vector<int>{0, 1, 2, 3, 8}));
    // A press without a release inside is no click.
    hits.clear();
    // The release at (-5, -5) is in the button's own coordinates, so it falls outside and the
    // press is dropped.
    PressInside(*Button(PanelButton::PDobrze));
    SendMouse(*Button(PanelButton::PDobrze), QEvent::MouseButtonRelease, -5, -5);
    EXPECT_TRUE(hits.empty());
}

TEST_F(PanelTest, HandlersOfTheIndependentLayouts)
{
    panel->BuildLayout(12, true, false, 30, true, true);
    std::vector<int> hits;
    for (int index = 0; index <= 8; ++index)
        panel->SetHandler(index, [&hits, index] { hits.push_back(index); });
    ClickInside(*Button(PanelButton::PDalej));
    ClickInside(*Button(PanelButton::PNext));
    ClickInside(*panel->Loudspeaker());
    // The list holds the order of the clicks, not of the indices, so each control is tied to its
    // own handler: PDalej to 4, PNext to 8 and the loudspeaker to 3.
    EXPECT_EQ(hits, (std::vector<int>{4, 8, 3}));
}

TEST_F(PanelTest, HandlersGoWithTheLayout)
{
    panel->BuildLayout(13, false, false, 60, true, true);
    int calls = 0;
    panel->SetHandler(8, [&calls] { ++calls; });  // no NASTĘPNE without flagA
    EXPECT_EQ(Button(PanelButton::PNext), nullptr);
    // This handler is set on the first layout's button. The second BuildLayout discards it, so the
    // click reaches nothing and calls stays 0. Handlers therefore have to be set again after each
    // BuildLayout.
    panel->SetHandler(0, [&calls] { ++calls; });
    panel->BuildLayout(13, false, false, 60, true, true);
    ClickInside(*Button(PanelButton::PDobrze));
    EXPECT_EQ(calls, 0);
}

// No handler is set here, so the feedback has to work without one. White is set first to show that
// the release brings back the colour the button had, not a fixed default.
TEST_F(PanelTest, CentredButtonsTurnYellowWhilePressed)
{
    panel->BuildLayout(13, true, false, 60, true, true);
    panel->SetButtonsColor(tk::clWhite);
    for (PanelButton slot : {PanelButton::PDobrze, PanelButton::PZle, PanelButton::PMinalCzas, PanelButton::PNext}) {
        ControlButton* button = Button(slot);
        PressInside(*button);
        EXPECT_EQ(button->Color(), tk::clYellow) << button->Name();
        ReleaseInside(*button);
        EXPECT_EQ(button->Color(), tk::clWhite) << button->Name();
    }
}

// The button is lime from the layout itself, since SetButtonsColor is not called; the press must
// leave that colour alone, unlike the yellow of the centred buttons.
TEST_F(PanelTest, RightBlockButtonsHaveNoPressFeedback)
{
    panel->BuildLayout(1, false, false, 40, true, true);
    ControlButton* button = Button(PanelButton::PTak);
    PressInside(*button);
    EXPECT_EQ(button->Color(), tk::clLime);
    ReleaseInside(*button);
    EXPECT_EQ(button->Color(), tk::clLime);
}

// --- Status texts and hiding ----------------------------------------------

TEST_F(PanelTest, StatusTextsByKind)
{
    // The texts are written in UTF-8 and converted before comparing, because captions are held in
    // code page 1250.
    struct Kind {
        int kind;
        const char* utf8Text;
        tk::TColor colour;
    };
    const Kind kinds[] = {
        {0, "DOBRZE", tk::clGreen},
        {1, "ŹLE", tk::clRed},
        {2, "MINĄŁ CZAS", tk::clBlack},
        {3, "PROSZĘ POPRAWIĆ", tk::clBlack},
        {4, "PRAWIDŁOWE WYKONANIE", tk::clBlack},
    };
    panel->BuildLayout(13, true, true, 80, true, true);
    // A value of -1 means nothing measured yet: the first status sets the reference size and the
    // later ones must equal it.
    int size = -1;
    for (const Kind& k : kinds) {
        panel->ShowStatus(k.kind);
        tk::TLabel* label = panel->StatusLabel();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->Caption(), Utf8ToCp1250(k.utf8Text));
        EXPECT_EQ(label->Font().Color(), k.colour);
        EXPECT_EQ(label->Font().Name(), "Arial");
        EXPECT_TRUE(label->Font().Bold());
        EXPECT_TRUE(label->Visible());
        // Always sized with "PROSZĘ POPRAWIĆ", whatever is shown.
        if (size < 0)
            size = label->Font().Size();
        EXPECT_EQ(label->Font().Size(), size) << k.kind;
        // The default window is 1024 by 768, so the panel is 768 / 8 = 96 high and the label is
        // centred in 1024 by 96 with integer division.
        EXPECT_EQ(label->Top(), (96 - label->Height()) / 2);
        EXPECT_EQ(label->Left(), (1024 - label->Width()) / 2);
        for (tk::TControl* child : panel->Children()) {
            if (child != label) {
                EXPECT_FALSE(child->Visible()) << k.kind;
            }
        }
        // Only one status label at a time.
        int labels = 0;
        // Each comparison adds 0 or 1. The labels of the information panel are not counted,
        // because their parent is PanelInfo and not the panel itself. A second label would mean
        // that ShowStatus added one without removing the one before.
        for (tk::TControl* child : panel->Children())
            labels += child->Kind() == tk::Kind::Label;
        EXPECT_EQ(labels, 1);
    }
}

TEST_F(PanelTest, StatusFontIsTheLargestThatFitsTheLimits)
{
    panel->BuildLayout(11, false, false, 60, true, true);
    panel->ShowStatus(3);
    const tk::TLabel* label = panel->StatusLabel();
    // Limits: trunc(1024 - 0.42 * 1024) = 593, trunc(96 - 0.42 * 96) = 55.
    EXPECT_LT(label->Width(), 593);
    EXPECT_LT(label->Height(), 55);
    tk::TFont larger = label->Font();
    // One size more must meet at least one limit. Together with the two strict comparisons above,
    // this pins the size from both sides, so a font that is merely small enough does not pass.
    larger.SetSize(label->Font().Size() + 1);
    EXPECT_TRUE(tk::TextWidth(larger, "PROSZĘ POPRAWIĆ"_cp) >= 593 || tk::TextHeight(larger) >= 55);
}

// The status font size, found by halving and kept per text and limits, is
// the size that growing one step at a time from 1 stops at, for panels of
// every size the window gives (and a panel too small for any text).
TEST_F(PanelTest, StatusFontSizeAsGrowingStepByStepFindsIt)
{
    struct Size {
        int width, height;
    };
    // 1024 by 96 comes back after other sizes, so a size kept for those limits must still be the
    // right one when it is asked for again.
    const Size sizes[] = {{1024, 96}, {1920, 135}, {800, 75}, {1024, 96}, {300, 30}, {40, 6}};
    panel->BuildLayout(13, true, true, 80, true, true);
    for (const bool bold : {true, false}) {
        // The fifth argument decides whether the status text is bold. The reference font below
        // takes the same flag, as bold text is measured differently.
        panel->BuildLayout(13, true, true, 80, bold, true);
        for (const Size& size : sizes) {
            panel->SetBounds(0, 0, size.width, size.height);
            panel->ShowStatus(1);
            // Seven margins of 0.06 are taken off each dimension. For 40 by 6 that leaves 23.2 and
            // 3.48, cut to 23 and 3.
            const int widthLimit = static_cast<int>(size.width - 0.06 * 7 * size.width);
            const int heightLimit = static_cast<int>(size.height - 0.06 * 7 * size.height);
            tk::TFont font;
            font.SetName("Arial");
            font.SetBold(bold);
            int step = 1;
            for (;; ++step) {
                font.SetSize(step);
                if (tk::TextWidth(font, "PROSZĘ POPRAWIĆ"_cp) >= widthLimit || tk::TextHeight(font) >= heightLimit)
                    break;
            }
            // The loop leaves step at the first size that meets a limit, so step - 1 is the last
            // one that fits. If size 1 already meets a limit, step - 1 is 0 and the maximum keeps
            // the expected size at 1.
            EXPECT_EQ(panel->StatusLabel()->Font().Size(), std::max(1, step - 1))
                << size.width << "x" << size.height << (bold ? " bold" : "");
            // The short text is shown although the measuring above used the long one, so the size
            // must not depend on the caption displayed.
            EXPECT_EQ(panel->StatusLabel()->Caption(), "ŹLE"_cp);
        }
    }
}

TEST_F(PanelTest, StatusFiveShowsNothing)
{
    panel->BuildLayout(13, true, true, 80, true, true);
    // 5 is the blank status; 6 and -1 lie outside the known kinds and must act the same way.
    for (int kind : {5, 6, -1}) {
        // After a status text too: the blank panel takes it away.
        panel->ShowStatus(0);
        panel->ShowStatus(kind);
        EXPECT_EQ(panel->StatusLabel(), nullptr) << kind;
        for (tk::TControl* child : panel->Children())
            EXPECT_FALSE(child->Visible()) << kind;
    }
    // No control was hidden on request in this test, so even the partial restore brings the
    // buttons back.
    panel->RestoreControls(false);
    EXPECT_EQ(panel->StatusLabel(), nullptr);
    EXPECT_TRUE(Button(PanelButton::PDobrze)->Visible());
}

TEST_F(PanelTest, HiddenMarksSurviveStatusAndPartialRestore)
{
    panel->BuildLayout(13, true, true, 80, true, true);
    panel->ShowButton(false, "PZle");
    panel->HideClock();
    // A Tag of 1 marks a control hidden on request. It tells such a control apart from those that
    // ShowStatus hides only for as long as the status is shown.
    EXPECT_EQ(Button(PanelButton::PZle)->Tag(), 1);
    EXPECT_EQ(panel->Clock()->Tag(), 1);
    EXPECT_FALSE(Button(PanelButton::PZle)->Visible());

    panel->ShowStatus(1);
    // With false, controls with Tag 1 stay hidden while the rest return, and the status label is
    // removed.
    panel->RestoreControls(false);
    EXPECT_EQ(panel->StatusLabel(), nullptr);
    EXPECT_FALSE(Button(PanelButton::PZle)->Visible());
    EXPECT_FALSE(panel->Clock()->Visible());
    EXPECT_TRUE(Button(PanelButton::PDobrze)->Visible());
    EXPECT_TRUE(panel->Loudspeaker()->Visible());
    EXPECT_TRUE(panel->PanelInfo()->Visible());

    panel->ShowStatus(1);
    // With true, the marks are ignored and reset to 0, so a later partial restore has nothing left
    // to hold back.
    panel->RestoreControls(true);
    for (tk::TControl* child : panel->Children()) {
        EXPECT_TRUE(child->Visible()) << child->Name();
        EXPECT_EQ(child->Tag(), 0) << child->Name();
    }
}

TEST_F(PanelTest, ShowButtonByNameAndTheOtherRequests)
{
    panel->BuildLayout(13, true, true, 80, true, true);
    panel->ShowButton(false, "PMinalCzas");
    panel->ShowButton(false, "PDobrze");
    // No button has this name; the request must be ignored and leave PZle visible.
    panel->ShowButton(false, "PNothing");
    EXPECT_FALSE(Button(PanelButton::PMinalCzas)->Visible());
    EXPECT_FALSE(Button(PanelButton::PDobrze)->Visible());
    EXPECT_TRUE(Button(PanelButton::PZle)->Visible());
    panel->ShowButton(true, "PDobrze");
    EXPECT_TRUE(Button(PanelButton::PDobrze)->Visible());
    // Showing a button also clears its mark; otherwise it would be skipped by the next
    // RestoreControls(false).
    EXPECT_EQ(Button(PanelButton::PDobrze)->Tag(), 0);

    panel->HideLoudspeaker();
    EXPECT_FALSE(panel->Loudspeaker()->Visible());
    EXPECT_EQ(panel->Loudspeaker()->Tag(), 1);
    panel->ShowLoudspeaker();
    EXPECT_TRUE(panel->Loudspeaker()->Visible());
    EXPECT_EQ(panel->Loudspeaker()->Tag(), 0);
    panel->HideClock();
    panel->ShowClock();
    EXPECT_TRUE(panel->Clock()->Visible());
    EXPECT_EQ(panel->Clock()->Tag(), 0);

    // Requests for what the layout lacks do nothing.
    panel->BuildLayout(2, false, false, 20, true, true);
    panel->HideClock();
    panel->ShowLoudspeaker();
    panel->SetClockFraction(0.5f);
    panel->ShowButton(false, "PDobrze");
    // The one button checked in this layout must come through all four requests untouched.
    EXPECT_TRUE(Button(PanelButton::PDalej)->Visible());
}

// --- Colours, frames, cursor -------------------------------------------------

TEST_F(PanelTest, CaptionColoursByName)
{
    panel->BuildLayout(13, true, false, 60, true, true);
    // Red is only the fallback for unknown names. PDobrze still turns green and PMinalCzas blue,
    // which shows that the name table takes precedence.
    panel->SetCaptionColors(tk::clRed);
    const struct {
        PanelButton slot;
        tk::TColor colour;
    } expected[] = {{PanelButton::PDobrze, tk::clGreen},
                    {PanelButton::PZle, tk::clRed},
                    {PanelButton::PMinalCzas, tk::clBlue},
                    {PanelButton::PNext, tk::clBlue}};
    for (const auto& e : expected) {
        EXPECT_EQ(Button(e.slot)->Font().Color(), e.colour) << Button(e.slot)->Name();
        // The control's font and its canvas font are separate objects, so both have to receive the
        // colour.
        EXPECT_EQ(Button(e.slot)->Canvas().Font().Color(), e.colour) << Button(e.slot)->Name();
    }
    panel->BuildLayout(1, false, false, 40, true, true);
    panel->SetCaptionColors(tk::clYellow);
    EXPECT_EQ(Button(PanelButton::PTak)->Canvas().Font().Color(), tk::clGreen);
    EXPECT_EQ(Button(PanelButton::PNie)->Canvas().Font().Color(), tk::clRed);
    EXPECT_EQ(Button(PanelButton::PGotowe)->Canvas().Font().Color(), tk::clBlue);

    // A button of a name the table does not know takes the given colour.
    auto* other = new ControlButton(panel);
    other->SetName("PInny");
    panel->SetCaptionColors(tk::clYellow);
    EXPECT_EQ(other->Canvas().Font().Color(), tk::clYellow);
    EXPECT_EQ(other->Font().Color(), tk::clYellow);
}

TEST_F(PanelTest, ButtonColourFrameWidthAndCursor)
{
    panel->BuildLayout(13, true, true, 80, true, true);
    panel->SetButtonsColor(tk::clWhite);
    panel->SetFrameWidths(3);
    panel->SetCursorAll(tk::crHandPoint);
    for (tk::TControl* child : panel->Children()) {
        EXPECT_EQ(child->Cursor(), tk::crHandPoint);
        // The cursor goes to every direct child and to the panel itself, while colour and frame
        // width are expected on the ControlButton children alone.
        if (auto* button = dynamic_cast<ControlButton*>(child)) {
            EXPECT_EQ(button->Color(), tk::clWhite);
            EXPECT_EQ(button->FrameWidth(), 3);
        }
    }
    EXPECT_EQ(panel->Cursor(), tk::crHandPoint);
    // The clock and the information panel are no buttons.
    EXPECT_NE(panel->PanelInfo()->Color(), tk::clWhite);
}

// --- Information panel ------------------------------------------------------

TEST(PanelInfoWidth, ByPanelWidth)
{
    struct Case {
        int width, expected;
    };
    // The divisor grows with the panel: width / 5 up to 800, / 6 up to 1024, / 7 up to 1280 and /
    // 8 above that. The cases sit on both sides of each step: 800 / 5 = 160 but 801 / 6 = 133, and
    // 1280 / 7 = 182 but 1281 / 8 = 160, with the fraction dropped.
    const Case cases[] = {{640, 128},  {800, 160},  {801, 133},  {1024, 170},
                          {1025, 146}, {1280, 182}, {1281, 160}, {1920, 240}};
    // The archive has no entries; the information panel must be built without any bitmap.
    TestArchive file{{}};
    for (const Case& c : cases) {
        auto window = ParentWindow(c.width, 768);
        auto* panel = new ControlPanel(window.get(), file.path());
        panel->SetBounds(0, 672, c.width, 96);
        panel->BuildLayout(11, false, false, 60, true, true);
        ASSERT_NE(panel->PanelInfo(), nullptr);
        EXPECT_EQ(panel->PanelInfo()->Width(), c.expected) << c.width;
        // A margin of 8 pixels is kept above and below, matching the Left and Top of 8.
        EXPECT_EQ(panel->PanelInfo()->Height(), 96 - 16);
        EXPECT_EQ(panel->PanelInfo()->Left(), 8);
        EXPECT_EQ(panel->PanelInfo()->Top(), 8);
    }
}

TEST_F(PanelTest, InformationPanelLook)
{
    panel->BuildLayout(13, true, true, 80, true, true);
    tk::TPanel* info = panel->PanelInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Name(), "PanelInfo");
    EXPECT_EQ(info->Color(), 0x00D1A883u);
    EXPECT_EQ(info->BevelInner(), tk::TBevelCut::bvLowered);
    EXPECT_EQ(info->BevelOuter(), tk::TBevelCut::bvNone);
    EXPECT_EQ(info->Caption(), "");
    // All labels are created even though the default mode shows just one; the mode changes
    // visibility, not which labels exist.
    EXPECT_EQ(info->ControlCount(), kInfoLabels);
    const struct {
        InfoLabel label;
        const char* name;
        const char* utf8Caption;
    } captions[] = {
        {InfoLabel::LabelNazwa, "LabelNazwa", "Moduł:"},
        {InfoLabel::LabelCzasMiniony, "LabelCzasMiniony", "Czas pracy:"},
        {InfoLabel::LabelCzasPozostaly, "LabelCzasPozostaly", "Czas do końca:"},
        {InfoLabel::LabelPoziomTrudn, "LabelPoziomTrudn", "Poziom trudności:"},
        {InfoLabel::LabelPoprawne, "LabelPoprawne", "Odp. poprawne:"},
        {InfoLabel::LabelBledne, "LabelBledne", "Odp. błędne:"},
        {InfoLabel::LabelModuleName, "LabelModuleName", ""},
        {InfoLabel::LabelLevelNumber, "LabelLevelNumber", ""},
    };
    for (const auto& c : captions) {
        tk::TLabel* label = panel->Info(c.label);
        ASSERT_NE(label, nullptr) << c.name;
        EXPECT_EQ(label->Name(), c.name);
        EXPECT_EQ(label->Caption(), Utf8ToCp1250(c.utf8Caption)) << c.name;
        EXPECT_EQ(label->Parent(), info);
    }
}

// One window size with the values expected for it. The field what also becomes the test's name
// suffix, so it may hold only letters, digits and underscores. Both tops are measured inside
// PanelInfo.
struct RowCase {
    const char* what;
    int windowWidth, windowHeight;
    int infoWidth;
    const char* font;
    int size;
    bool bold;
    int row1Top, row4Top;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of RowCase.
// Without it a failure would print the struct as raw bytes.
void PrintTo(const RowCase& c, std::ostream* os)
{
    *os << c.what;
}

// PanelTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class InfoRows : public PanelTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(InfoRows, TopsAndFontsFollowTheWindowHeight)
{
    const RowCase& c = GetParam();
    // Replaces the 1024 by 768 panel that SetUp made; the old panel goes with its window, so no
    // pointer taken before this call may be used.
    MakePanel(c.windowWidth, c.windowHeight);
    // The mode has to be set before BuildLayout, since the layout is what reads it.
    panel->SetInfoMode(2);
    panel->BuildLayout(13, true, true, 80, true, true);
    tk::TLabel* caption = panel->Info(InfoLabel::LabelNazwa);
    tk::TLabel* level = panel->Info(InfoLabel::LabelPoziomTrudn);
    tk::TLabel* value = panel->Info(InfoLabel::LabelLevel);
    ASSERT_NE(panel->PanelInfo(), nullptr);
    EXPECT_EQ(panel->PanelInfo()->Width(), c.infoWidth);
    EXPECT_EQ(caption->Top(), c.row1Top);
    EXPECT_EQ(caption->Left(), 8);
    EXPECT_EQ(level->Top(), c.row4Top);
    EXPECT_EQ(value->Top(), c.row4Top);
    EXPECT_EQ(value->Left(), 136);
    // The value runs from 136 to 2 pixels before the right edge: 170 - 136 - 2 = 32 in the narrow
    // case. AutoSize must be off, or the text would change this width.
    EXPECT_EQ(value->Width(), c.infoWidth - 136 - 2);
    EXPECT_FALSE(value->AutoSize());
    EXPECT_EQ(panel->Info(InfoLabel::LabelModuleName)->Left(), 60);
    EXPECT_EQ(panel->Info(InfoLabel::LabelTimeExpired)->Left(), 100);
    for (tk::TLabel* label : {caption, level, value}) {
        EXPECT_EQ(label->Font().Name(), c.font);
        EXPECT_EQ(label->Font().Size(), c.size);
        EXPECT_EQ(label->Font().Bold(), c.bold);
    }
    EXPECT_EQ(panel->Info(InfoLabel::LabelModuleName)->Font().Color(), tk::clBlue);
    EXPECT_EQ(panel->Info(InfoLabel::LabelCorrect)->Font().Color(), tk::clGreen);
    EXPECT_EQ(panel->Info(InfoLabel::LabelFailed)->Font().Color(), tk::clRed);

    tk::TLabel* number = panel->Info(InfoLabel::LabelLevelNumber);
    EXPECT_EQ(number->Font().Name(), "Arial");
    EXPECT_EQ(number->Font().Size(), 4 * c.size);
    EXPECT_TRUE(number->Font().Bold());
    EXPECT_EQ(number->Font().Color(), tk::clBlue);
    EXPECT_EQ(number->Alignment(), tk::TAlignment::taCenter);
    EXPECT_EQ(number->Left(), 4);
    EXPECT_EQ(number->Width(), c.infoWidth - 8);
    // The two halves are divided separately, which can differ by a pixel from halving the
    // difference: for heights 80 and 51 this gives 40 - 25 = 15, while (80 - 51) / 2 is 14.
    EXPECT_EQ(number->Top(), panel->PanelInfo()->Height() / 2 - number->Height() / 2);
}

// P 768: panel 96, PanelInfo 80 high: rows at 96 div 32 + 12 (r - 1).
// P 1080: panel 135, PanelInfo 119: 135 div 16 + (3 * 119) div 7 = 8 + 51.
// P 600: panel 75, PanelInfo 59: 75 div 64 + 9 (r - 1).
INSTANTIATE_TEST_SUITE_P(
    Table, InfoRows,
    ::testing::Values(RowCase{"P768", 1024, 768, 170, "MS Sans Serif", 8, false, 3, 39},
                      RowCase{"P1080", 1920, 1080, 240, "MS Sans Serif", 8, true, 8, 59},
                      RowCase{"P600", 800, 600, 160, "Arial", 7, false, 1, 28}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(PanelTest, InfoModes)
{
    // Collects the visible labels in the order of the enumeration, so a result can be compared
    // directly with an expected list.
    auto visibleLabels = [this] {
        std::vector<InfoLabel> shown;
        for (int i = 0; i < kInfoLabels; ++i) {
            if (panel->Info(static_cast<InfoLabel>(i))->Visible())
                shown.push_back(static_cast<InfoLabel>(i));
        }
        return shown;
    };
    panel->BuildLayout(11, false, false, 60, true, true);
    EXPECT_EQ(visibleLabels(), std::vector<InfoLabel>{InfoLabel::LabelLevelNumber});

    panel->SetInfoMode(2);
    panel->BuildLayout(11, false, false, 60, true, true);
    // Mode 2 is the counterpart of mode 1: caption and value of six rows make 12 labels, and the
    // large level number is hidden.
    EXPECT_EQ(visibleLabels().size(), 12u);
    EXPECT_FALSE(panel->Info(InfoLabel::LabelLevelNumber)->Visible());

    panel->ApplyInfoMode(0);
    EXPECT_TRUE(visibleLabels().empty());
    panel->ApplyInfoMode(7);  // unknown: nothing changes
    EXPECT_TRUE(visibleLabels().empty());
    panel->ApplyInfoMode(1);
    EXPECT_EQ(visibleLabels(), std::vector<InfoLabel>{InfoLabel::LabelLevelNumber});

    // A negative mode must not switch the information off: InfoMode reads 1 afterwards and
    // ShowInfo stays true.
    panel->SetInfoMode(-1);
    EXPECT_EQ(panel->InfoMode(), 1);
    EXPECT_TRUE(panel->ShowInfo());

    panel->SetInfoMode(0);
    EXPECT_EQ(panel->InfoMode(), 0);
    EXPECT_FALSE(panel->ShowInfo());
    // Takes effect at the next layout.
    EXPECT_NE(panel->PanelInfo(), nullptr);
    panel->BuildLayout(11, false, false, 60, true, true);
    // With mode 0 the layout makes no information panel at all, so PanelInfo() and Info() return
    // null and callers have to check for it.
    EXPECT_EQ(panel->PanelInfo(), nullptr);
    EXPECT_EQ(panel->Info(InfoLabel::LabelNazwa), nullptr);
    panel->SetInfoText(1, "Talvo");  // no labels: nothing happens
    panel->ApplyInfoMode(2);
}

TEST_F(PanelTest, ApplyInfoModeNeedsAllLabels)
{
    // Mode 0 keeps BuildLayout from making the panel, so the test can build it row by row and stop
    // at an incomplete state. CreateInfoPanel has to come before AddInfoField.
    panel->SetInfoMode(0);
    panel->BuildLayout(11, false, false, 60, true, true);
    panel->CreateInfoPanel();
    for (int row = 1; row <= 6; ++row)
        panel->AddInfoField(row, "x");
    panel->ApplyInfoMode(0);  // row 7 missing: nothing is hidden
    EXPECT_TRUE(panel->Info(InfoLabel::LabelNazwa)->Visible());
    panel->AddInfoField(7, "");
    panel->AddInfoField(7, "");  // added twice: the first is replaced
    EXPECT_EQ(panel->PanelInfo()->ControlCount(), kInfoLabels);
    // Rows run from 1 to 7; 0 and 8 are the nearest values outside and must add no label.
    panel->AddInfoField(0, "x");
    panel->AddInfoField(8, "x");
    EXPECT_EQ(panel->PanelInfo()->ControlCount(), kInfoLabels);
    panel->ApplyInfoMode(0);
    EXPECT_FALSE(panel->Info(InfoLabel::LabelNazwa)->Visible());
}

TEST_F(PanelTest, InfoTextsByRow)
{
    panel->BuildLayout(13, true, true, 80, true, true);
    // Entry row - 1 is the label that SetInfoText(row) writes. Rows 1 to 6 go to the value beside
    // the caption, and row 7 to the level number.
    const InfoLabel values[] = {InfoLabel::LabelModuleName, InfoLabel::LabelTimeExpired, InfoLabel::LabelTimeLeft,
                                InfoLabel::LabelLevel,      InfoLabel::LabelCorrect,     InfoLabel::LabelFailed,
                                InfoLabel::LabelLevelNumber};
    for (int row = 1; row <= 7; ++row)
        panel->SetInfoText(row, "value " + std::to_string(row));
    for (int row = 1; row <= 7; ++row)
        EXPECT_EQ(panel->Info(values[row - 1])->Caption(), "value " + std::to_string(row));
    panel->SetInfoText(0, "nothing");
    panel->SetInfoText(8, "nothing");
    // Row 1 writes LabelModuleName, so its caption label must still hold the text from the layout.
    EXPECT_EQ(panel->Info(InfoLabel::LabelNazwa)->Caption(), "Moduł:"_cp);
}

// --- Caption fitting --------------------------------------------------------

// The size FitCaptions must reach for one button: the first size at which
// the caption and a "." meet a bound, measured in the metric twin of Arial.
int FirstSizeAtBound(const std::string& caption, int widthBound, int heightBound, bool bold)
{
    tk::TFont font;
    font.SetName("Liberation Sans");
    font.SetBold(bold);
    for (int size = 1; size < 400; ++size) {
        font.SetSize(size);
        if (tk::TextWidth(font, caption + ".") >= widthBound || tk::TextHeight(font, caption + ".") >= heightBound)
            return size;
    }
    return -1;
}

class FitCaptionsTest : public PanelTest {
protected:
    // Creates a button owned by the panel, with its height left at the default. Both fonts are set
    // to Arial because FitCaptions sizes the canvas font, and the expected sizes are measured with
    // Arial's metrics.
    ControlButton* MakeButton(const std::string& caption, int width = 128)
    {
        auto* button = new ControlButton(panel);
        button->SetCaption(caption);
        button->Font().SetName("Arial");
        button->Canvas().Font().SetName("Arial");
        button->SetWidth(width);
        return button;
    }
};

TEST_F(FitCaptionsTest, OneButtonAgainstAWidthAndAHeightBound)
{
    panel->BuildLayout(-1, false, false, 10, false, true);  // boldButtons on
    struct Bounds {
        int width, height;
    };
    // In each case one bound is set to 1000 to keep it out of reach, so the first case is decided
    // by the width and the second by the height.
    for (const Bounds& b : {Bounds{128, 1000}, Bounds{1000, 40}}) {
        ControlButton* button = MakeButton("DOBRZE");
        panel->FitCaptions({button, nullptr, nullptr, nullptr}, b.width, b.height);
        const int expected = FirstSizeAtBound("DOBRZE", b.width, b.height, true);
        // Guards the comparison below: a reference of 1 or -1 would show no growth at all.
        ASSERT_GT(expected, 1);
        EXPECT_EQ(button->Canvas().Font().Size(), expected) << b.width << "x" << b.height;
        EXPECT_TRUE(button->Canvas().Font().Bold());
        EXPECT_TRUE(button->Font().Bold());
        // The fitted size goes to the canvas font alone; the control's own font takes the bold
        // flag but remains at size 1.
        EXPECT_EQ(button->Font().Size(), 1);
    }
}

TEST_F(FitCaptionsTest, TheFirstButtonAtABoundEndsThePass)
{
    panel->BuildLayout(-1, false, false, 10, false, false);
    const std::string longCaption = "MINĄŁ CZAS"_cp;
    const int stop = FirstSizeAtBound(longCaption, 128, 1000, false);
    // Whether before or after the long one in the pass, the short caption
    // grew once more in the last pass; nothing is taken back.
    for (bool shortFirst : {true, false}) {
        // New buttons are made for each order, so no size carries over. If the long caption meets
        // the width at size 12, it stays at 12 and the short one ends at 13, whichever comes
        // first.
        ControlButton* shortOne = MakeButton("A");
        ControlButton* longOne = MakeButton(longCaption);
        if (shortFirst)
            panel->FitCaptions({shortOne, nullptr, longOne, nullptr}, 128, 1000);
        else
            panel->FitCaptions({longOne, shortOne, nullptr, nullptr}, 128, 1000);
        EXPECT_EQ(longOne->Canvas().Font().Size(), stop);
        EXPECT_EQ(shortOne->Canvas().Font().Size(), stop + 1);
    }
}

// Without a width bound a caption grows inside its own button: against its
// width and height less the frame, and steps back until all its ink is
// clear of the frame.
TEST_F(FitCaptionsTest, ZeroWidthBoundFitsInsideTheButton)
{
    panel->BuildLayout(-1, false, false, 10, false, true);
    struct Size {
        int width, height;
    };
    // The first size makes the width decide, the second the height, and the third leaves little
    // room in both directions.
    for (const Size& size : {Size{90, 1000}, Size{300, 40}, Size{90, 17}}) {
        ControlButton* button = MakeButton("MINĄŁ CZAS"_cp, size.width);
        button->SetHeight(size.height);
        panel->FitCaptions({button, nullptr, nullptr, nullptr}, 0, 1000);
        const int fitted = button->Canvas().Font().Size();
        // The 8 is a clearance of 4 pixels on each side, the same 4 that CaptionInside checks: a
        // width of 90 leaves 82. This size is only an upper limit, because stepping back from the
        // frame may end lower.
        const int bySize = FirstSizeAtBound("MINĄŁ CZAS"_cp, size.width - 8, size.height - 8, true);
        EXPECT_GT(fitted, 1) << size.width << "x" << size.height;
        EXPECT_LE(fitted, bySize) << size.width << "x" << size.height;
        EXPECT_TRUE(button->CaptionInside(4)) << size.width << "x" << size.height;
        // Tries the next size to show that the fit did not step back too far: it must touch the
        // frame, unless the fit already stopped at the size bound.
        button->Canvas().Font().SetSize(fitted + 1);
        EXPECT_TRUE(fitted == bySize || !button->CaptionInside(4)) << size.width << "x" << size.height;
        delete button;
    }
}

TEST_F(FitCaptionsTest, NoButtonsOrNoRoomEndAtOnce)
{
    // Null entries are skipped, so a call with no button at all has to return instead of growing
    // for ever.
    panel->FitCaptions({nullptr, nullptr, nullptr, nullptr}, 100, 100);
    ControlButton* button = MakeButton("TAK");
    // Text of any height meets a bound of 0, so the caption stays at the starting size of 1.
    panel->FitCaptions({button, nullptr, nullptr, nullptr}, 100, 0);
    EXPECT_EQ(button->Canvas().Font().Size(), 1);
}

TEST_F(PanelTest, LayoutCaptionsStopTogether)
{
    // Layout 13 fits its four captions against 1024 div 8 = 128 and
    // trunc(96 * 0.42) = 40. All grow together until the pass in which the
    // first one meets a bound; the others grow once more in that pass.
    panel->BuildLayout(13, true, true, 80, true, true);
    const std::vector<ControlButton*> buttons = {Button(PanelButton::PDobrze), Button(PanelButton::PZle),
                                                 Button(PanelButton::PMinalCzas), Button(PanelButton::PNext)};
    // The starting value lies above any size FirstSizeAtBound can return, so the minimum is always
    // taken from a real caption.
    int stop = 1000;
    for (ControlButton* button : buttons)
        stop = std::min(stop, FirstSizeAtBound(button->Caption(), 128, 40, true));
    for (ControlButton* button : buttons) {
        const int own = FirstSizeAtBound(button->Caption(), 128, 40, true);
        // If one caption meets a bound at 14 and another would at 20, the first ends at 14 and the
        // second at 15. Captions that share the lowest size all stay at it.
        EXPECT_EQ(button->Canvas().Font().Size(), own == stop ? stop : stop + 1) << button->Name();
    }
}

} // namespace
} // namespace sentara
