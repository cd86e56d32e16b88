// Parameter lists over small control trees built in the tests.
#include "settings/parameter_list.h"

#include "toolkit/toolkit.h"

#include "panel_test_util.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace sentara {
namespace {

// A check box of a class of its own: not of the exact kind TCheckBox.
class SpecialCheckBox : public tk::TCheckBox {
public:
    using tk::TCheckBox::TCheckBox;
};

// Creates a control of the given kind under `parent` and names it; the name becomes its key in the
// parameter list. The parent receives the control at construction and the tests never delete it,
// so use the pointer only while the parent lives.
template <class Kind>
Kind* Add(tk::TControl& parent, const char* name)
{
    auto* control = new Kind(&parent);
    control->SetName(name);
    return control;
}

tk::TEdit* AddEdit(tk::TControl& parent, const char* name, const char* text)
{
    auto* edit = Add<tk::TEdit>(parent, name);
    edit->SetText(text);
    return edit;
}

tk::TCheckBox* AddBox(tk::TControl& parent, const char* name, bool checked)
{
    auto* box = Add<tk::TCheckBox>(parent, name);
    box->SetChecked(checked);
    return box;
}

// The limits are set before the position, so that the positions used in these tests, 300, -1 and
// 1, already lie within the range when they are assigned.
tk::TUpDown* AddSpinner(tk::TControl& parent, const char* name, int position)
{
    auto* spinner = Add<tk::TUpDown>(parent, name);
    spinner->SetMin(-10);
    spinner->SetMax(1000);
    spinner->SetPosition(position);
    return spinner;
}

// One tree and the text it must give. `build` fills an empty root panel, and `text` holds the
// bytes as collected, without conversion to UTF-8.
struct CollectCase {
    const char* what;
    std::function<void(tk::TPanel& root)> build;
    std::string text;
};

void PrintTo(const CollectCase& c, std::ostream* out)
{
    *out << c.what;
}

class CollectParamsTest : public ::testing::TestWithParam<CollectCase> {};

// Collecting a tree gives the sorted text.
TEST_P(CollectParamsTest, SortedText)
{
    tk::TPanel root;
    GetParam().build(root);
    LPAR list;
    // If the pair survived, "stale=pair; " would turn up in the text and fail the rows, the empty
    // ones included.
    list.Add({"stale", "pair"}); // CollectParams starts from an empty list
    CollectParams(root, list);
    EXPECT_EQ(ParamsToText(list), GetParam().text);
}

// The rows add controls in an order that often differs from the expected text, because the text is
// sorted by the bytes of the key. Containers give no pair of their own, and values are written
// exactly as they stand, with neither trimming nor quoting.
const CollectCase kCollectCases[] = {
    {"empty container", [](tk::TPanel&) {}, ""},
    {"labels and shapes only",
     [](tk::TPanel& root) {
         // The caption is set to show that a label stays out even when it has text to offer.
         Add<tk::TLabel>(root, "LName")->SetCaption("x");
         Add<tk::TShape>(root, "Shape");
     },
     ""},
    // A check box in a panel in a group box.
    {"box in panel in group box",
     [](tk::TPanel& root) {
         // Three containers lie between the root and the box, so collecting has to descend through
         // both kinds at any depth used here.
         auto* group = Add<tk::TGroupBox>(root, "G");
         auto* panel = Add<tk::TPanel>(*group, "P");
         auto* inner = Add<tk::TPanel>(*panel, "P2");
         AddBox(*inner, "Deep", true);
     },
     "Deep=1; "},
    // A radio group records its selected index only.
    {"radio group gives its index",
     [](tk::TPanel& root) {
         auto* group = Add<tk::TRadioGroup>(root, "RG");
         group->SetItems({"a", "b", "c"});
         group->SetItemIndex(1);
         auto* none = Add<tk::TRadioGroup>(root, "RGNone");
         // Items without a chosen index leave the group at -1, and that number is recorded as it
         // is.
         none->SetItems({"a"});
     },
     "RG=1; RGNone=-1; "},
    {"edit text is not trimmed",
     [](tk::TPanel& root) { AddEdit(root, "E", " 45 "); },
     "E= 45 ; "},
    {"empty edit", [](tk::TPanel& root) { AddEdit(root, "E", ""); }, "E=; "},
    // Keys differing in case: the upper case one first.
    {"upper case sorts first",
     [](tk::TPanel& root) {
         // 'B' is a smaller byte than 'k', so "CB" precedes "Ck"; 'C' is smaller than 'c', so "Ck"
         // precedes "ck".
         AddBox(root, "ck", true);
         AddBox(root, "Ck", false);
         Add<tk::TComboBox>(root, "CB");
     },
     "CB=; Ck=0; ck=1; "},
    // Bytes above 127 sort after the ASCII letters.
    {"bytes above 127 sort last",
     [](tk::TPanel& root) {
         // The byte 0xA5 is negative where char is signed. Compared that way it would come before
         // 'Z' (0x5A); the expected order needs unsigned bytes.
         AddBox(root, "\xA5", true); // Ą in CP1250
         AddBox(root, "Z", false);
     },
     "Z=0; \xA5=1; "},
    {"spinner positions 300 and -1",
     [](tk::TPanel& root) {
         // 300 does not fit in eight bits and -1 needs its sign, so a narrower or unsigned
         // position would show in the text.
         AddSpinner(root, "U300", 300);
         AddSpinner(root, "UMinus", -1);
     },
     "U300=300; UMinus=-1; "},
    {"radio buttons and lists",
     [](tk::TPanel& root) {
         Add<tk::TRadioButton>(root, "RBOff");
         Add<tk::TRadioButton>(root, "RBOn")->SetChecked(true);
         auto* list = Add<tk::TComboBox>(root, "CBList");
         list->SetStyle(tk::TComboBoxStyle::csDropDownList);
         list->SetItems({"one", "two"});
         // A list with a chosen item records the item's text, here "two", and not the index 1.
         list->SetItemIndex(1);
         auto* editable = Add<tk::TComboBox>(root, "CBText");
         editable->SetItems({"one"});
         // The separators inside the typed text are kept, so the value appears as "typed; a=b" in
         // the result.
         editable->SetText("typed; a=b");
         auto* unselected = Add<tk::TComboBox>(root, "CBNone");
         unselected->SetStyle(tk::TComboBoxStyle::csDropDownList);
         unselected->SetItems({"one"});
     },
     "CBList=two; CBNone=; CBText=typed; a=b; RBOff=0; RBOn=1; "},
    // Derived kinds, buttons and forms are neither recorded nor looked into.
    {"derived, buttons, forms skipped",
     [](tk::TPanel& root) {
         // The box is ticked and named like an ordinary one, so its absence from the text comes
         // from its kind alone.
         Add<SpecialCheckBox>(root, "Special")->SetChecked(true);
         auto* button = Add<tk::TButton>(root, "Button");
         AddBox(*button, "InButton", true);
         auto* form = new tk::TForm(&root);
         AddBox(*form, "InForm", true);
         // Added last, to show that collecting goes on after the skipped controls.
         AddBox(root, "Plain", true);
     },
     "Plain=1; "},
    // A control without a name gives an empty key.
    {"unnamed control, empty key",
     [](tk::TPanel& root) { AddEdit(root, "", "v"); },
     "=v; "},
};

INSTANTIATE_TEST_SUITE_P(Trees, CollectParamsTest, ::testing::ValuesIn(kCollectCases),
                         [](const auto& info) { return testing::CaseName(info.param.what); });

// Builds the same four controls in several orders of creation; the sorted text must come out the
// same each time.
TEST(CollectParams, TextDoesNotDependOnChildOrder)
{
    using Adder = std::function<void(tk::TControl&)>;
    const std::vector<Adder> adders = {
        [](tk::TControl& p) { AddEdit(p, "SentaraEPoziom", "1"); },
        [](tk::TControl& p) { AddBox(p, "SentaraCkKlawiatura", true); },
        [](tk::TControl& p) { AddSpinner(p, "SentaraUDPoziom", 1); },
        [](tk::TControl& p) { AddBox(p, "SentaraCkEkran", false); },
    };
    const std::string expected =
        "SentaraCkEkran=0; SentaraCkKlawiatura=1; SentaraEPoziom=1; SentaraUDPoziom=1; ";
    // The order of the adders, its reverse and a mixed one stand for the 24 possible orders.
    for (const std::vector<int>& order : std::vector<std::vector<int>>{{0, 1, 2, 3}, {3, 2, 1, 0}, {2, 0, 3, 1}}) {
        // A new root for each order, as controls left over from the previous round would double
        // the keys.
        tk::TPanel root;
        for (int i : order)
            adders[i](root);
        LPAR list;
        CollectParams(root, list);
        EXPECT_EQ(ParamsToText(list), expected);
    }
}

// The outer panel gives b and d, the group gives a, c and e. Appending one list to the other would
// read "bdace", so "abcde" needs a real merge by key.
TEST(CollectParams, GroupListsAreMergedIntoTheOuterList)
{
    tk::TPanel root;
    AddBox(root, "b", true);
    AddBox(root, "d", true);
    auto* group = Add<tk::TGroupBox>(root, "G");
    AddBox(*group, "a", false);
    AddBox(*group, "c", false);
    AddBox(*group, "e", false);
    LPAR list;
    CollectParams(root, list);
    std::string keys;
    // The keys are read straight from the list, because ParamsToText would sort it first and hide
    // a wrong merge.
    for (const PARAM& param : list)
        keys += param.key;
    EXPECT_EQ(keys, "abcde");
}

// Both lists are filled in sorted order before the merge. Equal pairs are kept, so k=2 appears
// twice and the size is 2 + 3 = 5. The value counts in the order too: k=1 from the second list
// comes before k=2 from the first.
TEST(LPAR, MergeKeepsBothListsInOrderAndEmptiesTheSecond)
{
    LPAR first, second;
    first.Add("k", 2);
    first.Add({"m", "x"});
    second.Add("k", 1);
    second.Add("k", 2);
    second.Add({"z", ""});
    first.Merge(second);
    EXPECT_TRUE(second.Empty());
    ASSERT_EQ(first.Size(), 5u);
    const std::vector<PARAM> expected = {{"k", "1"}, {"k", "2"}, {"k", "2"}, {"m", "x"}, {"z", ""}};
    EXPECT_EQ(std::vector<PARAM>(first.begin(), first.end()), expected);
}

TEST(LPAR, NumbersAreWrittenInPlainDecimal)
{
    LPAR list;
    list.Add("a", 0);
    // Written as a subtraction because 2147483648 does not fit in a 32-bit int, so the plain
    // literal would have a wider type.
    list.Add("b", -2147483647 - 1);
    list.Add("c", 2147483647);
    EXPECT_EQ(ParamsToText(list), "a=0; b=-2147483648; c=2147483647; ");
}

// The function changes the caller's list: after the call, the pair added second stands first. Code
// that keeps positions in a list must not rely on them across this call.
TEST(ParamsToText, SortsTheListInPlace)
{
    LPAR list;
    list.Add({"b", "1"});
    list.Add({"a", "2"});
    EXPECT_EQ(ParamsToText(list), "a=2; b=1; ");
    EXPECT_EQ(list[0].key, "a");
    EXPECT_EQ(list[1].key, "b");
}

} // namespace
} // namespace sentara
