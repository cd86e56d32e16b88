#include "history_view.h"

#include "csv_export.h"
#include "export_folder.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

namespace sentara::host {
namespace {

QString Seconds(float value)
{
    return QString::number(static_cast<double>(value), 'f', 1);
}

QString Duration(double days)
{
    const qint64 seconds = SecondsFromDays(days);
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

HistoryView::HistoryView(QWidget* parent)
    : QWidget(parent),
      title_(new QLabel(this)),
      table_(new QTableWidget(this)),
      export_(new QPushButton(tr("Export to CSV…"), this))
{
    table_->setObjectName(QStringLiteral("historyTable"));
    export_->setObjectName(QStringLiteral("exportCsv"));
    table_->setColumnCount(static_cast<int>(ColumnTitles().size()));
    table_->setHorizontalHeaderLabels(ColumnTitles());
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto* top = new QHBoxLayout;
    top->addWidget(title_, 1);
    top->addWidget(export_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(table_);
    connect(export_, &QPushButton::clicked, this, &HistoryView::Export);
    SetTrainings({}, {});
}

QStringList HistoryView::ColumnTitles()
{
    return {tr("No."),         tr("Date"),          tr("Level"),    tr("Correct"),   tr("Incorrect"),
            tr("Timed out"),   tr("Score"),         tr("Reaction min / avg / max [s]"),
            tr("Work time"),   tr("Pause time"),    tr("Ended with Esc")};
}

QStringList HistoryView::RowTexts(const StoredTraining& training)
{
    const TrainingRecord& r = training.record;
    const QDateTime start = DateTimeFromDays(r.StartTime);
    const QString levelStart = r.hasLevelStart() ? QString::number(r.LevelStart) : QStringLiteral("–");
    return {QString::number(training.trainingNumber),
            start.isValid() ? start.toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QString(),
            QStringLiteral("%1 → %2").arg(levelStart).arg(r.LevelStop),
            QString::number(r.Correct),
            QString::number(r.Incorrect),
            QString::number(r.TimeExp),
            QString::number(static_cast<double>(r.Score), 'f', 1),
            QStringLiteral("%1 / %2 / %3").arg(Seconds(r.MinReaction), Seconds(r.AvgReaction), Seconds(r.MaxReaction)),
            Duration(r.WorkTime),
            Duration(r.PauseTime),
            r.UsrBreak ? tr("yes") : tr("no")};
}

void HistoryView::SetTrainings(const QString& patientName, std::vector<StoredTraining> trainings)
{
    patientName_ = patientName;
    trainings_ = std::move(trainings);
    title_->setText(patientName_.isEmpty() ? tr("No patient picked")
                                           : tr("Trainings of %1: %2").arg(patientName_).arg(trainings_.size()));
    table_->setRowCount(static_cast<int>(trainings_.size()));
    for (int row = 0; row < static_cast<int>(trainings_.size()); ++row) {
        const QStringList texts = RowTexts(trainings_[static_cast<std::size_t>(row)]);
        for (int column = 0; column < texts.size(); ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            if (column == 0)
                item->setToolTip(trainings_[static_cast<std::size_t>(row)].record.Props);
            table_->setItem(row, column, item);
        }
    }
    export_->setEnabled(!patientName_.isEmpty() && !trainings_.empty());
}

void HistoryView::Export()
{
    const QString folder = ExportFolder();
    // A name may hold characters a file name cannot.
    QString fileName = patientName_;
    fileName.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")), QStringLiteral("_"));
    const QString suggested = QDir(folder).filePath(fileName + QStringLiteral(" - trainings.csv"));
    const QString path = QFileDialog::getSaveFileName(this, tr("Export trainings"), suggested, tr("CSV files (*.csv)"));
    if (path.isEmpty())
        return;
    QString error;
    if (!ExportTrainingsCsv(path, patientName_, trainings_, error))
        QMessageBox::critical(this, tr("Export trainings"), error);
    else
        RememberExportFolder(path);
}

} // namespace sentara::host
