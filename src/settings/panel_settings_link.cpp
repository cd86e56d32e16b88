#include "settings/panel_settings_link.h"

#include "settings/parameter_list.h"
#include "settings/sentara_panel_form.h"
#include "toolkit/check_box.h"
#include "toolkit/combo_box.h"
#include "toolkit/edit.h"
#include "toolkit/panel.h"
#include "toolkit/radio_button.h"
#include "toolkit/up_down.h"

namespace sentara {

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

void PanelSettingsLink::ShowLevel(int level)
{
    form_.UDPoziom->SetPosition(level);
    form_.EPoziom->SetText(std::to_string(level));
}

void PanelSettingsLink::SelectCategory(int category)
{
    form_.CBKategoria->SetItemIndex(category);
}

void PanelSettingsLink::SelectPace(int paceIndex)
{
    form_.CBSzybkosc->SetItemIndex(paceIndex);
}

std::string PanelSettingsLink::ParamsText() const
{
    LPAR list;
    CollectParams(*form_.Panel_Sentara, list);
    return ParamsToText(list);
}

} // namespace sentara
