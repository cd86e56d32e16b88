/*
 * Ties the exercise modules, the patient list and the training store together in one window. A
 * module has the same row number in modules_, moduleRows_ and settingsPages_, and the code that
 * switches or replaces pages relies on it. Picking a patient refreshes the settings, the history
 * and the Start button; StartTraining then runs the chosen module, collects its results and stores
 * them. Results that could not be saved wait in unsaved_ and are tried again later. The settings
 * panels are borrowed from the modules and have to go back before their pages are destroyed.
 */
#include "main_window.h"

#include "export_folder.h"
#include "history_view.h"
#include "key_card.h"
#include "pack_box.h"
#include "pack_import_dialog.h"
#include "material_tab.h"
#include "material_trial.h"
#include "patient_list.h"
#include "patient_settings.h"
#include "progress_chart.h"
#include "rescue_files.h"
#include "results_relay.h"
#include "training_saver.h"
#include "training_texts.h"
#include "trash_view.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <limits>

namespace sentara::host {

MainWindow::MainWindow(ModuleCatalog& catalog, TrainingStore& store, MainWindowPlaces places, QWidget* parent)
    : QMainWindow(parent),
      catalog_(catalog),
      store_(store),
      places_(std::move(places)),
      modules_(new QListWidget),
      pack_(new PackBox),
      patients_(new PatientList(store)),
      start_(new QPushButton(tr("Start"))),
      tabs_(new QTabWidget),
      settingsPages_(new QStackedWidget),
      history_(new HistoryView),
      chart_(new ProgressChart),
      trash_(new TrashView),
      status_(new QLabel),
      undo_(new QPushButton(tr("Cofnij usunięcie")))
{
    setWindowTitle(tr("Orvalis – ćwiczenia logopedyczne"));
    menuBar()->addMenu(tr("Plik"))->addAction(tr("Baza danych…"), this, &MainWindow::databaseChoiceRequested);
    modules_->setObjectName(QStringLiteral("modules"));
    start_->setObjectName(QStringLiteral("start"));
    status_->setObjectName(QStringLiteral("statusText"));
    tabs_->setObjectName(QStringLiteral("tabs"));
    BuildTabs();

    auto* splitter = new QSplitter;
    splitter->addWidget(BuildLeftColumn());
    splitter->addWidget(tabs_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({340, 1020});
    setCentralWidget(splitter);

    // Comes before the modules are added: it sets the first status text, which would otherwise
    // overwrite the message that no modules were found.
    BuildStatusLine();
    BuildMenus();

    for (const auto& module : catalog_.modules())
        AddModule(*module);
    if (catalog_.modules().empty()) {
        settingsPages_->addWidget(new QLabel(tr("Nie znaleziono modułów ćwiczeń (liborv_*.so).")));
        Say(tr("Nie znaleziono modułów ćwiczeń."));
    }

    // Connected once the rows and pages exist, and before a row is picked below, so that first
    // choice already goes through the handler and shows the right page.
    Connect();

    // Picks the first module that is ready. If none is, no row is current, currentModule() returns
    // null and Start stays disabled.
    for (int row = 0; row < static_cast<int>(moduleRows_.size()); ++row) {
        if (moduleRows_[static_cast<std::size_t>(row)]->ready()) {
            modules_->setCurrentRow(row);
            break;
        }
    }
    ShowPatientSettings();
    RefreshHistory();
    UpdateStartButton();
    UpdatePackBox();
    // Said once, after what the start itself reports.
    if (!places_.soundNotice.isEmpty())
        Say(places_.soundNotice);
    resize(1200, 700);
}

MainWindow::~MainWindow()
{
    // The panels are children of this window's pages by now, and the base class would destroy them
    // along with the pages. Giving them back reaches into the modules, so the catalog has to
    // outlive this window.
    ReturnPanels();
}

void MainWindow::Connect()
{
    connect(modules_, &QListWidget::currentRowChanged, this, [this](int row) {
        // The row is -1 when no module is current; the page then stays, but the button and the
        // pack box still have to be updated.
        if (row >= 0)
            settingsPages_->setCurrentIndex(row);
        UpdateStartButton();
        UpdatePackBox();
    });
    connect(patients_, &PatientList::currentChanged, this, [this] {
        ShowPatientSettings();
        RefreshHistory();
        UpdateStartButton();
    });
    connect(start_, &QPushButton::clicked, this, &MainWindow::StartTraining);
    connect(history_, &HistoryView::deleteRequested, this, &MainWindow::DeleteTraining);
    connect(history_, &HistoryView::fileWritten, this, &MainWindow::Say);
    connect(patients_, &PatientList::deleteRequested, this, &MainWindow::DeletePatient);
    connect(trash_, &TrashView::restorePatientRequested, this, &MainWindow::RestorePatient);
    connect(trash_, &TrashView::restoreTrainingRequested, this, &MainWindow::RestoreTraining);
    connect(undo_, &QPushButton::clicked, this, &MainWindow::Undo);
    connect(pack_, &PackBox::importRequested, this, &MainWindow::ChoosePack);
}

void MainWindow::BuildTabs()
{
    auto* settingsScroll = new QScrollArea;
    settingsScroll->setWidget(settingsPages_);
    settingsScroll->setWidgetResizable(true);
    tabs_->addTab(settingsScroll, tr("Ustawienia"));
    tabs_->addTab(history_, tr("Historia"));
    tabs_->addTab(chart_, tr("Postęp"));
    // The same fallback as in PackPath: without a configured folder, packs are looked for beside
    // the program.
    const QString packFolder =
        places_.packFolder.isEmpty() ? QCoreApplication::applicationDirPath() : places_.packFolder;
    auto* material = new editor::MaterialTab(std::filesystem::path(QFile::encodeName(packFolder).toStdString()) /
                                             "orv_Sentara.dat");
    material_ = material;
    // The patient is read when a trial starts, not when the tab is built, so the trial gets
    // whoever is picked at that moment. The history is read again once the trial returns.
    material->SetTrialStarter([this](const std::filesystem::path& pack) {
        TryMaterial(this, catalog_, store_, patients_->current(), places_.rescueFolder, pack);
        RefreshHistory();
    });
    // The editor needs more room than a small screen has; there it scrolls
    // instead of making the whole window wider than the screen.
    auto* materialScroll = new QScrollArea;
    materialScroll->setWidget(material);
    materialScroll->setWidgetResizable(true);
    materialScroll->setFrameShape(QFrame::NoFrame);
    tabs_->addTab(materialScroll, tr("Materiał"));
    tabs_->addTab(trash_, tr("Kosz"));
}

void MainWindow::BuildStatusLine()
{
    // The status line is there from the first moment, so nothing above it
    // moves when the first message arrives.
    statusBar()->addWidget(status_, 1);
    // Also there from the start, and only enabled while there is something
    // to undo.
    undo_->setObjectName(QStringLiteral("undo"));
    undo_->setEnabled(false);
    statusBar()->addPermanentWidget(undo_);
    status_->setText(tr("Wybierz pacjenta i naciśnij „Start”."));
    if (!places_.soundNotice.isEmpty()) {
        // The notice stays as a short mark at the right; its full text is
        // the status line's first message (see the end).
        auto* mark = new QLabel(tr("bez dźwięku"));
        mark->setObjectName(QStringLiteral("soundNoticeMark"));
        mark->setToolTip(places_.soundNotice);
        statusBar()->addPermanentWidget(mark);
    }
}

void MainWindow::BuildMenus()
{
    auto* edit = menuBar()->addMenu(tr("Edycja"));
    auto* undo = edit->addAction(tr("Cofnij usunięcie"), this, &MainWindow::Undo);
    undo->setShortcut(QKeySequence::Undo);
    auto* help = menuBar()->addMenu(tr("Pomoc"));
    auto* keys = help->addAction(tr("Klawisze terapeuty"), this, &MainWindow::ShowKeys);
    keys->setShortcut(QKeySequence(Qt::Key_F1));
    // Application-wide, so F1 also works while another window of the program is active, not just
    // this one.
    keys->setShortcutContext(Qt::ApplicationShortcut);
}

QWidget* MainWindow::BuildLeftColumn()
{
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->addWidget(new QLabel(tr("Ćwiczenia")));
    layout->addWidget(modules_, 1);
    layout->addWidget(pack_);
    layout->addWidget(patients_, 2);
    auto* startRow = new QHBoxLayout;
    start_->setMinimumHeight(48);
    QFont big = start_->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    start_->setFont(big);
    startRow->addWidget(start_, 1);
    startRow->addWidget(new KeyCard);
    layout->addLayout(startRow);
    return column;
}

// Builds the settings page of one module: the reason as text if the module is not ready, else its
// panel, or a note if it has none. A shown panel is also entered in panels_, which is how
// ShowPatientSettings and the two Return methods find it. AddModule uses this at the start, and
// ImportPackFrom again after a module was restarted.
QWidget* MainWindow::BuildModulePage(ModuleLibrary& module)
{
    if (!module.ready()) {
        auto* reason = new QLabel(tr("Moduł %1 %2.").arg(module.path(), module.error()));
        reason->setWordWrap(true);
        reason->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        return reason;
    }
    // The panel is the module's; it is only shown here and given back.
    auto* page = new QWidget;
    QWidget* panel = module.panel();
    if (panel != nullptr) {
        panel->setParent(page);
        panel->move(0, 0);
        panel->show();
        // The page has no layout, so without a minimum size the scroll area would not know how
        // large the panel is and would cut it off instead of offering scroll bars.
        page->setMinimumSize(panel->size());
        auto* settings = new PatientSettings(store_, module.info().ident, panel, this);
        connect(settings, &PatientSettings::saveFailed, this,
                [this](const QString& message) { Say(message); });
        panels_.push_back({&module, panel, settings});
    } else {
        auto* none = new QLabel(tr("To ćwiczenie nie ma ustawień."), page);
        none->move(8, 8);
    }
    return page;
}

void MainWindow::AddModule(ModuleLibrary& module)
{
    new QListWidgetItem(modules_);
    // The module has to be in moduleRows_ before UpdateModuleItem, which looks it up by row. List
    // item, moduleRows_ entry and page are added together, which keeps the three in step.
    moduleRows_.push_back(&module);
    UpdateModuleItem(modules_->count() - 1);
    settingsPages_->addWidget(BuildModulePage(module));
}

void MainWindow::UpdateModuleItem(int row)
{
    const ModuleLibrary& module = *moduleRows_[static_cast<std::size_t>(row)];
    QListWidgetItem* item = modules_->item(row);
    // One name for the exercise everywhere: the title it gives itself.
    item->setText(module.ready() ? module.info().title : tr("%1 (niedostępne)").arg(module.info().title));
    if (module.ready()) {
        // An empty brush brings back the default colour. It matters when a module that failed
        // before, and was shown in dark red, becomes ready after a pack import.
        item->setForeground(QBrush());
        item->setToolTip(QStringLiteral("%1\n%2").arg(module.info().category, module.path()));
    } else {
        item->setForeground(Qt::darkRed);
        item->setToolTip(module.path() + QLatin1Char('\n') + module.error());
    }
}

// Gives back the panel of one module and drops its entry from panels_, while the other modules
// keep theirs. Needed before the module is restarted and before its page is deleted, since the
// page would take a panel that is still its child along with it.
void MainWindow::ReturnPanel(ModuleLibrary& module)
{
    for (auto it = panels_.begin(); it != panels_.end();) {
        if (it->module != &module) {
            ++it;
            continue;
        }
        if (it->settings != nullptr) {
            // Pending changes belong to the patient before the panel goes.
            it->settings->SavePending();
            delete it->settings;
        }
        if (it->panel != nullptr) {
            it->panel->hide();
            it->panel->setParent(module.propertiesForm());
        }
        // erase returns the entry after the removed one, so the loop must not advance again here.
        it = panels_.erase(it);
    }
}

void MainWindow::ReturnPanels()
{
    for (EmbeddedPanel& embedded : panels_) {
        // What the therapist changed last is kept before the panel goes.
        delete embedded.settings;
        if (embedded.panel == nullptr)
            continue;
        embedded.panel->hide();
        embedded.panel->setParent(embedded.module->propertiesForm());
    }
    panels_.clear();
}

int MainWindow::currentModuleRow() const
{
    const int row = modules_->currentRow();
    // Gives -1 both when nothing is selected and when the row has no module, so callers have one
    // value to test.
    return row >= 0 && row < static_cast<int>(moduleRows_.size()) ? row : -1;
}

ModuleLibrary* MainWindow::currentModule() const
{
    const int row = currentModuleRow();
    return row < 0 ? nullptr : moduleRows_[static_cast<std::size_t>(row)];
}

QString MainWindow::PackPath(const ModuleLibrary& module) const
{
    const QString folder = places_.packFolder.isEmpty() ? QCoreApplication::applicationDirPath() : places_.packFolder;
    return QDir(folder).filePath(PackFileName(module.info().ident));
}

void MainWindow::UpdateStartButton()
{
    const ModuleLibrary* module = currentModule();
    // Start needs all four: no training running, a module picked, that module ready, and a patient
    // picked. Whatever changes one of these has to call this method afterwards.
    start_->setEnabled(!training_ && module != nullptr && module->ready() && patients_->current().has_value());
}

void MainWindow::UpdatePackBox()
{
    const ModuleLibrary* module = currentModule();
    // Asks for loaded(), not ready(): a module that loaded but did not start can still be given a
    // pack, and that may be what it lacks. Its ident is needed to form the pack's file name.
    if (module == nullptr || !module->loaded() || module->info().ident.isEmpty()) {
        pack_->Show({}, false);
        return;
    }
    // The window shows what the pack holds; the whole check runs on import.
    pack_->Show(InspectPack(PackPath(*module), false), !training_);
    material_->SetPackInUse(std::filesystem::path(QFile::encodeName(PackPath(*module)).toStdString()));
}

// Reads the picked patient's trainings again and hands them to the chart, the history and, through
// RefreshTrash, the trash. To be called after anything that changes stored trainings or the picked
// patient; without a patient the views get empty lists.
void MainWindow::RefreshHistory()
{
    const std::optional<Patient> patient = patients_->current();
    std::vector<StoredTraining> trainings;
    if (patient)
        trainings = store_.Trainings(patient->id);
    // The chart comes first because the next line moves the list away; in the other order the
    // chart would be handed a list already emptied.
    chart_->SetTrainings(trainings);
    history_->SetTrainings(patient ? patient->name : QString(), std::move(trainings));
    RefreshTrash();
}

void MainWindow::RefreshTrash()
{
    const std::optional<Patient> patient = patients_->current();
    trash_->Show(store_.DeletedPatients(), patient ? patient->name : QString(),
                 patient ? store_.DeletedTrainings(patient->id) : std::vector<StoredTraining>{});
}

bool MainWindow::ConfirmDeletion(const QString& question)
{
    QMessageBox box(QMessageBox::Question, tr("Usuwanie"), question, QMessageBox::NoButton, this);
    box.setInformativeText(tr("Wpis trafi do kosza; można go przywrócić."));
    QPushButton* remove = box.addButton(tr("Usuń"), QMessageBox::DestructiveRole);
    QPushButton* keep = box.addButton(tr("Anuluj"), QMessageBox::RejectRole);
    box.setDefaultButton(keep);
    box.exec();
    // Esc and closing the box count as the reject button, so deletion goes ahead only on an
    // explicit click on "Usuń". Enter lands on "Anuluj", the default.
    return box.clickedButton() == remove;
}

// Remembers one deletion for Undo. A newer deletion replaces it, so after deleting trainings 3 and
// 4 Undo brings back 4, and 3 has to be restored from the trash tab. Deletion::None forgets it and
// disables the button.
void MainWindow::SetLastDeletion(int kind, qint64 id, const QString& what)
{
    lastDeletion_ = {kind, id, what};
    undo_->setEnabled(kind != Deletion::None);
}

bool MainWindow::DeleteTraining(const StoredTraining& training)
{
    // The patient is looked up for the wording alone; if the store does not find one, the name
    // stays empty.
    const std::optional<Patient> patient = store_.FindPatient(training.patientId);
    const QString what =
        tr("trening %1 pacjenta %2").arg(training.trainingNumber).arg(patient ? patient->name : QString());
    // A running training is tested first, so during one the question is not even asked. The same
    // holds for DeletePatient.
    if (training_ || !ConfirmDeletion(tr("Usunąć %1 z %2?").arg(what, DateText(training.record.StartTime))))
        return false;
    if (!store_.DeleteTraining(training.id)) {
        QMessageBox::critical(this, tr("Usuwanie"), store_.error());
        return false;
    }
    SetLastDeletion(Deletion::OfTraining, training.id, what);
    RefreshHistory();
    Say(tr("Usunięto %1 (jest w koszu). Cofnij: Ctrl+Z.").arg(what));
    return true;
}

bool MainWindow::DeletePatient(const Patient& patient)
{
    const QString what = tr("pacjenta %1").arg(patient.name);
    if (training_ || !ConfirmDeletion(tr("Usunąć %1 razem z jego treningami?").arg(what)))
        return false;
    if (!store_.DeletePatient(patient.id)) {
        QMessageBox::critical(this, tr("Usuwanie"), store_.error());
        return false;
    }
    // The deletion is noted only after the store confirmed it, so Undo does not offer something
    // that was not deleted.
    SetLastDeletion(Deletion::OfPatient, patient.id, what);
    patients_->Reload();
    RefreshHistory();
    UpdateStartButton();
    Say(tr("Usunięto %1 (jest w koszu). Cofnij: Ctrl+Z.").arg(what));
    return true;
}

bool MainWindow::RestorePatient(const Patient& patient)
{
    if (!store_.RestorePatient(patient.id)) {
        QMessageBox::critical(this, tr("Przywracanie"), store_.error());
        return false;
    }
    // If this is the very patient Undo would bring back, there is nothing left to undo. A
    // remembered deletion of something else stays available.
    if (lastDeletion_.kind == Deletion::OfPatient && lastDeletion_.id == patient.id)
        SetLastDeletion(Deletion::None, 0, {});
    // The list is reloaded first, because the restored patient has to be in it before it can be
    // selected.
    patients_->Reload();
    patients_->Select(patient.id);
    RefreshHistory();
    UpdateStartButton();
    Say(tr("Przywrócono pacjenta %1.").arg(patient.name));
    return true;
}

bool MainWindow::RestoreTraining(const StoredTraining& training)
{
    if (!store_.RestoreTraining(training.id)) {
        QMessageBox::critical(this, tr("Przywracanie"), store_.error());
        return false;
    }
    if (lastDeletion_.kind == Deletion::OfTraining && lastDeletion_.id == training.id)
        SetLastDeletion(Deletion::None, 0, {});
    RefreshHistory();
    Say(tr("Przywrócono trening %1.").arg(training.trainingNumber));
    return true;
}

// Offers to store trainings that an earlier run left in the rescue folder. It does nothing if the
// scan is empty, and declining leaves the files where they are. With two readable files and one
// unreadable, the question is about storing two and a second line says that one will be set aside;
// with unreadable files alone, the button reads "Odłóż" instead.
void MainWindow::OfferRescuedTrainings()
{
    const RescueScan scan = FindRescueFiles(places_.rescueFolder);
    if (scan.empty())
        return;
    QStringList lines;
    for (const RescueFile& file : scan.files)
        lines.append(RescueFileText(file));
    QString text = scan.files.empty()
                       ? tr("W folderze %1 są pliki niezapisanych treningów, których nie da się odczytać.")
                             .arg(QDir::toNativeSeparators(places_.rescueFolder))
                       : tr("Niezapisane treningi z wcześniejszej pracy programu: %1. Zapisać je teraz w historii?")
                             .arg(scan.files.size());
    if (!scan.unreadable.isEmpty())
        text += QLatin1Char('\n') + tr("Plików nieczytelnych: %1; zostaną odłożone do podfolderu „%2”.")
                                        .arg(scan.unreadable.size())
                                        .arg(QLatin1String(kUnreadableFolder));
    QMessageBox box(QMessageBox::Question, tr("Niezapisane treningi"), text, QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("rescueOffer"));
    box.setDetailedText((lines + scan.unreadable).join(QLatin1Char('\n')));
    QPushButton* import = box.addButton(scan.files.empty() ? tr("Odłóż") : tr("Zapisz w historii"),
                                        QMessageBox::AcceptRole);
    box.addButton(tr("Później"), QMessageBox::RejectRole);
    box.setDefaultButton(import);
    box.exec();
    if (box.clickedButton() != import) {
        Say(tr("Niezapisane treningi czekają w folderze %1; program zapyta o nie przy następnym uruchomieniu.")
                .arg(QDir::toNativeSeparators(places_.rescueFolder)));
        return;
    }
    const RescueImport result = ImportRescueFiles(store_, scan, places_.rescueFolder);
    // The import may have changed the store, so the list and the history are read again before the
    // result is reported, even if some files failed.
    patients_->Reload();
    RefreshHistory();
    Say(tr("Zapisano w historii niezapisane treningi: %1.").arg(result.imported));
    if (!result.ok())
        QMessageBox::warning(this, tr("Niezapisane treningi"),
                             tr("Nie wszystkie treningi udało się zapisać; pozostałe zostały w folderze i program "
                                "zapyta o nie ponownie.\n\n%1")
                                 .arg(result.failures.join(QLatin1Char('\n'))));
}

bool MainWindow::Undo()
{
    // A copy, because SetLastDeletion below clears lastDeletion_ while the closing message still
    // needs its text.
    const Deletion last = lastDeletion_;
    bool restored = false;
    if (last.kind == Deletion::OfTraining) {
        restored = store_.RestoreTraining(last.id);
    } else if (last.kind == Deletion::OfPatient) {
        restored = store_.RestorePatient(last.id);
        if (restored) {
            patients_->Reload();
            patients_->Select(last.id);
        }
    } else {
        // The menu entry and its shortcut stay enabled even when the button is not, so a call with
        // nothing to undo has to end quietly here.
        return false;
    }
    if (!restored) {
        QMessageBox::critical(this, tr("Cofnij usunięcie"), store_.error());
        // The remembered deletion is kept on failure, so Undo can be tried again once the store
        // works.
        return false;
    }
    SetLastDeletion(Deletion::None, 0, {});
    RefreshHistory();
    UpdateStartButton();
    Say(tr("Cofnięto usunięcie: %1.").arg(last.what));
    return true;
}

void MainWindow::Say(const QString& text)
{
    // The line holds one message, so a later Say replaces the earlier one; where several could
    // follow each other, the last one stays visible.
    status_->setText(text);
}

QString MainWindow::statusText() const
{
    return status_->text();
}

void MainWindow::ShowKeys()
{
    KeyCardDialog dialog(this);
    dialog.exec();
}

// Passes the picked patient, or none, to the settings of every embedded panel, so that a module
// chosen later already shows the right values. Only the text from the current module's panel goes
// to the status line.
void MainWindow::ShowPatientSettings()
{
    const std::optional<Patient> patient = patients_->current();
    QString status;
    for (EmbeddedPanel& embedded : panels_) {
        if (embedded.settings == nullptr)
            continue;
        const QString text = embedded.settings->ShowPatient(patient);
        if (embedded.module == currentModule())
            status = text;
    }
    if (!status.isEmpty())
        Say(status);
}

// Runs one training from start to end: checks, saving the pending settings, the module's exercise
// window, then storing what it delivered. ShowExerForm returns when the training is over; until
// then training_ blocks a second start, deletions and pack imports.
void MainWindow::StartTraining()
{
    ModuleLibrary* module = currentModule();
    const std::optional<Patient> patient = patients_->current();
    if (training_ || module == nullptr || !module->ready() || !patient)
        return;
    // The store's patient ids are wider than the 32-bit number the module accepts. An id above
    // 2147483647 would be cut by the cast below and name another patient, so the training is
    // refused.
    if (patient->id > std::numeric_limits<std::int32_t>::max()) {
        QMessageBox::critical(this, tr("Trening"), tr("Numer pacjenta jest zbyt duży, by przekazać go modułowi."));
        return;
    }
    // The store gives the final number when it stores the training; this
    // one is what the module is told, right unless another workstation
    // stores for the same patient meanwhile.
    const int next = store_.NextTrainingNumber(patient->id);
    // A negative number means the store failed, and its error text explains why.
    if (next < 0) {
        QMessageBox::critical(this, tr("Trening"), store_.error());
        return;
    }
    const TrainingOwner owner{patient->id, next, module->info().ident, patient->name};
    // The settings the training runs with are the patient's from now on.
    for (EmbeddedPanel& embedded : panels_) {
        if (embedded.settings != nullptr)
            embedded.settings->SavePending();
    }

    SaveUnsavedTrainings();
    training_ = true;
    UpdateStartButton();
    Say(tr("Trwa trening %1 pacjenta %2…").arg(owner.trainingNumber).arg(patient->name));
    // The call empties what was received so far and drops it; results left from before would
    // otherwise be stored under this patient.
    TakeReceivedResults();  // nothing earlier belongs to this training
    const int result = module->ShowExerForm(static_cast<std::int32_t>(owner.patientId), owner.trainingNumber);
    const std::vector<TrainingRecord> records = TakeReceivedResults();
    training_ = false;
    UpdateStartButton();

    // What decides is whether results arrived, not the return code: records that were delivered
    // are stored even if the module reported an error. The code just chooses between the two
    // messages when there are none.
    if (records.empty()) {
        const QString text = result == 0 ? tr("Moduł zakończył trening bez przekazania wyników; nic nie zapisano.")
                                         : tr("Nie udało się przeprowadzić treningu (moduł zgłosił błąd); "
                                              "nic nie zapisano.");
        Say(text);
        QMessageBox::warning(this, tr("Trening"), text);
        return;
    }
    const SaveOutcome outcome = SaveTrainings(store_, owner, records, places_.rescueFolder);
    // Refreshed before the outcome is tested, because some of the records may have been stored
    // even if others failed.
    RefreshHistory();
    if (!outcome.ok()) {
        Say(tr("Treningu %1 pacjenta %2 nie zapisano w bazie.").arg(owner.trainingNumber).arg(patient->name));
        ReportSaveFailures(outcome.failures);
        KeepUnsaved(owner, outcome.unsaved);
        return;
    }
    // These are the numbers the store really gave, which can differ from the one announced at the
    // start. Several records give a list such as "7, 8", while the result shown is that of the
    // last one.
    QStringList numbers;
    for (const int number : outcome.storedNumbers)
        numbers.append(QString::number(number));
    const TrainingRecord& last = records.back();
    const QString what = !HasNoTasks(last)
                             ? tr("poprawne %1 z %2, wynik %3")
                                   .arg(last.Correct)
                                   .arg(last.Total)
                                   .arg(DecimalText(static_cast<double>(last.Score), 1))
                             : NoTasksText();
    Say(tr("Zapisano trening %1 pacjenta %2 (%3): %4.")
            .arg(numbers.join(QStringLiteral(", ")), patient->name, module->info().title, what));
}

void MainWindow::ReportSaveFailures(const QStringList& failures)
{
    QMessageBox::critical(this, tr("Trening nie został zapisany"),
                          tr("Nie udało się zapisać treningu w bazie danych.\n\n%1")
                              .arg(failures.join(QStringLiteral("\n\n"))));
}

void MainWindow::ChoosePack()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Wybierz pakiet materiału"), PackImportFolder(),
                                                      tr("Pakiety materiału (*.dat);;Wszystkie pliki (*)"));
    if (path.isEmpty())
        return;
    // Remembered as soon as a file is chosen, so the next dialog opens there even if this pack is
    // then refused.
    RememberPackImportFolder(path);
    ImportPackFrom(path);
}

