// The common settings groups: naming, numeric checks and their messages,
// the threshold coupling, the input-device rule, the row check boxes, the
// dialog buttons and the geometry of the groups.
#include "model/level_evaluation.h"
#include "settings/common_settings_panel.h"
#include "settings/sentara_panel_form.h"

#include "panel_test_util.h"

#include "platform/text.h"
#include "toolkit/toolkit.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <functional>

namespace sentara {
namespace {

using namespace sentara::literals;
using sentara::testing::CaseName;
using sentara::testing::Type;

// --- NameControls ------------------------------------------------------------------

TEST(NameControls, NumbersUnnamedControlsGraphicFirstDepthFirst)
{
    // Empty row flags are enough here, because the form lends just the method and its running
    // number; the controls to be named hang under a separate root.
    CBasePanelCont form(RowFlags{});
    tk::TPanel root;
    auto* edit = new tk::TEdit(&root);
    edit->SetName("EA");
    auto* label = new tk::TLabel(&root);
    auto* panel = new tk::TPanel(&root);
    auto* innerBox = new tk::TCheckBox(panel);
    innerBox->SetName("CkB");
    auto* innerShape = new tk::TShape(panel);
    // Created after panel, yet it must get P1 before panel gets P2: the graphic controls of a
    // parent are numbered first, whatever the order of creation.
    auto* shape = new tk::TShape(&root);
    auto* group = new tk::TGroupBox(&root);
    auto* groupLabel = new tk::TLabel(group);
    auto* radios = new tk::TRadioGroup(&root);
    // The items must not use up numbers: the radio group takes P6 and the next unnamed control, in
    // the second call below, takes P7.
    radios->SetItems({"a", "b"});

    form.NameControls(root, "P");

    // Graphic controls of a parent come before its windowed ones; a
    // container's children are named right after the container.
    EXPECT_EQ(label->Name(), "P0");
    EXPECT_EQ(shape->Name(), "P1");
    // A control that already has a name keeps it behind the prefix and uses no number, so panel
    // follows with P2 and not P3.
    EXPECT_EQ(edit->Name(), "PEA");
    EXPECT_EQ(panel->Name(), "P2");
    EXPECT_EQ(innerShape->Name(), "P3");
    EXPECT_EQ(innerBox->Name(), "PCkB");
    EXPECT_EQ(group->Name(), "P4");
    EXPECT_EQ(groupLabel->Name(), "P5");
    EXPECT_EQ(radios->Name(), "P6");
    // The container handed in is just the starting point: its children are named, it stays unnamed
    // itself.
    EXPECT_EQ(root.Name(), "");

    // The counter goes on across calls.
    tk::TPanel second;
    auto* next = new tk::TLabel(&second);
    form.NameControls(second, "P");
    EXPECT_EQ(next->Name(), "P7");
}

// --- Numeric entries -----------------------------------------------------------------

struct NumberCase {
    // Goes through SetText between DoEnter and DoExit, so blanks, tabs and line ends reach the
    // check as written here.
    const char* typed;
    const char* textAfter;  // the edit's text after leaving it
    // Kept apart from textAfter because the two can differ in form: "045" stays in the edit as
    // typed while the position is 45.
    int positionAfter;      // the spinner's position
    // Written in UTF-8 and converted before the comparison. It quotes the trimmed text, so an
    // entry of three blanks leaves nothing between the colon's blank and the full stop.
    const char* messageUtf8; // nullptr: accepted without a message
};

// ECzasTreningu (range 5 to 60) showing 30 when entered.
const NumberCase kNumberCases[] = {
    {"45", "45", 45, nullptr},
    {" 45 ", "45", 45, nullptr},
    {"\t12\r\n", "12", 12, nullptr},
    {"045", "045", 45, nullptr},
    {"5", "5", 5, nullptr},
    {"60", "60", 60, nullptr},
    {"00000000000000000045", "00000000000000000045", 45, nullptr},
    {"abc", "30", 30, "Nieprawidłowa wartość: abc.\nMusi być wprowadzona wartość numeryczna dodatnia."},
    {"", "30", 30, "Nieprawidłowa wartość: .\nMusi być wprowadzona wartość numeryczna dodatnia."},
    {"   ", "30", 30, "Nieprawidłowa wartość: .\nMusi być wprowadzona wartość numeryczna dodatnia."},
    {"4:5", "30", 30, "Nieprawidłowa wartość: 4:5.\nMusi być wprowadzona wartość numeryczna dodatnia."},
    {"-5", "30", 30, "Nieprawidłowa wartość: -5.\nMusi być wprowadzona wartość numeryczna dodatnia."},
    {"+45", "30", 30, "Nieprawidłowa wartość: +45.\nMusi być wprowadzona wartość numeryczna dodatnia."},
    {"4 5", "30", 30, "Nieprawidłowa wartość: 4 5.\nMusi być wprowadzona wartość numeryczna dodatnia."},
    {"61", "30", 30, "Wartość poza zakresem: 61.\nDopuszczalny zakres to: 5 - 60."},
    {"4", "30", 30, "Wartość poza zakresem: 4.\nDopuszczalny zakres to: 5 - 60."},
    {"0", "30", 30, "Wartość poza zakresem: 0.\nDopuszczalny zakres to: 5 - 60."},
    // Too long for 32 bits: out of range, not wrapped round into the range.
    {"99999999999999999999", "30", 30,
     "Wartość poza zakresem: 99999999999999999999.\nDopuszczalny zakres to: 5 - 60."},
    {"4294967341", "30", 30, "Wartość poza zakresem: 4294967341.\nDopuszczalny zakres to: 5 - 60."},
    {"2147483648", "30", 30, "Wartość poza zakresem: 2147483648.\nDopuszczalny zakres to: 5 - 60."},
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of NumberCase. The quotes make the empty and the all-blank entries visible in a failure report.
void PrintTo(const NumberCase& c, std::ostream* out)
{
    *out << '"' << c.typed << '"';
}

// The leading colons are needed: inside namespace sentara a plain testing would find
// sentara::testing, the helpers' namespace, before GoogleTest's.
class NumericEntryTest : public ::testing::TestWithParam<NumberCase> {
protected:
    // GoogleTest builds a new fixture for each parameter, so each row starts from the default 30
    // and no row sees the entry of another.
    TSentaraPanelForm form;
};

// Each row is typed into the training time edit, and leaving the edit runs the check. An accepted
// entry moves the spinner without a message; a refused one puts 30 back into both controls and
// shows one message. The recorder has to exist before the typing, as it collects what the check
// reports.
TEST_P(NumericEntryTest, ChecksTheTypedText)
{
    const NumberCase& c = GetParam();
    tk::ScopedMessageRecorder messages;
    Type(*form.ECzasTreningu, c.typed);
    EXPECT_EQ(form.ECzasTreningu->Text(), c.textAfter);
    // Guards the conversion as well as the range. 4294967341 is 2^32 + 45, so arithmetic cut to 32
    // bits would turn it into 45 and accept it; the expected position is 30, with an out-of-range
    // message.
    EXPECT_EQ(form.UDCzasTreningu->Position(), c.positionAfter);
    // A null message marks an accepted entry. Leaving here also keeps the null pointer away from
    // the conversion below.
    if (!c.messageUtf8) {
        EXPECT_TRUE(messages.Messages().empty());
        return;
    }
    // An ASSERT and not an EXPECT, because the next line indexes the list and must not run when it
    // is empty.
    ASSERT_EQ(messages.Messages().size(), 1u);
    const tk::TMessage& message = messages.Messages()[0];
    // The panel's texts are CP1250 and the table is UTF-8; without the conversion the Polish
    // letters would differ in their bytes.
    EXPECT_EQ(message.text, Utf8ToCp1250(c.messageUtf8));
    EXPECT_EQ(message.icon, tk::TMsgIcon::Error);
    EXPECT_EQ(message.buttons, tk::TMsgButtons::Cancel);
}

// No name generator is given, so the cases are named by their index; a row inserted in the middle
// renames those after it.
INSTANTIATE_TEST_SUITE_P(TrainingTime, NumericEntryTest, ::testing::ValuesIn(kNumberCases));

// Entering the edit remembers its text, and a refusal on leaving writes that text back. The
// remembered text therefore has to follow the last accepted entry and not stay at the construction
// default.
TEST(NumericEntry, RefusalRestoresTheTextOfTheLastEntry)
{
    TSentaraPanelForm form;
    tk::ScopedMessageRecorder messages;
    Type(*form.ECzasTreningu, "40");
    // Entered showing 40: a refused entry goes back to 40, not to 30.
    Type(*form.ECzasTreningu, "x");
    EXPECT_EQ(form.ECzasTreningu->Text(), "40");
    // The refused "x" must not reach the remembered text, or the next refusal would bring back an
    // invalid entry.
    EXPECT_EQ(form.savedText(), "40");
    // The remembered text is the trimmed one.
    form.ECzasTreningu->SetText(" 41 ");
    // Entered without being left, so the value read next comes from DoEnter alone: " 41 " is
    // stored as "41".
    form.ECzasTreningu->DoEnter();
    EXPECT_EQ(form.savedText(), "41");
}

// A spinner click changes the edit but not the text remembered on entry. A refusal therefore goes
// back past the click, from 31 to 30, and the spinner has to follow or it would disagree with its
// edit.
TEST(NumericEntry, RefusalAfterASpinnerClickBringsTheSpinnerBackToo)
{
    TSentaraPanelForm form;
    tk::ScopedMessageRecorder messages;
    form.ECzasTreningu->DoEnter();
    form.UDCzasTreningu->Click(true); // 31 while the edit has the focus
    // Makes sure that the click did change the edit; if it had done nothing, the final checks for
    // 30 would pass without proving anything.
    ASSERT_EQ(form.ECzasTreningu->Text(), "31");
    form.ECzasTreningu->SetText("x");
    form.ECzasTreningu->DoExit();
    EXPECT_EQ(form.ECzasTreningu->Text(), "30");
    EXPECT_EQ(form.UDCzasTreningu->Position(), 30);
}

// Types a number one above the maximum into each listed edit and expects the range message with
// that edit's own limits. It catches limits that were swapped between rows or changed on one side.
TEST(NumericEntry, EveryEditableNumberIsChecked)
{
    TSentaraPanelForm form;
    // The reaction time edit is disabled until its row is ticked, so the row is switched on before
    // its edit is used.
    form.CkCzasReakcji->SetChecked(true);
    struct Row {
        tk::TEdit* edit;
        const char* tooHigh;
        const char* range;
    };
    // Each tooHigh value is the smallest whole number beyond the range, such as 23 for 1 - 22, so
    // a limit that is off by one upwards fails here.
    const Row rows[] = {{form.EPoziom, "23", "1 - 22"},
                        {form.ECzasTreningu, "61", "5 - 60"},
                        {form.ECzasReakcji, "301", "60 - 300"},
                        {form.EPoziomWyzszy, "101", "15 - 100"},
                        {form.EPoziomNizszy, "86", "0 - 85"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.edit->Name());
        // Read from the form and not written into the table, so a changed default does not break
        // this test.
        const std::string before = row.edit->Text();
        // Made anew in each round, so the count of one below covers the current edit and not the
        // ones before it.
        tk::ScopedMessageRecorder messages;
        Type(*row.edit, row.tooHigh);
        ASSERT_EQ(messages.Messages().size(), 1u);
        // The range and the typed number are plain ASCII, so just the Polish parts need the CP1250
        // literal before they are joined.
        EXPECT_EQ(messages.Messages()[0].text, "Wartość poza zakresem: "_cp + row.tooHigh + "." +
                                                   "\nDopuszczalny zakres to: "_cp + row.range + ".");
        EXPECT_EQ(row.edit->Text(), before);
    }
}

// An accepted entry keeps its typed form, here "07", but the spinner holds the number 7. The click
// then writes the next position in plain decimal, so the leading zero disappears: "07" becomes
// "8".
TEST(NumericEntry, LevelEntryMovesTheLevelSpinner)
{
    TSentaraPanelForm form;
    tk::ScopedMessageRecorder messages;
    Type(*form.EPoziom, "07");
    EXPECT_EQ(form.UDPoziom->Position(), 7);
    EXPECT_EQ(form.EPoziom->Text(), "07");
    form.UDPoziom->Click(true);
    EXPECT_EQ(form.EPoziom->Text(), "8");
    EXPECT_TRUE(messages.Messages().empty());
}

// --- Thresholds -----------------------------------------------------------------------

struct ThresholdCase {
    // Also becomes the test's name through CaseName, so two descriptions must differ in more than
    // their blanks and punctuation.
    const char* what;
    // Receives a form at its defaults, 60 and 80, and brings it into the state that the remaining
    // fields describe.
    std::function<void(TSentaraPanelForm&)> act;
    int lower;
    int upper;
    // The range that keeps the level: from the lower threshold to one below the upper, so 55 and
    // 70 give "55-69".
    const char* current;
};

// Reports the description; the std::function in the struct has no readable form of its own.
void PrintTo(const ThresholdCase& c, std::ostream* out)
{
    *out << c.what;
}

class ThresholdTest : public ::testing::TestWithParam<ThresholdCase> {};

// The thresholds are kept fifteen apart.
TEST_P(ThresholdTest, FifteenApart)
{
    TSentaraPanelForm form;
    tk::ScopedMessageRecorder messages;
    GetParam().act(form);
    // Edits and spinners agree, in plain decimal.
    EXPECT_EQ(form.EPoziomNizszy->Text(), std::to_string(GetParam().lower));
    // Comparing with to_string demands the text without leading zeros. The lower threshold typed
    // as "070" must end as "70", unlike the training time, where "045" stays as typed.
    EXPECT_EQ(form.EPoziomWyzszy->Text(), std::to_string(GetParam().upper));
    EXPECT_EQ(form.UDPoziomNizszy->Position(), GetParam().lower);
    EXPECT_EQ(form.UDPoziomWyzszy->Position(), GetParam().upper);
    // This edit is derived from both thresholds, so it shows whether it was refreshed after the
    // last of the two had moved.
    EXPECT_EQ(form.EPoziomAktualny->Text(), GetParam().current);
}

// The threshold just changed wins and the other gives way, but no further than needed: an upper of
// 70 moves 60 to 70 - 15 = 55, while an upper of 75 leaves 60 alone. The entry limits fit this
// rule, since the lowest upper, 15, gives 0 and the highest lower, 85, gives 100, so a push stays
// within the other's range.
const ThresholdCase kThresholdCases[] = {
    // The defaults: 60 to 79 per cent keep the level.
    {"untouched", [](TSentaraPanelForm&) {}, 60, 80, "60-79"},
    {"upper 70 pushes lower to 55", [](TSentaraPanelForm& f) { Type(*f.EPoziomWyzszy, "70"); }, 55, 70, "55-69"},
    {"upper 90 keeps lower", [](TSentaraPanelForm& f) { Type(*f.EPoziomWyzszy, "90"); }, 60, 90, "60-89"},
    {"upper 75 is just far enough", [](TSentaraPanelForm& f) { Type(*f.EPoziomWyzszy, "75"); }, 60, 75, "60-74"},
    {"upper 15 pushes lower to 0", [](TSentaraPanelForm& f) { Type(*f.EPoziomWyzszy, "15"); }, 0, 15, "0-14"},
    {"lower 70 pushes upper to 85", [](TSentaraPanelForm& f) { Type(*f.EPoziomNizszy, "70"); }, 70, 85, "70-84"},
    {"lower 50 keeps upper", [](TSentaraPanelForm& f) { Type(*f.EPoziomNizszy, "50"); }, 50, 80, "50-79"},
    {"lower 85 pushes upper to 100", [](TSentaraPanelForm& f) { Type(*f.EPoziomNizszy, "85"); }, 85, 100, "85-99"},
    {"lower with leading zero", [](TSentaraPanelForm& f) { Type(*f.EPoziomNizszy, "070"); }, 70, 85, "70-84"},
    {"refused upper changes nothing", [](TSentaraPanelForm& f) { Type(*f.EPoziomWyzszy, "x"); }, 60, 80, "60-79"},
    // The upper spinner down to 75 keeps the lower threshold.
    {"upper spinner to 75",
     [](TSentaraPanelForm& f) {
         // Five steps of one from 80 end at 75, where the distance to 60 is exactly fifteen and
         // still allowed.
         for (int i = 0; i < 5; ++i)
             f.UDPoziomWyzszy->Click(false);
     },
     60, 75, "60-74"},
    // The upper spinner down to 74 moves the lower threshold to 59.
    {"upper spinner to 74",
     [](TSentaraPanelForm& f) {
         // The sixth step is the first to break the distance: 74 - 60 is 14, so the lower becomes
         // 74 - 15 = 59.
         for (int i = 0; i < 6; ++i)
             f.UDPoziomWyzszy->Click(false);
     },
     59, 74, "59-73"},
    // The lower spinner up to 66 moves the upper threshold to 81.
    {"lower spinner to 66",
     [](TSentaraPanelForm& f) {
         // The same boundary from below: at 65 the distance to 80 is still fifteen, and the step
         // to 66 takes the upper to 81.
         for (int i = 0; i < 6; ++i)
             f.UDPoziomNizszy->Click(true);
     },
     66, 81, "66-80"},
    {"lower spinner at its end",
     [](TSentaraPanelForm& f) {
         // More clicks than the 25 steps from 60 to 85. The surplus ones must move neither the
         // lower threshold nor the upper one it has pushed to 100.
         for (int i = 0; i < 40; ++i)
             f.UDPoziomNizszy->Click(true);
     },
     85, 100, "85-99"},
};

// Test names may hold just letters, digits and underscores, so CaseName replaces the blanks; names
// that come out equal would be rejected by GoogleTest.
INSTANTIATE_TEST_SUITE_P(Coupling, ThresholdTest, ::testing::ValuesIn(kThresholdCases),
                         [](const auto& info) { return CaseName(info.param.what); });

// Moving the partner is a normal result and not a refused entry. The first entry gives 55 and 70;
// the second sets the lower to 70 and pushes the upper to 85, hence "70-84".
TEST(Thresholds, ThresholdEntriesShowNoMessageForTheCoupling)
{
    TSentaraPanelForm form;
    tk::ScopedMessageRecorder messages;
    Type(*form.EPoziomWyzszy, "70");
    Type(*form.EPoziomNizszy, "70");
    EXPECT_TRUE(messages.Messages().empty());
    EXPECT_EQ(form.EPoziomAktualny->Text(), "70-84");
    EXPECT_TRUE(form.EPoziomAktualny->ReadOnly());
}

// The range shown is the one the level evaluation keeps the level in: its
// two ends keep it, a result just outside moves it.
TEST(Thresholds, RangeIsWhereTheEvaluationKeepsTheLevel)
{
    TSentaraPanelForm form;
    tk::ScopedMessageRecorder messages;
    // The changes run on one form and build on each other: 60-79, then 55-69, then 56-70 after the
    // click, 0-70 and finally 0-99. Their order therefore matters to the ranges tested.
    const std::function<void()> changes[] = {
        [] {},
        [&] { Type(*form.EPoziomWyzszy, "70"); },
        [&] { form.UDPoziomNizszy->Click(true); },
        [&] { Type(*form.EPoziomNizszy, "0"); },
        [&] { Type(*form.EPoziomWyzszy, "100"); },
    };
    for (const auto& change : changes) {
        change();
        const std::string range = form.EPoziomAktualny->Text();
        SCOPED_TRACE(range);
        const int lower = form.UDPoziomNizszy->Position();
        const int upper = form.UDPoziomWyzszy->Position();
        const auto dash = range.find('-');
        // Stops before the text is cut at the dash; without one, substr and stoi would work on the
        // wrong part.
        ASSERT_NE(dash, std::string::npos);
        const int first = std::stoi(range.substr(0, dash));
        const int last = std::stoi(range.substr(dash + 1));
        for (const double percent : {double(first), double(last)})
            EXPECT_EQ(EvaluateLevel(percent, 5, 22, lower, upper).mark, kMarkKept) << percent;
        // With a lower threshold of 0 nothing lies beneath the range, as the result would be a
        // negative percentage. The last two changes reach this case.
        if (first > 0) {
            EXPECT_EQ(EvaluateLevel(first - 0.01, 5, 22, lower, upper).mark, kMarkLowered);
        }
        // The level rises right above the last number shown and not first at the threshold: for
        // 60-79 with an upper of 80, 79.01 already counts as raised. No guard is needed, as the
        // highest end here is 99.
        EXPECT_EQ(EvaluateLevel(last + 0.01, 5, 22, lower, upper).mark, kMarkRaised);
    }
}

// --- Input devices and rows -------------------------------------------------------------

TEST(InputDevices, TheLastTickedDeviceStaysTicked)
{
    TSentaraPanelForm form;
    // The keyboard and the mouse start ticked, so the first untick is allowed and leaves the mouse
    // as the last device.
    form.CkKlawiatura->SetChecked(false);
    EXPECT_FALSE(form.CkKlawiatura->Checked());
    form.CkMysz->SetChecked(false); // the last one: ticked again
    EXPECT_TRUE(form.CkMysz->Checked());
    // A click toggles the box, which is a second way to untick the last device and has to end in
    // the same state.
    form.CkMysz->Click();
    EXPECT_TRUE(form.CkMysz->Checked());

    form.CkEkran->SetChecked(true);
    form.CkMysz->SetChecked(false);
    EXPECT_FALSE(form.CkMysz->Checked());
    EXPECT_TRUE(form.CkEkran->Checked());
    form.CkEkran->Click();
    EXPECT_TRUE(form.CkEkran->Checked());
    // The rule ticks the box that was just unticked again and does not fall back to the keyboard,
    // so the other devices stay as they were.
    EXPECT_FALSE(form.CkKlawiatura->Checked());
    EXPECT_FALSE(form.CkPanel->Checked());
}

TEST(InputDevices, AClickFromElsewhereTicksTheKeyboard)
{
    TSentaraPanelForm form;
    form.CkKlawiatura->SetChecked(false);
    // Unticked without running the rule, as another control's click would
    // leave them.
    form.CkMysz->OnClick = nullptr;
    form.CkMysz->SetChecked(false);
    // A null sender means that no device box was clicked, so there is none to tick again and the
    // keyboard is chosen instead.
    form.KeepOneDevice(nullptr);
    EXPECT_TRUE(form.CkKlawiatura->Checked());
    EXPECT_FALSE(form.CkMysz->Checked());
}

TEST(BasicGroup, RowCheckBoxSwitchesItsEditAndSpinner)
{
    TSentaraPanelForm form;
    // Fixes the starting state, so that the two clicks below are known to switch the row on and
    // then off again.
    EXPECT_FALSE(form.CkCzasReakcji->Checked());
    EXPECT_FALSE(form.ECzasReakcji->Enabled());
    EXPECT_FALSE(form.UDCzasReakcji->Enabled());
    form.CkCzasReakcji->Click();
    EXPECT_TRUE(form.ECzasReakcji->Enabled());
    EXPECT_TRUE(form.UDCzasReakcji->Enabled());
    form.CkCzasReakcji->Click();
    EXPECT_FALSE(form.ECzasReakcji->Enabled());
    EXPECT_FALSE(form.UDCzasReakcji->Enabled());
}

// A row shows either a check box the user can change or a plain label. In a label row the box
// still exists, hidden, and its state still counts.
TEST(BasicGroup, RowsShowBoxOrLabelByTheRowFlags)
{
    TSentaraPanelForm form;
    EXPECT_TRUE(form.CkPoziom->Visible());
    EXPECT_FALSE(form.LPoziom->Visible());
    EXPECT_FALSE(form.CkCzasTreningu->Visible());
    EXPECT_TRUE(form.LCzasTreningu->Visible());
    EXPECT_TRUE(form.CkCzasReakcji->Visible());
    EXPECT_FALSE(form.CkLiczbaPoprawek->Visible());
    EXPECT_TRUE(form.LLiczbaPoprawek->Visible());
    // Hidden boxes keep counting as ticked.
    EXPECT_TRUE(form.CkCzasTreningu->Checked());
    EXPECT_TRUE(form.CkLiczbaPoprawek->Checked());
    EXPECT_EQ(form.CkPoziom->Caption(), "Poziom trudności"_cp);
    EXPECT_EQ(form.LCzasTreningu->Caption(), "Czas treningu [min]"_cp);
    EXPECT_EQ(form.CkCzasReakcji->Caption(), "Czas reakcji [s]"_cp);
    EXPECT_EQ(form.LLiczbaPoprawek->Caption(), "Liczba poprawek"_cp);
}

TEST(BasicGroup, ListsAreDropDownListsWithTheirDefaults)
{
    TSentaraPanelForm form;
    // Both lists start at index 1, which is the second item: "poziom" in one and "normalne" in the
    // other. Reordering the items would change the default.
    for (tk::TComboBox* list : {form.CBInfoPanel, form.CBSzybkosc}) {
        EXPECT_EQ(list->Style(), tk::TComboBoxStyle::csDropDownList);
        EXPECT_EQ(list->Color(), tk::clInfoBk);
        EXPECT_EQ(list->Font().Size(), 9);
        EXPECT_EQ(list->ItemIndex(), 1);
    }
    EXPECT_EQ(form.CBInfoPanel->Items(), (std::vector<std::string>{"brak", "poziom", "wszystko"}));
    EXPECT_EQ(form.CBSzybkosc->Items(), (std::vector<std::string>{"wolne", "normalne", "szybkie"}));
    // Typing a text that is no item selects nothing and shows nothing.
    form.CBSzybkosc->SetText("bardzo szybkie");
    EXPECT_EQ(form.CBSzybkosc->ItemIndex(), -1);
    EXPECT_EQ(form.CBSzybkosc->Text(), "");
}

TEST(BasicGroup, HintsGoToBoxEditAndSpinner)
{
    TSentaraPanelForm form;
    // One text is expected on all three controls of the row, so the tooltip is the same wherever
    // the mouse rests.
    const std::string level = "Początkowy poziom trudności."_cp;
    EXPECT_EQ(form.CkPoziom->Hint(), level);
    EXPECT_EQ(form.EPoziom->Hint(), level);
    EXPECT_EQ(form.UDPoziom->Hint(), level);
    EXPECT_EQ(form.ECzasReakcji->Hint(),
              "Maksymalna ilość czasu przeznaczona\nna rozwiązanie pojedynczego zadania."_cp);
    EXPECT_EQ(form.basicGroup.group->Hint(), "Ustawienia podstawowe."_cp);
    EXPECT_EQ(form.CBInfoPanel->Hint(), "Informacja wyświetlana na pasku\nkontrolnym ćwiczenia."_cp);
    // Compared with the list's hint and not with a literal, so a reworded hint needs changing in
    // one place here.
    EXPECT_EQ(form.LInformacja->Hint(), form.CBInfoPanel->Hint());
    EXPECT_EQ(form.UDPoziomNizszy->Hint(),
              "Procent poprawnych odpowiedzi, poniżej którego\nnastępuje klasyfikacja na poziom niższy."_cp);
    EXPECT_EQ(form.thresholdsGroup.group->Hint(), "Progi poziomu trudności"_cp);
    EXPECT_TRUE(form.EPoziom->ShowHint()); // tooltips are on for the panel
}

// --- Dialog buttons ---------------------------------------------------------------------

TEST(DialogButtons, SitUnderThePanelAndEndAModalShowing)
{
    TSentaraPanelForm form;
    ASSERT_NE(form.BZastosuj, nullptr);
    ASSERT_NE(form.BAnuluj, nullptr);
    EXPECT_EQ(form.BZastosuj->Caption(), "&Zastosuj");
    EXPECT_EQ(form.BAnuluj->Caption(), "&Anuluj");
    // The position follows from the panel size of 608 by 365: the button ends at the right edge,
    // 528 + 80 = 608, and starts 8 below the panel, at 373.
    EXPECT_EQ(form.BZastosuj->Left(), 608 - 80);
    EXPECT_EQ(form.BZastosuj->Top(), 365 + 8);
    EXPECT_EQ(form.BZastosuj->Width(), 80);
    // The 88 is a button width of 80 and a gap of 8, so this button starts at 440 and ends at 520,
    // left of the other one.
    EXPECT_EQ(form.BAnuluj->Left(), 608 - 80 - 88);
    EXPECT_EQ(form.BAnuluj->Top(), 365 + 8);
    EXPECT_EQ(form.BZastosuj->ModalResult(), tk::mrOk);
    EXPECT_EQ(form.BAnuluj->ModalResult(), tk::mrCancel);
    EXPECT_TRUE(form.BZastosuj->Default());
    EXPECT_TRUE(form.BAnuluj->Cancel());
    // The form's view is checked as well as the buttons' own flags, because the two must name the
    // same button.
    EXPECT_EQ(form.DefaultButton(), form.BZastosuj);
    EXPECT_EQ(form.CancelButton(), form.BAnuluj);
    EXPECT_EQ(form.BorderStyle(), tk::TBorderStyle::bsDialog);
    EXPECT_EQ(form.Position(), tk::TPosition::poScreenCenter);
    EXPECT_EQ(form.BorderWidth(), 8);
    EXPECT_EQ(form.Panel_Sentara->BevelInner(), tk::TBevelCut::bvLowered);
    EXPECT_EQ(form.Panel_Sentara->BevelOuter(), tk::TBevelCut::bvNone);
    // The buttons live on the form, not on the settings panel.
    EXPECT_EQ(form.BZastosuj->Parent(), &form);
}

// --- Geometry ------------------------------------------------------------------------------

struct Box {
    const char* what;
    // Returns the common base class, so graphic controls such as shapes and windowed ones such as
    // edits fit into one table.
    std::function<tk::TControl*(TSentaraPanelForm&)> control;
    // The four values are relative to the control's parent. A -1 leaves one out, for instance
    // where the size follows from the text.
    int left, top, width, height; // -1: not checked
};

void PrintTo(const Box& b, std::ostream* out)
{
    *out << b.what;
}

// Holds no form of its own; the test body builds one, and the table's functions pick the control
// out of it.
class CommonGeometryTest : public ::testing::TestWithParam<Box> {};

TEST_P(CommonGeometryTest, PlacesTheControl)
{
    TSentaraPanelForm form;
    const Box& box = GetParam();
    const tk::TControl* control = box.control(form);
    // An ASSERT, because the lines below read through the pointer.
    ASSERT_NE(control, nullptr);
    // Any negative number skips the check, so the table cannot express an expected position left
    // of or above the parent.
    if (box.left >= 0) {
        EXPECT_EQ(control->Left(), box.left);
    }
    if (box.top >= 0) {
        EXPECT_EQ(control->Top(), box.top);
    }
    if (box.width >= 0) {
        EXPECT_EQ(control->Width(), box.width);
    }
    if (box.height >= 0) {
        EXPECT_EQ(control->Height(), box.height);
    }
}

// The check box is 17 high and the edit 21, so the edits sit 2 and the
// spinners 3 pixels above their row's caption.
const Box kCommonBoxes[] = {
    {"basic group", [](auto& f) { return f.basicGroup.group; }, 15, 15, 200, 177},
    {"basic shape", [](auto& f) { return f.basicGroup.shape; }, 0, 0, 200, 177},
    {"upper inner shape", [](auto& f) { return f.basicShapes[0]; }, 0, 0, 200, 70},
    {"lower inner shape", [](auto& f) { return f.basicShapes[1]; }, 0, 107, 200, 70},
    {"middle inner shape", [](auto& f) { return f.basicShapes[2]; }, 1, 35, 198, 132},
    {"CkPoziom", [](auto& f) { return f.CkPoziom; }, 16, 29, 133, 17},
    {"LCzasTreningu", [](auto& f) { return f.LCzasTreningu; }, 16, 53, -1, -1},
    {"CkCzasReakcji", [](auto& f) { return f.CkCzasReakcji; }, 16, 77, 133, -1},
    {"LLiczbaPoprawek", [](auto& f) { return f.LLiczbaPoprawek; }, 16, 101, -1, -1},
    {"EPoziom", [](auto& f) { return f.EPoziom; }, 153, 27, 25, 21},
    {"UDPoziom", [](auto& f) { return f.UDPoziom; }, 178, 26, 17, 24},
    {"ELiczbaPoprawek", [](auto& f) { return f.ELiczbaPoprawek; }, 153, 99, 25, 21},
    {"UDLiczbaPoprawek", [](auto& f) { return f.UDLiczbaPoprawek; }, 178, 98, 17, 24},
    {"Informacja label", [](auto& f) { return f.LInformacja; }, 16, 126, 160, -1},
    {"CBInfoPanel", [](auto& f) { return f.CBInfoPanel; }, 116, -1, 80, 24},
    {"LSzybkosc", [](auto& f) { return f.LSzybkosc; }, 16, 150, -1, -1},
    {"CBSzybkosc", [](auto& f) { return f.CBSzybkosc; }, 116, 148, 80, 24},
    {"thresholds group", [](auto& f) { return f.thresholdsGroup.group; }, 225, 230, 185, 120},
    {"LPoziomWyzszy", [](auto& f) { return f.LPoziomWyzszy; }, 37, 35, -1, -1},
    {"LPoziomNizszy", [](auto& f) { return f.LPoziomNizszy; }, 37, 60, -1, -1},
    {"LPoziomAktualny", [](auto& f) { return f.LPoziomAktualny; }, 37, 86, -1, -1},
    {"percent label", [](auto& f) { return f.percentLabels[2]; }, 158, 86, -1, -1},
    {"EPoziomWyzszy", [](auto& f) { return f.EPoziomWyzszy; }, 111, -1, 25, 21},
    {"UDPoziomWyzszy", [](auto& f) { return f.UDPoziomWyzszy; }, 136, -1, 17, 24},
    {"EPoziomAktualny", [](auto& f) { return f.EPoziomAktualny; }, 111, -1, 42, 21},
    {"devices group", [](auto& f) { return f.devicesGroup.group; }, 420, 230, 175, 120},
    {"CkKlawiatura", [](auto& f) { return f.CkKlawiatura; }, 35, 30, -1, -1},
    {"CkMysz", [](auto& f) { return f.CkMysz; }, 35, 70, -1, -1},
    {"CkEkran", [](auto& f) { return f.CkEkran; }, 35, 90, 110, -1},
    {"feedback group", [](auto& f) { return f.feedbackGroup.group; }, 420, 15, 175, 86},
    {"CkInformacjaWzrokowa", [](auto& f) { return f.CkInformacjaWzrokowa; }, 21, 25, 140, -1},
    {"CkInformacjaSluchowa", [](auto& f) { return f.CkInformacjaSluchowa; }, 21, 43, 140, -1},
    {"CkInformacjaZmianyPoziomu", [](auto& f) { return f.CkInformacjaZmianyPoziomu; }, 21, 60, 140, -1},
};

// The description becomes the name of the test, so a failure names the control that is out of
// place and not an index.
INSTANTIATE_TEST_SUITE_P(Groups, CommonGeometryTest, ::testing::ValuesIn(kCommonBoxes),
                         [](const auto& info) { return CaseName(info.param.what); });

TEST(CommonGeometry, EditsAndSpinnersAreCentredOnTheirCaption)
{
    TSentaraPanelForm form;
    // Gives twice the middle, which avoids halves. The level row shows the numbers: box 2*29+17 =
    // 75, edit 2*27+21 = 75, spinner 2*26+24 = 76. A tolerance of 1 therefore means half a pixel.
    const auto middle = [](const tk::TControl* c) { return 2 * c->Top() + c->Height(); };
    for (const auto* caption : {form.LPoziomWyzszy, form.LPoziomNizszy}) {
        // The caption decides which edit and spinner belong to it, so the loop checks both
        // threshold rows with the same lines.
        const auto* edit = caption == form.LPoziomWyzszy ? form.EPoziomWyzszy : form.EPoziomNizszy;
        const auto* spinner = caption == form.LPoziomWyzszy ? form.UDPoziomWyzszy : form.UDPoziomNizszy;
        EXPECT_LE(std::abs(middle(edit) - middle(caption)), 1);
        EXPECT_LE(std::abs(middle(spinner) - middle(caption)), 1);
    }
    EXPECT_LE(std::abs(middle(form.CBInfoPanel) - middle(form.LInformacja)), 1);
}

TEST(CommonGeometry, TitlesAreCentredAtTheTop)
{
    TSentaraPanelForm form;
    for (const GroupParts* parts : {&form.basicGroup, &form.thresholdsGroup, &form.devicesGroup,
                                    &form.feedbackGroup}) {
        SCOPED_TRACE(parts->title->Caption());
        EXPECT_EQ(parts->title->Top(), 2);
        // Whole-number division, so an odd remainder puts the title half a pixel to the left; the
        // layout has to round in the same way.
        EXPECT_EQ(parts->title->Left(), (parts->group->Width() - parts->title->Width()) / 2);
        EXPECT_TRUE(parts->title->Font().Underline());
        EXPECT_TRUE(parts->title->Transparent());
        EXPECT_EQ(parts->title->Font().Name(), "Arial");
        // The centring check alone would also pass for a title with no width, so this asks for a
        // width that can hold its text.
        EXPECT_GT(parts->title->Width(), 20);
    }
}

} // namespace
} // namespace sentara

namespace sentara {
namespace {

// The other tests call DoEnter and DoExit themselves; this one shows that a real change of focus
// leads to the same check.
TEST(NumericEntry, AFocusChangeRunsTheCheck)
{
    TSentaraPanelForm form;
    form.Show();
    // Qt gives a widget the keyboard focus just while its window is active, so the form is shown
    // and activated before SetFocus.
    QApplication::setActiveWindow(form.Widget());
    tk::ScopedMessageRecorder messages;
    form.ECzasTreningu->SetFocus();
    ASSERT_TRUE(form.ECzasTreningu->Focused());
    form.ECzasTreningu->SetText("70");
    // Moving the focus is what leaves the first edit: 70 is above 60, so the message comes and 30
    // is put back during this call.
    form.EPoziom->SetFocus();
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "Wartość poza zakresem: 70.\nDopuszczalny zakres to: 5 - 60."_cp);
    EXPECT_EQ(form.ECzasTreningu->Text(), "30");
    // Refusal does not take the focus back.
    EXPECT_TRUE(form.EPoziom->Focused());
    form.Hide();
}

} // namespace
} // namespace sentara

