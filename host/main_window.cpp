#include "main_window.h"

#include "history_view.h"
#include "material_tab.h"
#include "material_trial.h"
#include "patient_list.h"
#include "progress_chart.h"
#include "results_relay.h"
#include "training_saver.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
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
        panels_.push_back({&module, panel});
    } else {
        auto* none = new QLabel(tr("This module has no settings."), page);
        none->move(8, 8);
    }
    settingsPages_->addWidget(page);
}

void MainWindow::ReturnPanels()
{
    for (EmbeddedPanel& embedded : panels_) {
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
    const int count = store_.TrainingCount(patient->id);
    if (count < 0) {
        QMessageBox::critical(this, tr("Training"), store_.error());
        return;
    }
    const TrainingOwner owner{patient->id, count + 1, module->info().ident};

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
        return;
    }
    statusBar()->showMessage(tr("Training %1 of %2 stored.").arg(owner.trainingNumber).arg(patient->name));
}

void MainWindow::ReportSaveFailures(const QStringList& failures)
{
    QMessageBox::critical(this, tr("Training not stored"),
                          tr("The training could not be stored in the database.\n\n%1")
                              .arg(failures.join(QStringLiteral("\n\n"))));
}

} // namespace sentara::host
