#include "plugin/module_state.h"

#include "exercise/exercise_window.h"
#include "settings/sentara_panel_form.h"
#include "toolkit/panel.h"

#include <QScopeGuard>

#include <sched.h>

#include <cstdio>
#include <future>
#include <memory>

namespace sentara {
namespace {

// The processors this process may run on; a second thread gains nothing
// where there is one.
int ProcessorsToRunOn()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    return sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 1;
}

} // namespace

ModuleState& ModuleState::Instance()
{
    static ModuleState state;
    return state;
}

ModuleState::~ModuleState()
{
    // The library stays loaded once it was (it is linked not to unload), so
    // this runs only at the end of the process. Qt's own state may be gone by
    // then: a module the host did not finalise leaves its windows and its
    // application object to the end of the process rather than crash it.
    application_.Abandon();
}

int ModuleState::Initialize()
{
    if (training_) {
        std::fputs("orv_Sentara: InitializeScriptForms called during a training; ignored, returning -1\n", stderr);
        return -1;
    }
    finalizePending_ = false;
    DestroyWindows();
    if (const std::string reason = ApplicationGuard::WhyNoWindows(); !reason.empty()) {
        std::fprintf(stderr, "%s\n", reason.c_str());
        return -1;
    }
    application_.Ensure();

    // The material is read and checked on a thread of its own while the
    // settings form is built: the two share nothing, and a start then takes
    // the longer of them rather than both. On a single processor, or without
    // a thread to spare, it is read here, when the window is made.
    const std::launch policy =
        ProcessorsToRunOn() > 1 ? std::launch::async | std::launch::deferred : std::launch::deferred;
    std::future<LoadedScenario> material =
        std::async(policy, [] { return LoadScenario(std::make_unique<CThisScenario>()); });
    settingsForm_ = new TSentaraPanelForm(nullptr);
    panel_ = settingsForm_->Panel_Sentara->Widget();
    exerciseWindow_ = new TSentaraFormMain(nullptr, material.get());
    const bool usable = exerciseWindow_->archiveStatus() == 0 && !exerciseWindow_->loadFailed();
    return usable ? 0 : -1;
}

int ModuleState::RunTraining(int32_t first, int32_t second)
{
    if (exerciseWindow_ == nullptr || training_)
        return -1;
    training_ = true;
    const auto done = qScopeGuard([this] {
        training_ = false;
        if (finalizePending_)
            FinalizeAfterTraining();
    });
    exerciseWindow_->SetHostArgs(first, second);
    exerciseWindow_->SetSettingsForm(settingsForm_);
    exerciseWindow_->ShowModal();
    return exerciseWindow_->trainingFailed() ? -1 : 0;
}

void ModuleState::CloseTraining()
{
    if (exerciseWindow_ != nullptr)
        exerciseWindow_->Close();
}

void ModuleState::Finalize()
{
    if (training_) {
        // The window is on the stack of its own modal showing: it goes when
        // that has ended.
        finalizePending_ = true;
        return;
    }
    DestroyWindows();
    application_.Release();
}

void ModuleState::FinalizeAfterTraining()
{
    // Runs while ShowExerForm returns, perhaps unwinding an error: nothing
    // may leave it.
    try {
        Finalize();
    } catch (...) {
        std::fputs("orv_Sentara: finalising after the training failed\n", stderr);
    }
}

void ModuleState::DestroyWindows()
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
