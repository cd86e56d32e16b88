// The scenario's view of the settings panel over the real settings form.
#pragma once

#include "model/settings_link.h"

namespace sentara {

class TSentaraPanelForm;

class PanelSettingsLink final : public SettingsLink {
public:
    // The form must outlive the link.
    explicit PanelSettingsLink(TSentaraPanelForm& form) : form_(form) {}

    void EnsureCategorySelected() override;
    PanelValues Read() const override;
    void ShowLevel(int level) override;
    void SelectCategory(int category) override;
    void SelectPace(int paceIndex) override;
    // ParamsToText(CollectParams(Panel_Sentara)).
    std::string ParamsText() const override;

private:
    TSentaraPanelForm& form_;
};

} // namespace sentara
