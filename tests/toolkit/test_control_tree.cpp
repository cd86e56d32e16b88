// The uniform control interface on hand-built trees: child order, exact
// kinds, names, parents, alignment, visibility, inherited font and colour.
#include "toolkit/toolkit.h"

#include "printers.h"

#include <gtest/gtest.h>

#include <QPalette>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace tk;

// Derived classes are not their base kind.
class MyEdit : public TEdit {
public:
    using TEdit::TEdit;
};

class MyPanel : public TPanel {
public:
    using TPanel::TPanel;
};

class MyButton : public TSpeedButton {
public:
    using TSpeedButton::TSpeedButton;
};

// A kind that says what it is.
class SayingPanel : public TPanel {
public:
    using TPanel::TPanel;
    // Reports Panel for a derived class. MyPanel has no such override and is expected to report
    // Other, so the two classes together cover both outcomes.
    tk::Kind Kind() const override { return tk::Kind::Panel; }
};

// Keeps the order of the list, so one comparison of the result checks which children there are and
// how they are ordered.
std::vector<std::string> NamesOf(const std::vector<TControl*>& controls)
{
    std::vector<std::string> names;
    for (const TControl* control : controls)
        names.push_back(control->Name());
    return names;
}

// Hands the parent to the constructor, so the order of the calls is the order in which children
// are added. The name comes afterwards and is there for NamesOf to read.
template <class T>
T* Named(TControl* parent, const char* name)
{
    auto* control = new T(parent);
    control->SetName(name);
    return control;
}

// Children list the graphic controls first, then the windowed ones, each in the order added.
TEST(ControlTree, GraphicChildrenFirst)
{
    TPanel root;
    Named<TEdit>(&root, "E1");
    Named<TLabel>(&root, "L1");
    Named<TCheckBox>(&root, "Ck1");
    Named<TShape>(&root, "S1");
    Named<TPanel>(&root, "P1");
    Named<TImage>(&root, "I1");
    Named<MyButton>(&root, "SB1"); // derived from a graphic kind: still graphic
    Named<TUpDown>(&root, "UD1");

    // The graphic controls were added second, fourth, sixth and seventh, yet come first as L1, S1,
    // I1, SB1. The windowed ones follow in their own order of adding: E1, Ck1, P1, UD1.
    EXPECT_EQ(NamesOf(root.Children()),
              (std::vector<std::string>{"L1", "S1", "I1", "SB1", "E1", "Ck1", "P1", "UD1"}));
    EXPECT_EQ(root.ControlCount(), 8);
}

TEST(ControlTree, ReparentedControlGoesToTheEndOfItsGroup)
{
    TPanel root;
    TPanel other;
    auto* first = Named<TEdit>(&root, "A");
    Named<TEdit>(&root, "B");
    auto* moved = Named<TLabel>(&other, "L");
    Named<TLabel>(&root, "M");

    // Leaving a parent and coming back counts as being added anew, so A loses its place before B
    // although it was created first.
    first->SetParent(&other);
    first->SetParent(&root);
    moved->SetParent(&root);

    // The labels were M alone, then L arrived: M, L. The edits were A, B, then A left and
    // returned: B, A. The graphic group still precedes the windowed one.
    EXPECT_EQ(NamesOf(root.Children()), (std::vector<std::string>{"M", "L", "B", "A"}));
    EXPECT_TRUE(other.Children().empty());
    EXPECT_EQ(first->Parent(), &root);
}

TEST(ControlTree, BringToFrontAndSendToBackMoveWithinTheGroup)
{
    TPanel root;
    auto* a = Named<TLabel>(&root, "A");
    Named<TLabel>(&root, "B");
    auto* c = Named<TLabel>(&root, "C");
    auto* w = Named<TPanel>(&root, "W");
    Named<TPanel>(&root, "X");

    a->BringToFront();
    c->SendToBack();
    w->BringToFront();
    // Last in a group means front. Labels A, B, C become B, C, A when A goes to the front, then C,
    // B, A when C goes to the back. The panels W, X become X, W, and no move crosses from one
    // group into the other.
    EXPECT_EQ(NamesOf(root.Children()), (std::vector<std::string>{"C", "B", "A", "X", "W"}));

    // Qt's stacking follows: the windowed controls lie over every label.
    const QObjectList stack = root.Widget()->children();
    // Qt keeps a widget's children in stacking order with the topmost last, so W, at the front of
    // the upper group, has to be the last entry.
    EXPECT_EQ(stack.back(), w->Widget());
}

