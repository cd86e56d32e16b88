// The exercise's settings form: the parameter list after construction, the
// names, the couplings between the controls, FormShow, the geometry of the
// exercise groups, the fonts, and the scenario's link over the panel.
#include "settings/sentara_panel_form.h"

#include "expected_params.h"
#include "panel_test_util.h"
#include "platform/text.h"
#include "settings/panel_assignment.h"
#include "settings/panel_settings_link.h"
#include "settings/parameter_list.h"
#include "support/params_text.h"
#include "toolkit/toolkit.h"

#include <QApplication>
#include <QFontInfo>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>

namespace sentara {
namespace {

using namespace sentara::literals;
using sentara::testing::CaseName;
using sentara::testing::kDefaultParams;
using sentara::testing::Type;

// Collects from the settings panel and not from the form, which is also how a host that embeds the
// panel alone sees it.
std::string Params(const TSentaraPanelForm& form)
{
    LPAR list;
    CollectParams(*form.Panel_Sentara, list);
    return ParamsToText(list);
}

// The pairs of a parameter text, by key; a malformed text fails the test.
std::map<std::string, std::string> Pairs(const std::string& text)
{
    const auto pairs = sentara::testing::ParseParamsText(text);
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
    // return one. After a malformed text the caller goes on with an empty map.
    EXPECT_TRUE(pairs.has_value()) << "not a parameter text: " << text;
    return pairs.value_or(std::map<std::string, std::string>{});
}

// The keys whose values differ between two parameter texts.
std::vector<std::string> ChangedKeys(const std::string& before, const std::string& after)
{
    const auto a = Pairs(before), b = Pairs(after);
    // The loop below walks the keys of the second text only, so a key that vanished would go
    // unnoticed without this comparison of sizes. The result comes out sorted by key, since the
    // maps are.
    EXPECT_EQ(a.size(), b.size());
    std::vector<std::string> changed;
    for (const auto& [key, value] : b)
        if (a.count(key) == 0 || a.at(key) != value)
            changed.push_back(key);
    return changed;
}

// --- Parameter list and names --------------------------------------------------------

TEST(SentaraPanel, ParameterListAfterConstructionIsTheTable)
{
    TSentaraPanelForm form;
    EXPECT_EQ(Params(form), kDefaultParams);
    // The map holds a key once, so this counts 39 different keys.
    EXPECT_EQ(Pairs(Params(form)).size(), 39u);
}

TEST(SentaraPanel, UntickingTheFirstLetterChangesOnlyItsKey)
{
    TSentaraPanelForm form;
    form.CkLitera->Click();
    // Clicking the letter box must not tick the syllable box or touch any other pair, though the
    // two boxes are coupled.
    EXPECT_EQ(ChangedKeys(kDefaultParams, Params(form)), std::vector<std::string>{"SentaraCkLitera"});
    EXPECT_EQ(Pairs(Params(form)).at("SentaraCkLitera"), "0");
}

// The numbered names are the keys of controls such as the syllable and instruction boxes, so a
// control created out of turn could shift them and change the parameter list. The table pins down
// names at the start, middle and end of the numbering.
TEST(SentaraPanel, NumberedNamesFollowTheGroupOrder)
{
    TSentaraPanelForm form;
    const std::pair<const tk::TControl*, const char*> names[] = {
        {form.basicGroup.group, "Sentara0"},
        {form.basicGroup.shape, "Sentara1"},
        {form.basicGroup.title, "Sentara5"},
        {form.LInformacja, "Sentara6"},
        {form.materialGroup.group, "Sentara7"},
        {form.materialGroup.title, "Sentara9"},
        {form.optionsGroup.group, "Sentara10"},
        {form.hintsGroup.group, "Sentara13"},
        {form.hintsGroup.shape, "Sentara14"},
        {form.hintsGroup.title, "Sentara15"},
        {form.firstSyllableBox, "Sentara16"},
        {form.instructionBox, "Sentara17"},
        {form.pictureBox, "Sentara18"},
        {form.pictureCaptionBox, "Sentara19"},
        {form.workModeGroup.group, "Sentara20"},
        {form.thresholdsGroup.group, "SentaraPRegulacjaPoziomuTrudnosci"},
        {form.thresholdsGroup.shape, "Sentara23"},
        {form.percentLabels[2], "Sentara30"},
        {form.feedbackGroup.group, "Sentara31"},
        {form.devicesGroup.group, "Sentara34"},
        {form.devicesGroup.title, "Sentara36"},
        {form.EPoziom, "SentaraEPoziom"},
        {form.LSzybkosc, "SentaraLSzybkosc"},
        {form.Panel_Sentara, "Panel_Sentara"},
        {&form, "SentaraPanelForm"},
    };
    for (const auto& [control, name] : names) {
        EXPECT_EQ(control->Name(), name);
        // The lookup by name is asked for the controls inside the panel; for the panel and the
        // form just the name is compared.
        if (control != form.Panel_Sentara && control != &form) {
            EXPECT_EQ(FindPanelControl(form, name), control) << name;
        }
    }
}

// --- Initial state ---------------------------------------------------------------------

TEST(SentaraPanel, InitialCouplings)
{
    // With single sentences selected, the instruction is off and locked, while the picture is on
    // and locked. The picture being on is what leaves the caption box free to tick.
    TSentaraPanelForm form;
    EXPECT_TRUE(form.CkPoziom->Checked());
    EXPECT_TRUE(form.EPoziom->Enabled());
    EXPECT_TRUE(form.UDPoziom->Enabled());
    EXPECT_FALSE(form.CkKategoria->Checked());
    EXPECT_FALSE(form.CBKategoria->Enabled());
    EXPECT_FALSE(form.instructionBox->Checked());
    EXPECT_FALSE(form.instructionBox->Enabled());
    EXPECT_TRUE(form.pictureBox->Checked());
    EXPECT_FALSE(form.pictureBox->Enabled());
    EXPECT_FALSE(form.pictureCaptionBox->Checked());
    EXPECT_TRUE(form.pictureCaptionBox->Enabled());
    EXPECT_FALSE(form.CBLiczbaPowtorzen->Enabled());
    EXPECT_FALSE(form.CkCzasReakcji->Checked());
    EXPECT_FALSE(form.ECzasReakcji->Enabled());
    // No corrections in this exercise.
    EXPECT_FALSE(form.LLiczbaPoprawek->Enabled());
    EXPECT_FALSE(form.ELiczbaPoprawek->Enabled());
    EXPECT_FALSE(form.UDLiczbaPoprawek->Enabled());
    // The allowed number of corrections ends at 0, which goes with the label, edit and spinner
    // being disabled.
    EXPECT_EQ(form.UDLiczbaPoprawek->Max(), 0);
    // 22 levels; reaction time 60 to 300 in steps of 5.
    EXPECT_EQ(form.UDPoziom->Min(), 1);
    EXPECT_EQ(form.UDPoziom->Max(), 22);
    EXPECT_EQ(form.UDCzasReakcji->Min(), 60);
    EXPECT_EQ(form.UDCzasReakcji->Max(), 300);
    // The step decides which positions a setting may ask for: 75 can be reached from 60, 62
    // cannot.
    EXPECT_EQ(form.UDCzasReakcji->Increment(), 5);
    // A drop-down list before any show: the host may embed the panel alone.
    EXPECT_EQ(form.CBKategoria->Style(), tk::TComboBoxStyle::csDropDownList);
    EXPECT_EQ(form.CBKategoria->Items(), CThisPanelCont::Categories());
    EXPECT_EQ(form.CBKategoria->Items().at(7), "Przedmioty różne"_cp);
    EXPECT_EQ(form.CBLiczbaPowtorzen->Style(), tk::TComboBoxStyle::csDropDownList);
    EXPECT_EQ(form.RBPojedyncze->Caption(), "pojedyncze zdania"_cp);
    EXPECT_EQ(form.RBGrupy->Caption(), "grupy zdań"_cp);
}

TEST(SentaraPanel, FormAndPanelLook)
{
    TSentaraPanelForm form;
    EXPECT_EQ(form.Caption(), "Talvero: Ustawienia");
    EXPECT_EQ(form.Font().Name(), "MS Sans Serif");
    EXPECT_EQ(form.Font().Height(), -11);
    // Toolkit colours are written with blue in the high byte, so this is red 0x8C, green 0xA9 and
    // blue 0xD9.
    EXPECT_EQ(form.Panel_Sentara->Color(), 0xD9A98Cu);
    EXPECT_EQ(form.Panel_Sentara->Font().Name(), "Arial");
    EXPECT_EQ(form.Panel_Sentara->Font().Size(), 10);
    EXPECT_EQ(form.basicGroup.shape->BrushColor(), 0xF0CAA6u);
    EXPECT_EQ(form.basicGroup.shape->PenColor(), tk::clBlack);
    // This shape is outlined in the group's fill colour, unlike the black frame of the group
    // itself.
    EXPECT_EQ(form.basicShapes[2]->PenColor(), 0xF0CAA6u);
    EXPECT_EQ(form.hintsGroup.shape->BrushColor(), 0xF0CAA6u);
    EXPECT_EQ(form.CkLitera->Color(), 0xF0CAA6u);
    EXPECT_EQ(form.EPoziom->Color(), tk::clInfoBk);
    EXPECT_EQ(form.EPoziom->Border(), tk::TEditBorder::Flat);
    EXPECT_EQ(form.BZastosuj->Font().Name(), "MS Sans Serif");
    EXPECT_EQ(form.BZastosuj->Font().Size(), 8);
}

TEST(SentaraPanel, FacesResolveToTheirMetricTwin)
{
    TSentaraPanelForm form;
    for (const char* face : {"Arial", "MS Sans Serif"}) {
        tk::TFont font;
        font.SetName(face);
        // QFontInfo reports the font that is really used, while QFont would just repeat the
        // requested name. The text widths measured in the geometry tests depend on this font, so
        // it has to be installed where the tests run.
        EXPECT_EQ(QFontInfo(font.ToQFont()).family().toStdString(), "Liberation Sans") << face;
    }
}

// --- Couplings ---------------------------------------------------------------------------

struct CouplingCase {
    // The row's name; it also becomes the test's name through CaseName, so it must differ from the
    // others.
    const char* what;
    // Works the controls of a newly built form; `check` then looks at the state this leaves
    // behind.
    std::function<void(TSentaraPanelForm&)> act;
    std::function<void(TSentaraPanelForm&)> check;
};

void PrintTo(const CouplingCase& c, std::ostream* out)
{
    *out << c.what;
}

class CouplingTest : public ::testing::TestWithParam<CouplingCase> {};

// Each row gets a form of its own, so a row starts from the initial couplings and not from what
// the row before it left.
TEST_P(CouplingTest, FollowsTheClick)
{
    TSentaraPanelForm form;
    GetParam().act(form);
    GetParam().check(form);
}

const CouplingCase kCouplingCases[] = {
    // Ticking the sets switches from the level to the category.
    {"sets switch level to category",
     [](auto& f) { f.CkKategoria->Click(); },
     [](auto& f) {
         // The level and the sets exclude each other, and the fields beside each box follow it:
         // the edit and spinner go off as the category list comes on.
         EXPECT_FALSE(f.CkPoziom->Checked());
         EXPECT_FALSE(f.EPoziom->Enabled());
         EXPECT_FALSE(f.UDPoziom->Enabled());
         EXPECT_TRUE(f.CBKategoria->Enabled());
     }},
    // Ticking the level again reverses all three.
    {"level again reverses all three",
     [](auto& f) {
         f.CkKategoria->Click();
         // The click on the sets has cleared this box, so clicking it ticks it.
         f.CkPoziom->Click();
     },
     [](auto& f) {
         EXPECT_TRUE(f.CkPoziom->Checked());
         EXPECT_FALSE(f.CkKategoria->Checked());
         EXPECT_TRUE(f.EPoziom->Enabled());
         EXPECT_TRUE(f.UDPoziom->Enabled());
         EXPECT_FALSE(f.CBKategoria->Enabled());
     }},
    {"level off ticks the sets",
     [](auto& f) { f.CkPoziom->SetChecked(false); },
     [](auto& f) {
         // The level box was cleared with SetChecked and not with a click, so the coupling has to
         // follow the change of state itself. One of the two boxes must stay on.
         EXPECT_TRUE(f.CkKategoria->Checked());
         EXPECT_TRUE(f.CBKategoria->Enabled());
         EXPECT_FALSE(f.EPoziom->Enabled());
     }},
    // Groups enable the instruction and the picture.
    {"groups enable instruction",
     [](auto& f) { f.RBGrupy->Click(); },
     [](auto& f) {
         EXPECT_FALSE(f.RBPojedyncze->Checked());
         EXPECT_TRUE(f.instructionBox->Enabled());
         EXPECT_TRUE(f.pictureBox->Enabled());
         EXPECT_TRUE(f.pictureBox->Checked());
     }},
    // Back to single sentences: no instruction, a fixed picture, the caption possible.
    {"single sentences again",
     [](auto& f) {
         // Groups come first because they unlock the instruction and the picture. Both are then
         // moved away from what single sentences demand, so going back has something to restore.
         f.RBGrupy->Click();
         f.instructionBox->Click();
         f.pictureBox->Click();
         f.RBPojedyncze->Click();
     },
     [](auto& f) {
         EXPECT_FALSE(f.instructionBox->Checked());
         EXPECT_FALSE(f.instructionBox->Enabled());
         EXPECT_TRUE(f.pictureBox->Checked());
         EXPECT_FALSE(f.pictureBox->Enabled());
         // Clearing the picture had also locked the caption; forcing the picture back on must free
         // it again.
         EXPECT_TRUE(f.pictureCaptionBox->Enabled());
     }},
    {"no picture, no caption",
     [](auto& f) {
         f.RBGrupy->Click();
         // The caption is ticked while the picture is still on; otherwise the check that it gets
         // cleared would prove nothing.
         f.pictureCaptionBox->Click();
         f.pictureBox->Click();
     },
     [](auto& f) {
         EXPECT_FALSE(f.pictureBox->Checked());
         EXPECT_FALSE(f.pictureCaptionBox->Checked());
         EXPECT_FALSE(f.pictureCaptionBox->Enabled());
     }},
    // The picture back: the caption possible again, but not ticked.
    {"picture back, caption unticked",
     [](auto& f) {
         f.RBGrupy->Click();
         f.pictureCaptionBox->Click();
         f.pictureBox->Click();
         // The second click puts the picture back. The caption's earlier tick is not remembered,
         // so the therapist has to tick it again.
         f.pictureBox->Click();
     },
     [](auto& f) {
         EXPECT_TRUE(f.pictureCaptionBox->Enabled());
         EXPECT_FALSE(f.pictureCaptionBox->Checked());
     }},
    {"syllable unticks letter",
     [](auto& f) { f.firstSyllableBox->Click(); },
     [](auto& f) {
         EXPECT_TRUE(f.firstSyllableBox->Checked());
         EXPECT_FALSE(f.CkLitera->Checked());
     }},
    {"letter unticks syllable",
     [](auto& f) {
         f.firstSyllableBox->Click();
         // The syllable has cleared the letter box, so this click ticks the letter and must in
         // turn clear the syllable.
         f.CkLitera->Click();
     },
     [](auto& f) {
         EXPECT_TRUE(f.CkLitera->Checked());
         EXPECT_FALSE(f.firstSyllableBox->Checked());
     }},
    // Unticking the first letter leaves the first syllable off.
    {"letter off leaves syllable off",
     [](auto& f) { f.CkLitera->Click(); },
     [](auto& f) {
         // Unlike radio buttons, both hint boxes may be off together: ticking one clears the
         // other, but clearing one ticks nothing.
         EXPECT_FALSE(f.CkLitera->Checked());
         EXPECT_FALSE(f.firstSyllableBox->Checked());
     }},
    // Spoken sentences enable the count of repetitions.
    {"spoken enables repetitions",
     [](auto& f) { f.CkPrezentacjaSluchowaZdan->Click(); },
     [](auto& f) { EXPECT_TRUE(f.CBLiczbaPowtorzen->Enabled()); }},
    {"spoken off disables them",
     [](auto& f) {
         // On and off again, which tests that the list is disabled by the change and not merely
         // from the start.
         f.CkPrezentacjaSluchowaZdan->Click();
         f.CkPrezentacjaSluchowaZdan->Click();
     },
     [](auto& f) { EXPECT_FALSE(f.CBLiczbaPowtorzen->Enabled()); }},
    // The work mode buttons exclude each other, but not the options.
    {"work modes exclude each other",
     [](auto& f) { f.RBSamodzielny->Click(); },
     [](auto& f) {
         EXPECT_FALSE(f.RBNadzorowany->Checked());
         // Radio buttons exclude each other within their own group, so choosing a work mode must
         // leave the choice of sentences alone.
         EXPECT_TRUE(f.RBPojedyncze->Checked());
     }},
};

INSTANTIATE_TEST_SUITE_P(Panel, CouplingTest, ::testing::ValuesIn(kCouplingCases),
                         [](const auto& info) { return CaseName(info.param.what); });

// --- FormShow -----------------------------------------------------------------------------

struct ShowCase {
    // Kept in UTF-8 and converted to CP1250 in the test, since the list's texts are in that
    // encoding.
    const char* textUtf8;
    int index;
};

// The quotes make an empty text and a trailing blank visible in messages.
void PrintTo(const ShowCase& c, std::ostream* out)
{
    *out << '"' << c.textUtf8 << '"';
}

class FormShowTest : public ::testing::TestWithParam<ShowCase> {};

TEST_P(FormShowTest, SelectsTheCategoryByItsExactText)
{
    TSentaraPanelForm form;
    form.CBKategoria->SetText(Utf8ToCp1250(GetParam().textUtf8));
    form.FormShow();
    // A text without an exact match ends at index 0: "klimat" differs in case, "Okreslenia" lacks
    // its accent and "Klimat " has a blank too many. So the list never stays without a selection
    // after FormShow in these rows.
    EXPECT_EQ(form.CBKategoria->ItemIndex(), GetParam().index);
    EXPECT_EQ(form.CBKategoria->Style(), tk::TComboBoxStyle::csDropDownList);
    EXPECT_EQ(form.CBKategoria->Text(), CThisPanelCont::Categories()[GetParam().index]);
}

INSTANTIATE_TEST_SUITE_P(Categories, FormShowTest,
                         ::testing::Values(ShowCase{"Klimat", 4}, ShowCase{"klimat", 0}, ShowCase{"Ludzie", 0},
                                           ShowCase{"Owoce i warzywa", 1}, ShowCase{"Przedmioty różne", 7},
                                           ShowCase{"Określenia", 8}, ShowCase{"Okreslenia", 0},
                                           ShowCase{"Klimat ", 0}, ShowCase{"", 0}));

TEST(FormShow, RunsWhenTheFormIsShown)
{
    TSentaraPanelForm form;
    form.CBKategoria->SetText("Dom");
    // FormShow is not called here; showing the form has to run it.
    form.Show();
    EXPECT_EQ(form.CBKategoria->ItemIndex(), 3);
    EXPECT_EQ(form.CBKategoria->Style(), tk::TComboBoxStyle::csDropDownList);
    // A drop-down list takes no typed text any more.
    form.CBKategoria->SetText("Klimat2");
    // "Klimat2" is not in the list, so the text is empty and the typed words are not kept.
    EXPECT_EQ(form.CBKategoria->Text(), "");
    form.Hide();
}

// --- Geometry of the exercise groups ----------------------------------------------------

struct Box {
    const char* what;
    // Picks the control out of the form built in the test, as the table exists before any form
    // does.
    std::function<tk::TControl*(TSentaraPanelForm&)> control;
    // Left and top count from the parent's corner. The category list at 34, 44 in the material
    // group at 15, 196 therefore stands at 49, 240 on the panel.
    int left, top, width, height; // -1: not checked
};

void PrintTo(const Box& b, std::ostream* out)
{
    *out << b.what;
}

class ExerciseGeometryTest : public ::testing::TestWithParam<Box> {};

TEST_P(ExerciseGeometryTest, PlacesTheControl)
{
    TSentaraPanelForm form;
    const Box& box = GetParam();
    const tk::TControl* control = box.control(form);
    ASSERT_NE(control, nullptr);
    const int expected[] = {box.left, box.top, box.width, box.height};
    const int actual[] = {control->Left(), control->Top(), control->Width(), control->Height()};
    // The number in the message tells the side: 0 is left, 1 top, 2 width and 3 height. The loop
    // goes on after a mismatch, so one run shows all the wrong values of a control.
    for (int i = 0; i < 4; ++i) {
        if (expected[i] >= 0) {
            EXPECT_EQ(actual[i], expected[i]) << "left/top/width/height #" << i;
        }
    }
}

// The groups form three columns: 15 to 215, 225 to 410 and 420 to 595. Heights of the check boxes,
// radio buttons and the category list are left open with -1.
const Box kExerciseBoxes[] = {
    {"settings panel", [](auto& f) { return f.Panel_Sentara; }, 0, 0, 608, 365},
    {"material group", [](auto& f) { return f.materialGroup.group; }, 15, 196, 200, 80},
    {"CkKategoria", [](auto& f) { return f.CkKategoria; }, 16, 25, 160, -1},
    {"CBKategoria", [](auto& f) { return f.CBKategoria; }, 34, 44, 152, -1},
    {"options group", [](auto& f) { return f.optionsGroup.group; }, 15, 280, 200, 70},
    {"RBPojedyncze", [](auto& f) { return f.RBPojedyncze; }, 25, 24, 160, -1},
    {"RBGrupy", [](auto& f) { return f.RBGrupy; }, 25, 45, 160, -1},
    {"hints group", [](auto& f) { return f.hintsGroup.group; }, 225, 15, 185, 169},
    {"CkLitera", [](auto& f) { return f.CkLitera; }, 23, 28, 148, -1},
    {"first syllable", [](auto& f) { return f.firstSyllableBox; }, 23, 46, 148, -1},
    {"instruction", [](auto& f) { return f.instructionBox; }, 23, 65, 148, -1},
    {"picture", [](auto& f) { return f.pictureBox; }, 23, 84, 148, -1},
    {"picture caption", [](auto& f) { return f.pictureCaptionBox; }, 23, 103, 148, -1},
    {"spoken sentences", [](auto& f) { return f.CkPrezentacjaSluchowaZdan; }, 23, 122, 148, -1},
    {"CBLiczbaPowtorzen", [](auto& f) { return f.CBLiczbaPowtorzen; }, 130, 122, 40, 16},
    {"work mode group", [](auto& f) { return f.workModeGroup.group; }, 420, 109, 175, 75},
    {"RBNadzorowany", [](auto& f) { return f.RBNadzorowany; }, 25, 27, 140, -1},
    {"RBSamodzielny", [](auto& f) { return f.RBSamodzielny; }, 25, 48, 140, -1},
};

INSTANTIATE_TEST_SUITE_P(Groups, ExerciseGeometryTest, ::testing::ValuesIn(kExerciseBoxes),
                         [](const auto& info) { return CaseName(info.param.what); });

TEST(ExerciseGeometry, GroupsDoNotOverlap)
{
    TSentaraPanelForm form;
    const std::vector<tk::TControl*> groups = form.Panel_Sentara->Children();
    // The loop below would pass without a single check if the panel had no children, so the number
    // of groups is settled first.
    ASSERT_EQ(groups.size(), 8u);
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const tk::TRect a = groups[i]->BoundsRect();
        EXPECT_GE(a.Left, 0);
        EXPECT_GE(a.Top, 0);
        EXPECT_LE(a.Right, 608);
        EXPECT_LE(a.Bottom, 365);
        // Starting at i + 1 compares each pair once and no group with itself.
        for (std::size_t j = i + 1; j < groups.size(); ++j) {
            const tk::TRect b = groups[j]->BoundsRect();
            // Two rectangles are apart if one ends before the other begins in at least one
            // direction. Touching edges count as apart: a right edge of 215 and a left edge of 215
            // would pass.
            const bool apart = a.Right <= b.Left || b.Right <= a.Left || a.Bottom <= b.Top || b.Bottom <= a.Top;
            EXPECT_TRUE(apart) << groups[i]->Name() << " and " << groups[j]->Name();
        }
    }
}

// The spoken-sentences box needs the extra check at the end: it spans 23 to 23 + 148 = 171 and so
// reaches behind the list that starts at 130. After 20 pixels for the indicator, its caption has
// 130 - 23 - 20 = 87 pixels before it would run under the list.
TEST(ExerciseGeometry, CaptionsFitTheirControls)
{
    TSentaraPanelForm form;
    // Every check box and radio button caption fits in its control beside
    // the indicator; no control leaves its group.
    for (tk::TControl* group : form.Panel_Sentara->Children()) {
        for (tk::TControl* child : group->Children()) {
            SCOPED_TRACE(child->Name());
            // Children are placed relative to their group, so the group's width and height are the
            // limits, not its position on the panel.
            EXPECT_LE(child->Left() + child->Width(), group->Width());
            EXPECT_LE(child->Top() + child->Height(), group->Height());
            if (child->Kind() == tk::Kind::CheckBox || child->Kind() == tk::Kind::RadioButton) {
                // The 20 pixels stand for the indicator and the gap beside it; captions are
                // measured in the control's own font.
                EXPECT_LE(child->TextWidth(child->Caption()) + 20, child->Width());
            }
        }
    }
    // The spoken-sentences caption ends before the repetitions list.
    EXPECT_LE(form.CkPrezentacjaSluchowaZdan->Left() + 20 +
                  form.CkPrezentacjaSluchowaZdan->TextWidth(form.CkPrezentacjaSluchowaZdan->Caption()),
              form.CBLiczbaPowtorzen->Left());
}

// --- The scenario's link ------------------------------------------------------------------

// The fields of PanelValues as one text, so a failure shows all of them.
std::string Describe(const PanelValues& v)
{
    std::string s;
    // Appends "name=value " for one field. Flags come out as 1 or 0, because a bool is promoted to
    // int in the call of std::to_string.
    auto add = [&s](const char* name, const auto& value) {
        s += name;
        s += "=";
        // Has to be decided at compile time: std::to_string has no overload for std::string, so
        // with a plain `if` the lambda would not compile for the text fields.
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
            s += value;
        else
            s += std::to_string(value);
        s += " ";
    };
    // The tests compare two records through this text, so a new field of PanelValues must be added
    // here, or a difference in it goes unnoticed.
    add("levelText", v.levelText), add("levelPos", v.levelSpinnerPosition), add("levelMax", v.levelSpinnerMax);
    add("trainingText", v.trainingTimeText), add("trainingOn", v.trainingTimeOn);
    add("reactionText", v.reactionTimeText), add("reactionOn", v.reactionTimeOn);
    add("hasMinTasks", v.hasMinTasks), add("minTasks", v.minTasksText);
    add("infoBar", v.infoBarIndex), add("pace", v.paceIndex);
    add("lower", v.lowerThresholdText), add("upper", v.upperThresholdText);
    add("keyboard", v.keyboard), add("panel", v.panel), add("mouse", v.mouse), add("touch", v.touchScreen);
    add("visual", v.visualFeedback), add("auditory", v.auditoryFeedback), add("levelInfo", v.levelChangeInfo);
    add("sets", v.sets), add("category", v.categoryIndex);
    add("single", v.singleSentences), add("groups", v.groups);
    add("supervised", v.supervised), add("independent", v.independent);
    add("letter", v.firstLetter), add("syllable", v.firstSyllable), add("instruction", v.instruction);
    add("picture", v.picture), add("caption", v.pictureCaption), add("spoken", v.spokenSentences);
    add("repetitions", v.repetitionsText);
    return s;
}

TEST(PanelSettingsLink, ReadsTheDefaults)
{
    TSentaraPanelForm form;
    const PanelSettingsLink link(form);
    // The default member values of PanelValues and the state of a newly built form describe the
    // same settings in two places; a change to one has to be made in the other.
    EXPECT_EQ(Describe(link.Read()), Describe(PanelValues{}));
    EXPECT_EQ(link.ParamsText(), kDefaultParams);
}

TEST(PanelSettingsLink, ReadsTheControlsAfterChanges)
{
    TSentaraPanelForm form;
    // Keeps messages about refused values away from the real message boxes and lets the test
    // assert below that none was raised.
    tk::ScopedMessageRecorder messages;
    // Ticked before an item is chosen, as the category list is disabled until the sets are on.
    form.CkKategoria->Click();
    form.CBKategoria->SetItemIndex(3);
    // Unlocks the instruction and the picture, both of which are clicked further down.
    form.RBGrupy->Click();
    form.RBSamodzielny->Click();
    form.firstSyllableBox->Click();
    form.instructionBox->Click();
    form.pictureBox->Click();
    form.CkPrezentacjaSluchowaZdan->Click();
    // Index 4 holds the text "5", and the text is what the link reports for the repetitions.
    form.CBLiczbaPowtorzen->SetItemIndex(4);
    // Enables the reaction time edit before anything is typed into it.
    form.CkCzasReakcji->Click();
    Type(*form.ECzasReakcji, "120");
    Type(*form.ECzasTreningu, "045");
    Type(*form.EPoziomWyzszy, "70");
    form.CkEkran->Click();
    form.CkKlawiatura->Click();
    form.CkInformacjaSluchowa->Click();
    form.CkInformacjaWzrokowa->Click();
    form.CkInformacjaZmianyPoziomu->Click();
    form.CBInfoPanel->SetItemIndex(2);
    form.CBSzybkosc->SetItemIndex(0);
    // A refused value would leave an edit at its earlier text, and the comparison below would then
    // fail for a less obvious reason.
    ASSERT_TRUE(messages.Messages().empty());

    // Starts from the defaults and sets what the steps above changed, so the comparison also
    // proves that the remaining fields, such as the level, were left alone.
    PanelValues expected;
    // The text is passed on as typed, with its leading zero; the link does not turn it into a
    // number.
    expected.trainingTimeText = "045";
    expected.reactionTimeText = "120";
    expected.reactionTimeOn = true;
    expected.infoBarIndex = 2;
    expected.paceIndex = 0;
    // Not typed by the test: the coupling sets the lower threshold to 70 - 15 = 55.
    expected.lowerThresholdText = "55";
    expected.upperThresholdText = "70";
    expected.keyboard = false;
    expected.touchScreen = true;
    expected.visualFeedback = false;
    expected.auditoryFeedback = true;
    expected.levelChangeInfo = true;
    expected.sets = true;
    expected.categoryIndex = 3;
    expected.singleSentences = false;
    expected.groups = true;
    expected.supervised = false;
    expected.independent = true;
    // Cleared by the click on the syllable box, not by a click of its own.
    expected.firstLetter = false;
    expected.firstSyllable = true;
    expected.instruction = true;
    expected.picture = false;
    expected.pictureCaption = false;
    expected.spokenSentences = true;
    expected.repetitionsText = "5";
    const PanelSettingsLink link(form);
    EXPECT_EQ(Describe(link.Read()), Describe(expected));
}

// The values are read back on two ways, as PanelValues and as parameter text, since the scenario
// and the saved list must agree. Index 2 is "Jedzenie" among the categories and "szybkie" among
// the paces.
TEST(PanelSettingsLink, WritesBackLevelCategoryAndPace)
{
    TSentaraPanelForm form;
    PanelSettingsLink link(form);
    link.ShowLevel(5);
    link.SelectCategory(2);
    link.SelectPace(2);
    const PanelValues values = link.Read();
    EXPECT_EQ(values.levelText, "5");
    EXPECT_EQ(values.levelSpinnerPosition, 5);
    EXPECT_EQ(values.categoryIndex, 2);
    EXPECT_EQ(values.paceIndex, 2);
    const auto pairs = Pairs(link.ParamsText());
    EXPECT_EQ(pairs.at("SentaraEPoziom"), "5");
    EXPECT_EQ(pairs.at("SentaraUDPoziom"), "5");
    EXPECT_EQ(pairs.at("SentaraCBKategoria"), "Jedzenie");
    EXPECT_EQ(pairs.at("SentaraCBSzybkosc"), "szybkie");
}

// Every task choice writes the three values back in one call; a category
// below 0 (no sets) leaves the list's selection alone. The panel's link and
// the plain record take the call alike.
TEST(SettingsLinks, ShowProgressWritesLevelCategoryAndPace)
{
    struct Case {
        // The index handed to ShowProgress; `categoryAfter` is the one that must be selected
        // afterwards.
        int category;
        int categoryAfter;
    };
    // Index 0 is a real category and must be selected, while -1 leaves the 4 chosen beforehand. A
    // test for `category > 0` would fail the middle case.
    for (const Case c : {Case{2, 2}, Case{0, 0}, Case{-1, 4}}) {
        SCOPED_TRACE(c.category);
        TSentaraPanelForm form;
        PanelSettingsLink panelLink(form);
        FixedSettings fixed;
        // The list's type is spelled out because the two addresses have different types and no
        // common one could be deduced. Going through the base class holds both links to the same
        // behaviour.
        for (SettingsLink* link : std::initializer_list<SettingsLink*>{&panelLink, &fixed}) {
            // Starts from an index other than 0 and 2, so an untouched selection can be told from
            // a written one.
            link->SelectCategory(4);
            link->ShowProgress(7, c.category, 2);
            const PanelValues values = link->Read();
            EXPECT_EQ(values.levelText, "7");
            EXPECT_EQ(values.levelSpinnerPosition, 7);
            EXPECT_EQ(values.categoryIndex, c.categoryAfter);
            EXPECT_EQ(values.paceIndex, 2);
        }
    }
}

// The link remembers the level it left in the edit; whatever changes the
// edit afterwards must make the next write-back put the level there again.
struct LevelEditChange {
    const char* name;
    // Takes Qt's base class, so a change can be made behind the toolkit's back with QLineEdit's
    // own methods. A plain function pointer is enough, since the lambdas capture nothing.
    void (*change)(QLineEdit& edit);
};

class PanelSettingsLinkLevelEdit : public ::testing::TestWithParam<LevelEditChange> {};

// The edit is written, changed by someone else and written again with the same level. A link that
// compared the level with its memory alone would skip the last write and leave the changed text
// standing.
TEST_P(PanelSettingsLinkLevelEdit, ShowsTheLevelAgain)
{
    TSentaraPanelForm form;
    PanelSettingsLink link(form);
    link.ShowLevel(5);
    // The repeated call is the one that finds the level already shown, so the memory is in use
    // before the edit is changed.
    link.ShowLevel(5);
    ASSERT_EQ(link.Read().levelText, "5");
    GetParam().change(*form.EPoziom);
    // Makes sure the change took effect; otherwise the final check would pass without any write.
    ASSERT_NE(link.Read().levelText, "5");
    link.ShowLevel(5);
    EXPECT_EQ(link.Read().levelText, "5");
    EXPECT_EQ(link.Read().levelSpinnerPosition, 5);
}

// Starting from "5", the changes give "7", "53" and twice an empty text. The cast back to TEdit
// holds because the test passes the form's own level edit. The caret is moved to the end first, so
// that insert and backspace act behind the digit.
INSTANTIATE_TEST_SUITE_P(
    Changes, PanelSettingsLinkLevelEdit,
    ::testing::Values(LevelEditChange{"SetText", [](QLineEdit& e) { static_cast<tk::TEdit&>(e).SetText("7"); }},
                      LevelEditChange{"Typing", [](QLineEdit& e) { e.end(false); e.insert("3"); }},
                      LevelEditChange{"Clear", [](QLineEdit& e) { e.clear(); }},
                      LevelEditChange{"Backspace", [](QLineEdit& e) { e.end(false); e.backspace(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The same for the two lists the link selects in: a selection changed by
// anyone but the link is selected again at the next write-back.
struct ListChange {
    const char* name;
    // Finds the list in the form of the running test; the table itself has no form to point into.
    tk::TComboBox* (*list)(TSentaraPanelForm& form);
    void (*change)(tk::TComboBox& list);
};

class PanelSettingsLinkList : public ::testing::TestWithParam<ListChange> {};

// Index 1 is selected twice so that the link knows it as shown; then the list is changed from
// outside, and the same request must select it again.
TEST_P(PanelSettingsLinkList, SelectsAgain)
{
    TSentaraPanelForm form;
    PanelSettingsLink link(form);
    tk::TComboBox& list = *GetParam().list(form);
    const auto select = [&] {
        // The address tells which list is under test and so which of the link's methods writes to
        // it.
        if (&list == form.CBKategoria)
            link.SelectCategory(1);
        else
            link.SelectPace(1);
    };
    select();
    select();
    ASSERT_EQ(list.ItemIndex(), 1);
    GetParam().change(list);
    // Each change must lead away from index 1, or the last check would be empty. First, last and
    // no item all do so: the pace list has three items, so its last is 2.
    ASSERT_NE(list.ItemIndex(), 1);
    select();
    EXPECT_EQ(list.ItemIndex(), 1);
}

tk::TComboBox* CategoryList(TSentaraPanelForm& form) { return form.CBKategoria; }
tk::TComboBox* PaceList(TSentaraPanelForm& form) { return form.CBSzybkosc; }
void SetIndexZero(tk::TComboBox& list) { list.SetItemIndex(0); }
// Goes through Qt's setCurrentIndex and not SetItemIndex, as a choice made outside the toolkit's
// own calls would.
void UserPicksTheLast(tk::TComboBox& list) { list.setCurrentIndex(list.count() - 1); }
// In Qt an index of -1 clears the selection.
void SelectNothing(tk::TComboBox& list) { list.setCurrentIndex(-1); }

INSTANTIATE_TEST_SUITE_P(
    Changes, PanelSettingsLinkList,
    ::testing::Values(ListChange{"CategorySetItemIndex", CategoryList, SetIndexZero},
                      ListChange{"CategoryUser", CategoryList, UserPicksTheLast},
                      ListChange{"CategoryNone", CategoryList, SelectNothing},
                      ListChange{"PaceSetItemIndex", PaceList, SetIndexZero},
                      ListChange{"PaceUser", PaceList, UserPicksTheLast},
                      ListChange{"PaceNone", PaceList, SelectNothing}),
    [](const auto& info) { return std::string(info.param.name); });

// An index the list does not have selects nothing and is not taken for
// shown: once the list has grown to hold it, asking again selects it.
TEST(PanelSettingsLink, CategoryTheListLacksIsTriedAgain)
{
    TSentaraPanelForm form;
    PanelSettingsLink link(form);
    // The count is the first index past the end, so it becomes valid as soon as one item is added.
    const int beyond = form.CBKategoria->count();
    link.SelectCategory(beyond);
    EXPECT_EQ(form.CBKategoria->ItemIndex(), -1);
    form.CBKategoria->addItem(QStringLiteral("Nowa"));
    // Adding to a list that already has items selects nothing by itself; the assertion makes sure
    // the selection below is the link's work.
    ASSERT_EQ(form.CBKategoria->ItemIndex(), -1);
    // The same index as before: had the failed attempt been remembered as shown, this call would
    // do nothing.
    link.SelectCategory(beyond);
    EXPECT_EQ(form.CBKategoria->ItemIndex(), beyond);
}

TEST(PanelSettingsLink, SelectsTheFirstCategoryWhenNoneIs)
{
    TSentaraPanelForm form;
    PanelSettingsLink link(form);
    form.CBKategoria->SetItemIndex(-1);
    ASSERT_EQ(link.Read().categoryIndex, -1);
    link.EnsureCategorySelected();
    EXPECT_EQ(link.Read().categoryIndex, 0);
    // The second half shows that a choice already made is kept and not reset to the first
    // category.
    form.CBKategoria->SetItemIndex(6);
    link.EnsureCategorySelected();
    EXPECT_EQ(link.Read().categoryIndex, 6);
}

} // namespace
} // namespace sentara

namespace sentara {
namespace {

// The names Tab visits from `first` on, with real Tab presses, until it
// comes back to `first` (or 60 stops).
std::vector<std::string> TabWalk(tk::TControl& first)
{
    std::vector<std::string> names;
    first.SetFocus();
    // The limit ends the walk if Tab gets caught in a circle that does not include `first`, which
    // would otherwise never stop.
    for (int i = 0; i < 60; ++i) {
        QWidget* focused = QApplication::focusWidget();
        tk::TControl* control = focused != nullptr ? tk::TControl::FromWidget(focused) : nullptr;
        // The first round has to be let through, because the focus then stands on `first` itself.
        // Focus on nothing, or on a widget that belongs to no control, ends the walk early and
        // shows as a short list.
        if (control == nullptr || (i > 0 && control == &first))
            break;
        names.push_back(control->Name());
        tk::PressKey(control, tk::vk::Tab);
    }
    return names;
}

// Down the left column (basic settings, material, options), then the middle
// one (hints, thresholds), then the right one (feedback, work mode, devices);
// switched-off, hidden and read-only fields are passed over.
const std::vector<std::string> kPanelTabOrder = {
    "SentaraCkPoziom", "SentaraEPoziom", "SentaraECzasTreningu", "SentaraCkCzasReakcji",
    "SentaraCBInfoPanel", "SentaraCBSzybkosc", "SentaraCkKategoria", "SentaraRBPojedyncze", "SentaraRBGrupy",
    "SentaraCkLitera", "Sentara16", "Sentara19", "SentaraCkPrezentacjaSluchowaZdan",
    "SentaraEPoziomWyzszy", "SentaraEPoziomNizszy", "SentaraCkInformacjaWzrokowa", "SentaraCkInformacjaSluchowa",
    "SentaraCkInformacjaZmianyPoziomu", "SentaraRBNadzorowany", "SentaraRBSamodzielny", "SentaraCkKlawiatura", "SentaraCkPanel",
    "SentaraCkMysz", "SentaraCkEkran",
};

// In the form the walk leaves the panel's last box for the two dialog buttons and then returns to
// the start. The second walk shows that the order is fixed by place, not by the moment a control
// was enabled.
TEST(TabOrder, DownEachColumnThenTheDialogButtons)
{
    TSentaraPanelForm form;
    form.Show();
    // Qt reports a focus widget for the active window only, so without this the walk could end at
    // its first step.
    QApplication::setActiveWindow(form.Widget());
    std::vector<std::string> expected = kPanelTabOrder;
    expected.push_back(form.BAnuluj->Name());
    expected.push_back(form.BZastosuj->Name());
    EXPECT_EQ(TabWalk(*form.CkPoziom), expected);
    // Controls switched on join in their places, those switched off leave.
    form.CkCzasReakcji->Click();
    form.CkKategoria->Click();  // the level edit goes off
    // Searches anew at each use, since erasing and inserting invalidate the iterators of a vector.
    // The name must be in the list, because the result is used without a check.
    auto at = [&](const char* name) { return std::find(expected.begin(), expected.end(), name); };
    expected.erase(at("SentaraEPoziom"));
    // The edit belongs directly behind the box that enables it; the category list below is placed
    // in the same way.
    expected.insert(at("SentaraCkCzasReakcji") + 1, "SentaraECzasReakcji");
    expected.insert(at("SentaraCkKategoria") + 1, "SentaraCBKategoria");
    EXPECT_EQ(TabWalk(*form.CkPoziom), expected);
    form.Hide();
}

// The host places the panel alone in a window of its own: the order holds.
TEST(TabOrder, HoldsWhenThePanelIsEmbedded)
{
    TSentaraPanelForm form;
    QWidget host;
    host.resize(700, 400);
    // Takes the panel out of its form while the form lives on, as the controls' handlers still
    // belong to it.
    form.Panel_Sentara->SetParentWidget(&host);
    host.show();
    QApplication::setActiveWindow(&host);
    std::vector<std::string> walk = TabWalk(*form.CkPoziom);
    // The dialog buttons stay behind with the form, so Tab goes from the last box straight back to
    // the first. EXPECT lets the test go on to the clean-up below even when the order is wrong.
    EXPECT_EQ(walk, kPanelTabOrder);
    host.hide();
    // The host is declared after the form and so destroyed before it, and a QWidget deletes its
    // children. Returning the panel in time keeps it alive for the form that still points to it.
    form.Panel_Sentara->SetParent(&form);
}

} // namespace
} // namespace sentara
