// The therapist's window: exercises, their material pack, the patients and
// the Start button with the key card on the left; the picked exercise's own
// settings panel, the patient's history, the progress chart and the bin of
// deleted entries on the right; a status line along the bottom from the
// start, which says what happened last.
#pragma once

#include "material_pack.h"
#include "module_catalog.h"
#include "training_saver.h"
#include "training_store.h"

#include <QMainWindow>
#include <QPointer>

#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTabWidget;

namespace sentara::editor {
class MaterialTab;
}

namespace sentara::host {

class HistoryView;
class PackBox;
class PatientList;
class PatientSettings;
class ProgressChart;
class TrashView;

struct MainWindowPlaces {
    // From the rescue folder alone: packs beside the program, no notice.
    MainWindowPlaces(QString rescue = {}, QString pack = {}, QString notice = {})
        : rescueFolder(std::move(rescue)), packFolder(std::move(pack)), soundNotice(std::move(notice))
    {
    }
    // Receives trainings the database would not take.
    QString rescueFolder;
    // Where the modules read their packs (orv_<Ident>.dat); empty: the
    // program's own folder, where the modules look.
    QString packFolder;
    // That the exercise runs without sound (no sound device), or empty:
    // said once in the status line at the start, and marked beside it.
    QString soundNotice;
};

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(ModuleCatalog& catalog, TrainingStore& store, MainWindowPlaces places, QWidget* parent = nullptr);
    // Gives the panels back first: they belong to their modules.
    ~MainWindow() override;

    // Hands every embedded settings panel back to its module. Must run
    // before the modules are finalised; safe to call more than once.
    void ReturnPanels();

    // Checks the pack at `path`, shows the findings and, when the therapist
    // agrees, installs it for the picked module and starts that module
    // again. "Importuj pakiet…" asks for the file first.
    void ImportPackFrom(const QString& path);
    // The key card window (F1).
    void ShowKeys();

    QString statusText() const;

    // Asks, then marks the training (or the patient) deleted; it goes to
    // "Kosz" and the last deletion can be undone. False when the therapist
    // said no or the store refused (which is then shown).
    bool DeleteTraining(const StoredTraining& training);
    bool DeletePatient(const Patient& patient);
    // Trainings left in the rescue folder by an earlier run (the database
    // would not take them then): lists them and, when the therapist agrees,
    // stores them in the history. Runs once the window is shown.
    void OfferRescuedTrainings();

    // Restores what was deleted last; false when there is nothing to undo.
    bool Undo();
    bool canUndo() const { return lastDeletion_.kind != Deletion::None; }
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
    void Connect();
    void BuildTabs();
    void BuildStatusLine();
    void BuildMenus();
    QWidget* BuildLeftColumn();
    QWidget* BuildModulePage(ModuleLibrary& module);
    void AddModule(ModuleLibrary& module);
    // The module's row in the list: its title, and why it is unavailable.
    void UpdateModuleItem(int row);
    void ReturnPanel(ModuleLibrary& module);
    ModuleLibrary* currentModule() const;
    int currentModuleRow() const;
    void UpdateStartButton();
    void UpdatePackBox();
    void RefreshHistory();
    // Puts the picked patient's settings on every module's panel.
    void ShowPatientSettings();
    void StartTraining();
    void ChoosePack();
    void ReportSaveFailures(const QStringList& failures);
    void Say(const QString& text);
    QString PackPath(const ModuleLibrary& module) const;
    void KeepUnsaved(const TrainingOwner& owner, std::vector<TrainingRecord> records);

    bool ConfirmDeletion(const QString& question);
    bool RestorePatient(const Patient& patient);
    bool RestoreTraining(const StoredTraining& training);
    void RefreshTrash();
    void SetLastDeletion(int kind, qint64 id, const QString& what);

    struct Deletion {
        enum Kind { None, OfPatient, OfTraining };
        int kind = None;
        qint64 id = 0;
        // "trening 3 pacjenta Anna", for the status line.
        QString what;
    };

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
    MainWindowPlaces places_;
    QListWidget* modules_;
    PackBox* pack_;
    PatientList* patients_;
    QPushButton* start_;
    QTabWidget* tabs_;
    QStackedWidget* settingsPages_;
    HistoryView* history_;
    ProgressChart* chart_;
    TrashView* trash_;
    // The "Materiał" tab, told which pack is in use and when it is replaced.
    editor::MaterialTab* material_ = nullptr;
    QLabel* status_;
    QPushButton* undo_;
    Deletion lastDeletion_;
    std::vector<ModuleLibrary*> moduleRows_;
    std::vector<EmbeddedPanel> panels_;
    std::vector<UnsavedTraining> unsaved_;
    bool training_ = false;
};

} // namespace sentara::host
