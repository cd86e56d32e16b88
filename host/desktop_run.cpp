#include "desktop_run.h"

#include "main_window.h"
#include "module_catalog.h"
#include "rescue_files.h"
#include "results_relay.h"
#include "training_store.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>

namespace sentara::host {

QString DefaultDatabasePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("trainings.sqlite"));
}

int RunDesktop(QApplication& application, const CommandLine& line, const QStringList& moduleFolders)
{
    DatabaseLocation location;
    QString locationError;
    if (!DatabaseLocation::Parse(line.databasePath.isEmpty() ? DefaultDatabasePath() : line.databasePath, location,
                                 locationError)) {
        QMessageBox::critical(nullptr, QObject::tr("Orvalis"), locationError);
        return 2;
    }
    // A server needs no folder here; a file needs its folder.
    const QString dataFolder = location.isPostgreSql() ? QString() : QFileInfo(location.path).absolutePath();
    TrainingStore store;
    if ((!dataFolder.isEmpty() && !QDir().mkpath(dataFolder)) || !store.Open(location)) {
        const QString reason = store.error().isEmpty()
                                   ? QObject::tr("Cannot create the folder %1.").arg(dataFolder)
                                   : store.error();
        QMessageBox::critical(nullptr, QObject::tr("Orvalis"),
                              QObject::tr("Trainings cannot be stored, so the program stops.\n\n%1").arg(reason));
        return 1;
    }

    ModuleCatalog catalog;
    catalog.LoadFrom(moduleFolders, &application, QGuiApplication::primaryScreen());
    for (const auto& module : catalog.modules())
        module->SetCallback(&ReceiveResults);

    int result = 0;
    {
        MainWindow window(catalog, store, RescueFolderFor(location));
        window.show();
        result = QApplication::exec();
        window.ReturnPanels();
    }
    catalog.CloseAll();
    return result;
}

} // namespace sentara::host
