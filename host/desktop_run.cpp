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
#include <QTimer>

namespace sentara::host {

QString DefaultDatabasePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("trainings.sqlite"));
}

int RunDesktop(QApplication& application, const CommandLine& line, const QStringList& moduleFolders,
               const QString& soundNotice)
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
                                   ? QObject::tr("Nie można utworzyć folderu %1.").arg(dataFolder)
                                   : store.error();
        QMessageBox::critical(nullptr, QObject::tr("Orvalis"),
                              QObject::tr("Nie można zapisywać treningów, więc program kończy pracę.\n\n%1").arg(reason));
        return 1;
    }

    ModuleCatalog catalog;
    catalog.LoadFrom(moduleFolders, &application, QGuiApplication::primaryScreen());
    for (const auto& module : catalog.modules())
        module->SetCallback(&ReceiveResults);

    int result = 0;
    {
        // The modules read their packs beside the program.
        MainWindow window(catalog, store, {RescueFolderFor(location), QCoreApplication::applicationDirPath(), soundNotice});
        window.show();
        QTimer::singleShot(0, &window, &MainWindow::OfferRescuedTrainings);
        result = QApplication::exec();
        window.ReturnPanels();
    }
    catalog.CloseAll();
    return result;
}

} // namespace sentara::host
