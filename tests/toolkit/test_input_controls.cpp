// Check boxes, radio buttons, spinners bound to edits, edits' focus events,
// combo boxes and radio groups.
#include "platform/text.h"
#include "toolkit/toolkit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontInfo>
#include "input_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace tk;
using namespace sentara::literals;

TEST(CheckBox, SetCheckedFiresOnClickOnlyOnAChange)
{
    TPanel panel;
    auto* box = new TCheckBox(&panel);
    std::vector<bool> seen;
    // Records the state as the handler finds it, which shows that the box has already changed when
    // OnClick runs.
    box->OnClick = [&] { seen.push_back(box->Checked()); };

    box->SetChecked(false); // already unticked
    box->SetChecked(true);
    box->SetChecked(true);
    box->SetChecked(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST(CheckBox, UserClickAndClickTakeTheSamePath)
{
    TForm form;
    auto* box = new TCheckBox(&form);
    box->SetBounds(10, 10, 97, 17);
    int clicks = 0;
    box->OnClick = [&] { ++clicks; };
    form.Show();
    tk::testing::MouseClick(box->Widget(), QPoint(5, 8));
    EXPECT_TRUE(box->Checked());
    // Click toggles as the mouse does, so the box goes back to unticked and the handler has run
    // twice in all.
    box->Click();
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(clicks, 2);
    form.Hide();
}

TEST(CheckBox, HandlersThatChangeEachOtherSettle)
{
    // Two boxes held opposite: each handler sets the other one.
    TPanel panel;
    auto* level = new TCheckBox(&panel);
    auto* sets = new TCheckBox(&panel);
    int levelClicks = 0;
    int setsClicks = 0;
    // Done before the handlers are attached, so this setup step is not counted.
    level->SetChecked(true);
    level->OnClick = [&] { ++levelClicks; sets->SetChecked(!level->Checked()); };
    sets->OnClick = [&] { ++setsClicks; level->SetChecked(!sets->Checked()); };

    // Ticking sets runs its handler, which unticks level. That handler asks for sets to be ticked,
    // which it already is, so nothing fires and the chain ends after one click each. Firing
    // without a change would make the two handlers call each other endlessly.
    sets->SetChecked(true);
    EXPECT_FALSE(level->Checked());
    EXPECT_EQ(setsClicks, 1);
    EXPECT_EQ(levelClicks, 1);
}

TEST(CheckBox, HiddenBoxKeepsItsState)
{
    TPanel panel;
    auto* box = new TCheckBox(&panel);
    box->SetChecked(true);
    box->Hide();
    EXPECT_TRUE(box->Checked());
}

TEST(RadioButton, SelectingOneUnselectsItsSiblingsOnly)
{
    TPanel panel;
    auto* groupA = new TPanel(&panel);
    auto* groupB = new TPanel(&panel);
    auto* a1 = new TRadioButton(groupA);
    auto* a2 = new TRadioButton(groupA);
    auto* b1 = new TRadioButton(groupB);
    auto* box = new TCheckBox(groupA);
    box->SetChecked(true);
    std::vector<std::string> clicks;
    a1->OnClick = [&] { clicks.push_back("a1"); };
    a2->OnClick = [&] { clicks.push_back("a2"); };
    b1->OnClick = [&] { clicks.push_back("b1"); };

    a1->SetChecked(true);
    b1->SetChecked(true);
    EXPECT_TRUE(a1->Checked());
    a2->SetChecked(true);
    EXPECT_FALSE(a1->Checked());
    EXPECT_TRUE(a2->Checked());
    EXPECT_TRUE(b1->Checked()); // another parent
    EXPECT_TRUE(box->Checked()); // not a radio button
    a2->SetChecked(true);       // no change, no click
    // A button that loses its selection to a sibling gets no click: a1 was unselected by a2, yet
    // it appears once, for its own selection.
    EXPECT_EQ(clicks, (std::vector<std::string>{"a1", "b1", "a2"}));

    // The program may unselect: then none is selected.
    a2->SetChecked(false);
    EXPECT_FALSE(a1->Checked());
    EXPECT_FALSE(a2->Checked());
}

TEST(RadioButton, UserClickSelectsAndASecondClickKeepsIt)
{
    TForm form;
    auto* a = new TRadioButton(&form);
    auto* b = new TRadioButton(&form);
    a->SetBounds(0, 0, 100, 17);
    b->SetBounds(0, 20, 100, 17);
    a->SetChecked(true);
    int clicks = 0;
    b->OnClick = [&] { ++clicks; };
    form.Show();
    tk::testing::MouseClick(b->Widget(), QPoint(5, 8));
    // A check box would toggle here. The radio button stays selected, and since nothing changes
    // there is no second OnClick.
    tk::testing::MouseClick(b->Widget(), QPoint(5, 8));
    EXPECT_TRUE(b->Checked());
    EXPECT_FALSE(a->Checked());
    EXPECT_EQ(clicks, 1);
    form.Hide();
}

TEST(RadioGroup, ItemIndexSelectsItsOwnButtons)
{
    TPanel panel;
    auto* group = new TRadioGroup(&panel);
    group->SetItems({"wolne", "normalne", "szybkie"});
    int clicks = 0;
    group->OnClick = [&] { ++clicks; };
    EXPECT_EQ(group->ItemIndex(), -1);
    group->SetItemIndex(1);
    EXPECT_EQ(group->ItemIndex(), 1);
    group->SetItemIndex(1);
    group->SetItemIndex(7); // outside: none
    EXPECT_EQ(group->ItemIndex(), -1);
    // The first change to 1 and the change from 1 to none count; setting 1 again does not.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(group->Items()[2], "szybkie");
}

// One click on a spinner: its range, start and step, the direction, and the position expected
// afterwards.
struct SpinCase {
    int min, max, position, step;
    bool up;
    int expected;
};

TEST(UpDown, ClickMovesWithinTheRangeAndWritesTheEdit)
{
    // A step past a limit stops at the limit: 298 + 5 gives 300, 3 - 5 gives 0 and -4 - 3 gives
    // -5. In the last case 2147483640 + 100 does not fit an int, so the limit has to be applied
    // without computing that sum in an int.
    const SpinCase cases[] = {
        {1, 22, 1, 1, true, 2},       {1, 22, 1, 1, false, 1},      {1, 22, 22, 1, true, 22},
        {60, 300, 60, 5, true, 65},   {60, 300, 298, 5, true, 300}, {0, 85, 3, 5, false, 0},
        {0, 0, 0, 1, true, 0},        {-5, 5, -4, 3, false, -5},
        {0, 2147483647, 2147483640, 100, true, 2147483647},
    };
    for (const SpinCase& c : cases) {
        TPanel panel;
        auto* edit = new TEdit(&panel);
        auto* spin = new TUpDown(&panel);
        spin->SetMin(c.min);
        spin->SetMax(c.max);
        spin->SetIncrement(c.step);
        // Comes after the limits because a position is clamped to the range in force when it is
        // set.
        spin->SetPosition(c.position);
        spin->SetAssociate(edit);
        // Binding the edit writes the current position into it at once, before any click.
        EXPECT_EQ(edit->Text(), std::to_string(c.position));
        std::vector<TUDBtnType> seen;
        spin->OnClick = [&](TUDBtnType button) { seen.push_back(button); };
        spin->Click(c.up);
        EXPECT_EQ(spin->Position(), c.expected) << c.min << ".." << c.max << " from " << c.position;
        EXPECT_EQ(edit->Text(), std::to_string(c.expected));
        // The handler runs once even if the position cannot move, as with 22 in the range 1 to 22
        // going up, and it still names the direction clicked.
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0], c.up ? TUDBtnType::btNext : TUDBtnType::btPrev);
    }
}

