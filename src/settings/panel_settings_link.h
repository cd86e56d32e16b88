// The scenario's view of the settings panel over the real settings form.
#pragma once

#include "model/settings_link.h"
#include "settings/shown_value.h"

namespace sentara {

class TSentaraPanelForm;

class PanelSettingsLink final : public SettingsLink {
public:
    // The form must outlive the link.
    explicit PanelSettingsLink(TSentaraPanelForm& form);
    ~PanelSettingsLink() override;
    // The link watches the controls on behalf of this object only.
    PanelSettingsLink(const PanelSettingsLink&) = delete;
    PanelSettingsLink& operator=(const PanelSettingsLink&) = delete;

    void EnsureCategorySelected() override;
    PanelValues Read() const override;
    void ShowLevel(int level) override;
    void SelectCategory(int category) override;
    void SelectPace(int paceIndex) override;
    void ShowProgress(int level, int category, int paceIndex) override;
    // ParamsToText(CollectParams(Panel_Sentara)).
    std::string ParamsText() const override;

private:
    TSentaraPanelForm& form_;
    // What this link left in the level edit and the two lists; a change of
    // a control by the user or another program forgets its value, so these
    // only spare reading back what the link itself wrote.
    ShownValue levelInEdit_;
    ShownValue categoryShown_;
    ShownValue paceShown_;
};

} // namespace sentara
