// The eight functions the host calls. Each one is a thin shell over
// ModuleState: nothing thrown inside the module may cross into the host, so
// every call that can fail catches here, tells the user and reports -1.
#include "plugin/export_guard.h"
#include "plugin/module_info.h"
#include "plugin/module_state.h"

#include <cstring>

using sentara::Guarded;
using sentara::ModuleState;

SENTARA_EXPORT int InitializeScriptForms(void* application, void* screen)
{
    (void)application;
    (void)screen;
    return Guarded([] { return ModuleState::Instance().Initialize(); }, -1, tk::TMsgIcon::Error, [] {});
}

SENTARA_EXPORT int ShowExerForm(int32_t first, int32_t second)
{
    return Guarded([=] { return ModuleState::Instance().RunTraining(first, second); }, -1, tk::TMsgIcon::None,
                   [] { ModuleState::Instance().CloseTraining(); });
}

SENTARA_EXPORT void* GetExerFormAddress(void)
{
    return ModuleState::Instance().ExerciseWindow();
}

SENTARA_EXPORT void* GetPropFormAddress(void)
{
    return ModuleState::Instance().SettingsForm();
}

SENTARA_EXPORT void* GetPanelAddress(void)
{
    return ModuleState::Instance().SettingsPanel();
}

SENTARA_EXPORT void FinalizeScriptForms(void)
{
    Guarded([] { ModuleState::Instance().Finalize(); return 0; }, 0, tk::TMsgIcon::Error, [] {});
}

SENTARA_EXPORT void GetScriptInfo(SCRIPT_INIT* info)
{
    if (info != nullptr)
        std::memcpy(info, &sentara::ModuleDescription(), sizeof *info);
}

SENTARA_EXPORT int SetCallbackFunction(ResultsCallback callback)
{
    ModuleState::Instance().SetCallback(callback);
    return 0;
}
