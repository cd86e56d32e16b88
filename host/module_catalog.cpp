/*
 * Finds module libraries by file name, opens each and keeps them in one list until CloseAll
 * empties it. The order of the folders, then of the names, decides which module firstReady
 * returns.
 */
#include "module_catalog.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace sentara::host {

ModuleCatalog::~ModuleCatalog()
{
    CloseAll();
}

QStringList ModuleCatalog::FindModuleFiles(const QStringList& folders)
{
    QStringList files;
    QSet<QString> seen;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        const QFileInfoList entries = dir.entryInfoList(
            {QStringLiteral("liborv_*.so")}, QDir::Files | QDir::Readable, QDir::Name);
        for (const QFileInfo& entry : entries) {
            // Links to one file share a canonical path, which makes it the key for duplicates; it
            // is empty for a file that no longer exists.
            const QString canonical = entry.canonicalFilePath();
            if (canonical.isEmpty() || seen.contains(canonical))
                continue;
            seen.insert(canonical);
            files.append(entry.absoluteFilePath());
        }
    }
    return files;
}

int ModuleCatalog::LoadFrom(const QStringList& folders, QApplication* application, QScreen* screen)
{
    int ready = 0;
    for (const QString& file : FindModuleFiles(folders)) {
        auto module = ModuleLibrary::Open(file);
        if (module->loaded() && module->Initialize(application, screen))
            ++ready;
        modules_.push_back(std::move(module));
    }
    return ready;
}

ModuleLibrary* ModuleCatalog::firstReady() const
{
    for (const auto& module : modules_) {
        if (module->ready())
            return module.get();
    }
    return nullptr;
}

void ModuleCatalog::CloseAll()
{
    // Popping from the back fixes the order of destruction, which clear() does not promise.
    while (!modules_.empty())
        modules_.pop_back();
}

} // namespace sentara::host
