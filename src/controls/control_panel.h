// ControlPanel: the strip along the bottom of the exercise window. It holds
// the judgement and navigation buttons of one of fifteen layouts, the
// loudspeaker picture, a segment clock, the information panel on its left
// and, for a moment, a large status text in place of all of them.
//
// Every BuildLayout replaces all child controls, so handlers, colours, frame
// widths, hidden marks and info texts are set again after it. The Tag of a
// child is its hidden mark: 1 while it is hidden on request.
#pragma once

#include "controls/segment_clock.h"
#include "controls/control_button.h"
#include "resources/archive.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

namespace sentara {

// The button slots, in the order the panel keeps them.
enum class PanelButton { PTak, PNie, PGotowe, PDobrze, PZle, PMinalCzas, PDalej, Spare, PNext };
inline constexpr int kPanelButtons = 9;

// The thirteen labels of the information panel: a caption and a value label
// for rows 1 to 6, and the single large level number of row 7.
enum class InfoLabel {
    LabelNazwa, LabelModuleName,
    LabelCzasMiniony, LabelTimeExpired,
    LabelCzasPozostaly, LabelTimeLeft,
    LabelPoziomTrudn, LabelLevel,
    LabelPoprawne, LabelCorrect,
    LabelBledne, LabelFailed,
    LabelLevelNumber,
};
inline constexpr int kInfoLabels = 13;

// What the information panel shows.
enum InfoMode { kInfoNothing = 0, kInfoLevelOnly = 1, kInfoAllRows = 2 };

class ControlPanel : public tk::TPanel {
public:
    // The panel opens its own archive on `archivePath` (an archive that does
    // not open leaves the loudspeaker and the clock faces empty).
    ControlPanel(tk::TControl* owner, const std::filesystem::path& archivePath);
    ~ControlPanel() override;

    // Builds layout `type` (0 to 14; any other leaves the panel empty) for
    // the panel's current size. flagA adds the loudspeaker (and the
    // "NASTĘPNE" button in layouts 8, 9, 12, 13), flagB the clock. `percent`
    // is the share of the width given to the right part, at least 10.
    void BuildLayout(int type, bool flagA, bool flagB, int percent, bool boldStatus, bool boldButtons);
    // Frees every child control and forgets them.
    void ClearPanel();

    // Attaches a click handler by index: 0 PDobrze, 1 PZle, 2 PMinalCzas,
    // 3 loudspeaker, 4 PDalej, 5 PTak, 6 PNie, 7 PGotowe, 8 PNext. Nothing
    // happens when the layout has no such control.
    void SetHandler(int index, tk::TNotifyEvent handler);

    // Hides every control and shows status text `kind`: 0 "DOBRZE",
    // 1 "ŹLE", 2 "MINĄŁ CZAS", 3 "PROSZĘ POPRAWIĆ", 4 "PRAWIDŁOWE
    // WYKONANIE", 5 (and any unknown kind) nothing at all: no status label.
    void ShowStatus(int kind);
    void RemoveStatus();
    // Removes the status text and shows the controls again: all of them
    // (clearing their hidden marks), or only those not hidden on request.
    void RestoreControls(bool all);

    // Hiding on request: the hidden mark follows.
    void ShowButton(bool visible, std::string_view cp1250Name);
    void HideLoudspeaker();
    void ShowLoudspeaker();
    void HideClock();
    void ShowClock();
    void SetClockFraction(float fraction);

    void SetButtonsColor(tk::TColor color);
    // Each button gets the caption colour of its name; unknown names `color`.
    void SetCaptionColors(tk::TColor color);
    void SetFrameWidths(int width);
    void SetCursorAll(tk::TCursor cursor);

    // Information panel.
    // -1 counts as 1; 0 builds no information panel from the next layout on.
    void SetInfoMode(int mode);
    // Row 1 to 6: the value label of that row; 7: the level number.
    void SetInfoText(int row, std::string_view cp1250Text);
    void CreateInfoPanel();
    void AddInfoField(int row, std::string_view cp1250Caption);
    // 0 hides all labels, 1 shows only the level number, 2 all rows but the
    // level number; acts only when all thirteen labels exist.
    void ApplyInfoMode(int mode);

    // The tempo dialog: 1 to 3, 0 when no tempo was selected.
    int AskTempo(tk::TControl* owner, int current);

    // Sets the buttons' fonts to size 1 and grows their drawing-surface
    // fonts one step per pass until a caption (with a "." after it) reaches
    // a bound. A width bound of 0 or less means each button's own inside:
    // its width and height less the frame, and then every caption that
    // still touches the frame steps back until it is clear of it.
    // Null buttons are skipped.
    void FitCaptions(const std::array<ControlButton*, 4>& buttons, int widthBound, int heightBound);

    // What the current layout holds (null when it has none).
    ControlButton* Button(PanelButton slot) const { return buttons_[static_cast<int>(slot)]; }
    tk::TImage* Loudspeaker() const { return loudspeaker_; }
    CClock* Clock() const { return clock_; }
    tk::TLabel* StatusLabel() const { return status_; }
    tk::TPanel* PanelInfo() const { return panelInfo_; }
    tk::TLabel* Info(InfoLabel label) const { return infoLabels_[static_cast<int>(label)]; }

    float Margin() const { return margin_; }
    int Percent() const { return percent_; }
    bool ShowInfo() const { return showInfo_; }
    int InfoMode() const { return infoMode_; }
    bool BoldStatus() const { return boldStatus_; }
    bool BoldButtons() const { return boldButtons_; }
    RESDATFILE& Archive() { return *archive_; }

private:
    struct Geometry;

    ControlButton* MakeButton(PanelButton slot, std::string_view cp1250Caption);
    void MakeClock(int side);
    void MakeLoudspeaker(int side);
    void AddPressFeedback(ControlButton* button);
    void BuildCentred(int type, bool flagA, bool flagB, Geometry& g);
    void BuildRightBlock(int type, bool flagA, bool flagB, Geometry& g);
    void PlaceRightBlockButtons(int type, bool flagA, Geometry& g);
    void BuildInfo();
    tk::TControl* HandlerTarget(int index) const;
    // The status font size for the label's text between the limits, found
    // by halving and kept per text, boldness and limits (ShowStatus looks
    // there first).
    int StatusFontSize(tk::TLabel& label, int widthLimit, int heightLimit);

    bool boldStatus_ = false;
    bool boldButtons_ = false;
    float margin_ = 0.06f;
    std::unique_ptr<RESDATFILE> archive_;
    std::array<ControlButton*, kPanelButtons> buttons_{};
    tk::TImage* loudspeaker_ = nullptr;
    CClock* clock_ = nullptr;
    tk::TLabel* status_ = nullptr;
    // The status label after RemoveStatus, hidden and off the panel (owned
    // here), for the next ShowStatus.
    tk::TLabel* statusSpare_ = nullptr;
    int percent_ = 10;
    bool showInfo_ = true;
    tk::TPanel* panelInfo_ = nullptr;
    std::array<tk::TLabel*, kInfoLabels> infoLabels_{};
    int infoMode_ = kInfoLevelOnly;
    using StatusFit = std::tuple<std::string, bool, int, int>;  // text, bold, width and height limit
    std::map<StatusFit, int> statusFontSizes_;
};

} // namespace sentara
