#include "desktop_run.h"

#include "database_choice.h"
#include "database_dialog.h"
#include "desktop_session.h"
#include "main_window.h"
#include "module_catalog.h"
#include "rescue_files.h"
#include "server_wait.h"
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
    // --db wins over the database chosen in the dialog last time.
    const StartDatabase start = ChooseStartDatabase(line.databasePath, DatabaseChoicePath(), DefaultDatabasePath());
    QString error = start.error;
    std::unique_ptr<TrainingStore> store;
    // A server is asked from the event loop first, so that one that does
    // not answer shows a window that says so instead of nothing at all.
    if (start.ok() && WaitForServerAtStart(start.location, error))
        store = OpenDatabase(start.location, error);
    if (store == nullptr)
        store = AskForAnotherDatabase(start.location, error, DefaultDatabasePath(), DatabaseChoicePath());
    if (store == nullptr)
        return 1;

    ModuleCatalog catalog;
    catalog.LoadFrom(moduleFolders, &application, QGuiApplication::primaryScreen());
    for (const auto& module : catalog.modules())
        module->SetCallback(&ReceiveResults);

    int result = 0;
    {
        const auto buildWindow = [&catalog, &soundNotice](TrainingStore& opened) {
            // The modules read their packs beside the program.
            auto window = std::make_unique<MainWindow>(
                catalog, opened,
                MainWindowPlaces{RescueFolderFor(opened.location()), QCoreApplication::applicationDirPath(),
                                 soundNotice});
            // Each database has its own rescued trainings to offer.
            QTimer::singleShot(0, window.get(), &MainWindow::OfferRescuedTrainings);
            return window;
        };
        DesktopSession session(buildWindow, std::move(store), DatabaseChoicePath());
        session.window().show();
        result = QApplication::exec();
        session.Finish();
    }
    catalog.CloseAll();
    return result;
}

} // namespace sentara::host