// Checks a pack, asks the therapist, installs it for the current module and restarts that module.
// If the module does not start with it and a backup exists, the earlier pack is put back and the
// module started once more. Whatever the outcome of the restart, the settings page is rebuilt,
// because the panel from before is no longer the module's current one.
void MainWindow::ImportPackFrom(const QString& path)
{
    ModuleLibrary* module = currentModule();
    if (module == nullptr || !module->loaded() || training_)
        return;
    const QString target = PackPath(*module);
    const PackFindings findings = InspectPack(path);
    PackImportDialog dialog(findings, target, this);
    // Both conditions count: an accepted dialog does not install a pack that the inspection found
    // unusable.
    if (dialog.exec() != QDialog::Accepted || !findings.usable)
        return;

    const PackInstall installed = InstallPack(path, target);
    if (!installed.ok) {
        Say(tr("Pakietu nie zainstalowano."));
        QMessageBox::critical(this, tr("Importuj pakiet"), installed.error);
        return;
    }
    // The module reads its pack when it is initialised: it is started
    // again, and its new settings panel takes the old one's place.
    const int row = currentModuleRow();
    // Has to come before Reinitialize: it saves the pending settings and takes the panel off the
    // page while that panel still belongs to the module.
    ReturnPanel(*module);
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    bool ready = module->Reinitialize(application, QGuiApplication::primaryScreen());
    QString note;
    bool restored = false;
    // Without a backup there was no earlier pack to return to; the new one then stays in place and
    // the module's error is shown at the end.
    if (!ready && !installed.backupPath.isEmpty()) {
        // The module refuses the new pack: the one it worked with comes back.
        QString error;
        if (RestorePackBackup(target, installed.backupPath, error)) {
            ready = module->Reinitialize(application, QGuiApplication::primaryScreen());
            restored = true;
            note = tr("Moduł nie przyjął nowego pakietu; przywrócono poprzedni.");
        } else {
            note = error;
        }
    }
    QWidget* old = settingsPages_->widget(row);
    // Inserting first and removing afterwards keeps the other pages at their numbers. With row 1
    // of three, the new page takes 1 and pushes the old one to 2 and the third to 3; removing the
    // old one brings the third back to 2.
    settingsPages_->insertWidget(row, BuildModulePage(*module));
    settingsPages_->removeWidget(old);
    old->deleteLater();
    // The insertion shifted the current page, so the right one is set again explicitly; the list
    // row did not change and sends no signal for it.
    settingsPages_->setCurrentIndex(row);
    UpdateModuleItem(row);
    // The new panel shows the picked patient's settings like the old one.
    ShowPatientSettings();
    UpdateStartButton();
    UpdatePackBox();
    // After a rollback the file is the earlier pack again, so the editor has no replacement to be
    // told about.
    if (!restored)
        material_->PackInUseReplaced();
    // Filled both when the earlier pack came back and when bringing it back failed, so neither
    // case goes on to report a successful installation.
    if (!note.isEmpty()) {
        Say(note);
        QMessageBox::warning(this, tr("Importuj pakiet"), note);
        return;
    }
    if (!ready) {
        Say(tr("Moduł nie uruchomił się z nowym pakietem: %1").arg(module->error()));
        return;
    }
    Say(installed.backupPath.isEmpty()
            ? tr("Zainstalowano pakiet %1.").arg(QDir::toNativeSeparators(target))
            : tr("Zainstalowano pakiet %1; poprzedni zachowano jako %2.")
                  .arg(QDir::toNativeSeparators(target), QDir::toNativeSeparators(installed.backupPath)));
}