TEST(UpDown, PositionAndRangeStayConsistent)
{
    TUpDown spin;
    spin.SetMax(100);
    spin.SetPosition(300);
    EXPECT_EQ(spin.Position(), 100);
    spin.SetPosition(50);
    spin.SetMax(22);
    EXPECT_EQ(spin.Position(), 22);
    // The new minimum lies above the maximum of 22 set before; the position follows the limit set
    // last.
    spin.SetMin(30);
    EXPECT_EQ(spin.Position(), 30);
}

TEST(UpDown, MouseOnTheUpperHalfRaisesTheLowerHalfLowers)
{
    TForm form;
    auto* spin = new TUpDown(&form);
    spin->SetBounds(0, 0, 17, 24);
    spin->SetPosition(5);
    form.Show();
    // The spinner is 24 pixels high, so y = 3 is in the upper half and y = 20 in the lower. One
    // click up and two down take the position from 5 to 6 and then to 4.
    tk::testing::MouseClick(spin->Widget(), QPoint(8, 3));
    EXPECT_EQ(spin->Position(), 6);
    tk::testing::MouseClick(spin->Widget(), QPoint(8, 20));
    tk::testing::MouseClick(spin->Widget(), QPoint(8, 20));
    EXPECT_EQ(spin->Position(), 4);
    form.Hide();
}

