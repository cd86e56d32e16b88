#include "settings/sentara_panel_form.h"

#include "platform/text.h"
#include "toolkit/combo_box.h"
#include "toolkit/font_substitutes.h"
#include "toolkit/panel.h"
#include "toolkit/qt_translation.h"

namespace sentara {

namespace {

constexpr tk::TColor kPanelColour = 0xD9A98C;
constexpr tk::TColor kGroupColour = 0xF0CAA6;

} // namespace

TSentaraPanelForm::TSentaraPanelForm(tk::TControl* parent) : CThisPanelCont(parent)
{
    tk::InstallFontSubstitutes();
    // Message boxes of the panel speak Polish, as the texts in them do.
    tk::InstallQtTranslation();
    SetName("SentaraPanelForm");
    SetBorderStyle(tk::TBorderStyle::bsNone);
    SetClientWidth(608);
    SetClientHeight(365);
    SetAutoSize(true);
    SetCaption(Utf8ToCp1250("Talvero: Ustawienia"));
    SetColor(tk::clBtnFace);
    Font().SetName("MS Sans Serif");
    Font().SetHeight(-11);
    SetPosition(tk::TPosition::poDefault);
    OnShow = [this] { FormShow(); };

    Panel_Sentara = new tk::TPanel(this);
    Panel_Sentara->SetName("Panel_Sentara");
    Panel_Sentara->SetBounds(0, 0, 608, 365);
    Panel_Sentara->SetBevelInner(tk::TBevelCut::bvLowered);
    Panel_Sentara->SetBevelOuter(tk::TBevelCut::bvLowered);
    Panel_Sentara->SetColor(kPanelColour);
    Panel_Sentara->SetFlat(true);
    Panel_Sentara->Font().SetName("Arial");
    Panel_Sentara->Font().SetHeight(-13);

    BuildSettings(*Panel_Sentara, *this, kGroupColour);
    // Tab goes round the controls; the form itself is no stop among them.
    SetTabStop(false);
}

TSentaraPanelForm::~TSentaraPanelForm() = default;

void TSentaraPanelForm::FormShow()
{
    if (!CBKategoria)
        return;
    // Exact comparison; anything else, "Ludzie" too, is the first category.
    const std::vector<std::string>& categories = Categories();
    const std::string text = CBKategoria->Text();
    int index = 0;
    for (std::size_t i = 1; i < categories.size(); ++i)
        if (text == categories[i])
            index = static_cast<int>(i);
    CBKategoria->SetItemIndex(index);
    CBKategoria->SetStyle(tk::TComboBoxStyle::csDropDownList);
}

} // namespace sentara