void MainWindow::KeepUnsaved(const TrainingOwner& owner, std::vector<TrainingRecord> records)
{
    // Nothing to keep if the failed records found a place outside the database, such as the rescue
    // folder.
    if (records.empty())
        return;
    // Stored in the list before the box opens, so that "Zapisz ponownie" covers this training as
    // well, and so that it is kept whichever button is pressed.
    unsaved_.push_back({owner, std::move(records)});
    // Later is the default: the results stay in memory either way, and a
    // therapist who cannot free the disk now is not kept in a loop.
    QMessageBox box(QMessageBox::Warning, tr("Trening niezapisany"),
                    tr("Wyniki treningu są tylko w pamięci programu. Proszę zwolnić miejsce na dysku "
                       "(lub przywrócić połączenie z bazą) i zapisać je ponownie. Program spróbuje też "
                       "przed następnym treningiem i przy zamykaniu."),
                    QMessageBox::NoButton, this);
    QPushButton* again = box.addButton(tr("Zapisz ponownie"), QMessageBox::AcceptRole);
    QPushButton* later = box.addButton(tr("Później"), QMessageBox::RejectRole);
    box.setDefaultButton(later);
    box.exec();
    if (box.clickedButton() == again && !SaveUnsavedTrainings())
        Say(tr("Treningi nadal niezapisane: %1; wyniki są w pamięci.").arg(unsavedTrainings()));
}

