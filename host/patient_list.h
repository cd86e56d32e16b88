// The patients: a list to pick from, with Add, Rename and Delete.
#pragma once

#include "training_store.h"

#include <QWidget>

#include <optional>

class QListWidget;
class QPushButton;

namespace sentara::host {

class PatientList : public QWidget {
    Q_OBJECT
public:
    PatientList(TrainingStore& store, QWidget* parent = nullptr);

    // The picked patient, if any.
    std::optional<Patient> current() const;
    // Reads the list again, keeping the pick where possible.
    void Reload();
    // Picks the patient with this id.
    void Select(qint64 id);

signals:
    // A different patient was picked (nullopt when none is).
    void currentChanged();
    // The therapist asked to delete this patient.
    void deleteRequested(const Patient& patient);

private:
    void AddPatient();
    void RenamePatient();
    void ShowError(const QString& text);

    TrainingStore& store_;
    QListWidget* list_;
    QPushButton* rename_;
    QPushButton* delete_;
};

} // namespace sentara::host
