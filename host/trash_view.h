// "Kosz": the deleted patients and the picked patient's deleted trainings,
// each with a way back.
#pragma once

#include "training_store.h"

#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace sentara::host {

class TrashView : public QWidget {
    Q_OBJECT
public:
    explicit TrashView(QWidget* parent = nullptr);

    // `patientName` is whose trainings are listed (empty: none picked).
    void Show(std::vector<Patient> patients, const QString& patientName, std::vector<StoredTraining> trainings);

    int patientRows() const;
    int trainingRows() const;
    // Selects a row of either list, as a click would.
    void SelectPatientRow(int row);
    void SelectTrainingRow(int row);

signals:
    void restorePatientRequested(const Patient& patient);
    void restoreTrainingRequested(const StoredTraining& training);

private:
    void UpdateButtons();

    QTableWidget* patientTable_;
    QTableWidget* trainingTable_;
    QLabel* trainingTitle_;
    QPushButton* restorePatient_;
    QPushButton* restoreTraining_;
    std::vector<Patient> patients_;
    std::vector<StoredTraining> trainings_;
};

} // namespace sentara::host
