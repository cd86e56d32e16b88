// CBasePanelCont: the settings form every exercise module of the family
// shares. It builds its settings controls at run time on a panel it is given:
// the basic settings, the difficulty thresholds, the input devices and the
// feedback switches. It names every control of the panel with the module
// prefix, adds the Apply/Cancel buttons to the form and checks every number
// the therapist types.
//
// The settings live in the controls themselves: the scenario reads them when
// a training starts and the parameter list records them when it ends.
#pragma once

#include "toolkit/form.h"
#include "toolkit/types.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace tk {
class TButton;
class TCheckBox;
class TComboBox;
class TControl;
class TEdit;
class TLabel;
class TPanel;
class TShape;
class TUpDown;
} // namespace tk

namespace sentara {

// Per numeric row of the basic group: true shows a check box (the row can be
// switched off), false a plain label (the row is always on). The hidden one
// of the two still exists and keeps its state.
struct RowFlags {
    bool level = true;
    bool trainingTime = true;
    bool reactionTime = true;
    bool corrections = true;
};

// One numeric row of the basic group.
struct NumericRow {
    tk::TCheckBox* box = nullptr;
    tk::TLabel* label = nullptr;
    tk::TEdit* edit = nullptr;
    tk::TUpDown* spinner = nullptr;
};

// The parts every group panel has.
struct GroupParts {
    tk::TPanel* group = nullptr;
    tk::TShape* shape = nullptr;
    tk::TLabel* title = nullptr;
};

class CBasePanelCont : public tk::TForm {
public:
    explicit CBasePanelCont(RowFlags rowFlags, tk::TControl* parent = nullptr);
    ~CBasePanelCont() override;

    // --- Basic group (null until BuildBasicGroup runs) ---------------------
    GroupParts basicGroup;
    tk::TShape* basicShapes[3] = {}; // the three inner shapes
    tk::TCheckBox* CkPoziom = nullptr;
    tk::TLabel* LPoziom = nullptr;
    tk::TEdit* EPoziom = nullptr;
    tk::TUpDown* UDPoziom = nullptr;
    tk::TCheckBox* CkCzasTreningu = nullptr;
    tk::TLabel* LCzasTreningu = nullptr;
    tk::TEdit* ECzasTreningu = nullptr;
    tk::TUpDown* UDCzasTreningu = nullptr;
    tk::TCheckBox* CkCzasReakcji = nullptr;
    tk::TLabel* LCzasReakcji = nullptr;
    tk::TEdit* ECzasReakcji = nullptr;
    tk::TUpDown* UDCzasReakcji = nullptr;
    tk::TCheckBox* CkLiczbaPoprawek = nullptr;
    tk::TLabel* LLiczbaPoprawek = nullptr;
    tk::TEdit* ELiczbaPoprawek = nullptr;
    tk::TUpDown* UDLiczbaPoprawek = nullptr;
    tk::TLabel* LInformacja = nullptr;
    tk::TComboBox* CBInfoPanel = nullptr;
    tk::TLabel* LSzybkosc = nullptr;
    tk::TComboBox* CBSzybkosc = nullptr;

    // --- Thresholds group ----------------------------------------------------
    GroupParts thresholdsGroup; // its panel is PRegulacjaPoziomuTrudnosci
    tk::TLabel* LPoziomWyzszy = nullptr;
    tk::TLabel* LPoziomNizszy = nullptr;
    tk::TLabel* LPoziomAktualny = nullptr;
    tk::TLabel* percentLabels[3] = {};
    tk::TEdit* EPoziomWyzszy = nullptr;
    tk::TUpDown* UDPoziomWyzszy = nullptr;
    tk::TEdit* EPoziomNizszy = nullptr;
    tk::TUpDown* UDPoziomNizszy = nullptr;
    tk::TEdit* EPoziomAktualny = nullptr;

    // --- Input devices group -------------------------------------------------
    GroupParts devicesGroup;
    tk::TCheckBox* CkKlawiatura = nullptr;
    tk::TCheckBox* CkPanel = nullptr;
    tk::TCheckBox* CkMysz = nullptr;
    tk::TCheckBox* CkEkran = nullptr;

    // --- Feedback group ------------------------------------------------------
    GroupParts feedbackGroup;
    tk::TCheckBox* CkInformacjaWzrokowa = nullptr;
    tk::TCheckBox* CkInformacjaSluchowa = nullptr;
    tk::TCheckBox* CkInformacjaZmianyPoziomu = nullptr;

    // --- Dialog buttons (on the form) ----------------------------------------
    tk::TButton* BZastosuj = nullptr;
    tk::TButton* BAnuluj = nullptr;

    const RowFlags& rowFlags() const { return rowFlags_; }
    const std::string& savedText() const { return savedText_; }

