// One exercise module: a shared library opened with dlopen and driven
// through the eight functions of its public header.
#pragma once

#include "sentara/plugin.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class QApplication;
class QScreen;
class QWidget;

namespace sentara::host {

// What the module says it is, decoded from its SCRIPT_INIT record.
struct ModuleInfo {
    QString category;
    QString title;
    QString ident;
};

class ModuleLibrary {
public:
    // Opens the library at `path` and resolves all eight functions. Never
    // fails outright: a library that cannot be opened, or lacks a function,
    // comes back with loaded() false and the reason in error().
    static std::unique_ptr<ModuleLibrary> Open(const QString& path);

    ModuleLibrary(const ModuleLibrary&) = delete;
    ModuleLibrary& operator=(const ModuleLibrary&) = delete;
    // Finalises the module if it was initialised, then unloads it.
    ~ModuleLibrary();

    const QString& path() const { return path_; }
    bool loaded() const { return handle_ != nullptr; }
    bool initialized() const { return initialized_; }
    // Usable for trainings: loaded and initialised.
    bool ready() const { return loaded() && initialized_; }
    // Why the module cannot be used; empty while nothing went wrong.
    const QString& error() const { return error_; }
    // Exported functions the library lacks (empty when it did not open).
    const QStringList& missingSymbols() const { return missingSymbols_; }
    // From GetScriptInfo; falls back to the file name when not loaded.
    const ModuleInfo& info() const { return info_; }

    // InitializeScriptForms. False with error() set when the module refuses.
    bool Initialize(QApplication* application, QScreen* screen);
    // SetCallbackFunction when ready(); a module that is not remembers the
    // procedure and is given it when Reinitialize starts it.
    void SetCallback(ResultsCallback callback);
    // Finalises the module and initialises it again, so it reads its files
    // (its resource archive) anew; the callback set before is set again.
    // Its panel and windows are new objects afterwards: the caller must
    // have given the old panel back. False with error() set as Initialize.
    bool Reinitialize(QApplication* application, QScreen* screen);
    // ShowExerForm: blocks until the training ends. -1 unless ready().
    int ShowExerForm(std::int32_t first, std::int32_t second);
    // The module's windows, or nullptr.
    QWidget* exerciseWindow() const;
    QWidget* propertiesForm() const;
    QWidget* panel() const;
    // FinalizeScriptForms, once; the module stays loaded.
    void Finalize();

private:
    explicit ModuleLibrary(QString path);
    void ResolveFunctions();
    void ReadInfo();
    void Unload();

    // Pointer types taken from the declarations in the public header.
    struct Functions {
        decltype(&::InitializeScriptForms) initializeScriptForms = nullptr;
        decltype(&::ShowExerForm) showExerForm = nullptr;
        decltype(&::GetExerFormAddress) getExerFormAddress = nullptr;
        decltype(&::GetPropFormAddress) getPropFormAddress = nullptr;
        decltype(&::GetPanelAddress) getPanelAddress = nullptr;
        decltype(&::FinalizeScriptForms) finalizeScriptForms = nullptr;
        decltype(&::GetScriptInfo) getScriptInfo = nullptr;
        decltype(&::SetCallbackFunction) setCallbackFunction = nullptr;
    };

    QString path_;
    void* handle_ = nullptr;
    Functions functions_;
    bool initialized_ = false;
    // InitializeScriptForms was called (even if it failed): the module
    // allows FinalizeScriptForms afterwards and expects it before unloading.
    bool initializeCalled_ = false;
    bool inTraining_ = false;
    ResultsCallback callback_ = nullptr;
    QString error_;
    QStringList missingSymbols_;
    ModuleInfo info_;
};

} // namespace sentara::host
