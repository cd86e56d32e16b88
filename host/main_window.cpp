#include "main_window.h"

#include "history_view.h"
#include "material_tab.h"
#include "material_trial.h"
#include "patient_list.h"
#include "patient_settings.h"
#include "progress_chart.h"
#include "results_relay.h"
#include "training_saver.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <limits>

namespace sentara::host {

MainWindow::MainWindow(ModuleCatalog& catalog, TrainingStore& store, QString rescueFolder, QWidget* parent)
    : QMainWindow(parent),
      catalog_(catalog),
      store_(store),
      rescueFolder_(std::move(rescueFolder)),
      modules_(new QListWidget),
      patients_(new PatientList(store)),
      start_(new QPushButton(tr("Start training"))),
      tabs_(new QTabWidget),
      settingsPages_(new QStackedWidget),
      history_(new HistoryView),
      chart_(new ProgressChart)
{
    setWindowTitle(tr("Orvalis"));
    menuBar()->addMenu(tr("Plik"))->addAction(tr("Baza danych…"), this, &MainWindow::databaseChoiceRequested);
    modules_->setObjectName(QStringLiteral("modules"));
    start_->setObjectName(QStringLiteral("start"));
    auto* settingsScroll = new QScrollArea;
    settingsScroll->setWidget(settingsPages_);
    settingsScroll->setWidgetResizable(true);
    tabs_->addTab(settingsScroll, tr("Settings"));
    tabs_->addTab(history_, tr("History"));
    tabs_->addTab(chart_, tr("Progress"));
    auto* material = new editor::MaterialTab(
        std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / "orv_Sentara.dat");
    material->SetTrialStarter([this](const std::filesystem::path& pack) {
        TryMaterial(this, catalog_, store_, patients_->current(), rescueFolder_, pack);
        RefreshHistory();
    });
    tabs_->addTab(material, QStringLiteral("Materiał"));

    auto* splitter = new QSplitter;
    splitter->addWidget(BuildLeftColumn());
    splitter->addWidget(tabs_);
    splitter->setStretchFactor(1, 1);
    setCentralWidget(splitter);

    for (const auto& module : catalog_.modules())
        AddModule(*module);
    if (catalog_.modules().empty()) {
        settingsPages_->addWidget(new QLabel(tr("No exercise modules (liborv_*.so) were found.")));
        statusBar()->showMessage(tr("No exercise modules found."));
    }

    connect(modules_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            settingsPages_->setCurrentIndex(row);
        UpdateStartButton();
    });
    connect(patients_, &PatientList::currentChanged, this, [this] {
        ShowPatientSettings();
        RefreshHistory();
        UpdateStartButton();
    });
    connect(start_, &QPushButton::clicked, this, &MainWindow::StartTraining);

    for (int row = 0; row < static_cast<int>(moduleRows_.size()); ++row) {
        if (moduleRows_[static_cast<std::size_t>(row)]->ready()) {
            modules_->setCurrentRow(row);
            break;
        }
    }
    ShowPatientSettings();
    RefreshHistory();
    UpdateStartButton();
    resize(1100, 650);
}

MainWindow::~MainWindow()
{
    ReturnPanels();
}

QWidget* MainWindow::BuildLeftColumn()
{
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->addWidget(new QLabel(tr("Exercise modules")));
    layout->addWidget(modules_, 1);
    layout->addWidget(patients_, 2);
    layout->addWidget(start_);
    return column;
}