TEST(UpDown, ForgetsADestroyedEdit)
{
    TPanel panel;
    auto* edit = new TEdit(&panel);
    auto* spin = new TUpDown(&panel);
    spin->SetAssociate(edit);
    delete edit;
    // Deleting the edit must clear the link. A pointer left behind would make the click below
    // write its text into freed memory.
    EXPECT_EQ(spin->Associate(), nullptr);
    spin->Click(true); // must not touch the edit
    EXPECT_EQ(spin->Position(), 1);
}

TEST(Edit, FocusChangesRunEnterAndExit)
{
    TForm form;
    auto* first = new TEdit(&form);
    auto* second = new TEdit(&form);
    first->SetBounds(0, 0, 50, 20);
    second->SetBounds(0, 30, 50, 20);
    std::vector<std::string> events;
    first->OnEnter = [&] { events.push_back("enter1"); };
    first->OnExit = [&] { events.push_back("exit1:" + first->Text()); };
    second->OnEnter = [&] { events.push_back("enter2"); };
    form.Show();
    // Qt delivers focus events to widgets of the active window. Without this, SetFocus would not
    // run the handlers.
    QApplication::setActiveWindow(form.Widget());

    first->SetFocus();
    first->SetText(" 45 ");
    second->SetFocus();
    // The exit handler runs before the next edit's enter handler, and it already sees the new text
    // with its blanks intact.
    EXPECT_EQ(events, (std::vector<std::string>{"enter1", "exit1: 45 ", "enter2"}));

    // The public paths run the same handlers.
    events.clear();
    first->DoEnter();
    first->DoExit();
    EXPECT_EQ(events, (std::vector<std::string>{"enter1", "exit1: 45 "}));
    form.Hide();
}

TEST(Edit, TextIsKeptUnchangedAndReadOnlyHolds)
{
    TEdit edit;
    edit.SetText(" 1 ");
    EXPECT_EQ(edit.Text(), " 1 ");
    edit.SetText("");
    EXPECT_EQ(edit.Text(), "");
    edit.SetReadOnly(true);
    EXPECT_TRUE(edit.ReadOnly());
    // Read-only does not hold the program back: SetText still replaces the text.
    edit.SetText("60-80");
    EXPECT_EQ(edit.Text(), "60-80");
}

TEST(ComboBox, DropDownListTextIsTheSelectedItem)
{
    TComboBox combo;
    combo.SetStyle(TComboBoxStyle::csDropDownList);
    combo.SetItems({"brak", "poziom", "wszystko"});
    EXPECT_EQ(combo.ItemIndex(), -1);
    EXPECT_EQ(combo.Text(), "");
    combo.SetItemIndex(1);
    EXPECT_EQ(combo.Text(), "poziom");
    // In this style setting the text means looking it up among the items, which selects index 2
    // here.
    combo.SetText("wszystko");
    EXPECT_EQ(combo.ItemIndex(), 2);
    combo.SetText("nic takiego"); // no such item: none selected
    EXPECT_EQ(combo.ItemIndex(), -1);
    EXPECT_EQ(combo.Text(), "");
    combo.SetItemIndex(5);
    EXPECT_EQ(combo.ItemIndex(), -1);
}

