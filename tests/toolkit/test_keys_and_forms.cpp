// Virtual-key mapping, key preview on forms, Enter/Esc button roles and
// modal showing.
#include "toolkit/toolkit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace tk;

struct KeyCase {
    int qtKey;
    bool keypad;
    int vk;
};

// Both directions of the table.
const KeyCase kKeyCases[] = {
    {Qt::Key_A, false, 65},        {Qt::Key_Z, false, 90},        {Qt::Key_M, false, 77},
    {Qt::Key_0, false, 48},        {Qt::Key_9, false, 57},        {Qt::Key_0, true, 96},
    {Qt::Key_5, true, 101},        {Qt::Key_9, true, 105},        {Qt::Key_Asterisk, true, 106},
    {Qt::Key_Plus, true, 107},     {Qt::Key_Minus, true, 109},    {Qt::Key_Period, true, 110},
    {Qt::Key_Slash, true, 111},    {Qt::Key_Return, false, 13},   {Qt::Key_Escape, false, 27},
    {Qt::Key_Space, false, 32},    {Qt::Key_Tab, false, 9},       {Qt::Key_Backspace, false, 8},
    {Qt::Key_Left, false, 37},     {Qt::Key_Up, false, 38},       {Qt::Key_Right, false, 39},
    {Qt::Key_Down, false, 40},     {Qt::Key_Insert, false, 45},   {Qt::Key_Delete, false, 46},
    {Qt::Key_Home, false, 36},     {Qt::Key_End, false, 35},      {Qt::Key_PageUp, false, 33},
    {Qt::Key_PageDown, false, 34}, {Qt::Key_Pause, false, 19},    {Qt::Key_Shift, false, 16},
    {Qt::Key_Control, false, 17},  {Qt::Key_Alt, false, 18},      {Qt::Key_F1, false, 112},
    {Qt::Key_F10, false, 121},     {Qt::Key_F12, false, 123},
};

TEST(VirtualKeys, TableMapsBothWays)
{
    for (const KeyCase& c : kKeyCases) {
        EXPECT_EQ(VirtualKeyFromQt(c.qtKey, c.keypad), c.vk) << c.vk;
        QtKey back;
        ASSERT_TRUE(QtKeyFromVirtualKey(c.vk, back)) << c.vk;
        EXPECT_EQ(back.key, c.qtKey) << c.vk;
        EXPECT_EQ(back.keypad, c.keypad) << c.vk;
    }
}

TEST(VirtualKeys, KeypadAndMainBlockDiffer)
{
    struct Row {
        int qtKey;
        bool keypad;
        int vk;
    };
    const Row rows[] = {
        {Qt::Key_Enter, true, 13},     // keypad Enter is Enter
        {Qt::Key_Plus, false, 0},      // the main block's "+" has no code here
        {Qt::Key_Asterisk, false, 0},
        {Qt::Key_Minus, false, 0},
        {Qt::Key_Left, true, 37},      // keypad arrows with number lock off
        {Qt::Key_F13, false, 0},
        {Qt::Key_unknown, false, 0},
    };
    for (const Row& row : rows)
        EXPECT_EQ(VirtualKeyFromQt(row.qtKey, row.keypad), row.vk) << row.qtKey;

    QtKey key;
    EXPECT_FALSE(QtKeyFromVirtualKey(0, key));
    EXPECT_FALSE(QtKeyFromVirtualKey(255, key));
    EXPECT_FALSE(SendKey(static_cast<TControl*>(nullptr), vk::Escape, true));
}

TEST(VirtualKeys, EventsCarryTheirKeypadFlag)
{
    QKeyEvent plus(QEvent::KeyPress, Qt::Key_Plus, Qt::KeypadModifier, "+");
    EXPECT_EQ(VirtualKeyFromEvent(plus), vk::Add);
    QKeyEvent seven(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, "7");
    EXPECT_EQ(VirtualKeyFromEvent(seven), 55);
    EXPECT_EQ(ShiftFromQtModifiers(Qt::ShiftModifier | Qt::ControlModifier), ssShift | ssCtrl);
}