// Tries again to save the results held in memory and returns true if none are left, which includes
// having had none at all. StartTraining calls it before a new training, KeepUnsaved on request and
// closeEvent before the window goes. Entries with records that still fail go back into unsaved_,
// with just those records.
bool MainWindow::SaveUnsavedTrainings()
{
    std::vector<UnsavedTraining> left;
    for (UnsavedTraining& training : unsaved_) {
        // A record the database still refuses may reach the rescue folder now.
        SaveOutcome outcome = SaveTrainings(store_, training.owner, training.records, places_.rescueFolder);
        if (!outcome.unsaved.empty())
            left.push_back({training.owner, std::move(outcome.unsaved)});
    }
    // Compares the number of entries: if one of two is saved, left holds 1 against 2, so the
    // history is refreshed, yet the result is still false. With nothing saved the views are left
    // alone.
    const bool changed = left.size() != unsaved_.size();
    unsaved_ = std::move(left);
    if (changed)
        RefreshHistory();
    if (unsaved_.empty() && changed)
        Say(tr("Zapisano wyniki, które były tylko w pamięci."));
    return unsaved_.empty();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Closing makes a last attempt to save. If results remain, the therapist decides; "No" is the
    // default, so pressing Enter keeps the program and the results in its memory.
    if (SaveUnsavedTrainings()) {
        event->accept();
        return;
    }
    const auto answer = QMessageBox::warning(
        this, tr("Trening niezapisany"),
        tr("Treningi nadal niezapisane: %1 (dysk pełny lub brak połączenia z bazą). Zamknięcie programu "
           "utraci ich wyniki. Zamknąć mimo to?")
            .arg(unsavedTrainings()),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::Yes)
        event->accept();
    else
        event->ignore();
}

} // namespace sentara::host
