// KEY=VALUE settings applied to the settings form as the therapist's input
// would reach the controls.
#include "settings/panel_assignment.h"

#include "expected_params.h"
#include "panel_test_util.h"
#include "platform/text.h"
#include "settings/panel_settings_link.h"
#include "settings/sentara_panel_form.h"
#include "toolkit/message_box.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace sentara {
namespace {

using sentara::testing::CaseName;
using sentara::testing::kDefaultParams;

// One row of the table below: the setting to apply, what must be applied before it, and the
// outcome. The pieces in `expected` are looked for in the parameter text or in the error text,
// depending on `fails`.
struct AssignCase {
    const char* what;
    // Used where the control under test starts out disabled: "SentaraCkCzasReakcji" set to "1"
    // enables the reaction time edit, which would otherwise refuse its value as disabled.
    std::vector<std::pair<const char*, const char*>> before; // applied first, must succeed
    const char* key;
    const char* valueUtf8;
    // Success: pieces the parameter text must then hold. Error: a piece of
    // the error text; the parameter text stays as it was.
    std::vector<const char*> expected;
    // Rows for accepted settings leave this out and get false from the initializer.
    bool fails = false;
};

// GoogleTest finds this function by argument-dependent lookup and prints the row's name in its
// messages; without it the struct would show up as raw bytes.
void PrintTo(const AssignCase& c, std::ostream* out)
{
    *out << c.what;
}

class AssignTest : public ::testing::TestWithParam<AssignCase> {};

// Each setting is applied, or refused with a reason.
TEST_P(AssignTest, Assigns)
{
    const AssignCase& c = GetParam();
    // Declared before the link, so that the form is destroyed after the link that reads from it.
    const auto form = MakeOffscreenSettingsForm();
    const PanelSettingsLink link(*form);
    // Nothing may reach the real message boxes.
    tk::ScopedMessageRecorder outside;
    // A refused preparation ends the test at once, as the checks below would then start from the
    // wrong state.
    for (const auto& [key, value] : c.before)
        ASSERT_EQ(ApplyPanelSetting(*form, key, value), std::nullopt) << key;
    // Taken after the preparing settings, so the comparison in the refused branch covers the
    // tested setting alone.
    const std::string before = link.ParamsText();
    const auto error = ApplyPanelSetting(*form, c.key, c.valueUtf8);
    // Checked for both outcomes: a message the panel raises while refusing a value must come back
    // as the returned error and not reach this outer recorder.
    EXPECT_TRUE(outside.Messages().empty());
    if (c.fails) {
        ASSERT_TRUE(error.has_value());
        EXPECT_NE(error->find(c.key), std::string::npos) << *error;
        for (const char* piece : c.expected)
            EXPECT_NE(error->find(piece), std::string::npos) << *error;
        // A refusal must leave no trace, neither in the control itself nor in a control coupled to
        // it.
        EXPECT_EQ(link.ParamsText(), before);
        return;
    }
    // The `*error` after the assertion is evaluated on failure alone, and then the optional does
    // hold a value.
    ASSERT_EQ(error, std::nullopt) << *error;
    // The link delivers CP1250 while the rows are UTF-8 literals; unconverted, "Przedmioty różne"
    // would not be found.
    const std::string after = Cp1250ToUtf8(link.ParamsText());
    for (const char* piece : c.expected)
        EXPECT_NE(after.find(piece), std::string::npos) << piece << " in " << after;
}

// The threshold rows show the coupling in numbers: an upper threshold of 70 gives a lower one of
// 55 and the range 55-69, and 74 gives 59 and 59-73, so the lower lies 15 below and the range ends
// one below the upper. Pieces end in "; " so that "=5" cannot match the start of a longer number.
// In the repetitions list the text "5" stands at index 4, so the row expecting 5 proves that text
// is tried before index.
const AssignCase kAssignCases[] = {
    {"check box off", {}, "SentaraCkLitera", "0", {"SentaraCkLitera=0; "}},
    {"check box runs its coupling", {}, "Sentara16", "1", {"Sentara16=1; ", "SentaraCkLitera=0; "}},
    {"check box takes only 0 or 1", {}, "SentaraCkLitera", "yes", {"0 or 1"}, true},
    {"edit accepted, spinner follows",
     {},
     "SentaraECzasTreningu",
     " 45 ",
     {"SentaraECzasTreningu=45; ", "SentaraUDCzasTreningu=45; "}},
    // An edit out of range carries the panel's own message.
    {"edit out of range: panel's message",
     {},
     "SentaraECzasTreningu",
     "61",
     {"Wartość poza zakresem: 61. Dopuszczalny zakres to: 5 - 60."},
     true},
    {"edit not a number", {}, "SentaraEPoziom", "pięć", {"Nieprawidłowa wartość: pięć."}, true},
    {"threshold edit runs the coupling",
     {},
     "SentaraEPoziomWyzszy",
     "70",
     {"SentaraEPoziomAktualny=55-69; ", "SentaraEPoziomNizszy=55; ", "SentaraUDPoziomNizszy=55; "}},
    {"read-only edit", {}, "SentaraEPoziomAktualny", "1-2", {"read-only"}, true},
    {"disabled edit", {}, "SentaraECzasReakcji", "90", {"disabled"}, true},
    {"edit enabled by its row box",
     {{"SentaraCkCzasReakcji", "1"}},
     "SentaraECzasReakcji",
     "90",
     {"SentaraECzasReakcji=90; ", "SentaraUDCzasReakcji=90; "}},
    {"hidden check box", {}, "SentaraCkCzasTreningu", "0", {"hidden"}, true},
    {"spinner reached by clicks", {}, "SentaraUDPoziom", "5", {"SentaraEPoziom=5; ", "SentaraUDPoziom=5; "}},
    // The spinner reached by clicks runs the threshold coupling.
    {"spinner clicks run threshold coupling",
     {},
     "SentaraUDPoziomWyzszy",
     "74",
     {"SentaraEPoziomNizszy=59; ", "SentaraEPoziomAktualny=59-73; "}},
    {"spinner outside its range", {}, "SentaraUDPoziom", "23", {"1 to 22"}, true},
    {"spinner below its range", {}, "SentaraUDPoziom", "-1", {"1 to 22"}, true},
    {"spinner position between two steps",
     {{"SentaraCkCzasReakcji", "1"}},
     "SentaraUDCzasReakcji",
     "62",
     {"steps of 5"},
     true},
    {"spinner in steps of five",
     {{"SentaraCkCzasReakcji", "1"}},
     "SentaraUDCzasReakcji",
     "75",
     {"SentaraECzasReakcji=75; ", "SentaraUDCzasReakcji=75; "}},
    {"spinner takes a number", {}, "SentaraUDPoziom", "5x", {"whole number"}, true},
    {"list by item text", {}, "SentaraCBSzybkosc", "szybkie", {"SentaraCBSzybkosc=szybkie; "}},
    {"list by index", {}, "SentaraCBSzybkosc", "0", {"SentaraCBSzybkosc=wolne; "}},
    {"list text before index",
     {{"SentaraCkPrezentacjaSluchowaZdan", "1"}},
     "SentaraCBLiczbaPowtorzen",
     "5",
     {"SentaraCBLiczbaPowtorzen=5; "}},
    {"list without that item", {}, "SentaraCBSzybkosc", "3", {"'wolne', 'normalne', 'szybkie'"}, true},
    {"disabled list", {}, "SentaraCBLiczbaPowtorzen", "5", {"disabled"}, true},
    {"category list once the sets are on",
     {{"SentaraCkKategoria", "1"}},
     "SentaraCBKategoria",
     "Przedmioty różne",
     {"SentaraCBKategoria=Przedmioty różne; ", "SentaraCkPoziom=0; "}},
    {"category list refuses free text",
     {{"SentaraCkKategoria", "1"}},
     "SentaraCBKategoria",
     "Inne",
     {"has no item 'Inne'"},
     true},
    {"radio button selected runs the coupling",
     {},
     "SentaraRBGrupy",
     "1",
     {"SentaraRBGrupy=1; ", "SentaraRBPojedyncze=0; "}},
    {"radio button not unselected directly", {}, "SentaraRBPojedyncze", "0", {"select another"}, true},
    {"radio button already off", {}, "SentaraRBGrupy", "0", {"SentaraRBGrupy=0; "}},
    {"group panel holds no setting", {}, "Sentara0", "1", {"TPanel"}, true},
    {"label holds no setting", {}, "SentaraLSzybkosc", "1", {"TLabel"}, true},
    {"unknown key", {}, "SentaraNothing", "1", {"no setting named"}, true},
    {"names are case-sensitive", {}, "sentaracklitera", "0", {"no setting named"}, true},
    {"value the panel cannot hold", {}, "SentaraEPoziom", "5中", {"cannot show"}, true},
};

// GoogleTest demands different names within a suite, so the names CaseName makes of `what` must
// not coincide.
INSTANTIATE_TEST_SUITE_P(Settings, AssignTest, ::testing::ValuesIn(kAssignCases),
                         [](const auto& info) { return CaseName(info.param.what); });

// After 40 is accepted and 400 is refused, the edit must show 40 again and not keep the refused
// text on display.
TEST(Assign, RefusedEditShowsItsEarlierText)
{
    const auto form = MakeOffscreenSettingsForm();
    ASSERT_EQ(ApplyPanelSetting(*form, "SentaraECzasTreningu", "40"), std::nullopt);
    ASSERT_NE(ApplyPanelSetting(*form, "SentaraECzasTreningu", "400"), std::nullopt);
    EXPECT_EQ(form->ECzasTreningu->Text(), "40");
}

// Building the offscreen form and reading it through a link must not alter a value by itself.
TEST(Assign, NoSettingsLeaveTheDefaultList)
{
    const auto form = MakeOffscreenSettingsForm();
    EXPECT_EQ(PanelSettingsLink(*form).ParamsText(), kDefaultParams);
}

} // namespace
} // namespace sentara