TEST(ComboBox, EditableTextIsFreeAndSwitchingToAListKeepsTheSelection)
{
    TComboBox combo;
    combo.SetItems({"Ludzie", "Owoce i warzywa", "Klimat"});
    EXPECT_EQ(combo.Style(), TComboBoxStyle::csDropDown);
    combo.SetItemIndex(0);
    EXPECT_EQ(combo.Text(), "Ludzie");
    // The lookup is case-sensitive: "klimat" stays as free text with no item selected, while
    // "Klimat" selects item 2.
    combo.SetText("klimat");
    EXPECT_EQ(combo.Text(), "klimat");
    EXPECT_EQ(combo.ItemIndex(), -1);
    combo.SetText("Klimat");
    EXPECT_EQ(combo.ItemIndex(), 2);

    combo.SetStyle(TComboBoxStyle::csDropDownList);
    EXPECT_EQ(combo.ItemIndex(), 2);
    EXPECT_EQ(combo.Text(), "Klimat");
}

TEST(ComboBox, AddingItemsSelectsNothing)
{
    TComboBox combo;
    combo.SetStyle(TComboBoxStyle::csDropDownList);
    combo.AddItem("1");
    combo.AddItem("2");
    // A plain QComboBox that is not editable selects the first item added to it when empty, so the
    // toolkit's box has to prevent or undo that.
    EXPECT_EQ(combo.ItemIndex(), -1);
    EXPECT_EQ(combo.ItemCount(), 2);
}

// The preferred size follows every font the box is given, also one given
// after the size was asked for, and the list, opened for the first time
// late or again after a change, shows the box's font of the moment.
TEST(ComboBox, SizeAndListFollowTheFont)
{
    for (TComboBoxStyle style : {TComboBoxStyle::csDropDownList, TComboBoxStyle::csDropDown}) {
        SCOPED_TRACE(style == TComboBoxStyle::csDropDown ? "drop-down" : "drop-down list");
        TForm form;
        form.Font().SetHeight(-11);
        auto* combo = new TComboBox(&form, style);
        combo->SetItems({"brak", "poziom", "wszystko"});
        // Asking for the size before the font changes matters: a size remembered from this call
        // would make the comparisons below fail.
        const int smallHeight = combo->sizeHint().height();
        form.Font().SetHeight(-30); // passed on to the box
        EXPECT_GT(combo->sizeHint().height(), smallHeight);
        EXPECT_GT(combo->minimumSizeHint().height(), smallHeight);

        form.Show();
        combo->showPopup();
        ASSERT_NE(combo->view(), nullptr);
        // A negative font height is a size in pixels, so -30 on the form must reach the list as
        // 30, although the list is first opened after the change.
        EXPECT_EQ(combo->view()->font().pixelSize(), 30);
        // QFontInfo gives the family really used, so the comparison also holds where the requested
        // font is not installed and another one stands in.
        EXPECT_EQ(QFontInfo(combo->view()->font()).family(), QFontInfo(combo->font()).family());
        combo->hidePopup();

        // The list exists by now, so opening it again must bring it up to date with the box's new
        // font.
        combo->Font().SetName("Times New Roman");
        combo->Font().SetHeight(-20);
        combo->showPopup();
        EXPECT_EQ(combo->view()->font().pixelSize(), 20);
        EXPECT_EQ(QFontInfo(combo->view()->font()).family(), QFontInfo(combo->font()).family());
        combo->hidePopup();
    }
}

TEST(ComboBox, ProgramChangesDoNotFireOnChange)
{
    TComboBox combo;
    int changes = 0;
    combo.OnChange = [&] { ++changes; };
    combo.SetItems({"a", "b"});
    combo.SetItemIndex(1);
    combo.SetText("zz");
    // New items, a new index and free text all change the box, but a handler for the user's
    // choices must not run for them.
    EXPECT_EQ(changes, 0);
}

} // namespace
