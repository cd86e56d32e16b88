// A patient's trainings as a table, with export to CSV.
#pragma once

#include "training_store.h"

#include <QWidget>

#include <vector>

class QTableWidget;
class QPushButton;
class QLabel;

namespace sentara::host {

class HistoryView : public QWidget {
    Q_OBJECT
public:
    explicit HistoryView(QWidget* parent = nullptr);

    void SetTrainings(const QString& patientName, std::vector<StoredTraining> trainings);

    // The table's column titles, in order.
    static QStringList ColumnTitles();
    // The texts of one row, in column order.
    static QStringList RowTexts(const StoredTraining& training);

private:
    void Export();

    QLabel* title_;
    QTableWidget* table_;
    QPushButton* export_;
    QString patientName_;
    std::vector<StoredTraining> trainings_;
};

} // namespace sentara::host
