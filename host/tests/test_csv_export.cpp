#include "csv_export.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace sentara::host {
namespace {

TEST(CsvField, QuotesWhatWouldBreakTheRowAndDefusesFormulas)
{
    struct Case {
        QString text;
        QString expected;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"", ""},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\rhere", "\"cr\rhere\""},
        {" padded ", "\" padded \""},
        {"SentaraCkLitera=1; SentaraEPoziom=3; ", "\"SentaraCkLitera=1; SentaraEPoziom=3; \""},
        // A spreadsheet would run these as formulas.
        {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
        {"+48 600", "'+48 600"},
        {"-1", "'-1"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"Łucja Ćwik", "Łucja Ćwik"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CsvField(c.text), c.expected) << c.text.toStdString();
}

StoredTraining Training(int number, int levelStart)
{
    StoredTraining t;
    t.trainingNumber = number;
    t.moduleIdent = "Sentara";
    TrainingRecord& r = t.record;
    r.StartTime = 45292.375;  // 2024-01-01 09:00
    r.WorkTime = 125.0 / 86400.0;
    r.PauseTime = 5.0 / 86400.0;
    r.LevelStart = levelStart;
    r.LevelStop = 4;
    r.Correct = 5;
    r.Incorrect = 2;
    r.Total = 7;
    r.TimeExp = 1;
    r.Pauses = 1;
    r.Replays = 2;
    r.Score = -12.5F;
    r.MinReaction = 2.0F;
    r.MaxReaction = 9.0F;
    r.AvgReaction = 4.25F;
    r.Props = "SentaraCBKategoria=Przedmioty różne; ";
    r.Percent = 99.0;
    r.UsrBreak = true;
    return t;
}

TEST(CsvExport, WritesAHeaderAndOneRowPerTraining)
{
    const QString csv = TrainingsToCsv("Kowalska, Anna", {Training(1, 3), Training(2, TrainingRecord::kNoLevel)});
    const QStringList lines = csv.split("\r\n");
    ASSERT_EQ(lines.size(), 4);  // header, two rows, and the empty rest after the last CRLF
    EXPECT_EQ(lines[0],
              "patient,training,module,start,work_seconds,pause_seconds,level_start,level_stop,correct,incorrect,"
              "total,timed_out,pauses,replays,corrections,score,min_reaction,max_reaction,avg_reaction,percent,"
              "ended_with_esc,settings");
    EXPECT_EQ(lines[1], "\"Kowalska, Anna\",1,Sentara,2024-01-01 09:00:00,125,5,3,4,5,2,7,1,1,2,0,-12.5,2,9,4.25,99,1,"
                        "\"SentaraCBKategoria=Przedmioty różne; \"");
    // No starting level recorded: an empty cell, not the module's 100.
    EXPECT_TRUE(lines[2].startsWith("\"Kowalska, Anna\",2,Sentara,2024-01-01 09:00:00,125,5,,4,")) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].isEmpty());
}

TEST(CsvExport, TheFileIsUtf8)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("out.csv");
    QString error;
    ASSERT_TRUE(ExportTrainingsCsv(path, "Łucja", {Training(1, 3)}, error)) << error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.contains("\xC5\x81ucja,1,Sentara"));  // Ł in UTF-8
    EXPECT_TRUE(bytes.contains("r\xC3\xB3\xC5\xBCne"));       // "różne"
}

TEST(CsvExport, AFailedExportSaysWhyAndLeavesTheOldFileAlone)
{
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(ExportTrainingsCsv(dir.filePath("no/such/folder/out.csv"), "Anna", {Training(1, 3)}, error));
    EXPECT_TRUE(error.contains("no/such/folder/out.csv")) << error.toStdString();

    // A folder in the file's place cannot be replaced by the export.
    const QString taken = dir.filePath("taken.csv");
    ASSERT_TRUE(QDir().mkpath(taken + "/inside"));
    error.clear();
    EXPECT_FALSE(ExportTrainingsCsv(taken, "Anna", {Training(1, 3)}, error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QDir(taken + "/inside").exists());
}

} // namespace
} // namespace sentara::host
