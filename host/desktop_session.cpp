/*
 * Holds the window together with the store it works on, and replaces both when another database is
 * chosen. Each window built here sends its request to ChooseDatabase, which passes the dialog's
 * opened store to UseDatabase. A replaced pair waits in retired_ until the event loop has deleted
 * the window, and DropRetired then frees the store.
 */
#include "desktop_session.h"

#include "database_choice.h"
#include "database_dialog.h"

#include <QMessageBox>
#include <QStatusBar>

namespace sentara::host {

// `store` must not be null: BuildWindow dereferences it at once.
DesktopSession::DesktopSession(WindowBuilder buildWindow, std::unique_ptr<TrainingStore> store, QString choiceFile)
    : buildWindow_(std::move(buildWindow)), store_(std::move(store)), choiceFile_(std::move(choiceFile))
{
    BuildWindow();
}

DesktopSession::~DesktopSession()
{
    Finish();
    window_.reset();
    // Deletes the windows whose deferred deletion has not run yet, while their stores still exist;
    // for one already gone the pointer is null and delete does nothing.
    for (Retired& retired : retired_)
        delete retired.window.data();
    retired_.clear();
}

void DesktopSession::BuildWindow()
{
    window_ = buildWindow_(*store_);
    connect(window_.get(), &MainWindow::databaseChoiceRequested, this, &DesktopSession::ChooseDatabase);
}

void DesktopSession::ChooseDatabase()
{
    if (RefuseDuringTraining())
        return;
    DatabaseDialog dialog(store_->location(), window_.get());
    if (dialog.exec() != QDialog::Accepted)
        return;
    UseDatabase(dialog.chosen(), dialog.TakeStore());
}

bool DesktopSession::UseDatabase(const DatabaseLocation& chosen, std::unique_ptr<TrainingStore> store)
{
    if (store != nullptr) {
        if (RefuseDuringTraining())
            return false;
        // Nothing has been switched so far, so returning false keeps the old window and store in
        // use.
        if (!window_->SaveUnsavedTrainings()) {
            QMessageBox::warning(
                window_.get(), tr("Baza danych"),
                tr("Bazy nie zmieniono: %1 trening(ów) jest tylko w pamięci programu i nie trafiło ani do bazy "
                   "%2, ani do pliku ratunkowego. Proszę zwolnić miejsce na dysku lub przywrócić połączenie "
                   "i wybrać bazę ponownie.")
                    .arg(window_->unsavedTrainings())
                    .arg(store_->path()));
            return false;
        }
        // The panels go back to their modules (with their pending settings
        // saved in the old database) before the new window takes them.
        window_->ReturnPanels();
        MainWindow* old = window_.release();
        // The old store moves here before store_ is overwritten, which would otherwise destroy it
        // under the old window.
        retired_.push_back({old, std::move(store_)});
        store_ = std::move(store);
        BuildWindow();
        window_->setGeometry(old->geometry());
        window_->setWindowState(old->windowState());
        window_->show();
        old->hide();
        // Queued, so the store is freed only after the window's destructor has finished, not in
        // the middle of it.
        connect(old, &QObject::destroyed, this, &DesktopSession::DropRetired, Qt::QueuedConnection);
        old->deleteLater();
    }
    QString error;
    // A failure here still returns true, since the database is already in use and only the choice
    // for the next start is lost.
    if (!RememberDatabase(choiceFile_, chosen, error)) {
        QMessageBox::warning(window_.get(), tr("Baza danych"), error);
        return true;
    }
    window_->statusBar()->showMessage(tr("Używana baza: %1").arg(store_->path()));
    return true;
}

bool DesktopSession::RefuseDuringTraining()
{
    // The training's results belong to the database it started on.
    if (!window_->training())
        return false;
    QMessageBox::information(window_.get(), tr("Baza danych"),
                             tr("Trwa trening: bazę danych można zmienić po jego zakończeniu."));
    return true;
}

void DesktopSession::Finish()
{
    // RunDesktop calls Finish before the modules close and the destructor calls it again, so
    // ReturnPanels runs twice on the same window.
    if (window_ != nullptr)
        window_->ReturnPanels();
}

void DesktopSession::DropRetired()
{
    std::erase_if(retired_, [](const Retired& retired) { return retired.window.isNull(); });
}

} // namespace sentara::host