// A shown form with an edit and a recorder of its key events.
class KeyForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        edit = new TEdit(&form);
        edit->SetBounds(0, 0, 80, 20);
        form.OnKeyDown = [this](int& key, TShiftState shift) {
            downs.emplace_back(key, shift);
            if (key == swallow)
                key = 0;
        };
        form.OnKeyUp = [this](int& key, TShiftState) { ups.push_back(key); };
        form.Show();
        QApplication::setActiveWindow(form.Widget());
        edit->SetFocus();
    }
    void TearDown() override { form.Hide(); }

    TForm form;
    TEdit* edit = nullptr;
    int swallow = -1;
    std::vector<std::pair<int, TShiftState>> downs;
    std::vector<int> ups;
};

TEST_F(KeyForm, FormSeesKeysOfItsFocusedChildOnce)
{
    ASSERT_TRUE(PressKey(edit, vk::Add));
    ASSERT_TRUE(PressKey(edit, 'K', ssShift));
    ASSERT_TRUE(PressKey(&form, vk::Pause)); // delivered to the focused edit
    ASSERT_EQ(downs.size(), 3u);
    EXPECT_EQ(downs[0], std::make_pair(vk::Add, TShiftState{0}));
    EXPECT_EQ(downs[1], std::make_pair(int('K'), ssShift));
    EXPECT_EQ(downs[2].first, vk::Pause);
    EXPECT_EQ(ups, (std::vector<int>{vk::Add, 'K', vk::Pause}));
    // The edit still got its keys.
    EXPECT_EQ(edit->Text(), "+K");
}

TEST_F(KeyForm, HandlerCanSwallowAKey)
{
    swallow = 'A';
    PressKey(edit, 'A');
    PressKey(edit, 'B');
    EXPECT_EQ(edit->Text(), "b"); // no Shift: the small letter
    EXPECT_EQ(downs.size(), 2u);
}

// Tab moves the focus one stop, in the order given, inside nested panels
// too (the form sees the key first); a control that is no tab stop, or is
// switched off, is passed over.
TEST_F(KeyForm, TabGoesOneStopInTheGivenOrder)
{
    auto* panel = new TPanel(&form);
    panel->SetBounds(0, 30, 200, 100);
    std::vector<TEdit*> edits;
    for (int i = 0; i < 4; ++i) {
        edits.push_back(new TEdit(panel));
        edits.back()->SetBounds(10 + 40 * i, 10, 30, 20);
        edits.back()->SetName("E" + std::to_string(i));
    }
    edits[1]->SetTabStop(false);
    EXPECT_FALSE(edits[1]->TabStop());
    EXPECT_TRUE(edits[2]->TabStop());
    TControl::SetTabOrder({edits[3], edits[2], edits[1], edits[0]});
    edits[3]->SetFocus();
    auto next = [] {
        PressKey(TControl::FromWidget(QApplication::focusWidget()), vk::Tab);
        TControl* focused = TControl::FromWidget(QApplication::focusWidget());
        return focused != nullptr ? focused->Name() : std::string("?");
    };
    EXPECT_EQ(next(), "E2");
    EXPECT_EQ(next(), "E0");
    edits[3]->SetFocus();
    edits[2]->SetEnabled(false);
    EXPECT_EQ(next(), "E0");
    // A click still gives the focus to a field without a tab stop.
    edits[1]->SetFocus();
    EXPECT_TRUE(edits[1]->Focused());
}

TEST_F(KeyForm, EnterClicksTheDefaultButtonAndEscTheCancelButton)
{
    auto* apply = new TButton(&form);
    auto* cancel = new TButton(&form);
    apply->SetDefault(true);
    cancel->SetCancel(true);
    std::vector<std::string> clicks;
    apply->OnClick = [&] { clicks.push_back("apply"); };
    cancel->OnClick = [&] { clicks.push_back("cancel"); };
    PressKey(edit, vk::Return);
    PressKey(edit, vk::Escape);
    PressKey(edit, 'X');
    EXPECT_EQ(clicks, (std::vector<std::string>{"apply", "cancel"}));

    // A swallowed Enter clicks nothing.
    swallow = vk::Return;
    PressKey(edit, vk::Return);
    EXPECT_EQ(clicks.size(), 2u);
    // Nor does it reach a disabled default button.
    swallow = -1;
    apply->SetEnabled(false);
    PressKey(edit, vk::Return);
    EXPECT_EQ(clicks.size(), 2u);
}