    // Gives every control of `container` (recursively through panels and
    // group boxes, depth first, in child order) the name prefix + its own
    // name, or prefix + the next number when it has none.
    void NameControls(tk::TControl& container, std::string_view prefix);

    // --- Handlers of the numeric edits ---------------------------------------
    // Entering: remembers the edit's trimmed text.
    void RememberText(tk::TEdit& edit);
    // Leaving: trims the text and checks it against the spinner's range; a
    // refused text is reported and replaced by the remembered one, an
    // accepted one moves the spinner. Returns the accepted number.
    std::optional<int> CheckNumber(tk::TEdit& edit, tk::TUpDown& spinner);
    // The range of results (per cent correct) that keep the level, as the
    // level evaluation applies the two thresholds: "60-79" for 60 and 80.
    static std::string KeptLevelRange(int lower, int upper);
    // Leaving a numeric edit: CheckNumber, and for the two thresholds the
    // coupling after an accepted number. Returns the accepted number.
    std::optional<int> AcceptEntry(tk::TEdit& edit, tk::TUpDown& spinner);
    // Up or Down in a numeric edit: the typed text is checked as on leaving;
    // accepted, the spinner steps once (within its range, with its click's
    // coupling) and the edit shows the new position.
    void StepWithKey(tk::TEdit& edit, tk::TUpDown& spinner, bool up);
    // The threshold coupling: keeps upper - lower >= 15 and shows the range
    // of results that keep the level in EPoziomAktualny.
    void FitLowerThreshold(); // after the upper threshold changed
    void FitUpperThreshold(); // after the lower threshold changed
    // Click on a device check box: at least one device stays ticked.
    void KeepOneDevice(tk::TCheckBox* clicked);

    // The two error messages (CP1250), shown through tk::ShowMessage.
    static std::string InvalidValueText(std::string_view text);
    static std::string OutOfRangeText(std::string_view text, int minimum, int maximum);

protected:
    // Builders: each group is a panel on the settings panel in the group
    // colour. The basic group's height and row pitch are computed when
    // negative.
    void BuildBasicGroup(tk::TPanel& panel, tk::TColor colour, int height = -1, int pitch = -1);
    void BuildThresholdsGroup(tk::TPanel& panel, tk::TColor colour);
    void BuildInputDevicesGroup(tk::TPanel& panel, tk::TColor colour);
    void BuildFeedbackGroup(tk::TPanel& panel, tk::TColor colour);
    // The Apply and Cancel buttons under the settings panel; the form becomes
    // a centred dialog. A second call replaces the buttons.
    void BuildDialogButtons(tk::TPanel& panel, tk::TForm& form);
    // Tab goes down each column of groups on the panel, the left column
    // first, each line of controls from left to right, then to the dialog
    // buttons.
    void OrderTabsDownColumns(tk::TPanel& panel);

    // Pieces the groups are made of. A group is a bevel-less panel with a
    // shape filling it in the group colour; its title comes after any
    // further shapes, so that it lies above them.
    static GroupParts MakeGroup(tk::TPanel& panel, int left, int top, int width, int height, tk::TColor colour);
    static void AddTitle(GroupParts& parts, std::string_view titleUtf8);
    // A negative width keeps the toolkit's default.
    static tk::TCheckBox* MakeCheckBox(tk::TPanel& group, std::string_view captionUtf8, int left, int top,
                                       int width, tk::TColor colour);
    static tk::TLabel* MakeLabel(tk::TPanel& group, std::string_view captionUtf8, int left, int top,
                                 tk::TColor colour);
    // A list in the colour of tooltips, with `index` selected.
    static tk::TComboBox* MakeList(tk::TPanel& group, std::initializer_list<const char*> itemsUtf8, int index,
                                   int left, int top, int width, int height, tk::TComboBoxStyle style);
    // Binds `edit` to `spinner` and installs RememberText, AcceptEntry and
    // the Up/Down keys.
    void MakeNumericEdit(tk::TEdit& edit, tk::TUpDown& spinner);

private:
    NumericRow BuildNumericRow(tk::TPanel& group, tk::TColor colour, int row, int pitch, bool showBox,
                               std::string_view captionUtf8, std::string_view hintUtf8, int minimum,
                               int maximum, int position);
    void BuildThresholdRow(tk::TPanel& group, tk::TColor colour, int row, std::string_view captionUtf8,
                           std::string_view hintUtf8, tk::TLabel*& caption, tk::TLabel*& percent,
                           tk::TEdit*& edit, tk::TUpDown** spinner, int minimum, int maximum, int position);
    void UpperThresholdAccepted(int value);
    void LowerThresholdAccepted(int value);
    // Writes both thresholds into their spinners and edits, and the range.
    void ShowThresholds(int lower, int upper);

    RowFlags rowFlags_;
    std::string savedText_;
    int nameCounter_ = 0;
};

} // namespace sentara
