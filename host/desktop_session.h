// The desktop program's database and window, and the change of database
// while it runs. The window is built anew on the new database (patients,
// settings and histories all come from it) only after the old one has
// given up everything it held: trainings kept in memory are saved first,
// the panels' pending settings go to the old database, and the old window
// and its store go only after the new window shows.
#pragma once

#include "database_location.h"
#include "main_window.h"
#include "training_store.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

namespace sentara::host {

class DesktopSession : public QObject {
    Q_OBJECT
public:
    // Builds the window on a store: at the start and after each change.
    using WindowBuilder = std::function<std::unique_ptr<MainWindow>(TrainingStore& store)>;

    // `choiceFile` keeps the database chosen in the dialog for the next start.
    DesktopSession(WindowBuilder buildWindow, std::unique_ptr<TrainingStore> store, QString choiceFile);
    ~DesktopSession() override;

    MainWindow& window() { return *window_; }
    TrainingStore& store() { return *store_; }

    // Opens the database dialog over the window and uses what it chose.
    void ChooseDatabase();
    // Uses `chosen`: with a store (already open) the window moves to it;
    // without one the database in use was chosen again. Either way the
    // choice is remembered. False, with the reason told, while a training
    // runs, or when the window still holds trainings no database or rescue
    // file took: they would go with it.
    bool UseDatabase(const DatabaseLocation& chosen, std::unique_ptr<TrainingStore> store);
    // Gives the modules' panels back; call before the modules close.
    void Finish();

private:
    void BuildWindow();
    void DropRetired();
    // True (and told) while the window runs a training.
    bool RefuseDuringTraining();

    struct Retired {
        QPointer<MainWindow> window;
        std::unique_ptr<TrainingStore> store;
    };

    WindowBuilder buildWindow_;
    std::unique_ptr<TrainingStore> store_;
    QString choiceFile_;
    std::unique_ptr<MainWindow> window_;
    // Windows left for the event loop to delete (they may be inside one of
    // their own slots), with the stores they still refer to.
    std::vector<Retired> retired_;
};

} // namespace sentara::host