TEST(ControlTree, ExactKindsAndDerivedClassesReportOther)
{
    TForm form;
    struct Row {
        // The row owns its control. Since rows is declared after form, it is destroyed first, and
        // the controls go while their parent still exists.
        std::unique_ptr<TControl> control;
        Kind kind;
        bool windowed;
    };
    std::vector<Row> rows;
    rows.push_back({std::make_unique<TPanel>(&form), Kind::Panel, true});
    rows.push_back({std::make_unique<TLabel>(&form), Kind::Label, false});
    rows.push_back({std::make_unique<TShape>(&form), Kind::Shape, false});
    rows.push_back({std::make_unique<TImage>(&form), Kind::Image, false});
    rows.push_back({std::make_unique<TSpeedButton>(&form), Kind::SpeedButton, false});
    rows.push_back({std::make_unique<TButton>(&form), Kind::Button, true});
    rows.push_back({std::make_unique<TEdit>(&form), Kind::Edit, true});
    rows.push_back({std::make_unique<TUpDown>(&form), Kind::UpDown, true});
    rows.push_back({std::make_unique<TComboBox>(&form), Kind::ComboBox, true});
    rows.push_back({std::make_unique<TCheckBox>(&form), Kind::CheckBox, true});
    rows.push_back({std::make_unique<TRadioButton>(&form), Kind::RadioButton, true});
    rows.push_back({std::make_unique<TRadioGroup>(&form), Kind::RadioGroup, true});
    rows.push_back({std::make_unique<TGroupBox>(&form), Kind::GroupBox, true});
    rows.push_back({std::make_unique<MyEdit>(&form), Kind::Other, true});
    rows.push_back({std::make_unique<MyPanel>(&form), Kind::Other, true});
    // Deriving changes the kind to Other but not the group: a class built on the speed button is
    // still not windowed.
    rows.push_back({std::make_unique<MyButton>(&form), Kind::Other, false});
    rows.push_back({std::make_unique<SayingPanel>(&form), Kind::Panel, true});
    for (const Row& row : rows) {
        EXPECT_EQ(row.control->Kind(), row.kind) << KindName(row.kind);
        EXPECT_EQ(row.control->IsWindowed(), row.windowed) << KindName(row.kind);
    }
    EXPECT_EQ(form.Kind(), Kind::Form);
    // Graphic and windowed controls both count, so the form has one child for every row.
    EXPECT_EQ(form.ControlCount(), static_cast<int>(rows.size()));
}

TEST(ControlTree, RadioGroupButtonsAreNotChildControls)
{
    TPanel root;
    auto* group = new TRadioGroup(&root);
    group->SetItems({"a", "b", "c"});
    // The three items make buttons inside the group, but code that walks the control tree must not
    // meet them. The group itself still counts as one child of root.
    EXPECT_TRUE(group->Children().empty());
    EXPECT_EQ(root.ControlCount(), 1);
}

TEST(ControlTree, DestroyedChildLeavesTheList)
{
    TPanel root;
    Named<TEdit>(&root, "A");
    auto* b = Named<TEdit>(&root, "B");
    delete b;
    // The deleted control must take itself off its parent's list. Otherwise Children() would still
    // hold its pointer and NamesOf would read freed memory.
    EXPECT_EQ(NamesOf(root.Children()), (std::vector<std::string>{"A"}));
}

TEST(ControlTree, NameTagAndBoundsAreKeptExactly)
{
    TPanel root;
    root.SetBounds(0, 0, 400, 300);
    auto* edit = new TEdit(&root);
    edit->SetName("SentaraEPoziom");
    edit->SetTag(-7);
    edit->SetBounds(153, 29, 25, 21);
    EXPECT_EQ(edit->Name(), "SentaraEPoziom");
    EXPECT_EQ(edit->Widget()->objectName(), QStringLiteral("SentaraEPoziom"));
    EXPECT_EQ(edit->Tag(), -7);
    // A TRect holds edges, not a size: the right edge is 153 + 25 = 178 and the bottom edge is 29
    // + 21 = 50.
    EXPECT_EQ(edit->BoundsRect(), (TRect{153, 29, 178, 50}));
    edit->SetLeft(1);
    edit->SetTop(2);
    edit->SetWidth(3);
    edit->SetHeight(4);
    // Moving the left or top edge keeps the size, and resizing keeps the position: 1 + 3 = 4 on
    // the right, 2 + 4 = 6 at the bottom.
    EXPECT_EQ(edit->BoundsRect(), (TRect{1, 2, 4, 6}));
    // A negative size is no size.
    edit->SetWidth(-5);
    EXPECT_EQ(edit->Width(), 0);
}

