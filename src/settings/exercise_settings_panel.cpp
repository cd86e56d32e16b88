// CThisPanelCont: this exercise's settings groups, naming and couplings.
#include "settings/exercise_settings_panel.h"

#include "platform/text.h"
#include "toolkit/check_box.h"
#include "toolkit/combo_box.h"
#include "toolkit/edit.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/radio_button.h"
#include "toolkit/up_down.h"

namespace sentara {

namespace {

// Level: check box; training time: label; reaction time: check box;
// corrections: label.
constexpr RowFlags kRowFlags{true, false, true, false};

tk::TRadioButton* MakeRadio(tk::TPanel& group, std::string_view captionUtf8, int left, int top, int width,
                            tk::TColor colour)
{
    auto* radio = new tk::TRadioButton(&group);
    radio->SetCaption(Utf8ToCp1250(captionUtf8));
    radio->SetColor(colour);
    radio->SetBounds(left, top, width, radio->Height());
    return radio;
}

} // namespace

// Hands the exercise's row choices to the base. The control references stay null until
// BuildSettings runs, so the handlers and couplings below must not be called before it.
CThisPanelCont::CThisPanelCont(tk::TControl* parent) : CBasePanelCont(kRowFlags, parent) {}

CThisPanelCont::~CThisPanelCont() = default;

// The list is converted to CP1250 once, on the first call, and the returned reference stays valid
// for the rest of the program. The order matters: BuildMaterialGroup copies it into CBKategoria,
// so item index 0 is "Ludzie" and index 8 is "Określenia".
const std::vector<std::string>& CThisPanelCont::Categories()
{
    static const std::vector<std::string> categories = [] {
        std::vector<std::string> items;
        for (const char* item : {"Ludzie", "Owoce i warzywa", "Jedzenie", "Dom", "Klimat", "Ubrania", "Transport",
                                 "Przedmioty różne", "Określenia"})
            items.push_back(Utf8ToCp1250(item));
        return items;
    }();
    return categories;
}

void CThisPanelCont::BuildSettings(tk::TPanel& panel, tk::TForm& form, tk::TColor colour)
{
    panel.SetColor(0xD9A98C);
    panel.SetBevelOuter(tk::TBevelCut::bvNone);
    panel.Font().SetName("Arial");
    panel.Font().SetSize(10);
    // The hints are the panel's tooltips.
    panel.SetShowHint(true);

    // The order of the steps counts. AdaptBasicGroup dereferences controls that BuildBasicGroup
    // creates, and CoupleInitially needs the basic, material, options and hints groups to exist.
    BuildBasicGroup(panel, colour);
    AdaptBasicGroup();
    // Set by hand because LevelClicked runs only when the box changes state. If CkPoziom is
    // already in the state CoupleInitially wants, no handler runs and these two lines alone decide
    // whether the level can be edited.
    EPoziom->SetEnabled(CkPoziom->Checked());
    UDPoziom->SetEnabled(CkPoziom->Checked());

    BuildMaterialGroup(panel, colour);
    BuildOptionsGroup(panel, colour);
    BuildHintsGroup(panel, colour);
    BuildWorkModeGroup(panel, colour);

    BuildThresholdsGroup(panel, colour);
    BuildFeedbackGroup(panel, colour);
    BuildInputDevicesGroup(panel, colour);

    // Comes after the last group so that every control on the panel gets its prefix. Unnamed
    // controls are numbered in child order, so adding or moving one shifts the numbers of those
    // after it.
    NameControls(panel, "Sentara");
    CoupleInitially();
    BuildDialogButtons(panel, form);
    // Follows BuildDialogButtons because the tab order ends at the Apply and Cancel buttons.
    OrderTabsDownColumns(panel);
    form.SetWidth(630);
    form.SetHeight(423);
}

void CThisPanelCont::AdaptBasicGroup()
{
    // 22 difficulty levels: the scenario takes the spinner's maximum as the
    // number of levels at the start of the material.
    UDPoziom->SetMin(1);
    UDPoziom->SetMax(22);
    UDPoziom->SetPosition(1);
    UDPoziom->SetIncrement(1);
    // LevelClicked uses CkKategoria, which is still null at this point. CkPoziom must therefore
    // not change state before BuildMaterialGroup has run.
    CkPoziom->OnClick = [this] { LevelClicked(); };

    // The reaction time counts seconds; the row stays off until ticked.
    CkCzasReakcji->SetCaption(Utf8ToCp1250("Czas reakcji [s]"));
    UDCzasReakcji->SetMax(300);
    UDCzasReakcji->SetMin(60);
    UDCzasReakcji->SetPosition(60);
    // One step moves the time by 5 seconds, for example from 60 to 65.
    UDCzasReakcji->SetIncrement(5);

    // No corrections in this exercise.
    LLiczbaPoprawek->SetEnabled(false);
    // With minimum and maximum both 0 the spinner has only one possible position, so code that
    // reads it gets 0 even though the row is merely disabled, not removed.
    UDLiczbaPoprawek->SetMin(0);
    UDLiczbaPoprawek->SetMax(0);
    UDLiczbaPoprawek->SetPosition(0);
    UDLiczbaPoprawek->SetEnabled(false);
    ELiczbaPoprawek->SetText("0");
    ELiczbaPoprawek->SetEnabled(false);
}

void CThisPanelCont::BuildMaterialGroup(tk::TPanel& panel, tk::TColor colour)
{
    materialGroup = MakeGroup(panel, 15, 196, 200, 80, colour);
    AddTitle(materialGroup, "Materiał ćwiczeniowy");
    tk::TPanel& group = *materialGroup.group;
    CkKategoria = MakeCheckBox(group, "Zestawy", 16, 25, group.Width() * 4 / 5, colour);
    // The name is given without prefix; NameControls later turns it into "SentaraCkKategoria".
    CkKategoria->SetName("CkKategoria");
    CkKategoria->OnClick = [this] { SetsClicked(); };
    // A drop-down list from the start: the host may embed the panel alone,
    // so the form's show handler cannot be relied on to close the list, and
    // a typed text that is no category would silently train the first one.
    CBKategoria = new tk::TComboBox(&group, tk::TComboBoxStyle::csDropDownList);
    CBKategoria->SetName("CBKategoria");
    CBKategoria->SetItems(Categories());
    CBKategoria->SetItemIndex(0);
    CBKategoria->SetFlat(true);
    CBKategoria->SetColor(tk::clInfoBk);
    CBKategoria->Font().SetSize(9);
    CBKategoria->SetBounds(34, 44, 152, CBKategoria->Height());
}

void CThisPanelCont::BuildOptionsGroup(tk::TPanel& panel, tk::TColor colour)
{
    // Placed from the bottom edge with a margin of 15, so the panel must have its final height
    // before BuildSettings is called.
    optionsGroup = MakeGroup(panel, 15, panel.Height() - 70 - 15, 200, 70, colour);
    AddTitle(optionsGroup, "Opcje");
    tk::TPanel& group = *optionsGroup.group;
    const int left = group.Width() / 8;
    // Positions are twentieths of the group's height, rounded down: with a height of 70, top(7) is
    // 24 and top(13) is 45.
    auto top = [&](int b) { return group.Height() * b / 20; };
    RBPojedyncze = MakeRadio(group, "pojedyncze zdania", left, top(7), 160, colour);
    RBGrupy = MakeRadio(group, "grupy zdań", left, top(13), 160, colour);
    RBPojedyncze->SetName("RBPojedyncze");
    RBGrupy->SetName("RBGrupy");
    // Ticked before the handlers are installed. SentenceModeClicked uses the instruction and
    // picture boxes, which BuildHintsGroup creates only later.
    RBPojedyncze->SetChecked(true);
    RBPojedyncze->OnClick = [this] { SentenceModeClicked(); };
    RBGrupy->OnClick = [this] { SentenceModeClicked(); };
}

void CThisPanelCont::BuildHintsGroup(tk::TPanel& panel, tk::TColor colour)
{
    hintsGroup = MakeGroup(panel, 225, 15, 185, 169, colour);
    AddTitle(hintsGroup, "Podpowiedzi");
    tk::TPanel& group = *hintsGroup.group;
    const int left = group.Width() / 8;
    const int width = group.Width() * 4 / 5;
    // Rows are eighteenths of the group's height, two apart: with a height of 169, top(3) is 28
    // and top(5) is 46.
    auto top = [&](int b) { return group.Height() * b / 18; };
    CkLitera = MakeCheckBox(group, "pierwsza litera", left, top(3), width, colour);
    firstSyllableBox = MakeCheckBox(group, "pierwsza sylaba", left, top(5), width, colour);
    instructionBox = MakeCheckBox(group, "instrukcja", left, top(7), width, colour);
    pictureBox = MakeCheckBox(group, "obrazek", left, top(9), width, colour);
    pictureCaptionBox = MakeCheckBox(group, "podpis obrazka", left, top(11), width, colour);
    CkPrezentacjaSluchowaZdan = MakeCheckBox(group, "prez.sł.zdań", left, top(13), width, colour);
    CkLitera->SetName("CkLitera");
    CkPrezentacjaSluchowaZdan->SetName("CkPrezentacjaSluchowaZdan");
    // These defaults are set before the handlers exist, so no coupling runs here; CoupleInitially
    // brings the dependent boxes into line afterwards.
    CkLitera->SetChecked(true);
    pictureBox->SetChecked(true);
    // Index 2 selects "3" as the initial number of repetitions. The list shares the row of the
    // spoken sentences box, which enables it.
    CBLiczbaPowtorzen = MakeList(group, {"1", "2", "3", "4", "5"}, 2, 130, top(13), 40, 16,
                                 tk::TComboBoxStyle::csDropDownList);
    CBLiczbaPowtorzen->SetName("CBLiczbaPowtorzen");

    CkLitera->OnClick = [this] { FirstLetterClicked(); };
    firstSyllableBox->OnClick = [this] { FirstSyllableClicked(); };
    pictureBox->OnClick = [this] { PictureClicked(); };
    CkPrezentacjaSluchowaZdan->OnClick = [this] { SpokenSentencesClicked(); };
}

void CThisPanelCont::BuildWorkModeGroup(tk::TPanel& panel, tk::TColor colour)
{
    workModeGroup = MakeGroup(panel, 420, 109, 175, 75, colour);
    AddTitle(workModeGroup, "Tryb pracy");
    tk::TPanel& group = *workModeGroup.group;
    const int width = group.Width() * 4 / 5;
    // The division comes first and rounds down: 75 / 6 is 12, which puts the two buttons at 27 and
    // 48.
    RBNadzorowany = MakeRadio(group, "nadzorowany", 25, (group.Height() / 6) * 2 + 3, width, colour);
    RBSamodzielny = MakeRadio(group, "samodzielny", 25, (group.Height() / 6) * 4, width, colour);
    RBNadzorowany->SetName("RBNadzorowany");
    RBSamodzielny->SetName("RBSamodzielny");
    RBNadzorowany->SetChecked(true);
}

// Applies the coupling rules once to the initial states, since the click handlers run only on
// later changes. The click handlers are already installed here, so a box that does change also
// runs its own.
void CThisPanelCont::CoupleInitially()
{
    pictureCaptionBox->SetEnabled(pictureBox->Checked());
    if (RBPojedyncze->Checked()) {
        instructionBox->SetChecked(false);
        pictureBox->SetChecked(true);
        pictureBox->SetEnabled(false);
    }
    instructionBox->SetEnabled(RBGrupy->Checked());
    // The sets box decides here: if it is unticked, the level box becomes ticked, and LevelClicked
    // then enables the level edit and spinner.
    CkPoziom->SetChecked(!CkKategoria->Checked());
    CBKategoria->SetEnabled(CkKategoria->Checked());
    CBLiczbaPowtorzen->SetEnabled(CkPrezentacjaSluchowaZdan->Checked());
}

// --- Couplings -------------------------------------------------------------------
// A state change made here runs the changed box's own click handler, as a
// user's click would; setting the state a box already has runs nothing.

void CThisPanelCont::LevelClicked()
{
    // Unticking the level ticks the sets box, whose handler SetsClicked enables the category list
    // and sets CkPoziom to the state it already has. That last call runs nothing, so the two
    // handlers do not call each other endlessly.
    CkKategoria->SetChecked(!CkPoziom->Checked());
    EPoziom->SetEnabled(CkPoziom->Checked());
    UDPoziom->SetEnabled(CkPoziom->Checked());
}

void CThisPanelCont::SetsClicked()
{
    // The mirror of LevelClicked: ticking the sets unticks the level, and the nested LevelClicked
    // disables the level edit and spinner.
    CkPoziom->SetChecked(!CkKategoria->Checked());
    CBKategoria->SetEnabled(CkKategoria->Checked());
}

// Serves both radio buttons and works from their current state, so running it twice for one switch
// does no harm.
void CThisPanelCont::SentenceModeClicked()
{
    if (RBPojedyncze->Checked()) {
        instructionBox->SetChecked(false);
        // If the picture was off, this runs PictureClicked, which makes the caption box available
        // again but leaves it unticked.
        pictureBox->SetChecked(true);
        pictureBox->SetEnabled(false);
    } else {
        // Only unlocks the choice: the picture stays ticked until the user clears it, and the
        // instruction stays unticked.
        pictureBox->SetEnabled(true);
    }
    instructionBox->SetEnabled(RBGrupy->Checked());
}

void CThisPanelCont::FirstLetterClicked()
{
    // Only ticking clears the other hint; unticking does nothing, so both may be off. The nested
    // FirstSyllableClicked finds its box unticked and stops there.
    if (CkLitera->Checked())
        firstSyllableBox->SetChecked(false);
}

void CThisPanelCont::FirstSyllableClicked()
{
    if (firstSyllableBox->Checked())
        CkLitera->SetChecked(false);
}

void CThisPanelCont::PictureClicked()
{
    // The caption is cleared as well as disabled, so a greyed box cannot keep a tick. Ticking the
    // picture again does not restore it.
    if (!pictureBox->Checked())
        pictureCaptionBox->SetChecked(false);
    pictureCaptionBox->SetEnabled(pictureBox->Checked());
}

void CThisPanelCont::SpokenSentencesClicked()
{
    // Disabling the list keeps its selected number, which is there again when the box is ticked.
    CBLiczbaPowtorzen->SetEnabled(CkPrezentacjaSluchowaZdan->Checked());
}

} // namespace sentara
