#include "plugin/module_state.h"

#include "exercise/exercise_window.h"
#include "settings/sentara_panel_form.h"
#include "toolkit/panel.h"

#include <QScopeGuard>

namespace sentara {

ModuleState& ModuleState::Instance()
{
    static ModuleState state;
    return state;
}

ModuleState::~ModuleState()
{
    // At library unload. Windows can only be destroyed while an application
    // object exists; when the host has already deleted its own, the process
    // is ending and the windows went with it.
    if (ApplicationGuard::ApplicationExists())
        Finalize();
}

int ModuleState::Initialize()
{
    Finalize();
    application_.Ensure();

    settingsForm_ = new TSentaraPanelForm(nullptr);
    panel_ = settingsForm_->Panel_Sentara->Widget();
    exerciseWindow_ = new TSentaraFormMain(nullptr);
    const bool usable = exerciseWindow_->archiveStatus() == 0 && !exerciseWindow_->loadFailed();
    return usable ? 0 : -1;
}

int ModuleState::RunTraining(int32_t first, int32_t second)
{
    if (exerciseWindow_ == nullptr || training_)
        return -1;
    training_ = true;
    const auto done = qScopeGuard([this] { training_ = false; });
    exerciseWindow_->SetHostArgs(first, second);
    exerciseWindow_->SetSettingsForm(settingsForm_);
    exerciseWindow_->ShowModal();
    return 0;
}

void ModuleState::CloseTraining()
{
    if (exerciseWindow_ != nullptr)
        exerciseWindow_->Close();
}

void ModuleState::Finalize()
{
    if (settingsForm_ != nullptr) {
        // A panel the host moved into its own window is no longer a child
        // of the form; destroy it on its own so it cannot outlive the module.
        if (panel_ != nullptr && panel_->window() != settingsForm_->Widget())
            delete tk::TControl::FromWidget(panel_);
        delete settingsForm_;
        settingsForm_ = nullptr;
    }
    panel_ = nullptr;
    if (exerciseWindow_ != nullptr) {
        delete exerciseWindow_;
        exerciseWindow_ = nullptr;
    }
}

void ModuleState::SetCallback(ResultsCallback callback)
{
    if (exerciseWindow_ != nullptr)
        exerciseWindow_->SetCallback(callback);
}

QWidget* ModuleState::ExerciseWindow() const
{
    return exerciseWindow_ != nullptr ? exerciseWindow_->Widget() : nullptr;
}

QWidget* ModuleState::SettingsForm() const
{
    return settingsForm_ != nullptr ? settingsForm_->Widget() : nullptr;
}

QWidget* ModuleState::SettingsPanel() const
{
    return settingsForm_ != nullptr ? panel_.data() : nullptr;
}

} // namespace sentara
