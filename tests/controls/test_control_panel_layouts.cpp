// Geometry of the layouts, with the numbers worked out by hand from the
// layout rules for a 1024 x 96 panel (margin m = 0.06 as a 32-bit float).
#include "panel_fixture.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

#include <vector>

namespace sentara {
namespace {

using namespace sentara::literals;
using namespace sentara::testing;

struct Anchor {
    const char* control;
    tk::TRect bounds;  // left, top, right, bottom
};

struct LayoutCase {
    const char* what;
    int type;
    bool flagA, flagB;
    int percent;
    int panelHeight;
    std::vector<Anchor> anchors;
    std::vector<const char*> absent;
};

void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.what;
}

class Layouts : public PanelTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(Layouts, AnchorControls)
{
    const LayoutCase& c = GetParam();
    MakePanel(1024, 768, c.panelHeight);
    panel->BuildLayout(c.type, c.flagA, c.flagB, c.percent, true, true);
    for (const Anchor& anchor : c.anchors) {
        tk::TControl* control = Find(anchor.control);
        ASSERT_NE(control, nullptr) << anchor.control;
        EXPECT_EQ(control->BoundsRect(), anchor.bounds) << anchor.control;
        EXPECT_EQ(control->Parent(), panel) << anchor.control;
    }
    for (const char* name : c.absent)
        EXPECT_EQ(Find(name), nullptr) << name;
}

// Layout 13, percent 80, both flags: d = 819, R = (205, 5)-(999, 90),
// x = (794 - 0.12 * 819) / 3 = 231.9 > Rh 85, so S = 85. Clock at
// 999 - 85 = 914; R.right = trunc(999 - 24.57 - 85) = 889, picture at 804.
// MINĄŁ CZAS: 1024 div 7 = 146 wide at 512 - 73 = 439; DOBRZE at
// trunc(10.24 + 585) = 595, 128 wide; rows: 96 div 16 = 6 and
// 96 div 8 + 40 = 52, each trunc(40.32) = 40 high; MINĄŁ CZAS spans
// 6..92; NASTĘPNE at trunc(439 - 146 - 10.24) = 282.
const std::vector<Anchor> kLayout13 = {
    {"clock", {914, 5, 999, 90}},       {"loudspeaker", {804, 5, 889, 90}}, {"PMinalCzas", {439, 6, 585, 92}},
    {"PDobrze", {595, 6, 723, 46}},     {"PZle", {595, 52, 723, 92}},       {"PNext", {282, 6, 428, 92}},
    {"info", {8, 8, 8 + 170, 8 + 80}},
};

INSTANTIATE_TEST_SUITE_P(
    Table, Layouts,
    ::testing::Values(
        LayoutCase{"L13_both", 13, true, true, 80, 96, kLayout13, {"PDalej", "PTak", "status"}},
        // Without flagA there is no NASTĘPNE and no picture; with flagB
        // alone, percent 70: d = 716, R.right = trunc(1024 - 21.48) = 1002,
        // x = (694 - 85.92) / 2 > 85: the clock at 917.
        LayoutCase{"L13_clock",
                   13,
                   false,
                   true,
                   70,
                   96,
                   {{"clock", {917, 5, 1002, 90}}, {"PMinalCzas", {439, 6, 585, 92}}, {"PZle", {595, 52, 723, 92}}},
                   {"PNext", "loudspeaker"}},
        LayoutCase{"L11_both",
                   11,
                   true,
                   true,
                   80,
                   96,
                   {{"clock", {914, 5, 999, 90}},
                    {"loudspeaker", {804, 5, 889, 90}},
                    {"PMinalCzas", {439, 6, 585, 92}},
                    {"PDobrze", {595, 6, 723, 46}},
                    {"PZle", {595, 52, 723, 92}}},
                   {"PNext", "PDalej"}},
        LayoutCase{"L11_none",
                   11,
                   false,
                   false,
                   60,
                   96,
                   {{"PMinalCzas", {439, 6, 585, 92}}, {"PDobrze", {595, 6, 723, 46}}},
                   {"clock", "loudspeaker", "PNext"}},
        // Layout 2, percent 40: d = 409, R.right = trunc(1024 - 12.27) =
        // 1011, S = 85; after the clock a full margin: trunc(1011 - 24.54 -
        // 85) = 901, the picture at 816. DALEJ from 6 to 96 - 6.
        LayoutCase{"L2_both",
                   2,
                   true,
                   true,
                   40,
                   96,
                   {{"clock", {926, 5, 1011, 90}}, {"loudspeaker", {816, 5, 901, 90}}, {"PDalej", {439, 6, 585, 90}}},
                   {"PNext", "PDobrze", "PMinalCzas"}},
        // Percent 30, flagA: d = 307, R.right = trunc(1024 - 9.21) = 1014.
        LayoutCase{"L2_loudspeaker",
                   2,
                   true,
                   false,
                   30,
                   96,
                   {{"loudspeaker", {929, 5, 1014, 90}}, {"PDalej", {439, 6, 585, 90}}},
                   {"clock", "PNext"}},
        LayoutCase{"L12_both",
                   12,
                   true,
                   true,
                   40,
                   96,
                   {{"clock", {926, 5, 1011, 90}},
                    {"loudspeaker", {816, 5, 901, 90}},
                    {"PDalej", {439, 6, 585, 90}},
                    {"PNext", {282, 6, 428, 90}}},
                   {"PMinalCzas"}},
        LayoutCase{"L12_clock",
                   12,
                   false,
                   true,
                   30,
                   96,
                   {{"clock", {929, 5, 1014, 90}}, {"PDalej", {439, 6, 585, 90}}},
                   {"PNext", "loudspeaker"}},
        // A taller panel where S comes from x: H 300, percent 20: d = 204,
        // R.top = trunc(300 * 0.06f) = trunc(17.9999996) = 17, R.bottom 282,
        // R.right = trunc(1017.88) = 1017, x = (197 - 24.48) / 3 = 57.5:
        // S = 57; the picture at trunc(1017 - 6.12 - 57) - 57 = 896.
        LayoutCase{"L13_tall",
                   13,
                   true,
                   true,
                   20,
                   300,
                   {{"clock", {960, 17, 1017, 74}}, {"loudspeaker", {896, 17, 953, 74}}},
                   {}},
        // Layout 1, percent 40: R.right = trunc(1024 - 24.54) = 999, S =
        // trunc((85 - 5.76) / 2) = 39, B.top = trunc(5.76 + 5 + 39) = 49,
        // Bw 384, Bh 41: TAK 180 wide, h = trunc(20 - 2.46) = 17; the
        // picture centred over TAK, the clock over NIE.
        LayoutCase{"L1_both",
                   1,
                   true,
                   true,
                   40,
                   96,
                   {{"PTak", {615, 49, 795, 66}},
                    {"PNie", {819, 49, 999, 66}},
                    {"PGotowe", {615, 73, 999, 90}},
                    {"loudspeaker", {686, 5, 725, 44}},
                    {"clock", {890, 5, 929, 44}}},
                   {"PDalej"}},
        // Without flags S = -1: B.top = trunc(5.76 + 5 - 1) = 9, Bh 81,
        // h = trunc(40 - 4.86) = 35.
        LayoutCase{"L1_none",
                   1,
                   false,
                   false,
                   40,
                   96,
                   {{"PTak", {615, 9, 795, 44}}, {"PNie", {819, 9, 999, 44}}, {"PGotowe", {615, 55, 999, 90}}},
                   {"clock", "loudspeaker"}},
        // Layout 10, percent 60: d = 614, R.right = trunc(1024 - 36.84) =
        // 987, R.bottom = trunc(96 - 2.88) = 93, so S = Rh = 88; the picture
        // at trunc(987 - 18.42 - 88) - 88 = 792.
        LayoutCase{"L10_both",
                   10,
                   true,
                   true,
                   60,
                   96,
                   {{"clock", {899, 5, 987, 93}},
                    {"loudspeaker", {792, 5, 880, 93}},
                    {"PGotowe", {439, 6, 585, 92}},
                    {"PTak", {595, 6, 723, 46}},
                    {"PNie", {595, 52, 723, 92}}},
                   {"PMinalCzas", "PNext"}},
        LayoutCase{"L14_none",
                   14,
                   false,
                   false,
                   40,
                   96,
                   {{"PDalej", {439, 6, 585, 90}}, {"PMinalCzas", {282, 6, 428, 90}}},
                   {"clock", "PNext"}},
        LayoutCase{"L6_none",
                   6,
                   false,
                   false,
                   40,
                   96,
                   {{"PDobrze", {615, 9, 795, 44}}, {"PZle", {819, 9, 999, 44}}, {"PMinalCzas", {615, 55, 999, 90}}},
                   {"PTak", "clock"}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(PanelTest, CaptionsAndNamesOfTheButtons)
{
    panel->BuildLayout(13, true, false, 60, true, true);
    EXPECT_EQ(Button(PanelButton::PDobrze)->Caption(), "DOBRZE");
    EXPECT_EQ(Button(PanelButton::PZle)->Caption(), "ŹLE"_cp);
    EXPECT_EQ(Button(PanelButton::PMinalCzas)->Caption(), "MINĄŁ CZAS"_cp);
    EXPECT_EQ(Button(PanelButton::PNext)->Caption(), "NASTĘPNE"_cp);
    EXPECT_EQ(Button(PanelButton::PNext)->Name(), "PNext");
    EXPECT_EQ(Button(PanelButton::PZle)->Name(), "PZle");
    for (ControlButton* button : {Button(PanelButton::PDobrze), Button(PanelButton::PNext)}) {
        EXPECT_EQ(button->Color(), tk::clLime);
        EXPECT_EQ(button->Font().Name(), "Arial");
        EXPECT_EQ(button->Canvas().Font().Name(), "Arial");
        EXPECT_TRUE(button->Canvas().Font().Bold());
    }

    panel->BuildLayout(8, true, false, 60, true, true);
    EXPECT_EQ(Button(PanelButton::PNext)->Caption(), "NASTĘPNE ZDANIE"_cp);
    panel->BuildLayout(10, false, false, 60, true, false);
    EXPECT_EQ(Button(PanelButton::PGotowe)->Caption(), "GOTOWE");
    EXPECT_EQ(Button(PanelButton::PTak)->Caption(), "TAK");
    EXPECT_FALSE(Button(PanelButton::PTak)->Canvas().Font().Bold());
}

// The layouts that fit their captions to their own buttons (the right-block
// ones) keep every caption, accents and all, inside the frame the window
// gives the buttons, on windows of every size, with and without the
// loudspeaker and the clock.
struct InsideCase {
    int width, height;
};

void PrintTo(const InsideCase& c, std::ostream* out)
{
    *out << c.width << "x" << c.height;
}

class CaptionsInside : public PanelTest, public ::testing::WithParamInterface<InsideCase> {};

// The right block's captions stay inside their frames.
TEST_P(CaptionsInside, RightBlockCaptionsFit)
{
    MakePanel(GetParam().width, GetParam().height);
    for (const int type : {0, 1, 3, 4, 5, 6, 7, 8, 9}) {
        for (int flags = 0; flags < 4; ++flags) {
            panel->BuildLayout(type, flags & 1, flags & 2, 40, true, true);
            panel->SetFrameWidths(3);
            for (tk::TControl* child : panel->Children()) {
                auto* button = dynamic_cast<ControlButton*>(child);
                if (button == nullptr)
                    continue;
                SCOPED_TRACE(std::to_string(type) + " " + std::to_string(flags) + " " + button->Name());
                // The caption's ink where the button paints it, measured
                // here with Qt's own metrics.
                const QFont font = button->Canvas().Font().ToQFont();
                const QFontMetrics metrics(font);
                const QString caption = QString::fromUtf8(Cp1250ToUtf8(button->Caption()));
                const int x = (button->Width() - metrics.horizontalAdvance(caption)) / 2;
                const int y = (button->Height() - metrics.height()) / 2;
                const QRect ink = metrics.tightBoundingRect(caption).translated(x, y + metrics.ascent());
                const QRect face(3, 3, button->Width() - 6, button->Height() - 6);
                EXPECT_TRUE(face.contains(ink)) << "ink " << ink.x() << "," << ink.y() << " " << ink.width()
                                                << "x" << ink.height() << " in " << button->Width() << "x"
                                                << button->Height();
                // Only a button with no room inside its frame keeps size 1.
                if (button->Height() >= 16 && button->Width() >= 40) {
                    EXPECT_GT(button->Canvas().Font().Size(), 1) << button->Width() << "x" << button->Height();
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, CaptionsInside,
                         ::testing::Values(InsideCase{1024, 768}, InsideCase{1920, 1080}, InsideCase{800, 600},
                                           InsideCase{1024, 400}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST_F(PanelTest, EveryLayoutBuildsInsideThePanel)
{
    // The layouts this module does not use are still built: every button
    // lies inside the panel and its caption grew past size 1.
    for (int type = 0; type <= 14; ++type) {
        for (int flags = 0; flags < 4; ++flags) {
            panel->BuildLayout(type, flags & 1, flags & 2, 40, true, true);
            int buttons = 0;
            for (tk::TControl* child : panel->Children()) {
                auto* button = dynamic_cast<ControlButton*>(child);
                if (button == nullptr)
                    continue;
                ++buttons;
                const tk::TRect r = button->BoundsRect();
                EXPECT_GE(r.Left, 0) << type << " " << button->Name();
                EXPECT_GE(r.Top, 0) << type << " " << button->Name();
                EXPECT_LE(r.Right, panel->Width()) << type << " " << button->Name();
                EXPECT_LE(r.Bottom, panel->Height()) << type << " " << button->Name();
                EXPECT_GT(button->Width(), 0) << type << " " << button->Name();
                EXPECT_GT(button->Canvas().Font().Size(), 1) << type << " " << button->Name();
            }
            EXPECT_GT(buttons, 0) << "layout " << type;
            EXPECT_NE(panel->PanelInfo(), nullptr) << "layout " << type;
            EXPECT_EQ(panel->Clock() != nullptr, bool(flags & 2)) << "layout " << type;
            EXPECT_EQ(panel->Loudspeaker() != nullptr, bool(flags & 1)) << "layout " << type;
        }
    }
}

TEST_F(PanelTest, UnknownLayoutLeavesThePanelEmpty)
{
    panel->BuildLayout(13, true, true, 60, true, true);
    for (int type : {-1, 15, 1000}) {
        panel->BuildLayout(type, true, true, 60, true, true);
        EXPECT_EQ(panel->ControlCount(), 0) << type;
        EXPECT_EQ(panel->Clock(), nullptr);
    }
}

TEST_F(PanelTest, PercentBelowTenCountsAsTen)
{
    // With 10: d = 102, R.right = trunc(1024 - 3.06) = 1020, x = (98 -
    // 12.24) / 2 = 42.88, so a picture 42 wide at 978. With 5 it would be 21.
    panel->BuildLayout(2, true, false, 5, true, true);
    EXPECT_EQ(panel->Percent(), 10);
    ASSERT_NE(panel->Loudspeaker(), nullptr);
    EXPECT_EQ(panel->Loudspeaker()->BoundsRect(), (tk::TRect{978, 5, 1020, 47}));
    panel->BuildLayout(2, true, false, -30, true, true);
    EXPECT_EQ(panel->Percent(), 10);
    panel->BuildLayout(2, true, false, 250, true, true);
    EXPECT_EQ(panel->Percent(), 100);
}

TEST_F(PanelTest, SecondLayoutRemovesTheFirstsControls)
{
    panel->BuildLayout(13, true, true, 80, true, true);
    panel->ShowStatus(0);
    ASSERT_NE(panel->StatusLabel(), nullptr);
    panel->HideClock();

    panel->BuildLayout(2, false, false, 20, true, true);
    EXPECT_EQ(panel->Clock(), nullptr);
    EXPECT_EQ(panel->Loudspeaker(), nullptr);
    EXPECT_EQ(panel->StatusLabel(), nullptr);
    EXPECT_EQ(Button(PanelButton::PDobrze), nullptr);
    EXPECT_EQ(Button(PanelButton::PNext), nullptr);
    const auto children = panel->Children();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0], Button(PanelButton::PDalej));
    EXPECT_EQ(children[1], panel->PanelInfo());
    // The new information panel has its own labels.
    EXPECT_EQ(panel->Info(InfoLabel::LabelNazwa)->Parent(), panel->PanelInfo());
    EXPECT_EQ(panel->PanelInfo()->ControlCount(), kInfoLabels);
}

TEST_F(PanelTest, LoudspeakerAndClockFromThePanelsArchive)
{
    panel->BuildLayout(13, true, true, 80, true, true);
    ASSERT_NE(panel->Loudspeaker(), nullptr);
    EXPECT_TRUE(panel->Loudspeaker()->HasPicture());
    EXPECT_TRUE(panel->Loudspeaker()->Stretch());
    CClock* clock = panel->Clock();
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->Frame(), 60);
    EXPECT_TRUE(clock->Segment(4)->HasPicture());
    // The clock was sized to S = 85: segment 4 from trunc(13.72) to 42.
    EXPECT_EQ(clock->Segment(4)->Width(), 29);

    panel->SetClockFraction(0.5f);
    EXPECT_EQ(clock->Frame(), 30);
}

TEST(PanelWithoutArchive, LayoutIsBuiltWithEmptyPictures)
{
    auto window = ParentWindow(1024, 768);
    auto* panel = new ControlPanel(window.get(), "/nonexistent/sentara/orv_Sentara.dat");
    panel->SetBounds(0, 672, 1024, 96);
    EXPECT_EQ(panel->Archive().status(), -1);
    panel->BuildLayout(13, true, true, 80, true, true);
    ASSERT_NE(panel->Loudspeaker(), nullptr);
    EXPECT_FALSE(panel->Loudspeaker()->HasPicture());
    ASSERT_NE(panel->Clock(), nullptr);
    for (int i = 0; i < CClock::kSegments; ++i)
        EXPECT_FALSE(panel->Clock()->Segment(i)->HasPicture());
    EXPECT_NE(panel->Button(PanelButton::PDobrze), nullptr);
}

} // namespace
} // namespace sentara