namespace sentara {
namespace {

using namespace sentara::literals;

// Up and Down in a numeric edit: the typed text is checked as on leaving the
// edit, then the spinner steps once within its range, with its coupling.
struct KeyCase {
    const char* what;
    // Pointers to members name a control before a form exists; the test applies them to the form
    // it builds for the case.
    tk::TEdit* TSentaraPanelForm::*edit;
    tk::TUpDown* TSentaraPanelForm::*spinner;
    const char* typed;  // null: nothing typed first
    // A key code from tk::vk. Up and Down step the spinner, and the Left case shows that another
    // key changes neither text nor spinner.
    int key;
    const char* text;   // the edit afterwards
    // A refusal means exactly one message and no step, so the text afterwards is the one from
    // before the typing.
    bool refused;       // a message came
    // The three threshold texts are checked for the other edits too, where they must stay at
    // 60-79, 60 and 80.
    const char* range;  // EPoziomAktualny afterwards
    const char* lower;
    const char* upper;
};

void PrintTo(const KeyCase& c, std::ostream* out)
{
    *out << c.what;
}

class NumericKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(NumericKeys, UpDownStepTheSpinner)
{
    const KeyCase& c = GetParam();
    TSentaraPanelForm form;
    // Besides giving the step of 5, the click enables the edit, which could not take the focus
    // while disabled.
    form.CkCzasReakcji->Click();  // the reaction row on, steps of 5
    form.Show();
    QApplication::setActiveWindow(form.Widget());
    tk::ScopedMessageRecorder messages;
    // The first dereference applies the member pointer to the form, the second follows the control
    // pointer found there.
    tk::TEdit& edit = *(form.*c.edit);
    edit.SetFocus();
    ASSERT_TRUE(edit.Focused());
    if (c.typed != nullptr)
        edit.SetText(c.typed);
    ASSERT_TRUE(tk::PressKey(&edit, c.key));
    EXPECT_EQ(edit.Text(), c.text);
    EXPECT_EQ(messages.Messages().size(), c.refused ? 1u : 0u);
    // The spinner stands where the edit says.
    EXPECT_EQ((form.*c.spinner)->Position(), std::stoi(c.text));
    EXPECT_EQ(form.EPoziomAktualny->Text(), c.range);
    EXPECT_EQ(form.EPoziomNizszy->Text(), c.lower);
    EXPECT_EQ(form.EPoziomWyzszy->Text(), c.upper);
    // Neither the check nor its message may take the focus away, as the user is still working in
    // this edit.
    EXPECT_TRUE(edit.Focused());
    form.Hide();
}

using F = TSentaraPanelForm;
// Check first, step second. An upper of 75 is accepted and keeps 60, then Down gives 74 and pushes
// the lower to 59. A lower of 70 first moves the upper to 85, then Up makes them 71 and 86. A
// refused 61 ends at 30 and not at 31, because the step is left out.
const KeyCase kKeyCases[] = {
    {"level up", &F::EPoziom, &F::UDPoziom, nullptr, tk::vk::Up, "2", false, "60-79", "60", "80"},
    {"level down stays at its minimum", &F::EPoziom, &F::UDPoziom, nullptr,
     tk::vk::Down, "1", false, "60-79", "60", "80"},
    {"typed number steps on", &F::ECzasTreningu, &F::UDCzasTreningu, "45",
     tk::vk::Up, "46", false, "60-79", "60", "80"},
    {"typed with blanks", &F::ECzasTreningu, &F::UDCzasTreningu, " 45 ",
     tk::vk::Down, "44", false, "60-79", "60", "80"},
    {"up stays at the maximum", &F::ECzasTreningu, &F::UDCzasTreningu, "60",
     tk::vk::Up, "60", false, "60-79", "60", "80"},
    {"out of range refused, no step", &F::ECzasTreningu, &F::UDCzasTreningu, "61",
     tk::vk::Up, "30", true, "60-79", "60", "80"},
    {"letters refused, no step", &F::ECzasTreningu, &F::UDCzasTreningu, "abc",
     tk::vk::Down, "30", true, "60-79", "60", "80"},
    {"reaction time by its step", &F::ECzasReakcji, &F::UDCzasReakcji, nullptr,
     tk::vk::Up, "65", false, "60-79", "60", "80"},
    {"upper threshold down", &F::EPoziomWyzszy, &F::UDPoziomWyzszy, nullptr,
     tk::vk::Down, "79", false, "60-78", "60", "79"},
    {"upper down pushes the lower", &F::EPoziomWyzszy, &F::UDPoziomWyzszy, "75",
     tk::vk::Down, "74", false, "59-73", "59", "74"},
    {"typed lower couples, then steps", &F::EPoziomNizszy, &F::UDPoziomNizszy, "70",
     tk::vk::Up, "71", false, "71-85", "71", "86"},
    {"other keys stay with the edit", &F::EPoziom, &F::UDPoziom, nullptr,
     tk::vk::Left, "1", false, "60-79", "60", "80"},
};

INSTANTIATE_TEST_SUITE_P(Keys, NumericKeys, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return testing::CaseName(info.param.what); });

// Unlike a click on the spinner, a key press renews the text that a refusal goes back to. Two
// steps lead from 1 to 3, so the refused "x" returns to "3" and not to the "1" found on entering.
TEST(NumericEntry, KeysMoveTheSpinnerAndARefusalGoesBackToTheLastStep)
{
    TSentaraPanelForm form;
    form.Show();
    QApplication::setActiveWindow(form.Widget());
    tk::ScopedMessageRecorder messages;
    form.EPoziom->SetFocus();
    tk::PressKey(form.EPoziom, tk::vk::Up);
    tk::PressKey(form.EPoziom, tk::vk::Up);
    EXPECT_EQ(form.UDPoziom->Position(), 3);
    form.EPoziom->SetText("x");
    // Leaving the level edit runs the check on "x"; the message and the restored text both come
    // from this change of focus.
    form.ECzasTreningu->SetFocus();
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(form.EPoziom->Text(), "3");
    EXPECT_EQ(form.UDPoziom->Position(), 3);
    form.Hide();
}

} // namespace
} // namespace sentara
