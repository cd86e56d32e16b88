// Trainings that waited in the rescue folder come into the history at the
// next start, once, and their files are moved aside.
#include "rescue_files.h"
#include "training_saver.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace sentara::host {
namespace {

// Different totals give records that compare unequal, and that is how the tests tell trainings
// apart: Record(7) starts at 45292.5 + 7 = 45299.5 and has 6 correct answers.
TrainingRecord Record(int total)
{
    TrainingRecord r;
    r.StartTime = 45292.5 + total;
    r.WorkTime = 0.01;
    r.Total = total;
    r.Correct = total - 1;
    r.Score = 12.5F;
    r.AvgReaction = 3.25F;
    r.LevelStart = TrainingRecord::kNoLevel;
    // The Polish letters and the closing separator are there on purpose: comparing whole records
    // then also shows that the text came through the file and the store unchanged.
    r.Props = QStringLiteral("SentaraEPoziom=2; SentaraCBKategoria=Przedmioty różne; ");
    r.Percent = 99.0;
    r.UsrBreak = true;
    return r;
}

// Gives each test its own temporary folder with a new store, one patient and the path of a rescue
// folder, so no test sees another's files or trainings.
class RescueFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works on a store
        // that did not open.
        ASSERT_TRUE(store_.Open(dir_.filePath("trainings.sqlite")));
        anna_ = *store_.AddPatient("Anna");
        folder_ = dir_.filePath("unsaved");
    }
    // Without a database argument the file names this store as its origin. Passing another path
    // makes a file that belongs to some other database. A failed write is reported with its
    // reason, but the test goes on with an empty path.
    QString Rescue(const TrainingOwner& owner, const TrainingRecord& record, QString database = {})
    {
        QString error;
        const QString path =
            WriteRescueFile(folder_, owner, database.isNull() ? store_.path() : database, record, error);
        EXPECT_FALSE(path.isEmpty()) << error.toStdString();
        return path;
    }
    void WriteRaw(const QString& name, const QByteArray& bytes)
    {
        // Opening a QFile for writing does not create missing folders, and SetUp only sets the
        // path.
        QDir().mkpath(folder_);
        QFile file(QDir(folder_).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Lists plain files directly in the folder, so the subfolders that take the moved files do not
    // count. A folder that does not exist gives an empty list.
    QStringList Files(const QString& sub = {}) const
    {
        return QDir(sub.isEmpty() ? folder_ : QDir(folder_).filePath(sub)).entryList(QDir::Files);
    }

    // Declared before the store so that it is destroyed after it: the store is gone before its
    // folder is deleted.
    QTemporaryDir dir_;
    TrainingStore store_;
    qint64 anna_ = 0;
    QString folder_;
};

TEST_F(RescueFilesTest, ImportedOnceAndMovedAside)
{
    Rescue({anna_, 4, "Sentara", "Anna"}, Record(7));
    Rescue({anna_, 5, "Sentara", "Anna"}, Record(8));
    const RescueScan scan = FindRescueFiles(folder_);
    ASSERT_EQ(scan.files.size(), 2U);
    EXPECT_TRUE(scan.unreadable.isEmpty());
    // The scan is expected to list the files in the order they were written, and the import below
    // to keep that order in the history.
    EXPECT_EQ(scan.files[0].record, Record(7));
    EXPECT_TRUE(RescueFileText(scan.files[0]).contains("Anna")) << RescueFileText(scan.files[0]).toStdString();

    const RescueImport result = ImportRescueFiles(store_, scan, folder_);
    EXPECT_TRUE(result.ok()) << result.failures.join('\n').toStdString();
    EXPECT_EQ(result.imported, 2);
    const std::vector<StoredTraining> stored = store_.Trainings(anna_);
    ASSERT_EQ(stored.size(), 2U);
    EXPECT_EQ(stored[0].record, Record(7));
    EXPECT_EQ(stored[0].moduleIdent, "Sentara");
    EXPECT_TRUE(Files().isEmpty());
    EXPECT_EQ(Files(kImportedFolder).size(), 2);
    // The moved files now lie in a subfolder of the scanned folder, so the scan must not descend
    // into it.
    EXPECT_TRUE(FindRescueFiles(folder_).empty());
}

// The training went in, but moving the file failed (or the program was
// stopped in between): the file comes back and must not be stored twice.
TEST_F(RescueFilesTest, AFileImportedBeforeIsNotStoredTwice)
{
    const QString path = Rescue({anna_, 1, "Sentara", "Anna"}, Record(3));
    // The copy keeps the .json ending, so the scan offers both files. One import then meets the
    // same training twice and must store it once.
    ASSERT_TRUE(QFile::copy(path, path + ".copy.json"));
    ASSERT_EQ(ImportRescueFiles(store_, FindRescueFiles(folder_), folder_).imported, 1);
    EXPECT_EQ(store_.TrainingCount(anna_), 1);
    // Even a deleted training counts as stored.
    ASSERT_TRUE(store_.DeleteTraining(store_.Trainings(anna_)[0].id));
    // Writes the same owner and record again, as if the file had never been moved aside.
    ASSERT_TRUE(Rescue({anna_, 1, "Sentara", "Anna"}, Record(3)).size() > 0);
    const RescueImport again = ImportRescueFiles(store_, FindRescueFiles(folder_), folder_);
    EXPECT_EQ(again.imported, 0);
    EXPECT_EQ(again.alreadyStored, 1);
    // The deleted training is neither brought back nor doubled: it stays the one deleted entry and
    // the count stays 0. The file is still moved aside, or it would be offered at every start.
    EXPECT_EQ(store_.DeletedTrainings(anna_).size(), 1U);
    EXPECT_EQ(store_.TrainingCount(anna_), 0);
    EXPECT_TRUE(Files().isEmpty());
}

TEST_F(RescueFilesTest, UnreadableFilesAreNamedAndMovedAside)
{
    Rescue({anna_, 1, "Sentara", "Anna"}, Record(2));
    WriteRaw("unsaved-empty.json", "");
    WriteRaw("unsaved-cut.json", "{\"patient_id\": 1, \"results\": {\"StartTime\": 4");
    // Valid JSON this time, but a text stands where a number belongs. The message has to name the
    // field.
    WriteRaw("unsaved-field.json", "{\"patient_id\": 1, \"results\": {\"StartTime\": \"x\"}}");
    WriteRaw("notes.txt", "not a rescue file");
    const RescueScan scan = FindRescueFiles(folder_);
    EXPECT_EQ(scan.files.size(), 1U);
    ASSERT_EQ(scan.unreadable.size(), 3) << scan.unreadable.join('\n').toStdString();
    EXPECT_TRUE(scan.unreadable.filter("unsaved-field.json").join("").contains("StartTime"));

    const RescueImport result = ImportRescueFiles(store_, scan, folder_);
    EXPECT_EQ(result.imported, 1);
    EXPECT_EQ(Files(kUnreadableFolder).size(), 3);
    // The text file is no rescue file: it is neither reported as unreadable nor moved.
    EXPECT_EQ(Files(), QStringList{"notes.txt"});
}

// A file that cannot go in stays where it is, to be offered again.
TEST_F(RescueFilesTest, WhatCannotBeImportedStays)
{
    const auto jan = store_.AddPatient("Jan");
    // Neither the id nor the name leads to a patient in this store.
    Rescue({999, 1, "Sentara", "Nieznany"}, Record(1));
    // The patient would be found here; the foreign database path alone keeps the file out, because
    // ids and names from another store may mean other people.
    Rescue({anna_, 1, "Sentara", "Anna"}, Record(2), "/elsewhere/other.sqlite");
    // The id points at someone else, the name finds the right patient.
    Rescue({*jan, 1, "Sentara", "Anna"}, Record(3));
    const RescueImport result = ImportRescueFiles(store_, FindRescueFiles(folder_), folder_);
    ASSERT_EQ(result.failures.size(), 2) << result.failures.join('\n').toStdString();
    EXPECT_TRUE(result.failures.join('\n').contains("Nieznany"));
    EXPECT_TRUE(result.failures.join('\n').contains("/elsewhere/other.sqlite"));
    EXPECT_EQ(result.imported, 1);
    ASSERT_EQ(store_.Trainings(anna_).size(), 1U);
    EXPECT_EQ(store_.Trainings(anna_)[0].record, Record(3));
    EXPECT_EQ(store_.TrainingCount(*jan), 0);
    // The two refused files remain, and the third was moved after its import.
    EXPECT_EQ(Files().size(), 2);
}

TEST_F(RescueFilesTest, AMissingFolderHasNothing)
{
    EXPECT_TRUE(FindRescueFiles(dir_.filePath("none")).empty());
    // QDir takes an empty path for the current directory, so a null folder has to yield nothing
    // instead of a scan of wherever the program runs.
    EXPECT_TRUE(FindRescueFiles(QString()).empty());
}

} // namespace
} // namespace sentara::host
