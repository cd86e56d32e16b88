#include "settings/panel_settings_link.h"

#include "settings/parameter_list.h"
#include "settings/sentara_panel_form.h"
#include "toolkit/check_box.h"
#include "toolkit/combo_box.h"
#include "toolkit/edit.h"
#include "toolkit/panel.h"
#include "toolkit/radio_button.h"
#include "toolkit/up_down.h"

#include <QLatin1StringView>
#include <QString>

#include <charconv>
#include <string_view>
#include <utility>

namespace sentara {

PanelSettingsLink::PanelSettingsLink(TSentaraPanelForm& form)
    : form_(form)
{
    levelInEdit_.ForgetOn(form_.EPoziom, &QLineEdit::textChanged);
    for (auto [list, shown] : {std::pair{form_.CBKategoria, &categoryShown_}, {form_.CBSzybkosc, &paceShown_}}) {
        shown->ForgetOn(list, &QComboBox::currentIndexChanged);
        // An editable list loses its selection to typed text alone.
        shown->ForgetOn(list, &QComboBox::editTextChanged);
    }
}

PanelSettingsLink::~PanelSettingsLink() = default;

void PanelSettingsLink::EnsureCategorySelected()
{
    if (form_.CBKategoria->ItemIndex() < 0)
        form_.CBKategoria->SetItemIndex(0);
}

PanelValues PanelSettingsLink::Read() const
{
    const TSentaraPanelForm& f = form_;
    PanelValues v;
    v.levelText = f.EPoziom->Text();
    v.levelSpinnerPosition = f.UDPoziom->Position();
    v.levelSpinnerMax = f.UDPoziom->Max();
    v.trainingTimeText = f.ECzasTreningu->Text();
    v.trainingTimeOn = f.CkCzasTreningu->Checked();
    v.reactionTimeText = f.ECzasReakcji->Text();
    v.reactionTimeOn = f.CkCzasReakcji->Checked();
    v.hasMinTasks = false;
    v.minTasksText.clear();
    v.infoBarIndex = f.CBInfoPanel->ItemIndex();
    v.paceIndex = f.CBSzybkosc->ItemIndex();
    v.lowerThresholdText = f.EPoziomNizszy->Text();
    v.upperThresholdText = f.EPoziomWyzszy->Text();
    v.keyboard = f.CkKlawiatura->Checked();
    v.panel = f.CkPanel->Checked();
    v.mouse = f.CkMysz->Checked();
    v.touchScreen = f.CkEkran->Checked();
    v.visualFeedback = f.CkInformacjaWzrokowa->Checked();
    v.auditoryFeedback = f.CkInformacjaSluchowa->Checked();
    v.levelChangeInfo = f.CkInformacjaZmianyPoziomu->Checked();
    v.sets = f.CkKategoria->Checked();
    v.categoryIndex = f.CBKategoria->ItemIndex();
    v.singleSentences = f.RBPojedyncze->Checked();
    v.groups = f.RBGrupy->Checked();
    v.supervised = f.RBNadzorowany->Checked();
    v.independent = f.RBSamodzielny->Checked();
    v.firstLetter = f.CkLitera->Checked();
    v.firstSyllable = f.firstSyllableBox->Checked();
    v.instruction = f.instructionBox->Checked();
    v.picture = f.pictureBox->Checked();
    v.pictureCaption = f.pictureCaptionBox->Checked();
    v.spokenSentences = f.CkPrezentacjaSluchowaZdan->Checked();
    v.repetitionsText = f.CBLiczbaPowtorzen->Text();
    return v;
}

// These run at every task choice and mostly find the panel showing what
// they would write: writing it again would only set the controls' texts
// and repaint them, so an unchanged value is left alone.
void PanelSettingsLink::ShowLevel(int level)
{
    if (form_.UDPoziom->Position() != level)
        form_.UDPoziom->SetPosition(level);
    // Reading the controls back is the dearest part of a choice; the
    // watches say when they cannot have changed.
    if (levelInEdit_.Is(level))
        return;
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, level).ptr;
    const std::string_view text(digits, std::size_t(end - digits));
    // Digits read the same in every encoding: the edit's own text is
    // compared without converting it.
    if (form_.EPoziom->text() != QLatin1StringView(text.data(), qsizetype(text.size())))
        form_.EPoziom->SetText(text);
    levelInEdit_.Remember(level);
}

namespace {

// Selects `index` in `list` unless `shown` says it is selected. An index
// the list does not have selects nothing and is not remembered.
void SelectIn(tk::TComboBox& list, ShownValue& shown, int index)
{
    if (shown.Is(index))
        return;
    if (list.ItemIndex() != index)
        list.SetItemIndex(index);
    if (list.ItemIndex() == index)
        shown.Remember(index);
}

} // namespace

void PanelSettingsLink::SelectCategory(int category)
{
    SelectIn(*form_.CBKategoria, categoryShown_, category);
}

void PanelSettingsLink::SelectPace(int paceIndex)
{
    SelectIn(*form_.CBSzybkosc, paceShown_, paceIndex);
}

// The default's steps, compiled here where the link's class is final: the
// three calls are bound directly rather than looked up at every choice.
void PanelSettingsLink::ShowProgress(int level, int category, int paceIndex)
{
    SettingsLink::ShowProgress(level, category, paceIndex);
}

std::string PanelSettingsLink::ParamsText() const
{
    LPAR list;
    CollectParams(*form_.Panel_Sentara, list);
    return ParamsToText(list);
}

} // namespace sentara
