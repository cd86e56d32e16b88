// ModuleState: the module's process-wide objects behind the exported
// functions: the settings form with its panel, the exercise window, and the
// application object they need.
#pragma once

#include "plugin/application_guard.h"

#include <sentara/plugin.h>

#include <QPointer>
#include <QWidget>

namespace sentara {

class TSentaraFormMain;
class TSentaraPanelForm;

class ModuleState {
public:
    static ModuleState& Instance();

    ModuleState(const ModuleState&) = delete;
    ModuleState& operator=(const ModuleState&) = delete;

    // Creates the settings form and the exercise window (replacing earlier
    // ones). 0 when the archive opened and the material loaded, else -1; the
    // windows exist either way until Finalize. -1 without any window, with
    // one line on standard error, during a training and in a process whose
    // application object cannot serve windows (or that has no display for
    // the module's own). Errors propagate to the caller.
    // A Qt process has one application object, shared by host and module, so
    // the host's application and screen need no installing: the module uses
    // them through Qt and makes its own application only when there is none.
    int Initialize();

    // One training, shown modally. -1 without an exercise window or while a
    // training already runs; else, once the window has closed, 0, or -1 when
    // the training ended through an error.
    int RunTraining(int32_t first, int32_t second);
    // Asks a running training's window to close (after an error).
    void CloseTraining();

    // Destroys the settings form, its panel wherever the host put it, and the
    // exercise window, then the application object the module made itself.
    // Does nothing when there is nothing to destroy. During a training it
    // only takes note, and takes effect when the training's showing returns.
    void Finalize();

    void SetCallback(ResultsCallback callback);

    QWidget* ExerciseWindow() const;
    QWidget* SettingsForm() const;
    QWidget* SettingsPanel() const;

private:
    ModuleState() = default;
    ~ModuleState();

    void DestroyWindows();
    void FinalizeAfterTraining();

    // Declared first, so it outlives the windows.
    ApplicationGuard application_;
    TSentaraPanelForm* settingsForm_ = nullptr;
    // The panel may be re-parented into a host window; the pointer clears
    // itself if the host destroys it first.
    QPointer<QWidget> panel_;
    TSentaraFormMain* exerciseWindow_ = nullptr;
    bool training_ = false;
    bool finalizePending_ = false;
};

} // namespace sentara
