#include "desktop_run.h"

#include "main_window.h"
#include "module_catalog.h"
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
               const QString& startNotice)
{
    const QString databasePath = line.databasePath.isEmpty() ? DefaultDatabasePath() : line.databasePath;
    const QString dataFolder = QFileInfo(databasePath).absolutePath();
    TrainingStore store;
    if (!QDir().mkpath(dataFolder) || !store.Open(databasePath)) {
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
        MainWindow window(catalog, store,
                          {QDir(dataFolder).filePath(QStringLiteral("unsaved")), QCoreApplication::applicationDirPath(),
                           startNotice});
        window.show();
        QTimer::singleShot(0, &window, &MainWindow::OfferRescuedTrainings);
        result = QApplication::exec();
        window.ReturnPanels();
    }
    catalog.CloseAll();
    return result;
}

} // namespace sentara::host
