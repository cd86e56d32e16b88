/*
 * Shows one patient's stored trainings in a table and lets the therapist ask to delete one or
 * write them all to a CSV or PDF file. Data comes in through SetTrainings, which replaces the name
 * and the list, refills the table and ends in UpdateButtons. Row n of the table stands for
 * trainings_[n], and that is how a selection is turned back into a training. Nothing is deleted
 * here: deleteRequested passes the training to the main window, which deletes it and supplies a
 * new list. Export and Report follow one path: suggest a name, write, remember the folder, emit
 * fileWritten.
 */
#include "history_view.h"

#include "csv_export.h"
#include "export_folder.h"
#include "training_report.h"
#include "training_texts.h"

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

// A patient's name as part of a file name: characters a file name cannot
// hold become "_".
QString FileNamePart(const QString& name)
{
    QString part = name;
    // Characters are replaced one by one, so "a/b:c" becomes "a_b_c"; letters, spaces and dots
    // stay. A slash left in the name would make the rest of it look like a path below another
    // folder.
    part.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")), QStringLiteral("_"));
    return part;
}

} // namespace

HistoryView::HistoryView(QWidget* parent)
    : QWidget(parent),
      title_(new QLabel(this)),
      table_(new QTableWidget(this)),
      delete_(new QPushButton(tr("Usuń trening…"), this)),
      report_(new QPushButton(tr("Raport PDF…"), this)),
      export_(new QPushButton(tr("Eksportuj do CSV…"), this))
{
    table_->setObjectName(QStringLiteral("historyTable"));
    delete_->setObjectName(QStringLiteral("deleteTraining"));
    report_->setObjectName(QStringLiteral("pdfReport"));
    export_->setObjectName(QStringLiteral("exportCsv"));
    // Set before the labels, because setHorizontalHeaderLabels fills no more columns than the
    // table already has.
    table_->setColumnCount(static_cast<int>(ColumnTitles().size()));
    QStringList headers;
    for (const QString& title : ColumnTitles())
        headers.append(HeaderText(title));
    table_->setHorizontalHeaderLabels(headers);
    // The header item exists only after the labels were set; earlier this would be a null pointer.
    table_->horizontalHeaderItem(kScore)->setToolTip(ScoreExplanation());
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->setWordWrap(false);

    auto* top = new QHBoxLayout;
    top->addWidget(title_, 1);
    top->addWidget(delete_);
    top->addWidget(report_);
    top->addWidget(export_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(table_);
    connect(export_, &QPushButton::clicked, this, &HistoryView::Export);
    connect(report_, &QPushButton::clicked, this, &HistoryView::Report);
    connect(delete_, &QPushButton::clicked, this, [this] {
        // A copy: deleting refreshes this view, which replaces the list.
        if (const StoredTraining* selected = selectedTraining()) {
            const StoredTraining training = *selected;
            emit deleteRequested(training);
        }
    });
    connect(table_, &QTableWidget::itemSelectionChanged, this, &HistoryView::UpdateButtons);
    // Starts in the state without a patient: the placeholder title, no rows and all three buttons
    // disabled.
    SetTrainings({}, {});
}

QStringList HistoryView::ColumnTitles()
{
    // The extra column comes last, as its text does in RowTexts; the two lists must keep the same
    // order and length.
    return TrainingColumnTitles() << tr("Przerwany (Esc)");
}

QString HistoryView::HeaderText(const QString& title)
{
    // Long titles on two lines, so the table fits a 1366-pixel screen.
    if (title.size() <= 10)
        return title;
    // The line break takes the place of the first space: "Przerwany (Esc)" has 15 characters and
    // becomes "Przerwany" above "(Esc)". A long title without a space stays on one line.
    const qsizetype space = title.indexOf(QLatin1Char(' '));
    return space < 0 ? title : title.left(space) + QLatin1Char('\n') + title.mid(space + 1);
}

QStringList HistoryView::RowTexts(const StoredTraining& training)
{
    QStringList texts = TrainingRowTexts(training);
    if (HasNoTasks(training.record)) {
        // "bez zadań" stands for the results as a whole: nothing after it
        // up to the reactions (neither 0 correct nor a 60-second reaction).
        for (int column = kCompleted + 1; column <= kReactions; ++column)
            texts[column].clear();
    }
    texts << (training.record.UsrBreak ? tr("tak") : tr("nie"));
    return texts;
}

void HistoryView::SetTrainings(const QString& patientName, std::vector<StoredTraining> trainings)
{
    patientName_ = patientName;
    trainings_ = std::move(trainings);
    title_->setText(patientName_.isEmpty() ? tr("Nie wybrano pacjenta")
                                           : tr("Treningi: %1 (%2)").arg(patientName_).arg(trainings_.size()));
    // Spans belong to positions in the table, not to its items, so those left by the previous list
    // would otherwise cover cells of the new rows.
    table_->clearSpans();
    table_->setRowCount(static_cast<int>(trainings_.size()));
    for (int row = 0; row < static_cast<int>(trainings_.size()); ++row) {
        const StoredTraining& training = trainings_[static_cast<std::size_t>(row)];
        const QStringList texts = RowTexts(training);
        const bool withTasks = !HasNoTasks(training.record);
        for (int column = 0; column < texts.size(); ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            if (column == kNumber)
                item->setToolTip(training.record.Props);
            if (column == kScore)
                item->setToolTip(ScoreExplanation());
            if (!withTasks)
                item->setForeground(Qt::darkGray);
            // The table owns the item from here on and deletes the one it replaces.
            table_->setItem(row, column, item);
        }
        // Both end columns belong to the span, hence the + 1: from column 4 to column 9 it would
        // be six columns.
        if (!withTasks)
            table_->setSpan(row, kCompleted, 1, kReactions - kCompleted + 1);
    }
    UpdateButtons();
}

// The pointer leads into trainings_, so it holds until the next SetTrainings; a caller that may
// cause a refresh has to copy the training first.
const StoredTraining* HistoryView::selectedTraining() const
{
    const QList<QTableWidgetItem*> items = table_->selectedItems();
    if (items.isEmpty())
        return nullptr;
    const int row = items.front()->row();
    // SetTrainings replaces trainings_ before it changes the table's rows, so for a moment a row
    // can lie beyond the list.
    if (row < 0 || row >= static_cast<int>(trainings_.size()))
        return nullptr;
    return &trainings_[static_cast<std::size_t>(row)];
}

void HistoryView::UpdateButtons()
{
    // Both files cover the whole list and need no selection, while deleting needs a selected row.
    const bool any = !patientName_.isEmpty() && !trainings_.empty();
    export_->setEnabled(any);
    report_->setEnabled(any);
    delete_->setEnabled(selectedTraining() != nullptr);
}

bool HistoryView::WriteReport(const QString& path, QString& error) const
{
    return WriteTrainingReport(path, patientName_, trainings_, error);
}

void HistoryView::Export()
{
    const QString suggested = QDir(ExportFolder()).filePath(FileNamePart(patientName_) + tr(" - treningi.csv"));
    const QString path =
        QFileDialog::getSaveFileName(this, tr("Eksport treningów"), suggested, tr("Pliki CSV (*.csv)"));
    // A cancelled dialog returns an empty path, which ends the export without a message.
    if (path.isEmpty())
        return;
    QString error;
    if (!ExportTrainingsCsv(path, patientName_, trainings_, error)) {
        QMessageBox::critical(this, tr("Eksport treningów"), error);
        return;
    }
    // Remembered after the file was written, so a failed attempt leaves the next dialog's folder
    // as it was.
    RememberExportFolder(path);
    emit fileWritten(tr("Zapisano treningi pacjenta %1 w pliku %2.").arg(patientName_, QDir::toNativeSeparators(path)));
}

void HistoryView::Report()
{
    const QString suggested = QDir(ExportFolder()).filePath(FileNamePart(patientName_) + tr(" - raport.pdf"));
    const QString path =
        QFileDialog::getSaveFileName(this, tr("Raport PDF"), suggested, tr("Dokumenty PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    QString error;
    if (!WriteReport(path, error)) {
        QMessageBox::critical(this, tr("Raport PDF"), error);
        return;
    }
    RememberExportFolder(path);
    emit fileWritten(tr("Zapisano raport pacjenta %1 w pliku %2.").arg(patientName_, QDir::toNativeSeparators(path)));
}

} // namespace sentara::host
