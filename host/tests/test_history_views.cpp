// What the history table, the chart and the PDF report make of stored
// trainings.
#include "dialog_answer.h"
#include "history_view.h"
#include "progress_chart.h"
#include "training_report.h"
#include "training_texts.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

#include <QDateTimeAxis>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QLineSeries>
#include <QProcess>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QValueAxis>

namespace sentara::host {
namespace {

// 2024-01-01 09:00 plus `day` days.
StoredTraining Training(int number, int day, std::int32_t correct, std::int32_t total, QString props = {})
{
    StoredTraining t;
    t.id = number;
    t.trainingNumber = number;
    t.moduleIdent = QStringLiteral("Sentara");
    TrainingRecord& r = t.record;
    // Times are in days, so a fraction is a time of day: .375 × 24 h = 09:00, and adding `day`
    // keeps the hour. Training(3, 7, …) therefore starts on 2024-01-08 at 09:00.
    r.StartTime = 45292.375 + day;
    // Durations are fractions of a day too: 600 of 86400 seconds is ten minutes, and the pause
    // below is 45 seconds.
    r.WorkTime = 600.0 / 86400.0;
    r.PauseTime = 45.0 / 86400.0;
    r.LevelStart = 2;
    r.LevelStop = 3;
    r.Correct = correct;
    r.Incorrect = total - correct;
    r.Total = total;
    r.Score = 12.5F;
    r.MinReaction = 1.25F;
    r.AvgReaction = 3.04F;
    r.MaxReaction = 7.0F;
    // Not the ratio of correct answers: 5 of 10 also gets 99.0 here. The chart test expects 50.0
    // for that record, so plotting this field instead of the counts would fail it.
    r.Percent = total >= 3 ? 99.0 : 0.0;
    r.Props = std::move(props);
    return t;
}

// Esc during the instruction: the record keeps its reset values.
StoredTraining WithoutTasks(int number, int day)
{
    // A total of 0 already makes Incorrect and Percent 0; the lines below overwrite what
    // Training() fills in regardless of the total. AvgReaction stays at 3.04, so the row test also
    // shows that a leftover average is not printed.
    StoredTraining t = Training(number, day, 0, 0);
    t.record.LevelStart = TrainingRecord::kNoLevel;
    t.record.LevelStop = 0;
    t.record.Score = 0;
    // The minimum lies above the maximum of 0, which no real pair of reactions can do.
    t.record.MinReaction = 60.0F;
    t.record.MaxReaction = 0;
    t.record.UsrBreak = true;
    return t;
}

TEST(HistoryRow, SaysWhatTheRecordMeans)
{
    // The category switch is 0 in these properties, so the setting column has to name the level,
    // "poziom 2".
    const QStringList texts =
        HistoryView::RowTexts(Training(4, 0, 5, 7, QStringLiteral("SentaraCkKategoria=0; SentaraEPoziom=2; ")));
    // The working time is shown without the pause: 600 s − 45 s = 555 s, or 9:15. Decimals use a
    // comma and one digit, so 1.25 becomes 1,3 and 3.04 becomes 3,0.
    const QStringList expected = {"4",        "2024-01-01 09:00", "poziom 2", "2",  "3", "9:15", "0:45", "tak",
                                  "5",        "2",                "0",        "12,5",
                                  "1,3 / 3,0 / 7,0", "nie"};
    EXPECT_EQ(texts, expected);
    // Cells and titles are matched by position, so a column added to only one of the two lists
    // fails here.
    EXPECT_EQ(texts.size(), HistoryView::ColumnTitles().size());
}

// Runs one record through RowTexts with varying properties, start level and total, and checks just
// the three columns that depend on them.
TEST(HistoryRow, StartLevelsAndCompletion)
{
    struct Case {
        QString props;
        std::int32_t levelStart;
        std::int32_t total;
        const char* setting;
        const char* lowest;
        const char* completed;
    };
    // The first two cases carry the same category and level and differ in SentaraCkKategoria: 1
    // shows the set "Dom" and ignores level 5, 0 does the reverse. Empty properties give an empty
    // setting. Totals of 4 count as completed, a total of 2 does not.
    const Case cases[] = {
        {"SentaraCBKategoria=Dom; SentaraCkKategoria=1; SentaraEPoziom=5; ", 25, 4, "zestaw: Dom", "25", "tak"},
        {"SentaraCBKategoria=Dom; SentaraCkKategoria=0; SentaraEPoziom=5; ", 5, 4, "poziom 5", "5", "tak"},
        // 100 is the module's "no level at the start of a block".
        {"", TrainingRecord::kNoLevel, 2, "", "—", "nie"},
    };
    for (const Case& c : cases) {
        StoredTraining t = Training(1, 0, 1, c.total, c.props);
        t.record.LevelStart = c.levelStart;
        const QStringList texts = HistoryView::RowTexts(t);
        EXPECT_EQ(texts[2], QString::fromUtf8(c.setting)) << c.props.toStdString();
        EXPECT_EQ(texts[3], QString::fromUtf8(c.lowest)) << c.props.toStdString();
        EXPECT_EQ(texts[HistoryView::kCompleted], QString::fromUtf8(c.completed)) << c.props.toStdString();
    }
}

// Checks the record without tasks twice: first the texts RowTexts makes for it, then the table,
// where its note stretches over the cells left empty.
TEST(HistoryRow, WithoutTasksKeptAndMarked)
{
    const QStringList texts = HistoryView::RowTexts(WithoutTasks(2, 1));
    EXPECT_EQ(texts[3], QStringLiteral("—"));
    EXPECT_EQ(texts[4], QStringLiteral("—"));
    EXPECT_EQ(texts[HistoryView::kCompleted], QStringLiteral("bez zadań"));
    // Neither a score of 0 nor a reaction of 60 s is shown for it.
    for (int column = HistoryView::kCompleted + 1; column <= HistoryView::kReactions; ++column)
        EXPECT_TRUE(texts[column].isEmpty()) << column;
    // The last column tells whether the user broke off; UsrBreak is set in this record, while the
    // ordinary one above ends in "nie".
    EXPECT_EQ(texts.back(), QStringLiteral("tak"));

    HistoryView view;
    view.SetTrainings("Anna", {Training(1, 0, 5, 7), WithoutTasks(2, 1)});
    auto* table = view.findChild<QTableWidget*>("historyTable");
    ASSERT_EQ(table->rowCount(), 2);
    // Row 1 is the second training. The span covers both end columns, hence the + 1; it must match
    // the range of empty texts checked above, or the note would hide a filled cell.
    EXPECT_EQ(table->columnSpan(1, HistoryView::kCompleted), HistoryView::kReactions - HistoryView::kCompleted + 1);
    // The tooltip uses the typographic minus sign, so a plain hyphen before 100 would not match.
    EXPECT_TRUE(table->horizontalHeaderItem(HistoryView::kScore)->toolTip().contains("−100"));
}

// Percent correct, score and level per training, at its date.
TEST(ProgressChart, PlotsAtTrainingDates)
{
    ProgressChart chart;
    chart.SetTrainings({Training(1, 0, 5, 10), WithoutTasks(2, 1), Training(3, 7, 9, 10)});
    // The training without tasks is left out of every series.
    ASSERT_EQ(chart.percentSeries()->count(), 2);
    ASSERT_EQ(chart.scoreSeries()->count(), 2);
    ASSERT_EQ(chart.levelSeries()->count(), 2);
    // The percentage comes from the counts: 5 of 10 is 50, 9 of 10 is 90. Index 1 is training 3,
    // because training 2 has no point.
    EXPECT_DOUBLE_EQ(chart.percentSeries()->at(0).y(), 50.0);
    EXPECT_DOUBLE_EQ(chart.percentSeries()->at(1).y(), 90.0);
    EXPECT_DOUBLE_EQ(chart.scoreSeries()->at(1).y(), 12.5);
    // The level plotted is the one reached, LevelStop = 3, not LevelStart = 2.
    EXPECT_DOUBLE_EQ(chart.levelSeries()->at(1).y(), 3.0);
    // Goes through the same day conversion as the records, so the expected x values do not
    // hard-code a time zone.
    const qint64 first = DateTimeFromDays(45292.375).toMSecsSinceEpoch();
    EXPECT_DOUBLE_EQ(chart.percentSeries()->at(0).x(), static_cast<double>(first));
    EXPECT_DOUBLE_EQ(chart.percentSeries()->at(1).x(), static_cast<double>(first + 7LL * 86400000));
    // Hovering names the training.
    const StoredTraining* hovered = chart.TrainingAt(static_cast<qreal>(first + 6LL * 86400000));
    // Day 6 is one day from training 3 and six from training 1, so the nearest plotted training is
    // expected. Null has to stop the test here, as the pointer is dereferenced below.
    ASSERT_NE(hovered, nullptr);
    EXPECT_EQ(hovered->trainingNumber, 3);
    EXPECT_TRUE(ProgressChart::PointDescription(*hovered).startsWith("Trening 3, 2024-01-08 09:00"))
        << ProgressChart::PointDescription(*hovered).toStdString();
}

// One training is a point inside the plot area, not on its edge.
TEST(ProgressChart, SingleTrainingInsideAxes)
{
    ProgressChart chart;
    chart.SetTrainings({Training(1, 0, 5, 10)});
    ASSERT_EQ(chart.percentSeries()->count(), 1);
    const QDateTime at = DateTimeFromDays(45292.375);
    // With a single date the smallest and largest x are equal; both comparisons are strict, so the
    // axis must be widened on each side.
    EXPECT_LT(chart.dateAxis()->min(), at);
    EXPECT_GT(chart.dateAxis()->max(), at);
    // A line series with one point has no segment to draw, so without a visible marker the chart
    // would look empty.
    EXPECT_TRUE(chart.percentSeries()->pointsVisible());
    EXPECT_GE(chart.percentSeries()->markerSize(), 6.0);
}

// The level axis's ticks fall on the grid lines of the value axis.
TEST(ProgressChart, AxesShareOneGrid)
{
    for (const std::int32_t highest : {1, 8, 9, 22, 31}) {
        StoredTraining t = Training(1, 0, 5, 10);
        t.record.LevelStop = highest;
        ProgressChart chart;
        chart.SetTrainings({t});
        const QValueAxis* value = chart.valueAxis();
        const QValueAxis* level = chart.levelAxis();
        // Equal tick counts put the ticks of both axes at the same heights; the checks below make
        // sure the level axis still starts at 0 and reaches the highest level.
        EXPECT_EQ(value->tickCount(), level->tickCount()) << highest;
        EXPECT_EQ(level->min(), 0.0);
        EXPECT_GE(level->max(), highest);
        // Whole levels per interval.
        const double step = level->max() / (level->tickCount() - 1);
        // n ticks enclose n − 1 intervals, so with 5 ticks a maximum of 24 gives steps of 6, while
        // 22 would give 5.5 and fail.
        EXPECT_DOUBLE_EQ(step, std::floor(step)) << highest;
    }
}

// Returns the text of a PDF as pdftotext extracts it, or an empty string when the tool does not
// finish within 30 seconds or exits with an error; callers must treat empty as failure.
QString PdfText(const QString& pdf)
{
    QProcess process;
    // The final "-" sends the text to standard output, and the UTF-8 option matches the decoding
    // below, which the Polish letters depend on.
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The PDF names the patient, the period and every training (read back with
// pdftotext).
TEST(TrainingReport, PdfTextReadBack)
{
    // Without the tool PdfText would return an empty string and the test would blame the report,
    // so it is skipped instead.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (package poppler-utils) is not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath("raport.pdf");
    const std::vector<StoredTraining> trainings = {Training(1, 0, 5, 10), WithoutTasks(2, 1), Training(3, 7, 9, 10)};
    QString error;
    ASSERT_TRUE(WriteTrainingReport(path, QStringLiteral("Zofia Żółkiewska"), trainings, error)) << error.toStdString();

    const QString text = PdfText(path);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(text.contains(QStringLiteral("Zofia Żółkiewska"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("2024-01-01 – 2024-01-08"))) << text.toStdString();
    // All three trainings are counted, but only two have tasks; the one broken off during the
    // instruction stays in the report, marked "bez zadań".
    EXPECT_TRUE(text.contains(QStringLiteral("Liczba treningów: 3 (z zadaniami: 2)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("bez zadań"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("2024-01-08 09:00"))) << text.toStdString();
}

// "Raport PDF…": the file chosen in the dialog is written, and the status
// line is told where.
TEST(TrainingReport, ButtonWritesChosenFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Anna - raport.pdf");
    HistoryView view;
    view.SetTrainings(QStringLiteral("Anna"), {Training(1, 0, 5, 10)});
    QString said;
    QObject::connect(&view, &HistoryView::fileWritten, [&](const QString& text) { said = text; });
    // Has to exist before the click below, which runs the button's handler at once and brings up
    // the dialog this answers.
    testing::DialogAnswer<QFileDialog> answer([&](QFileDialog* dialog) {
        dialog->selectFile(path);
        // accept() is protected in QFileDialog, so it is called by name through the meta-object
        // system.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    view.findChild<QPushButton*>("pdfReport")->click();
    ASSERT_TRUE(answer.seen());
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // A PDF begins with this signature; the check proves the kind of file, not its contents.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_EQ(said, QStringLiteral("Zapisano raport pacjenta Anna w pliku %1.").arg(path));
}

// The temporary folder exists but the subfolders in the path do not, so writing must fail: the
// result is false, the error is a message fit for the user, and no file appears.
TEST(TrainingReport, UnwritablePlaceReported)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("no/such/folder/raport.pdf");
    QString error;
    EXPECT_FALSE(WriteTrainingReport(path, QStringLiteral("Anna"), {Training(1, 0, 5, 10)}, error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Nie udało się zapisać raportu"))) << error.toStdString();
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
} // namespace sentara::host
