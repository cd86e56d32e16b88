// The therapist's window: modules on the left with the patients and the
// Start button; the picked module's own settings panel, the patient's
// history and the progress chart on the right.
#pragma once

#include "module_catalog.h"
#include "training_saver.h"
#include "training_store.h"

#include <QMainWindow>
#include <QPointer>

#include <vector>

class QListWidget;
class QPushButton;
class QStackedWidget;
class QTabWidget;

namespace sentara::host {

class HistoryView;
class PatientList;
class PatientSettings;
class ProgressChart;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // `rescueFolder` receives trainings the database would not take.
    MainWindow(ModuleCatalog& catalog, TrainingStore& store, QString rescueFolder, QWidget* parent = nullptr);
    // Gives the panels back first: they belong to their modules.
    ~MainWindow() override;

    // Hands every embedded settings panel back to its module. Must run
    // before the modules are finalised; safe to call more than once.
    void ReturnPanels();

    // True while a module runs a training (its window may let events through).
    bool training() const { return training_; }

    // Trainings that neither the database nor the rescue folder took, kept
    // in memory until they can be saved.
    int unsavedTrainings() const { return static_cast<int>(unsaved_.size()); }
    // Tries to save them again; true when none is left.
    bool SaveUnsavedTrainings();

signals:
    // "Baza danych…" in the menu: the program shows the database dialog.
    void databaseChoiceRequested();

protected:
    // Closing with unsaved trainings tries once more, then asks.
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* BuildLeftColumn();
    void AddModule(ModuleLibrary& module);
    ModuleLibrary* currentModule() const;
    void UpdateStartButton();
    void RefreshHistory();
    // Puts the picked patient's settings on every module's panel.
    void ShowPatientSettings();
    void StartTraining();
    void ReportSaveFailures(const QStringList& failures);
    void KeepUnsaved(const TrainingOwner& owner, std::vector<TrainingRecord> records);

    struct UnsavedTraining {
        TrainingOwner owner;
        std::vector<TrainingRecord> records;
    };

    struct EmbeddedPanel {
        ModuleLibrary* module = nullptr;
        QPointer<QWidget> panel;
        // The panel's settings per patient; owned by the window.
        QPointer<PatientSettings> settings;
    };

    ModuleCatalog& catalog_;
    TrainingStore& store_;
    QString rescueFolder_;
    QListWidget* modules_;
    PatientList* patients_;
    QPushButton* start_;
    QTabWidget* tabs_;
    QStackedWidget* settingsPages_;
    HistoryView* history_;
    ProgressChart* chart_;
    std::vector<ModuleLibrary*> moduleRows_;
    std::vector<EmbeddedPanel> panels_;
    std::vector<UnsavedTraining> unsaved_;
    bool training_ = false;
};

} // namespace sentara::host
