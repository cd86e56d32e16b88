// The classic faces of check boxes, radio buttons, push buttons and
// drop-down lists: their edges, marks, focus cues and the area that takes
// a click, pixel by pixel.
#include "toolkit/toolkit.h"

#include "input_helpers.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

using namespace tk;

const QColor kShadow(160, 160, 160);
const QColor kHighlight(255, 255, 255);
const QColor kDarkShadow(105, 105, 105);
const QColor kLight(227, 227, 227);
const QColor kFace(240, 240, 240);
const QColor kGreyText(109, 109, 109);
const QColor kBlack(0, 0, 0);
const QColor kSelection(0, 120, 215);
// The panel behind the controls: a colour none of their parts has.
const QColor kPanel(0, 128, 0);

QImage Grab(TControl& control)
{
    return control.Widget()->grab().toImage();
}

QColor At(const QImage& image, QPoint at)
{
    return image.pixelColor(at);
}

struct MarkCase {
    const char* name;
    bool checked;
    bool enabled;
    QColor interior;
    QColor mark; // the pixel in the middle of the mark's lowest column
};

// A panel with one control on it, shown, on a colour of its own.
class OnPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        panel.SetColor(clGreen);
        panel.SetBounds(0, 0, 200, 60);
    }
    void TearDown() override { panel.Hide(); }

    template <class Control>
    Control* Place(int width, int height)
    {
        auto* control = new Control(&panel);
        control->SetBounds(4, 4, width, height);
        panel.Show();
        return control;
    }

    // A check box or radio button of 120 by 17 pixels in the case's state,
    // as it paints itself; the button goes again.
    template <class Button>
    QImage MarkedButton(const char* caption, const MarkCase& c)
    {
        auto* button = Place<Button>(120, 17);
        button->SetCaption(caption);
        button->SetChecked(c.checked);
        button->SetEnabled(c.enabled);
        const QImage image = Grab(*button);
        delete button;
        return image;
    }

    TPanel panel;
};

const MarkCase kCheckBoxCases[] = {
    {"ticked", true, true, kHighlight, kBlack},
    {"unticked", false, true, kHighlight, kHighlight},
    {"ticked, disabled", true, false, kFace, kGreyText},
    {"unticked, disabled", false, false, kFace, kFace},
};

using CheckBoxFace = OnPanel;

TEST_F(CheckBoxFace, SunkenBoxWithTheCheckMarkInTheMiddleOfTheHeight)
{
    for (const MarkCase& c : kCheckBoxCases) {
        SCOPED_TRACE(c.name);
        const QImage image = MarkedButton<TCheckBox>("Zestawy", c);
        const int top = (17 - 13) / 2;
        EXPECT_EQ(At(image, {0, top}), kShadow);          // outer edge, top left
        EXPECT_EQ(At(image, {12, top + 12}), kHighlight); // outer edge, bottom right
        EXPECT_EQ(At(image, {1, top + 1}), kDarkShadow);  // inner edge, top left
        EXPECT_EQ(At(image, {11, top + 11}), kLight);     // inner edge, bottom right
        EXPECT_EQ(At(image, {10, top + 9}), c.interior);  // below the tip of the mark
        EXPECT_EQ(At(image, {5, top + 8}), c.mark);       // the mark's lowest column
        EXPECT_EQ(At(image, {13, top + 6}), kPanel);      // between the box and the caption
        EXPECT_EQ(At(image, {0, 0}), kPanel);             // above the box
    }
}

const MarkCase kRadioCases[] = {
    {"selected", true, true, kHighlight, kBlack},
    {"not selected", false, true, kHighlight, kHighlight},
    {"selected, disabled", true, false, kFace, kGreyText},
};

using RadioButtonFace = OnPanel;

TEST_F(RadioButtonFace, RingShadedAsASunkenEdgeWithTheDotInside)
{
    for (const MarkCase& c : kRadioCases) {
        SCOPED_TRACE(c.name);
        const QImage image = MarkedButton<TRadioButton>("grupy", c);
        const int top = (17 - 12) / 2;
        EXPECT_EQ(At(image, {5, top}), kShadow);           // outer ring, top
        EXPECT_EQ(At(image, {0, top + 5}), kShadow);       // outer ring, left
        EXPECT_EQ(At(image, {6, top + 11}), kHighlight);   // outer ring, bottom
        EXPECT_EQ(At(image, {11, top + 6}), kHighlight);   // outer ring, right
        EXPECT_EQ(At(image, {5, top + 1}), kDarkShadow);   // inner ring, top
        EXPECT_EQ(At(image, {6, top + 10}), kLight);       // inner ring, bottom
        EXPECT_EQ(At(image, {0, top}), kPanel);            // outside the ring's corner
        EXPECT_EQ(At(image, {2, top + 5}), c.interior);    // inside, beside the dot
        EXPECT_EQ(At(image, {6, top + 5}), c.mark);        // the dot
    }
}

