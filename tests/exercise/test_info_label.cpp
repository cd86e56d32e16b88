// The message label: its look at construction, where it goes for its
// owner, and the layout rule it follows on every resize of the window.
#include "exercise/info_label.h"

#include "platform/text.h"
#include "toolkit/form.h"
#include "toolkit/panel.h"

#include <gtest/gtest.h>

#include <memory>

namespace sentara {
namespace {

using namespace sentara::literals;

std::unique_ptr<tk::TForm> Window(int clientWidth, int clientHeight)
{
    auto form = std::make_unique<tk::TForm>();
    form->SetBorderStyle(tk::TBorderStyle::bsNone);
    form->SetClientWidth(clientWidth);
    form->SetClientHeight(clientHeight);
    return form;
}

TEST(InfoLabel, LookAtConstruction)
{
    auto window = Window(640, 480);
    TLInfo label(window.get());
    EXPECT_EQ(label.Parent(), window.get());
    EXPECT_FALSE(label.AutoSize());
    EXPECT_TRUE(label.Transparent());
    EXPECT_EQ(label.Alignment(), tk::TAlignment::taCenter);
    EXPECT_EQ(label.Layout(), tk::TTextLayout::tlCenter);
    EXPECT_EQ(label.Left(), 0);
    // Not sized to its text: a long message keeps the label's width.
    label.SetWidth(100);
    label.SetCaption("Proszę dokończyć zdania, a potem jeszcze raz."_cp);
    EXPECT_EQ(label.Width(), 100);
}

TEST(InfoLabel, AGraphicOwnerHandsTheLabelToItsWindowedParent)
{
    auto window = Window(640, 480);
    auto* panel = new tk::TPanel(window.get());
    auto* graphic = new tk::TLabel(panel);
    TLInfo label(graphic);
    EXPECT_EQ(label.Parent(), panel);
}

TEST(InfoLabel, WithoutAParentFittingChangesNothing)
{
    TLInfo label(nullptr);
    label.SetBounds(0, 5, 50, 20);
    label.FitToParent();
    EXPECT_EQ(label.BoundsRect().Top, 5);
    EXPECT_EQ(label.Width(), 50);
    EXPECT_EQ(label.Height(), 20);
}

TEST(InfoLabel, AFramedWindowLendsItsClientAreaNotItsOuterSize)
{
    auto window = Window(600, 300);
    window->SetBorderWidth(4);
    ASSERT_EQ(window->Width(), 608);
    TLInfo label(window.get());
    label.FitToParent();
    EXPECT_EQ(label.Width(), 600);
    EXPECT_EQ(label.Height(), 50);
    EXPECT_EQ(label.Top(), 125);
}

struct FitCase {
    int clientWidth, clientHeight;
    int height, top;
};

// One window resized through the cases: each fitting must follow the new
// size, not keep the last one.
TEST(InfoLabel, FitsTheParentsClientAreaAfterEveryResize)
{
    const FitCase cases[] = {
        {1280, 1024, 170, 427},  // 1024 div 6, (1024 - 170) div 2
        {1024, 768, 128, 320},
        {1023, 767, 127, 320},   // both divisions truncate
        {1920, 1080, 180, 450},
        {300, 5, 0, 2},          // too low for a sixth: no height, still centred
    };
    auto window = Window(800, 600);
    TLInfo label(window.get());
    for (const FitCase& c : cases) {
        window->SetClientWidth(c.clientWidth);
        window->SetClientHeight(c.clientHeight);
        label.SetLeft(17);
        label.FitToParent();
        EXPECT_EQ(label.Left(), 0) << c.clientWidth << "x" << c.clientHeight;
        EXPECT_EQ(label.Width(), c.clientWidth) << c.clientWidth << "x" << c.clientHeight;
        EXPECT_EQ(label.Height(), c.height) << c.clientWidth << "x" << c.clientHeight;
        EXPECT_EQ(label.Top(), c.top) << c.clientWidth << "x" << c.clientHeight;
    }
}

}  // namespace
}  // namespace sentara
