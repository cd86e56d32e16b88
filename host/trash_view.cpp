/*
 * Shows two read-only tables, deleted patients above deleted trainings, and turns a button click
 * on a selected row into a restore request. Show stores both lists and refills the tables in the
 * same order, so a table row number is also the index into patients_ or trainings_. Selection
 * changes and Show both lead to UpdateButtons, which enables a button only while its table has a
 * usable row. Restoring itself is left to whoever receives the signals, and a later Show call
 * brings the new lists.
 */
#include "trash_view.h"

#include "training_texts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace sentara::host {
namespace {

// Editing is off and a selection is one whole row, which lets SelectedRow read the row from
// whichever selected cell comes first. The number of titles fixes the number of columns.
QTableWidget* MakeTable(const QStringList& titles, QWidget* parent)
{
    auto* table = new QTableWidget(parent);
    table->setColumnCount(static_cast<int>(titles.size()));
    table->setHorizontalHeaderLabels(titles);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

// The moment is converted to local time before formatting; an invalid one gives an empty cell.
QString DeletedText(const QDateTime& when)
{
    return when.isValid() ? when.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm")) : QString();
}

// Returns -1 when nothing is selected or the row lies outside the list. `rows` is the length of
// the list behind the table: Show replaces the lists before it resizes the tables, so the two can
// briefly differ. Row 4 against a list of 3 entries gives -1 instead of an index past the end.
int SelectedRow(const QTableWidget* table, std::size_t rows)
{
    const QList<QTableWidgetItem*> items = table->selectedItems();
    if (items.isEmpty())
        return -1;
    const int row = items.front()->row();
    return row >= 0 && static_cast<std::size_t>(row) < rows ? row : -1;
}

} // namespace

TrashView::TrashView(QWidget* parent)
    : QWidget(parent),
      patientTable_(MakeTable({tr("Pacjent"), tr("Usunięty")}, this)),
      trainingTable_(MakeTable({tr("Nr"), tr("Data treningu"), tr("Wynik"), tr("Usunięty")}, this)),
      trainingTitle_(new QLabel(this)),
      restorePatient_(new QPushButton(tr("Przywróć pacjenta"), this)),
      restoreTraining_(new QPushButton(tr("Przywróć trening"), this))
{
    setObjectName(QStringLiteral("trash"));
    patientTable_->setObjectName(QStringLiteral("deletedPatients"));
    trainingTable_->setObjectName(QStringLiteral("deletedTrainings"));
    restorePatient_->setObjectName(QStringLiteral("restorePatient"));
    restoreTraining_->setObjectName(QStringLiteral("restoreTraining"));

    auto* intro = new QLabel(tr("Usunięte wpisy zostają w bazie razem z wynikami; można je przywrócić."), this);
    intro->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    auto* patientsRow = new QHBoxLayout;
    patientsRow->addWidget(new QLabel(tr("Usunięci pacjenci"), this), 1);
    patientsRow->addWidget(restorePatient_);
    layout->addLayout(patientsRow);
    layout->addWidget(patientTable_, 1);
    auto* trainingsRow = new QHBoxLayout;
    trainingsRow->addWidget(trainingTitle_, 1);
    trainingsRow->addWidget(restoreTraining_);
    layout->addLayout(trainingsRow);
    // Spare height is shared one to two between the patient and the training table.
    layout->addWidget(trainingTable_, 2);

    // These signals also fire for selections made in code, so the buttons follow SelectPatientRow
    // and SelectTrainingRow too.
    connect(patientTable_, &QTableWidget::itemSelectionChanged, this, &TrashView::UpdateButtons);
    connect(trainingTable_, &QTableWidget::itemSelectionChanged, this, &TrashView::UpdateButtons);
    connect(restorePatient_, &QPushButton::clicked, this, [this] {
        const int row = SelectedRow(patientTable_, patients_.size());
        // A copy: restoring refreshes this view, which replaces the list.
        if (row >= 0) {
            const Patient patient = patients_[static_cast<std::size_t>(row)];
            emit restorePatientRequested(patient);
        }
    });
    connect(restoreTraining_, &QPushButton::clicked, this, [this] {
        const int row = SelectedRow(trainingTable_, trainings_.size());
        if (row >= 0) {
            const StoredTraining training = trainings_[static_cast<std::size_t>(row)];
            emit restoreTrainingRequested(training);
        }
    });
    // With empty lists and no name this sets the title that asks for a patient and leaves both
    // restore buttons disabled from the start.
    Show({}, {}, {});
}

// Both lists must be stored before the tables are touched, because a selection signal raised while
// rows change runs UpdateButtons against them.
void TrashView::Show(std::vector<Patient> patients, const QString& patientName, std::vector<StoredTraining> trainings)
{
    patients_ = std::move(patients);
    trainings_ = std::move(trainings);
    patientTable_->setRowCount(static_cast<int>(patients_.size()));
    for (int row = 0; row < static_cast<int>(patients_.size()); ++row) {
        const Patient& patient = patients_[static_cast<std::size_t>(row)];
        // The table owns its items and deletes the one it replaces, so refilling an existing row
        // leaks nothing.
        patientTable_->setItem(row, 0, new QTableWidgetItem(patient.name));
        patientTable_->setItem(row, 1, new QTableWidgetItem(DeletedText(patient.deletedAt)));
    }
    trainingTitle_->setText(patientName.isEmpty() ? tr("Usunięte treningi (wybierz pacjenta)")
                                                  : tr("Usunięte treningi: %1").arg(patientName));
    trainingTable_->setRowCount(static_cast<int>(trainings_.size()));
    for (int row = 0; row < static_cast<int>(trainings_.size()); ++row) {
        const StoredTraining& training = trainings_[static_cast<std::size_t>(row)];
        const QString result = !HasNoTasks(training.record)
                                   ? DecimalText(static_cast<double>(training.record.Score), 1)
                                   : NoTasksText();
        // The order must match the column titles given in the constructor: number, training date,
        // result, time of deletion.
        const QStringList texts = {QString::number(training.trainingNumber), DateText(training.record.StartTime),
                                   result, DeletedText(training.deletedAt)};
        for (int column = 0; column < texts.size(); ++column)
            trainingTable_->setItem(row, column, new QTableWidgetItem(texts[column]));
    }
    // Called explicitly because new lists need not change the selection, and then no signal would
    // update the buttons.
    UpdateButtons();
}

int TrashView::patientRows() const
{
    return patientTable_->rowCount();
}

int TrashView::trainingRows() const
{
    return trainingTable_->rowCount();
}

void TrashView::SelectPatientRow(int row)
{
    patientTable_->selectRow(row);
}

void TrashView::SelectTrainingRow(int row)
{
    trainingTable_->selectRow(row);
}

// Uses the same row check as the click handlers, so an enabled button has an entry to send.
void TrashView::UpdateButtons()
{
    restorePatient_->setEnabled(SelectedRow(patientTable_, patients_.size()) >= 0);
    restoreTraining_->setEnabled(SelectedRow(trainingTable_, trainings_.size()) >= 0);
}

} // namespace sentara::host
