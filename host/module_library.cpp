#include "module_library.h"

#include "cp1250.h"

#include <QApplication>
#include <QFileInfo>
#include <QScreen>
#include <QWidget>

#include <dlfcn.h>

#include <cstring>

namespace sentara::host {
namespace {

QString LastDlError()
{
    const char* text = dlerror();
    return text != nullptr ? QString::fromLocal8Bit(text) : QStringLiteral("nieznany błąd");
}

} // namespace

std::unique_ptr<ModuleLibrary> ModuleLibrary::Open(const QString& path)
{
    std::unique_ptr<ModuleLibrary> module(new ModuleLibrary(path));
    dlerror();  // clear a stale message
    // RTLD_LOCAL: modules may share internal symbol names without clashing.
    module->handle_ = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (module->handle_ == nullptr) {
        module->error_ = QStringLiteral("nie daje się wczytać: %1").arg(LastDlError());
        return module;
    }
    module->ResolveFunctions();
    if (!module->missingSymbols_.isEmpty()) {
        module->error_ = QStringLiteral("nie jest modułem ćwiczeń: brak funkcji %1")
                             .arg(module->missingSymbols_.join(QStringLiteral(", ")));
        module->Unload();
        return module;
    }
    module->ReadInfo();
    return module;
}

ModuleLibrary::ModuleLibrary(QString path) : path_(std::move(path))
{
    info_.title = QFileInfo(path_).fileName();
}

ModuleLibrary::~ModuleLibrary()
{
    Finalize();
    Unload();
}

void ModuleLibrary::ResolveFunctions()
{
    // Each entry binds one exported name to its slot in functions_.
    const auto resolve = [this](const char* name, auto& slot) {
        dlerror();
        void* address = dlsym(handle_, name);
        if (address == nullptr) {
            missingSymbols_.append(QString::fromLatin1(name));
            return;
        }
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(address);
    };
    resolve("InitializeScriptForms", functions_.initializeScriptForms);
    resolve("ShowExerForm", functions_.showExerForm);
    resolve("GetExerFormAddress", functions_.getExerFormAddress);
    resolve("GetPropFormAddress", functions_.getPropFormAddress);
    resolve("GetPanelAddress", functions_.getPanelAddress);
    resolve("FinalizeScriptForms", functions_.finalizeScriptForms);
    resolve("GetScriptInfo", functions_.getScriptInfo);
    resolve("SetCallbackFunction", functions_.setCallbackFunction);
}

void ModuleLibrary::ReadInfo()
{
    SCRIPT_INIT record;
    std::memset(&record, 0, sizeof record);
    functions_.getScriptInfo(&record);
    // The fields are bounded by their widths: a module that forgets a
    // terminator must not make the host read past the record.
    info_.category = FromCp1250(record.Category, sizeof record.Category);
    info_.ident = FromCp1250(record.Ident, sizeof record.Ident);
    const QString title = FromCp1250(record.Title, sizeof record.Title);
    if (!title.trimmed().isEmpty())
        info_.title = title;
}

bool ModuleLibrary::Initialize(QApplication* application, QScreen* screen)
{
    if (!loaded())
        return false;
    if (initialized_)
        return true;
    initializeCalled_ = true;
    const int result = functions_.initializeScriptForms(application, screen);
    if (result != 0) {
        error_ = QStringLiteral("nie uruchomił się (InitializeScriptForms zwróciło %1); "
                                "być może brakuje jego archiwum zasobów")
                     .arg(result);
        return false;
    }
    initialized_ = true;
    error_.clear();
    return true;
}

void ModuleLibrary::SetCallback(ResultsCallback callback)
{
    // Kept for a module that starts later (Reinitialize), e.g. once its
    // missing pack is installed.
    callback_ = callback;
    if (ready())
        functions_.setCallbackFunction(callback);
}

bool ModuleLibrary::Reinitialize(QApplication* application, QScreen* screen)
{
    if (!loaded() || inTraining_)
        return false;
    const ResultsCallback callback = callback_;
    Finalize();
    if (!Initialize(application, screen))
        return false;
    if (callback != nullptr)
        SetCallback(callback);
    return true;
}

int ModuleLibrary::ShowExerForm(std::int32_t first, std::int32_t second)
{
    // The module must not be asked for a second training while one runs;
    // a re-entrant click from a nested event loop is refused here.
    if (!ready() || inTraining_)
        return -1;
    inTraining_ = true;
    const int result = functions_.showExerForm(first, second);
    inTraining_ = false;
    return result;
}

QWidget* ModuleLibrary::exerciseWindow() const
{
    return ready() ? static_cast<QWidget*>(functions_.getExerFormAddress()) : nullptr;
}

QWidget* ModuleLibrary::propertiesForm() const
{
    return ready() ? static_cast<QWidget*>(functions_.getPropFormAddress()) : nullptr;
}

QWidget* ModuleLibrary::panel() const
{
    return ready() ? static_cast<QWidget*>(functions_.getPanelAddress()) : nullptr;
}

void ModuleLibrary::Finalize()
{
    if (!loaded() || !initializeCalled_)
        return;
    // No results may arrive once the host has stopped listening.
    if (initialized_)
        functions_.setCallbackFunction(nullptr);
    functions_.finalizeScriptForms();
    initializeCalled_ = false;
    initialized_ = false;
}

void ModuleLibrary::Unload()
{
    if (handle_ == nullptr)
        return;
    dlclose(handle_);
    handle_ = nullptr;
    functions_ = {};
}

} // namespace sentara::host