TEST(ControlTree, ClientAlignedChildFillsAndFollowsItsParent)
{
    TPanel root;
    // Without the outer bevel the client area is the whole panel, so the expected rectangles equal
    // the panel's own size.
    root.SetBevelOuter(TBevelCut::bvNone);
    root.SetBounds(0, 0, 200, 100);
    auto* shape = new TShape(&root);
    shape->SetAlign(TAlign::alClient);
    EXPECT_EQ(shape->BoundsRect(), (TRect{0, 0, 200, 100}));

    root.SetBounds(0, 0, 341, 120);
    EXPECT_EQ(shape->BoundsRect(), (TRect{0, 0, 341, 120}));

    // Moving an aligned control by hand does not take it out of place.
    shape->SetBounds(10, 10, 5, 5);
    EXPECT_EQ(shape->BoundsRect(), (TRect{0, 0, 341, 120}));
}

TEST(ControlTree, AlignmentLeavesTheBevelsFree)
{
    TPanel root;
    root.SetBevelOuter(TBevelCut::bvRaised);
    root.SetBevelInner(TBevelCut::bvLowered);
    root.SetBevelWidth(2);
    root.SetBounds(0, 0, 100, 50);
    auto* top = new TPanel(&root);
    top->SetHeight(10);
    top->SetAlign(TAlign::alTop);
    auto* rest = new TPanel(&root);
    rest->SetAlign(TAlign::alClient);
    // Two bevels of width 2 take 4 pixels on every side, which leaves 4 to 96 across and 4 to 46
    // down. The top panel keeps its height of 10 and ends at 14; its width comes from the parent.
    // The client-aligned panel gets what remains, 14 to 46.
    EXPECT_EQ(top->BoundsRect(), (TRect{4, 4, 96, 14}));
    EXPECT_EQ(rest->BoundsRect(), (TRect{4, 14, 96, 46}));
}

TEST(ControlTree, VisibleIsTheControlsOwnFlag)
{
    TForm form;
    auto* panel = new TPanel(&form);
    auto* label = new TLabel(panel);
    EXPECT_FALSE(form.Visible());
    EXPECT_TRUE(panel->Visible());
    EXPECT_TRUE(label->Visible());
    // Showing depends on the parents as well: the label's own flag is on, but the form has not
    // been shown yet.
    EXPECT_FALSE(label->Showing());

    // With the panel hidden and the form shown, a hidden control in the middle of the chain is
    // enough to keep the label from showing, while the label's flag stays on.
    panel->Hide();
    form.Show();
    EXPECT_TRUE(label->Visible());
    EXPECT_FALSE(label->Showing());
    panel->Show();
    EXPECT_TRUE(label->Showing());

    // Taking a control off its parent and back keeps its flag.
    label->Hide();
    label->SetParent(nullptr);
    label->SetParent(panel);
    EXPECT_FALSE(label->Visible());
    EXPECT_FALSE(label->Showing());
    delete label;
    form.Hide();
}

TEST(ControlTree, ChildrenFollowTheParentFontUntilTheySetTheirOwn)
{
    TPanel root;
    root.Font().SetName("Arial");
    root.Font().SetSize(10);
    auto* group = new TPanel(&root);
    auto* title = new TLabel(group);
    EXPECT_EQ(title->Font().Name(), "Arial");
    EXPECT_EQ(title->Font().Size(), 10);

    // Changing one attribute detaches the whole font. The size of 10 in force at that moment is
    // kept, so the later change of root to 12 reaches group but not title.
    title->Font().SetUnderline(true);
    EXPECT_FALSE(title->ParentFont());
    root.Font().SetSize(12);
    EXPECT_EQ(group->Font().Size(), 12);
    EXPECT_EQ(title->Font().Size(), 10); // its own font now
    EXPECT_TRUE(title->Font().Underline());
}

TEST(ControlTree, ParentColorFollowsUntilAColourIsSet)
{
    TPanel root;
    root.SetColor(0xD9A98C);
    auto* label = new TLabel(&root);
    auto* box = new TCheckBox(&root);
    auto* edit = new TEdit(&root);
    EXPECT_EQ(label->Color(), 0xD9A98Cu);
    EXPECT_EQ(box->Color(), 0xD9A98Cu);
    // An edit starts with the window colour instead of its parent's, unlike the label and the
    // check box.
    EXPECT_EQ(edit->Color(), clWindow);

    box->SetColor(0xF0CAA6);
    root.SetColor(0x123456);
    EXPECT_EQ(label->Color(), 0x123456u);
    EXPECT_EQ(box->Color(), 0xF0CAA6u);
}

