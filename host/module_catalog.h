// The exercise modules the host found: every liborv_*.so in the folders it
// was told to look in, loaded or not. A module that fails keeps its place in
// the list with the reason, so the therapist can see why it is missing.
#pragma once

#include "module_library.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace sentara::host {

class ModuleCatalog {
public:
    ModuleCatalog() = default;
    ModuleCatalog(const ModuleCatalog&) = delete;
    ModuleCatalog& operator=(const ModuleCatalog&) = delete;
    // Finalises and unloads every module, last loaded first.
    ~ModuleCatalog();

    // Module files in `folders`, sorted by name within each folder; a file
    // reached through two folders is listed once.
    static QStringList FindModuleFiles(const QStringList& folders);

    // Opens every module file found in `folders` and initialises those that
    // loaded. Returns how many are ready.
    int LoadFrom(const QStringList& folders, QApplication* application, QScreen* screen);

    const std::vector<std::unique_ptr<ModuleLibrary>>& modules() const { return modules_; }
    // The first module that is ready, or nullptr.
    ModuleLibrary* firstReady() const;

    // FinalizeScriptForms and dlclose for all, in reverse order.
    void CloseAll();

private:
    std::vector<std::unique_ptr<ModuleLibrary>> modules_;
};

} // namespace sentara::host