TEST(Form, ShowModalEndsWithTheButtonsModalResult)
{
    TForm dialog;
    dialog.SetBorderStyle(TBorderStyle::bsDialog);
    dialog.SetPosition(TPosition::poScreenCenter);
    auto* ok = new TButton(&dialog);
    ok->SetModalResult(mrOk);
    int clicks = 0;
    ok->OnClick = [&] { ++clicks; };
    int shows = 0;
    dialog.OnShow = [&] { ++shows; };
    bool wasModal = false;
    QTimer::singleShot(0, [&] {
        wasModal = dialog.Modal() && dialog.Visible();
        ok->Click();
    });
    EXPECT_EQ(dialog.ShowModal(), mrOk);
    EXPECT_TRUE(wasModal);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(shows, 1);
    EXPECT_FALSE(dialog.Visible());
    EXPECT_FALSE(dialog.Modal());
    // Centred on the screen.
    EXPECT_EQ(dialog.Left(), (Screen().Width() - dialog.Width()) / 2);
}

TEST(Form, ShowModalThroughARealEnterKey)
{
    TForm dialog;
    auto* ok = new TButton(&dialog);
    ok->SetModalResult(mrYes);
    ok->SetDefault(true);
    QTimer::singleShot(0, [&] { PressKey(&dialog, vk::Return); });
    EXPECT_EQ(dialog.ShowModal(), mrYes);
}

TEST(Form, CloseEndsAModalShowingWithCancel)
{
    TForm dialog;
    QTimer::singleShot(0, [&] { dialog.Close(); });
    EXPECT_EQ(dialog.ShowModal(), mrCancel);
}

TEST(Form, OnCloseCanRefuseAndAHandlerCanTakeTheResultBack)
{
    TForm dialog;
    int asked = 0;
    auto* ok = new TButton(&dialog);
    ok->SetModalResult(mrOk);
    // Each click follows the step before it, whatever the machine's load:
    // the second OK is clicked only once the first has been refused.
    dialog.OnClose = [&](TCloseAction& action) {
        if (++asked == 1) {
            action = TCloseAction::caNone;
            QTimer::singleShot(0, [&] { ok->Click(); }); // accepted
        }
    };
    auto* undecided = new TButton(&dialog);
    undecided->OnClick = [&] {
        dialog.SetModalResult(mrAbort);
        dialog.SetModalResult(mrNone); // changed its mind before returning
    };
    QTimer::singleShot(0, [&] {
        undecided->Click();
        QTimer::singleShot(0, [&] { ok->Click(); }); // refused by OnClose
    });
    EXPECT_EQ(dialog.ShowModal(), mrOk);
    EXPECT_EQ(asked, 2);
}

TEST(Form, ModalShowingCanNestAndASecondShowModalIsRefused)
{
    TForm outer;
    TForm inner;
    TModalResult innerResult = mrNone;
    TModalResult again = mrNone;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            again = outer.ShowModal(); // already modal
            inner.SetModalResult(mrNo);
        });
        innerResult = inner.ShowModal();
        outer.SetModalResult(mrOk);
    });
    EXPECT_EQ(outer.ShowModal(), mrOk);
    EXPECT_EQ(innerResult, mrNo);
    EXPECT_EQ(again, mrCancel);
}

TEST(Form, DestroyedWhileModalReturnsCancel)
{
    auto* dialog = new TForm;
    QTimer::singleShot(0, [&] { delete dialog; });
    EXPECT_EQ(dialog->ShowModal(), mrCancel);
}

TEST(Form, BorderlessMaximisedFormCoversTheScreen)
{
    TForm form;
    form.SetBorderStyle(TBorderStyle::bsNone);
    form.SetWindowState(TWindowState::wsMaximized);
    int resizes = 0;
    form.OnResize = [&] { ++resizes; };
    form.Show();
    EXPECT_TRUE(form.Widget()->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(form.Width(), Screen().Width());
    EXPECT_EQ(form.Height(), Screen().Height());
    EXPECT_GE(resizes, 1);
    form.Hide();
}

TEST(Form, CloseWithoutModalHidesUnlessRefused)
{
    TForm form;
    form.Show();
    TCloseAction answer = TCloseAction::caNone;
    form.OnClose = [&](TCloseAction& action) { action = answer; };
    form.Close();
    EXPECT_TRUE(form.Visible());
    answer = TCloseAction::caHide;
    form.Close();
    EXPECT_FALSE(form.Visible());
}

TEST(Screen, SizeIsThePrimaryScreens)
{
    EXPECT_GT(Screen().Width(), 0);
    EXPECT_GT(Screen().Height(), 0);
    Screen().SetCursor(crNone);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BlankCursor);
    Screen().SetCursor(crDefault);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
