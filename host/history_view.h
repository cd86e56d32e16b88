// A patient's trainings as a table, with deleting, a PDF report and export
// to CSV.
#pragma once

#include "training_store.h"
#include "training_texts.h"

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
    // The texts of one row, in column order. A training without tasks has
    // NoTasksText() in the "Ukończony" column and empty texts after it up
    // to the reactions: the table spans that one text across them.
    static QStringList RowTexts(const StoredTraining& training);
    // Columns of the row texts, for the spans and tooltips.
    enum Column {
        kNumber = static_cast<int>(TrainingColumn::Number),
        kCompleted = static_cast<int>(TrainingColumn::Completed),
        kScore = static_cast<int>(TrainingColumn::Score),
        kReactions = static_cast<int>(TrainingColumn::Reactions),
    };
    // A column title as the table's header shows it (long ones on two lines).
    static QString HeaderText(const QString& title);

    // The training of the selected row, if one is selected.
    const StoredTraining* selectedTraining() const;
    // Writes the PDF report of the shown trainings; false with `error` set.
    bool WriteReport(const QString& path, QString& error) const;

signals:
    // The therapist asked to delete this training.
    void deleteRequested(const StoredTraining& training);
    // A CSV or PDF file was written; `text` says which, for the status line.
    void fileWritten(const QString& text);

private:
    void Export();
    void Report();
    void UpdateButtons();

    QLabel* title_;
    QTableWidget* table_;
    QPushButton* delete_;
    QPushButton* report_;
    QPushButton* export_;
    QString patientName_;
    std::vector<StoredTraining> trainings_;
};

} // namespace sentara::host
