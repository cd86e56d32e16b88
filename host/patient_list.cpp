/*
 * Shows the store's patients in a list and lets the user add, rename or pick one. The store holds
 * the data and the list is a copy of it: a change is written to the store first, and Reload then
 * rebuilds the rows. Deleting is only announced through deleteRequested, so the receiver has to do
 * it and call Reload afterwards.
 */
#include "patient_list.h"

#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace sentara::host {
namespace {

// Each row carries its patient's id under this role, so rows are matched by id and two patients
// may share a name.
constexpr int kIdRole = Qt::UserRole;

} // namespace

PatientList::PatientList(TrainingStore& store, QWidget* parent)
    : QWidget(parent),
      store_(store),
      list_(new QListWidget(this)),
      rename_(new QPushButton(tr("Zmień nazwę…"), this)),
      delete_(new QPushButton(tr("Usuń…"), this))
{
    list_->setObjectName(QStringLiteral("patients"));
    delete_->setObjectName(QStringLiteral("deletePatient"));
    auto* add = new QPushButton(tr("Dodaj…"), this);
    add->setToolTip(tr("Dodaj pacjenta"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(rename_);
    buttons->addWidget(delete_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(tr("Pacjenci"), this));
    layout->addWidget(list_);
    layout->addLayout(buttons);

    connect(add, &QPushButton::clicked, this, &PatientList::AddPatient);
    connect(rename_, &QPushButton::clicked, this, &PatientList::RenamePatient);
    connect(delete_, &QPushButton::clicked, this, [this] {
        if (const std::optional<Patient> patient = current())
            emit deleteRequested(*patient);
    });
    connect(list_, &QListWidget::currentRowChanged, this, [this] {
        rename_->setEnabled(current().has_value());
        delete_->setEnabled(current().has_value());
        emit currentChanged();
    });
    connect(list_, &QListWidget::itemDoubleClicked, this, &PatientList::RenamePatient);
    // Nobody can be connected to currentChanged yet, so the creator has to ask current() for the
    // first pick.
    Reload();
}

std::optional<Patient> PatientList::current() const
{
    const QListWidgetItem* item = list_->currentItem();
    if (item == nullptr)
        return std::nullopt;
    return Patient{item->data(kIdRole).toLongLong(), item->text()};
}

void PatientList::Reload()
{
    const std::optional<Patient> before = current();
    {
        // Keeps the row changes made by clearing and filling from reaching listeners while the
        // list is incomplete. The block ends before a row is picked again, so that change is
        // heard.
        const QSignalBlocker quiet(list_);
        list_->clear();
        for (const Patient& patient : store_.Patients()) {
            auto* item = new QListWidgetItem(patient.name, list_);
            item->setData(kIdRole, patient.id);
        }
    }
    // If patient 5 was picked and is gone from the store, Select finds no row and nothing is
    // picked; the first row is taken only when there was no pick before.
    if (before)
        Select(before->id);
    else if (list_->count() > 0)
        list_->setCurrentRow(0);
    // The row handler does not run when no row gets picked, as with an empty list, so the buttons
    // are set here too. The signal also lets listeners take up a changed name of the same patient.
    rename_->setEnabled(current().has_value());
    delete_->setEnabled(current().has_value());
    emit currentChanged();
}

// An unknown id leaves the pick as it is.
void PatientList::Select(qint64 id)
{
    for (int row = 0; row < list_->count(); ++row) {
        if (list_->item(row)->data(kIdRole).toLongLong() == id) {
            list_->setCurrentRow(row);
            return;
        }
    }
}

void PatientList::AddPatient()
{
    bool ok = false;
    const QString name =
        QInputDialog::getText(this, tr("Nowy pacjent"), tr("Imię i nazwisko:"), QLineEdit::Normal, {}, &ok);
    if (!ok)
        return;
    const std::optional<qint64> id = store_.AddPatient(name);
    if (!id) {
        ShowError(store_.error());
        return;
    }
    // The new patient has no row until the list is rebuilt, so Reload must come before Select.
    Reload();
    Select(*id);
}

void PatientList::RenamePatient()
{
    const std::optional<Patient> patient = current();
    if (!patient)
        return;
    bool ok = false;
    const QString name =
        QInputDialog::getText(this, tr("Zmiana nazwy pacjenta"), tr("Imię i nazwisko:"), QLineEdit::Normal,
                              patient->name, &ok);
    // An unchanged name counts as a cancel and causes no write.
    if (!ok || name == patient->name)
        return;
    if (!store_.RenamePatient(patient->id, name)) {
        ShowError(store_.error());
        return;
    }
    Reload();
}

void PatientList::ShowError(const QString& text)
{
    QMessageBox::warning(this, tr("Pacjenci"), text);
}

} // namespace sentara::host