// The colours a control's widget paints with, as "#rrggbb": its window
// colour and its text colour in the given colour group.
std::string WindowColour(const TControl& control)
{
    return control.Widget()->palette().color(QPalette::Window).name().toStdString();
}

std::string TextColour(const TControl& control, QPalette::ColorGroup group = QPalette::Active)
{
    return control.Widget()->palette().color(group, QPalette::WindowText).name().toStdString();
}

// Turns an expected toolkit colour into the same text form as the two functions above, so the
// strings can be compared directly.
std::string ColourName(TColor colour)
{
    return ToQColor(colour).name().toStdString();
}

// Controls that follow their parent's colour or font may paint from the
// parent's palette; the others must keep their own look when the parent
// changes, also when it was the parent's when they took it.
TEST(ControlTree, WidgetsPaintTheColoursTheirControlsHave)
{
    TPanel root;
    root.SetColor(0xD9A98C);
    root.Font().SetColor(clNavy);
    auto* group = new TPanel(&root);
    // Makes the panel a link in the chain: root's colour has to pass through group to reach
    // follower.
    group->SetParentColor(true);
    auto* follower = new TLabel(group);
    auto* stopped = new TLabel(group);
    // Switching the parent's look off must freeze the colour and font in force now. They equal the
    // parent's at this point, so a difference shows after root changes below.
    stopped->SetParentColor(false);
    stopped->SetParentFont(false);
    auto* own = new TCheckBox(group);
    // The value is the one the box already has from its parent. Setting it must still make it the
    // box's own; skipping the call because nothing changes would leave the box following root.
    own->SetColor(0xD9A98C);
    own->Font().SetColor(clNavy);

    root.SetColor(0x123456);
    root.Font().SetColor(clMaroon);

    struct Expected {
        const char* name;
        TControl* control;
        TColor colour;
        TColor text;
    };
    const Expected cases[] = {
        {"group", group, 0x123456, clMaroon},
        {"follower", follower, 0x123456, clMaroon},
        {"stopped", stopped, 0xD9A98C, clNavy},
        {"own", own, 0xD9A98C, clNavy},
    };
    for (const Expected& c : cases) {
        SCOPED_TRACE(c.name);
        // The property and the widget's palette are checked separately, because a control can
        // report the right colour while its widget still paints the old one.
        EXPECT_EQ(c.control->Color(), c.colour);
        EXPECT_EQ(c.control->Font().Color(), c.text);
        EXPECT_EQ(WindowColour(*c.control), ColourName(c.colour));
        EXPECT_EQ(TextColour(*c.control), ColourName(c.text));
    }

    // Disabled, a follower paints its text grey like any control.
    follower->SetEnabled(false);
    EXPECT_EQ(TextColour(*follower, QPalette::Disabled), ColourName(clGrayText));

    // On another parent a follower takes that parent's look; the others keep theirs.
    TPanel other;
    other.SetColor(clWhite);
    other.Font().SetColor(clGreen);
    // The casts give the list one element type; a TLabel pointer and a TCheckBox pointer would not
    // deduce to a common one.
    for (TControl* control : {static_cast<TControl*>(follower), static_cast<TControl*>(own)})
        control->SetParent(&other);
    EXPECT_EQ(WindowColour(*follower), ColourName(clWhite));
    // The follower is still disabled here, but TextColour reads the active colour group by
    // default, so the grey text does not get in the way.
    EXPECT_EQ(TextColour(*follower), ColourName(clGreen));
    EXPECT_EQ(WindowColour(*own), ColourName(0xD9A98C));
    EXPECT_EQ(TextColour(*own), ColourName(clNavy));
}

TEST(ControlTree, HintsShowOnlyWhereShowHintIsOn)
{
    TPanel root;
    auto* edit = new TEdit(&root);
    edit->SetHint("Pierwsza\nDruga");
    EXPECT_EQ(edit->Hint(), "Pierwsza\nDruga");
    EXPECT_FALSE(edit->ShowHint());
    root.SetShowHint(true);
    EXPECT_TRUE(edit->ShowHint());
    // ShowHint follows the parent until it is set on the control itself. From then on the edit's
    // own value holds, although root still has hints on.
    edit->SetShowHint(false);
    EXPECT_FALSE(edit->ShowHint());
}