TEST_F(CheckBoxFace, TheWholeControlTakesTheClickNotOnlyTheMarkAndTheCaption)
{
    auto* box = Place<TCheckBox>(150, 17);
    box->SetCaption("ab");
    auto* radio = new TRadioButton(&panel);
    radio->SetBounds(4, 30, 150, 17);
    radio->SetCaption("cd");
    radio->Widget()->show();
    tk::testing::MouseClick(box->Widget(), QPoint(140, 8));
    tk::testing::MouseClick(radio->Widget(), QPoint(140, 8));
    EXPECT_TRUE(box->Checked());
    EXPECT_TRUE(radio->Checked());
    tk::testing::MouseClick(box->Widget(), QPoint(140, 1));
    EXPECT_FALSE(box->Checked());
}

// A form with an edit, a check box and two buttons; the edit has the focus.
class FocusForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.SetBounds(0, 0, 320, 120);
        edit = new TEdit(&form);
        edit->SetBounds(8, 8, 80, 21);
        box = new TCheckBox(&form);
        box->SetBounds(8, 40, 120, 17);
        box->SetCaption("Zestawy");
        apply = new TButton(&form);
        apply->SetBounds(150, 80, 75, 25);
        apply->SetCaption("&Zastosuj");
        apply->SetDefault(true);
        cancel = new TButton(&form);
        cancel->SetBounds(235, 80, 75, 25);
        cancel->SetCaption("&Anuluj");
        TControl::SetTabOrder({edit, box, apply, cancel});
        form.Show();
        QApplication::setActiveWindow(form.Widget());
        edit->SetFocus();
    }
    void TearDown() override { form.Hide(); }

    // Tab as the user presses it, to the control that has the focus.
    static void PressTab()
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &release);
    }

    // What the window shows after the pending repaints: a grab of the
    // button would paint it afresh and hide one that was never repainted.
    QImage OnScreen()
    {
        QWidget* window = form.Widget();
        for (int i = 0; i < 100 && !(window->windowHandle() != nullptr && window->windowHandle()->isExposed()); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::processEvents();
        return window->screen()->grabWindow(window->winId()).toImage();
    }

    bool Framed(TButton& button) { return At(OnScreen(), {button.Left(), button.Top() + 12}) == kBlack; }

    TForm form;
    TEdit* edit = nullptr;
    TCheckBox* box = nullptr;
    TButton* apply = nullptr;
    TButton* cancel = nullptr;
};

TEST_F(FocusForm, DottedFocusFrameOnlyWhenTheFocusCameFromTheKeyboard)
{
    const QImage plain = Grab(*box);
    box->SetFocus(); // by the program, as a mouse click would
    ASSERT_TRUE(box->Widget()->hasFocus());
    EXPECT_EQ(Grab(*box), plain);

    edit->SetFocus();
    PressTab();
    ASSERT_TRUE(box->Widget()->hasFocus());
    const QImage cued = Grab(*box);
    // The mark is as it was: only the caption gains the frame.
    EXPECT_EQ(cued.copy(0, 0, 13, cued.height()), plain.copy(0, 0, 13, plain.height()));
    // The frame's top line: every other pixel dark, the ones between as before.
    int row = -1;
    for (int y = 0; y < cued.height() && row < 0; ++y) {
        for (int x = 17; x < cued.width(); ++x) {
            if (cued.pixel(x, y) != plain.pixel(x, y)) {
                row = y;
                break;
            }
        }
    }
    ASSERT_GE(row, 0) << "no focus frame";
    int dots = 0;
    for (int x = 17; x + 1 < cued.width(); ++x) {
        const bool changed = cued.pixel(x, row) != plain.pixel(x, row);
        if (changed) {
            ++dots;
            EXPECT_EQ(cued.pixelColor(x, row), kBlack) << x;
            EXPECT_EQ(cued.pixel(x + 1, row), plain.pixel(x + 1, row)) << "two dots side by side at " << x;
        }
    }
    EXPECT_GT(dots, 10);
}

