#include "built_module.h"
#include "csv_export.h"
#include "panel_props.h"
#include "settings_words.h"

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
        {"a;b", "\"a;b\""},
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
    r.Props = "SentaraCkKategoria=1; SentaraCBKategoria=Przedmioty różne; ";
    r.Percent = 99.0;
    r.UsrBreak = true;
    return t;
}

TEST(CsvExport, WritesAHeaderAndOneRowPerTraining)
{
    StoredTraining none = Training(3, TrainingRecord::kNoLevel);
    none.record.Total = 0;
    none.record.Correct = 0;
    none.record.Incorrect = 0;
    none.record.LevelStop = TrainingRecord::kNoLevel;
    const QString csv =
        TrainingsToCsv("Kowalska; Anna", {Training(1, 3), Training(2, TrainingRecord::kNoLevel), none});
    const QStringList lines = csv.split("\r\n");
    ASSERT_EQ(lines.size(), 5);  // header, three rows, and the empty rest after the last CRLF
    EXPECT_EQ(lines[0],
              "Pacjent;Nr treningu;Ćwiczenie;Data i godzina;Czas aktywny [s];Czas pauz [s];Najniższy poziom;"
              "Ostatni poziom;Poprawne;Błędne;Zadania;Po czasie;Pauzy;Powtórzenia;Poprawki;Wynik (od -100 do 100);"
              "Reakcja najkrótsza [s];Reakcja najdłuższa [s];Reakcja średnia [s];Ukończony;"
              "Przerwany klawiszem Esc;Ustawienia");
    // Active time is work time less pauses; decimals with a comma.
    EXPECT_EQ(lines[1], "\"Kowalska; Anna\";1;Sentara;2024-01-01 09:00:00;120;5;3;4;5;2;7;1;1;2;0;-12,5;2;9;4,25;"
                        "tak;tak;Zestaw: Przedmioty różne");
    // No starting level recorded: an empty cell, not the module's 100.
    EXPECT_TRUE(lines[2].startsWith("\"Kowalska; Anna\";2;Sentara;2024-01-01 09:00:00;120;5;;4;")) << lines[2].toStdString();
    // A training without a task has no levels, score or reactions.
    EXPECT_TRUE(lines[3].endsWith(";;;0;0;0;1;1;2;0;;;;;bez zadań;tak;Zestaw: Przedmioty różne")) << lines[3].toStdString();
    EXPECT_TRUE(lines[4].isEmpty());
}

// The settings as the panel says them, whatever the module's keys.
TEST(CsvExport, SettingsInThePanelsWords)
{
    StoredTraining t = Training(1, 3);
    t.record.Props = "SentaraCkKategoria=0; SentaraEPoziom=3; SentaraCkCzasTreningu=1; SentaraECzasTreningu=30; "
                     "SentaraCkCzasReakcji=0; SentaraECzasReakcji=60; SentaraCBSzybkosc=szybkie; Obcy=7; ";
    const QString row = TrainingsToCsv("Anna", {t}).split("\r\n")[1];
    EXPECT_TRUE(row.endsWith(";\"Poziom trudności: 3; Czas treningu: 30 min; Czas reakcji: bez limitu; "
                             "Tempo: szybkie; Obcy=7\""))
        << row.toStdString();
    EXPECT_FALSE(row.contains("SentaraEPoziom"));
}

#ifdef SENTARA_MODULE_DIR
// Every setting the exercise's panel reports has words: none is left as
// the module's key, whatever is ticked.
TEST(CsvExport, EverySettingOfTheExerciseHasWords)
{
    const QStringList variants[] = {
        {},
        {"SentaraCkKategoria=1", "SentaraCkPrezentacjaSluchowaZdan=1", "SentaraRBSamodzielny=1",
         "SentaraCkCzasReakcji=1"},
    };
    for (const QStringList& sets : variants) {
        const QString params = testing::SettingsToolParams(sets);
        ASSERT_FALSE(params.isEmpty());
        const QString words = SettingsInWords(ParseProps(params));
        EXPECT_FALSE(words.contains("Sentara")) << words.toStdString();
        EXPECT_TRUE(words.contains("Tempo: normalne")) << words.toStdString();
    }
}
#endif

TEST(CsvExport, TheFileIsUtf8WithAByteOrderMark)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("out.csv");
    QString error;
    ASSERT_TRUE(ExportTrainingsCsv(path, "Łucja", {Training(1, 3)}, error)) << error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBFPacjent;"));
    EXPECT_TRUE(bytes.contains("\xC5\x81ucja;1;Sentara"));  // Ł in UTF-8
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
