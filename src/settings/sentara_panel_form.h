// TSentaraPanelForm: the module's settings form. Its panel Panel_Sentara
// holds every setting of the exercise; the host places the panel in its own
// window, or shows the whole form as a dialog.
#pragma once

#include "settings/exercise_settings_panel.h"

namespace sentara {

class TSentaraPanelForm : public CThisPanelCont {
public:
    explicit TSentaraPanelForm(tk::TControl* parent = nullptr);
    ~TSentaraPanelForm() override;

    // The settings panel: 608 x 365, the groups built on it.
    tk::TPanel* Panel_Sentara = nullptr;

    // Show handler: selects the category whose text the list holds (item 0
    // for any other text, letter case counts) and makes the list a plain
    // drop-down list.
    void FormShow();
};

} // namespace sentara
