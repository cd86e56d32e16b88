// The therapist's window: exercises, their material pack, the patients and
// the Start button with the key card on the left; the picked exercise's own
// settings panel, the patient's history, the progress chart and the bin of
// deleted entries on the right; a status line along the bottom from the
// start, which says what happened last.
#pragma once

#include "material_pack.h"
#include "module_catalog.h"
#include "training_store.h"

#include <QMainWindow>
#include <QPointer>

#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTabWidget;

namespace sentara::host {

class HistoryView;
class PackBox;
class PatientList;
class ProgressChart;

struct MainWindowPlaces {
    // Receives trainings the database would not take.
    QString rescueFolder;
    // Where the modules read their packs (orv_<Ident>.dat): the program's
    // own folder.
    QString packFolder;
    // Shown once in the status line at the start (e.g. no sound device).
    QString startNotice;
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

private:
    QWidget* BuildLeftColumn();
    QWidget* BuildModulePage(ModuleLibrary& module);
    void AddModule(ModuleLibrary& module);
    void ReturnPanel(ModuleLibrary& module);
    ModuleLibrary* currentModule() const;
    int currentModuleRow() const;
    void UpdateStartButton();
    void UpdatePackBox();
    void RefreshHistory();
    void StartTraining();
    void ChoosePack();
    void ReportSaveFailures(const QStringList& failures);
    void Say(const QString& text);
    QString PackPath(const ModuleLibrary& module) const;

    struct EmbeddedPanel {
        ModuleLibrary* module = nullptr;
        QPointer<QWidget> panel;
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
    QLabel* status_;
    std::vector<ModuleLibrary*> moduleRows_;
    std::vector<EmbeddedPanel> panels_;
    bool training_ = false;
};

} // namespace sentara::host