void MainWindow::AddModule(ModuleLibrary& module)
{
    auto* item = new QListWidgetItem(modules_);
    moduleRows_.push_back(&module);
    if (!module.ready()) {
        item->setText(tr("%1 (unavailable)").arg(module.info().title));
        item->setForeground(Qt::darkRed);
        item->setToolTip(module.path() + QLatin1Char('\n') + module.error());
        auto* reason = new QLabel(tr("The module %1 %2.").arg(module.path(), module.error()));
        reason->setWordWrap(true);
        reason->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        settingsPages_->addWidget(reason);
        return;
    }
    item->setText(QStringLiteral("%1: %2").arg(module.info().category, module.info().title));
    item->setToolTip(module.path());

    // The panel is the module's; it is only shown here and given back.
    auto* page = new QWidget;
    QWidget* panel = module.panel();
    if (panel != nullptr) {
        panel->setParent(page);
        panel->move(0, 0);
        panel->show();
        page->setMinimumSize(panel->size());
        auto* settings = new PatientSettings(store_, module.info().ident, panel, this);
        connect(settings, &PatientSettings::saveFailed, this,
                [this](const QString& message) { statusBar()->showMessage(message); });
        panels_.push_back({&module, panel, settings});
    } else {
        auto* none = new QLabel(tr("This module has no settings."), page);
        none->move(8, 8);
    }
    settingsPages_->addWidget(page);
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

ModuleLibrary* MainWindow::currentModule() const
{
    const int row = modules_->currentRow();
    if (row < 0 || row >= static_cast<int>(moduleRows_.size()))
        return nullptr;
    return moduleRows_[static_cast<std::size_t>(row)];
}

void MainWindow::UpdateStartButton()
{
    const ModuleLibrary* module = currentModule();
    start_->setEnabled(!training_ && module != nullptr && module->ready() && patients_->current().has_value());
}

void MainWindow::RefreshHistory()
{
    const std::optional<Patient> patient = patients_->current();
    std::vector<StoredTraining> trainings;
    if (patient)
        trainings = store_.Trainings(patient->id);
    chart_->SetTrainings(trainings);
    history_->SetTrainings(patient ? patient->name : QString(), std::move(trainings));
}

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
        statusBar()->showMessage(status);
}

void MainWindow::StartTraining()
{
    ModuleLibrary* module = currentModule();
    const std::optional<Patient> patient = patients_->current();
    if (training_ || module == nullptr || !module->ready() || !patient)
        return;
    if (patient->id > std::numeric_limits<std::int32_t>::max()) {
        QMessageBox::critical(this, tr("Training"), tr("The patient number is too large to give to the module."));
        return;
    }
    // The store gives the final number when it stores the training; this
    // one is what the module is told, right unless another workstation
    // stores for the same patient meanwhile.
    const int next = store_.NextTrainingNumber(patient->id);
    if (next < 0) {
        QMessageBox::critical(this, tr("Training"), store_.error());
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
    TakeReceivedResults();  // nothing earlier belongs to this training
    const int result = module->ShowExerForm(static_cast<std::int32_t>(owner.patientId), owner.trainingNumber);
    const std::vector<TrainingRecord> records = TakeReceivedResults();
    training_ = false;
    UpdateStartButton();

    if (records.empty()) {
        QMessageBox::warning(this, tr("Training"),
                             result == 0 ? tr("The module ended the training without reporting results.")
                                         : tr("The training could not be run (the module reported an error)."));
        return;
    }
    const SaveOutcome outcome = SaveTrainings(store_, owner, records, rescueFolder_);
    RefreshHistory();
    if (!outcome.ok()) {
        ReportSaveFailures(outcome.failures);
        KeepUnsaved(owner, outcome.unsaved);
        return;
    }
    QStringList numbers;
    for (const int number : outcome.storedNumbers)
        numbers.append(QString::number(number));
    statusBar()->showMessage(tr("Training %1 of %2 stored.").arg(numbers.join(QStringLiteral(", ")), patient->name));
}

void MainWindow::ReportSaveFailures(const QStringList& failures)
{
    QMessageBox::critical(this, tr("Training not stored"),
                          tr("The training could not be stored in the database.\n\n%1")
                              .arg(failures.join(QStringLiteral("\n\n"))));
}

void MainWindow::KeepUnsaved(const TrainingOwner& owner, std::vector<TrainingRecord> records)
{
    if (records.empty())
        return;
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
        statusBar()->showMessage(tr("Treningi nadal niezapisane: %1; wyniki są w pamięci.").arg(unsavedTrainings()));
}

bool MainWindow::SaveUnsavedTrainings()
{
    std::vector<UnsavedTraining> left;
    for (UnsavedTraining& training : unsaved_) {
        // A record the database still refuses may reach the rescue folder now.
        SaveOutcome outcome = SaveTrainings(store_, training.owner, training.records, rescueFolder_);
        if (!outcome.unsaved.empty())
            left.push_back({training.owner, std::move(outcome.unsaved)});
    }
    const bool changed = left.size() != unsaved_.size();
    unsaved_ = std::move(left);
    if (changed)
        RefreshHistory();
    if (unsaved_.empty() && changed)
        statusBar()->showMessage(tr("Zapisano wyniki, które były tylko w pamięci."));
    return unsaved_.empty();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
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
