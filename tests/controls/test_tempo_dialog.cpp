/*
 * Drives the modal tempo dialog through AskTempo and checks its layout, the tempo it returns and
 * the ways it closes. AskTempo does not return until the dialog is closed, so each test first
 * builds a DialogDriver, whose timer waits for the dialog and then clicks or closes it from inside
 * that call. The driver must therefore exist before AskTempo is called, and its action must end by
 * closing the dialog.
 */
#include "controls/tempo_dialog.h"

#include "controls/control_panel.h"
#include "controls_fixture.h"
#include "toolkit/button.h"
#include "toolkit/group_box.h"
#include "toolkit/label.h"
#include "toolkit/radio_button.h"
#include "toolkit/timer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <functional>

namespace sentara {
namespace {

using namespace sentara::literals;
using namespace sentara::testing;

// The tempo dialog while it is shown, or null.
tk::TForm* OpenDialog()
{
    // A widget that is no form gives a null cast and is passed over. So is a hidden form: a closed
    // dialog that still exists does not count as open.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* form = dynamic_cast<tk::TForm*>(tk::TControl::FromWidget(widget));
        if (form != nullptr && form->Name() == kTempoDialogName && form->Visible())
            return form;
    }
    return nullptr;
}

// The first control with both the caption and the type T, or null. A caption match of another type
// leaves `found` null, so later controls still get their chance.
template <class T>
T* FindIn(tk::TControl& root, const std::string& caption)
{
    T* found = nullptr;
    ForEachControl(root, [&](tk::TControl& control) {
        if (found == nullptr && control.Caption() == caption)
            found = dynamic_cast<T*>(&control);
    });
    return found;
}

// Runs `act` on the dialog once it is up; AskTempo runs in between.
class DialogDriver {
public:
    explicit DialogDriver(std::function<void(tk::TForm&)> act) : act_(std::move(act))
    {
        timer_.SetInterval(20);
        // A tick before the dialog is up does nothing and the next one looks again. The timer
        // stops before `act_` runs, so the action happens once even if it lets further events
        // through.
        timer_.OnTimer = [this] {
            tk::TForm* form = OpenDialog();
            if (form == nullptr)
                return;
            timer_.SetEnabled(false);
            seen = true;
            act_(*form);
        };
    }
    bool seen = false;

private:
    std::function<void(tk::TForm&)> act_;
    tk::TTimer timer_;
};

TEST(TempoDialog, OkKeepsTheCurrentTempo)
{
    bool normalSelected = false;
    DialogDriver driver([&](tk::TForm& form) {
        auto* normal = FindIn<tk::TRadioButton>(form, "normalne");
        normalSelected = normal != nullptr && normal->Checked();
        FindIn<tk::TButton>(form, "OK")->Click();
    });
    EXPECT_EQ(AskTempo(nullptr, 2), 2);
    EXPECT_TRUE(driver.seen);
    EXPECT_TRUE(normalSelected);
    EXPECT_EQ(OpenDialog(), nullptr);
}

TEST(TempoDialog, LayoutOfTheDialog)
{
    DialogDriver driver([&](tk::TForm& form) {
        EXPECT_EQ(form.Caption(), "Przyspieszenie");
        EXPECT_EQ(form.Width(), 200);
        EXPECT_EQ(form.Height(), 185);
        EXPECT_EQ(form.BorderStyle(), tk::TBorderStyle::bsDialog);
        EXPECT_EQ(form.Position(), tk::TPosition::poScreenCenter);
        auto* prompt = FindIn<tk::TLabel>(form, "Określ tempo zadania:"_cp);
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->BoundsRect(), (tk::TRect{8, 8, 185, 28}));
        auto* group = FindIn<tk::TGroupBox>(form, "Tempo");
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->Left(), 8);
        EXPECT_EQ(group->Top(), 28);
        EXPECT_EQ(group->Width(), 200 - 24);
        EXPECT_EQ(group->Height(), 85);
        const char* captions[] = {"wolne (domyślne)", "normalne", "szybkie"};
        for (int i = 0; i < 3; ++i) {
            auto* radio = FindIn<tk::TRadioButton>(form, Utf8ToCp1250(captions[i]));
            ASSERT_NE(radio, nullptr) << captions[i];
            EXPECT_EQ(radio->Parent(), group);
            EXPECT_EQ(radio->Left(), 28);
            // Counted from the group box, the parent of the radios: tops 18, 38 and 58. Tempo 3
            // was passed in, so just index 2, "szybkie", is checked.
            EXPECT_EQ(radio->Top(), 18 + 20 * i);
            EXPECT_EQ(radio->Checked(), i == 2);
        }
        auto* ok = FindIn<tk::TButton>(form, "OK");
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->BoundsRect(), (tk::TRect{100, 120, 182, 150}));
        EXPECT_TRUE(ok->Default());
        form.Close();
    });
    EXPECT_EQ(AskTempo(nullptr, 3), 3);
    EXPECT_TRUE(driver.seen);
}

TEST(TempoDialog, ChoiceCountsHoweverTheDialogCloses)
{
    DialogDriver driver([](tk::TForm& form) {
        FindIn<tk::TRadioButton>(form, "szybkie")->Click();
        form.Close();  // by the window, not by "OK"
    });
    EXPECT_EQ(AskTempo(nullptr, 1), 3);
}

TEST(TempoDialog, NoValidCurrentTempoSelectsNothing)
{
    // Valid tempos are 1 to 3, so 0 and 4 lie just outside. A driver acts only once, hence a new
    // one per round.
    for (int current : {0, 4, -1}) {
        DialogDriver driver([](tk::TForm& form) { FindIn<tk::TButton>(form, "OK")->Click(); });
        EXPECT_EQ(AskTempo(nullptr, current), 0) << current;
    }
}

TEST(TempoDialog, ThroughThePanel)
{
    TestArchive file{{}};
    auto window = ParentWindow(1024, 768);
    auto* panel = new ControlPanel(window.get(), file.path());
    DialogDriver driver([](tk::TForm& form) {
        FindIn<tk::TRadioButton>(form, "wolne (domyślne)"_cp)->Click();
        FindIn<tk::TButton>(form, "OK")->Click();
    });
    // The panel hands back the dialog's answer: 2 goes in, and the click on the first radio makes
    // it 1.
    EXPECT_EQ(panel->AskTempo(window.get(), 2), 1);
}

} // namespace
} // namespace sentara
