// CThisPanelCont: this exercise's settings on top of the common panel. It
// adds the material, options, hints and work-mode groups, adapts the basic
// group (22 levels, reaction time in seconds, no corrections), names every
// control and couples the controls that depend on each other:
//
// - exactly one of "level" and "material sets" is chosen;
// - the first letter and the first syllable hints are never both on;
// - single sentences always show the picture and never the instruction;
// - a caption under the picture needs the picture.
#pragma once

#include "settings/common_settings_panel.h"

#include <string>
#include <vector>

namespace tk {
class TRadioButton;
}

namespace sentara {

class CThisPanelCont : public CBasePanelCont {
public:
    explicit CThisPanelCont(tk::TControl* parent = nullptr);
    ~CThisPanelCont() override;

    // --- References (null until BuildSettings runs) ------------------------
    tk::TComboBox* CBKategoria = nullptr;
    GroupParts optionsGroup;
    GroupParts materialGroup;
    tk::TCheckBox* CkKategoria = nullptr;
    tk::TRadioButton* RBPojedyncze = nullptr;
    tk::TRadioButton* RBGrupy = nullptr;
    GroupParts workModeGroup;
    tk::TRadioButton* RBNadzorowany = nullptr;
    tk::TRadioButton* RBSamodzielny = nullptr;
    GroupParts hintsGroup;
    tk::TCheckBox* CkLitera = nullptr;
    // The four hint boxes without a name of their own: NameControls numbers
    // them, so code reaches them only through these references.
    tk::TCheckBox* firstSyllableBox = nullptr;   // "pierwsza sylaba"
    tk::TCheckBox* instructionBox = nullptr;     // "instrukcja"
    tk::TCheckBox* pictureBox = nullptr;         // "obrazek"
    tk::TCheckBox* pictureCaptionBox = nullptr;  // "podpis obrazka"
    tk::TCheckBox* CkPrezentacjaSluchowaZdan = nullptr;
    tk::TComboBox* CBLiczbaPowtorzen = nullptr;

    // The category list's items, in order (CP1250).
    static const std::vector<std::string>& Categories();

    // Builds the whole settings panel, names its controls, couples them and
    // adds the dialog buttons to `form`.
    void BuildSettings(tk::TPanel& panel, tk::TForm& form, tk::TColor colour);

private:
    void AdaptBasicGroup();
    void BuildMaterialGroup(tk::TPanel& panel, tk::TColor colour);
    void BuildOptionsGroup(tk::TPanel& panel, tk::TColor colour);
    void BuildHintsGroup(tk::TPanel& panel, tk::TColor colour);
    void BuildWorkModeGroup(tk::TPanel& panel, tk::TColor colour);
    void CoupleInitially();

    // Click handlers of the couplings.
    void LevelClicked();
    void SetsClicked();
    void SentenceModeClicked();
    void FirstLetterClicked();
    void FirstSyllableClicked();
    void PictureClicked();
    void SpokenSentencesClicked();
};

} // namespace sentara