TEST_F(FocusForm, TheBlackLineIsOnTheDefaultButtonUnlessAnotherButtonHasTheFocus)
{
    EXPECT_TRUE(Framed(*apply));
    EXPECT_FALSE(Framed(*cancel));
    cancel->SetFocus();
    EXPECT_TRUE(Framed(*cancel));
    EXPECT_FALSE(Framed(*apply));
    edit->SetFocus();
    EXPECT_TRUE(Framed(*apply));
    EXPECT_FALSE(Framed(*cancel));
}

TEST_F(FocusForm, PressedButtonShowsTheFlatShadowLine)
{
    // Unframed: the line is the button's outermost pixel; framed, it lies
    // inside the black line.
    for (const bool framed : {false, true}) {
        SCOPED_TRACE(framed ? "framed" : "not framed");
        if (framed)
            cancel->SetFocus();
        ASSERT_EQ(Framed(*cancel), framed);
        const int edge = framed ? 1 : 0;
        EXPECT_EQ(At(Grab(*cancel), {edge, 12}), kLight);
        EXPECT_EQ(At(Grab(*cancel), {edge + 1, 12}), kHighlight);
        tk::testing::SendMouse(cancel->Widget(), QEvent::MouseButtonPress, QPoint(30, 12));
        const QImage pressed = Grab(*cancel);
        EXPECT_EQ(At(pressed, {edge, 12}), kShadow);
        EXPECT_EQ(At(pressed, {edge + 1, 12}), kFace);
        tk::testing::SendMouse(cancel->Widget(), QEvent::MouseButtonRelease, QPoint(30, 12));
        EXPECT_EQ(At(Grab(*cancel), {edge, 12}), kLight);
    }
}

struct ListCase {
    const char* name;
    bool flat;
    bool enabled;
    bool focused;
    QColor corner;    // the top-left pixel
    QColor textArea;  // the corner of the area the text is drawn in
};

const ListCase kListCases[] = {
    {"sunken", false, true, false, kShadow, kHighlight},
    {"with the focus", false, true, true, kShadow, kSelection},
    {"disabled", false, false, false, kShadow, kFace},
    {"flat", true, true, false, kHighlight, kHighlight},
};

using DropDownListFace = OnPanel;

TEST_F(DropDownListFace, FieldDropButtonAndSelectedItem)
{
    for (const ListCase& c : kListCases) {
        SCOPED_TRACE(c.name);
        auto* list = Place<TComboBox>(145, 21);
        list->SetStyle(TComboBoxStyle::csDropDownList);
        list->SetFlat(c.flat);
        list->AddItem("Ludzie");
        list->SetItemIndex(0);
        list->SetEnabled(c.enabled);
        if (c.focused) {
            QApplication::setActiveWindow(panel.Widget());
            list->SetFocus();
            ASSERT_TRUE(list->Widget()->hasFocus());
        }
        const QImage image = Grab(*list);
        const int inset = c.flat ? 0 : 2;
        EXPECT_EQ(At(image, {0, 0}), c.corner);
        EXPECT_EQ(At(image, {inset + 1, inset + 1}), c.textArea);
        // The drop button at the right: raised, with the arrow in its middle.
        const int buttonLeft = 145 - inset - 17;
        EXPECT_EQ(At(image, {buttonLeft, 10}), kLight);
        EXPECT_EQ(At(image, {buttonLeft + 8, 10}), c.enabled ? kBlack : kGreyText);
        EXPECT_EQ(At(image, {buttonLeft + 3, 10}), kFace);
        // Some of the item's text is drawn left of the button.
        bool text = false;
        for (int x = inset + 2; x < buttonLeft && !text; ++x)
            text = At(image, {x, 10}) != c.textArea;
        EXPECT_TRUE(text);
        delete list;
    }
}

TEST_F(DropDownListFace, DropButtonLooksPressedWhileTheListIsOpen)
{
    auto* list = Place<TComboBox>(145, 21);
    list->SetStyle(TComboBoxStyle::csDropDownList);
    list->AddItem("Ludzie");
    list->AddItem("Zwierzęta");
    const int buttonLeft = 145 - 2 - 17;
    EXPECT_EQ(At(Grab(*list), {buttonLeft, 10}), kLight);
    static_cast<QComboBox*>(list->Widget())->showPopup();
    EXPECT_EQ(At(Grab(*list), {buttonLeft, 10}), kShadow);
    static_cast<QComboBox*>(list->Widget())->hidePopup();
    EXPECT_EQ(At(Grab(*list), {buttonLeft, 10}), kLight);
}

} // namespace