TEST(ControlTree, EnabledIsTheOwnFlag)
{
    TPanel root;
    auto* edit = new TEdit(&root);
    root.SetEnabled(false);
    // Disabling a parent leaves the child's flag alone, and enabling the parent again below does
    // not switch on a child that was disabled itself.
    EXPECT_TRUE(edit->Enabled());
    edit->SetEnabled(false);
    root.SetEnabled(true);
    EXPECT_FALSE(edit->Enabled());
}

TEST(ControlTree, CursorIsKeptAndAppliedToTheWidget)
{
    TPanel root;
    auto* child = new TPanel(&root);
    child->SetCursor(crNone);
    EXPECT_EQ(child->Cursor(), crNone);
    EXPECT_EQ(child->Widget()->cursor().shape(), Qt::BlankCursor);
    child->SetCursor(crDefault);
    // The default cursor has to be removed from the widget, not set as an arrow: with this
    // attribute off, Qt shows the cursor of the parent widget.
    EXPECT_FALSE(child->Widget()->testAttribute(Qt::WA_SetCursor));
}

TEST(ControlTree, FormBorderWidthOffsetsChildrenAndShrinksTheClientArea)
{
    TForm form;
    form.SetClientWidth(608);
    form.SetClientHeight(365);
    auto* panel = new TPanel(&form);
    panel->SetBounds(0, 0, 608, 365);
    form.SetBorderWidth(8);
    EXPECT_EQ(form.ClientWidth(), 608);
    // The border lies outside the client area, so the client width stays 608 and the form grows to
    // 608 + 2 * 8 = 624.
    EXPECT_EQ(form.Width(), 624);
    EXPECT_EQ(panel->Left(), 0);
    // Left counts from the client area, the widget's x from the form's widget, so the two differ
    // by the border width.
    EXPECT_EQ(panel->Widget()->x(), 8);

    auto* button = new TButton(&form);
    button->SetBounds(528, 373, 80, 25);
    form.SetAutoSize(true);
    EXPECT_EQ(form.ClientWidth(), 608);
    // Auto-size takes in the farthest edges of the children: the button ends at 528 + 80 = 608
    // across and 373 + 25 = 398 down.
    EXPECT_EQ(form.ClientHeight(), 398);
}

} // namespace

namespace {

using namespace tk;

TEST(ControlEvents, AHandlerMayReplaceItselfWhileItRuns)
{
    // The first handler owns heap state (a long text) that it still reads
    // after replacing itself.
    TCheckBox box;
    std::vector<std::string> seen;
    const std::string first(64, 'a');
    box.OnClick = [&box, &seen, first] {
        // This assignment replaces the closure that is running. Whoever calls OnClick must keep
        // the old one alive until it returns, because the next line reads its captured text.
        box.OnClick = [&seen] { seen.push_back("second"); };
        seen.push_back(first);
    };
    box.SetChecked(true);
    box.SetChecked(false);
    EXPECT_EQ(seen, (std::vector<std::string>{first, "second"}));

    TTimer timer;
    // Fire runs the handler directly, even with the timer disabled, so the test needs no event
    // loop and no tick can come in between.
    timer.SetEnabled(false);
    timer.OnTimer = [&timer, &seen, first] {
        timer.OnTimer = nullptr;
        seen.push_back(first);
    };
    timer.Fire();
    // The handler is empty by now. Firing must be harmless and add nothing, so seen holds the two
    // entries from the box and one from the timer.
    timer.Fire();
    EXPECT_EQ(seen.size(), 3u);
}

TEST(ControlTree, ReparentingKeepsClientCoordinates)
{
    TForm form;
    form.SetBorderWidth(8);
    TPanel loose;
    auto* label = new TLabel(&loose);
    // With auto-size on, the label could change the size given below, and the exact bounds could
    // not be compared.
    label->SetAutoSize(false);
    label->SetBounds(15, 25, 40, 13);
    label->SetParent(&form);
    EXPECT_EQ(label->BoundsRect(), (TRect{15, 25, 55, 38}));
    // The client position (15, 25) is kept, and the widget moves by the form's border of 8: 15 + 8
    // = 23 and 25 + 8 = 33.
    EXPECT_EQ(label->Widget()->pos(), QPoint(23, 33));
}

} // namespace
