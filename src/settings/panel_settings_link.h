// The scenario's view of the settings panel over the real settings form.
#pragma once

#include "model/settings_link.h"

#include <QMetaObject>

#include <optional>

namespace sentara {

class TSentaraPanelForm;

class PanelSettingsLink final : public SettingsLink {
public:
    // The form must outlive the link.
    explicit PanelSettingsLink(TSentaraPanelForm& form);
    ~PanelSettingsLink() override;
    // The link watches the level edit on behalf of this object only.
    PanelSettingsLink(const PanelSettingsLink&) = delete;
    PanelSettingsLink& operator=(const PanelSettingsLink&) = delete;

    void EnsureCategorySelected() override;
    PanelValues Read() const override;
    void ShowLevel(int level) override;
    void SelectCategory(int category) override;
    void SelectPace(int paceIndex) override;
    // ParamsToText(CollectParams(Panel_Sentara)).
    std::string ParamsText() const override;

private:
    TSentaraPanelForm& form_;
    // The level whose digits the level edit is known to show. Every change
    // of the edit's text (by the user or the program) forgets it, so it
    // only spares reading back a text this link itself left there.
    std::optional<int> levelInEdit_;
    QMetaObject::Connection levelEditWatch_;
};

} // namespace sentara
