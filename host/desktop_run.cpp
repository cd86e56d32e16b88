#include "desktop_run.h"

#include "database_choice.h"
#include "database_dialog.h"
#include "desktop_session.h"
#include "main_window.h"
#include "module_catalog.h"
#include "rescue_files.h"
#include "results_relay.h"
#include "training_store.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

namespace sentara::host {

QString DefaultDatabasePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("trainings.sqlite"));
}

namespace {

// A database that cannot be opened at the start stops nothing yet: the
// therapist hears why and may pick another (a remembered server that is
// down would otherwise keep the program from starting at all). Null when
// the therapist ends the program instead.
std::unique_ptr<TrainingStore> AskForAnotherDatabase(const DatabaseLocation& failed, const QString& reason)
{
    for (;;) {
        const QString text = failed.display().isEmpty()
                                 ? reason
                                 : QObject::tr("Nie można zapisywać treningów w bazie %1.\n\n%2").arg(failed.display(), reason);
        QMessageBox box(QMessageBox::Critical, QObject::tr("Orvalis"), text);
        QPushButton* choose = box.addButton(QObject::tr("Wybierz inną bazę…"), QMessageBox::AcceptRole);
        box.addButton(QObject::tr("Zakończ"), QMessageBox::RejectRole);
        box.setDefaultButton(choose);
        box.exec();
        if (box.clickedButton() != choose)
            return nullptr;
        DatabaseDialog dialog(failed.display().isEmpty() ? DatabaseLocation::File(DefaultDatabasePath()) : failed);
        dialog.ShowFailedStart(reason);
        if (dialog.exec() != QDialog::Accepted)
            continue;
        std::unique_ptr<TrainingStore> store = dialog.TakeStore();
        QString error;
        if (!RememberDatabase(DatabaseChoicePath(), dialog.chosen(), error))
            QMessageBox::warning(nullptr, QObject::tr("Baza danych"), error);
        return store;
    }
}

} // namespace

int RunDesktop(QApplication& application, const CommandLine& line, const QStringList& moduleFolders,
               const QString& soundNotice)
{
    // --db wins over the database chosen in the dialog last time.
    const StartDatabase start = ChooseStartDatabase(line.databasePath, DatabaseChoicePath(), DefaultDatabasePath());
    QString error = start.error;
    std::unique_ptr<TrainingStore> store;
    if (start.ok())
        store = OpenDatabase(start.location, error);
    if (store == nullptr)
        store = AskForAnotherDatabase(start.location, error);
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
