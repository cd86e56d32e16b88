/*
 * Checks the training store on SQLite files, and the saving step that turns to rescue files when
 * the store refuses a record. Each test works in a temporary folder of its own and opens its
 * stores itself, so a file can first be given an old schema, a newer version or plain rubbish. Raw
 * SQL on a separate connection prepares such files and looks at them afterwards. Refusals are
 * mostly checked twice, by the return value and by the text in error(). In the saver tests a
 * record ends in one of three places: the database, a rescue file, or back in the caller's hands
 * as unsaved.
 */
#include "training_saver.h"
#include "training_store.h"

#include "sample_record.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace sentara::host {
namespace {

using testing::SampleRecord;

// Runs raw SQL on a database file, outside the store.
void RawSql(const QString& path, const QStringList& statements)
{
    // The path is part of the connection name, so helpers working on different files do not share
    // a connection.
    const QString name = QStringLiteral("raw-") + path;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        // ASSERT needs a function returning void, and a failure leaves only this helper: the test
        // is marked as failed but goes on after the call.
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        for (const QString& sql : statements)
            ASSERT_TRUE(query.exec(sql)) << sql.toStdString();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

class TrainingStoreTest : public ::testing::Test {
protected:
    // Only the path is set and nothing is created there, so each test decides what the store finds
    // when it opens the file.
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("trainings.sqlite"));
    }
    QTemporaryDir dir_;
    QString path_;
};

TEST_F(TrainingStoreTest, ANewDatabaseHasTheCurrentSchema)
{
    TrainingStore store;
    ASSERT_TRUE(store.Open(path_)) << store.error().toStdString();
    EXPECT_EQ(store.schemaVersion(), TrainingStore::kSchemaVersion);
    // Reopening migrates nothing and keeps the version.
    TrainingStore again;
    ASSERT_TRUE(again.Open(path_)) << again.error().toStdString();
    EXPECT_EQ(again.schemaVersion(), TrainingStore::kSchemaVersion);
}

TEST_F(TrainingStoreTest, StoresATrainingAndReadsBackEveryField)
{
    // Kept outside the block, because the id is needed again once the store that gave it is gone.
    std::optional<qint64> patient;
    {
        TrainingStore store;
        ASSERT_TRUE(store.Open(path_));
        patient = store.AddPatient(QStringLiteral("Anna Kowalska"));
        ASSERT_TRUE(patient);
        ASSERT_TRUE(store.AddTraining(*patient, QStringLiteral("Sentara"), SampleRecord(1)));
        ASSERT_TRUE(store.AddTraining(*patient, QStringLiteral("Sentara"), SampleRecord(2)));
    }
    TrainingStore store;  // a fresh connection: nothing comes from memory
    ASSERT_TRUE(store.Open(path_));
    EXPECT_EQ(store.TrainingCount(*patient), 2);
    const std::vector<StoredTraining> trainings = store.Trainings(*patient);
    ASSERT_EQ(trainings.size(), 2U);
    // Numbered by the store, one after the other.
    EXPECT_EQ(trainings[0].trainingNumber, 1);
    EXPECT_EQ(trainings[0].record, SampleRecord(1));
    EXPECT_EQ(trainings[1].trainingNumber, 2);
    EXPECT_EQ(trainings[1].record, SampleRecord(2));
    EXPECT_EQ(trainings[1].moduleIdent, QStringLiteral("Sentara"));
    // No caller passes this time in; the store adds it when it writes the row.
    EXPECT_TRUE(trainings[1].storedAt.isValid());
}

TEST_F(TrainingStoreTest, TrainingsStayWithTheirPatient)
{
    TrainingStore store;
    ASSERT_TRUE(store.Open(path_));
    const auto anna = store.AddPatient(QStringLiteral("Anna"));
    const auto jan = store.AddPatient(QStringLiteral("Jan"));
    ASSERT_TRUE(store.AddTraining(*anna, {}, SampleRecord(1)));
    EXPECT_EQ(store.TrainingCount(*anna), 1);
    EXPECT_EQ(store.TrainingCount(*jan), 0);
    EXPECT_TRUE(store.Trainings(*jan).empty());
}

TEST_F(TrainingStoreTest, ADatabaseOfTheFirstSchemaIsMigratedWithItsData)
{
    // The first released schema, as a database in the field has it.
    RawSql(path_, {
        "CREATE TABLE patients (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE,"
        " created_at TEXT NOT NULL DEFAULT (datetime('now')))",
        "CREATE TABLE trainings (id INTEGER PRIMARY KEY,"
        " patient_id INTEGER NOT NULL REFERENCES patients(id) ON DELETE RESTRICT, training_no INTEGER NOT NULL,"
        " start_time REAL NOT NULL, work_time REAL NOT NULL, pause_time REAL NOT NULL,"
        " host_arg1 INTEGER NOT NULL, host_arg2 INTEGER NOT NULL, level_start INTEGER NOT NULL,"
        " level_stop INTEGER NOT NULL, correct INTEGER NOT NULL, incorrect INTEGER NOT NULL,"
        " total INTEGER NOT NULL, time_exp INTEGER NOT NULL, pauses INTEGER NOT NULL, replays INTEGER NOT NULL,"
        " corrections INTEGER NOT NULL, score REAL NOT NULL, min_reaction REAL NOT NULL,"
        " max_reaction REAL NOT NULL, avg_reaction REAL NOT NULL, script TEXT NOT NULL, props TEXT NOT NULL,"
        " percent REAL NOT NULL, usr_break INTEGER NOT NULL)",
        "INSERT INTO patients(id, name) VALUES (5, 'Jan')",
        "INSERT INTO trainings VALUES (1, 5, 1, 45000.5, 0.01, 0.001, 5, 1, 2, 3, 4, 1, 5, 0, 0, 1, 0,"
        " 60.0, 2.0, 8.0, 4.5, '', 'SentaraCkLitera=1; ', 99.0, 0)",
        "PRAGMA user_version = 1",
    });
    // The file says version 1, so this Open() has to run each later migration step on a table that
    // already holds a row.
    TrainingStore store;
    ASSERT_TRUE(store.Open(path_)) << store.error().toStdString();
    EXPECT_EQ(store.schemaVersion(), TrainingStore::kSchemaVersion);
    const std::vector<StoredTraining> trainings = store.Trainings(5);
    ASSERT_EQ(trainings.size(), 1U);
    // The old row was inserted by position, without column names. The 11th value, 4, falls on the
    // column correct and the 18th, 60.0, on score, so a migration that mixed up columns would show
    // here.
    EXPECT_EQ(trainings[0].record.Correct, 4);
    EXPECT_EQ(trainings[0].record.Score, 60.0F);
    EXPECT_EQ(trainings[0].record.Props, QStringLiteral("SentaraCkLitera=1; "));
    // The first schema has no column for the module, so an old training reads back with an empty
    // one.
    EXPECT_TRUE(trainings[0].moduleIdent.isEmpty());
    // The new columns take new trainings.
    ASSERT_TRUE(store.AddTraining(5, QStringLiteral("Sentara"), SampleRecord(2)));
    // The migrated training has number 1, so the new one gets 2 and stands at index 1.
    EXPECT_EQ(store.Trainings(5)[1].moduleIdent, QStringLiteral("Sentara"));
}

TEST_F(TrainingStoreTest, ADatabaseFromANewerHostIsRefusedAndLeftAlone)
{
    // SQLite keeps user_version in the file for the application's own use; 99 stands for a schema
    // newer than the host knows.
    RawSql(path_, {"CREATE TABLE future (x)", "PRAGMA user_version = 99"});
    TrainingStore store;
    EXPECT_FALSE(store.Open(path_));
    EXPECT_TRUE(store.error().contains("nowszej")) << store.error().toStdString();
    // A refused database must not stay open, or later calls could write into a schema the host
    // does not understand.
    EXPECT_FALSE(store.isOpen());
    RawSql(path_, {"SELECT x FROM future"});  // still there, untouched
}

TEST_F(TrainingStoreTest, AFileThatIsNoDatabaseIsRefused)
{
    QFile file(path_);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A SQLite file starts with a fixed header text. These 4096 bytes lack it, so the file cannot
    // be read as a database.
    file.write(QByteArray(4096, 'x'));
    file.close();
    TrainingStore store;
    EXPECT_FALSE(store.Open(path_));
    EXPECT_TRUE(store.error().contains(path_)) << store.error().toStdString();
}

TEST_F(TrainingStoreTest, AMissingFolderIsReported)
{
    TrainingStore store;
    // SQLite can create a missing file but not the folders above it, so this open has to fail.
    EXPECT_FALSE(store.Open(dir_.filePath(QStringLiteral("no/such/folder/trainings.sqlite"))));
    EXPECT_FALSE(store.error().isEmpty());
}

TEST_F(TrainingStoreTest, PatientNamesAreCheckedAndUnique)
{
    TrainingStore store;
    ASSERT_TRUE(store.Open(path_));
    // Added before the table runs, so that "Anna" in it is a duplicate.
    ASSERT_TRUE(store.AddPatient(QStringLiteral("Anna")));

    struct NameCase {
        QString name;
        bool accepted;
        // A part of the expected message, looked at only when the name is refused.
        const char* error;
    };
    // The first case also tests tidying: outer spaces go and inner runs shrink to one, so it is
    // listed below as "Łucja Ćwik". The overlong name is one character past the limit, and the
    // blank one shows that white space alone counts as no name.
    const NameCase cases[] = {
        {QStringLiteral("  Łucja   Ćwik "), true, ""},
        {QStringLiteral("lena"), true, ""},
        {QStringLiteral("Ola"), true, ""},
        {QStringLiteral(""), false, "musi mieć"},
        {QStringLiteral(" \t "), false, "musi mieć"},
        {QString(TrainingStore::kMaxNameLength + 1, QLatin1Char('a')), false, "najwyżej"},
        {QStringLiteral("Anna"), false, "już istnieje"},
        // Quotes and SQL are just characters of a name.
        {QStringLiteral("O'Brien\"); DROP TABLE patients; --"), true, ""},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const auto id = store.AddPatient(c.name);
        EXPECT_EQ(id.has_value(), c.accepted);
        if (!c.accepted) {
            EXPECT_TRUE(store.error().contains(QString::fromUtf8(c.error))) << store.error().toStdString();
        }
    }
    // Holds "Anna" and the names accepted above, in the order the store returns them. Plain
    // character codes would put "lena" after "Ola" and "Łucja Ćwik" last.
    QStringList names;
    for (const Patient& patient : store.Patients())
        names.append(patient.name);
    // Letter case and Polish letters sort as a reader expects.
    EXPECT_EQ(names, (QStringList{"Anna", "lena", "Łucja Ćwik", "O'Brien\"); DROP TABLE patients; --", "Ola"}));
}

TEST_F(TrainingStoreTest, RenamingKeepsTheTrainingsAndRefusesClashes)
{
    TrainingStore store;
    ASSERT_TRUE(store.Open(path_));
    const auto anna = store.AddPatient(QStringLiteral("Anna"));
    ASSERT_TRUE(store.AddPatient(QStringLiteral("Jan")));
    ASSERT_TRUE(store.AddTraining(*anna, {}, SampleRecord(1)));

    EXPECT_TRUE(store.RenamePatient(*anna, QStringLiteral("Anna Nowak")));
    EXPECT_EQ(store.FindPatient(*anna)->name, QStringLiteral("Anna Nowak"));
    // Trainings hang on the patient's id, which a new name does not change, so the count stays at
    // 1.
    EXPECT_EQ(store.TrainingCount(*anna), 1);

    EXPECT_FALSE(store.RenamePatient(*anna, QStringLiteral("Jan")));
    EXPECT_TRUE(store.error().contains("już istnieje")) << store.error().toStdString();
    // An empty name is refused when renaming just as it is when adding.
    EXPECT_FALSE(store.RenamePatient(*anna, QString()));
    EXPECT_FALSE(store.RenamePatient(12345, QStringLiteral("Nobody")));
    EXPECT_TRUE(store.error().contains("Nie ma pacjenta")) << store.error().toStdString();
    // After three refused calls the patient still has the name from the one that succeeded.
    EXPECT_EQ(store.FindPatient(*anna)->name, QStringLiteral("Anna Nowak"));
}

TEST_F(TrainingStoreTest, AWriteThatFailsIsReportedNotDropped)
{
    TrainingStore store;
    ASSERT_TRUE(store.Open(path_));
    const auto anna = store.AddPatient(QStringLiteral("Anna"));

    // A training for a patient the database does not know.
    EXPECT_FALSE(store.AddTraining(999, {}, SampleRecord(1)));
    EXPECT_TRUE(store.error().contains("Nie można zapisać treningu pacjenta numer 999")) << store.error().toStdString();

    // A database that refuses the write itself, as a full disk would.
    RawSql(path_, {"CREATE TRIGGER refuse BEFORE INSERT ON trainings"
                   " BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END"});
    // Anna exists, so this time only the trigger can refuse the row. The text it raises has to
    // reach error(), or the user would not learn the reason.
    EXPECT_FALSE(store.AddTraining(*anna, {}, SampleRecord(1)));
    EXPECT_TRUE(store.error().contains("disk is full")) << store.error().toStdString();
    EXPECT_EQ(store.TrainingCount(*anna), 0);
}

// Saving the records of one training: the outcome a caller shows the user.
class TrainingSaverTest : public TrainingStoreTest {};

TEST_F(TrainingSaverTest, StoresEveryRecordOfTheTraining)
{
    TrainingStore store;
    ASSERT_TRUE(store.Open(path_));
    const auto anna = store.AddPatient(QStringLiteral("Anna"));
    const SaveOutcome outcome =
        SaveTrainings(store, {*anna, 1, QStringLiteral("Sentara"), QStringLiteral("Anna")}, {SampleRecord(1)}, dir_.filePath("rescue"));
    EXPECT_TRUE(outcome.ok());
    EXPECT_EQ(outcome.stored, 1);
    EXPECT_TRUE(outcome.rescued.isEmpty());
    // The rescue folder is created only when a record needs it; a save that succeeds leaves no
    // trace of it.
    EXPECT_FALSE(QDir(dir_.filePath("rescue")).exists());
}

// A record the database refuses is rescued to a file and reported.
TEST_F(TrainingSaverTest, RefusedRecordRescuedToFile)
{
    TrainingStore store;
    ASSERT_TRUE(store.Open(path_));
    // No patient 777 exists, so the database refuses the record and the saver has to write it to a
    // file instead.
    const SaveOutcome outcome =
        SaveTrainings(store, {777, 3, QStringLiteral("Sentara"), {}}, {SampleRecord(1)}, dir_.filePath("rescue"));
    EXPECT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.stored, 0);
    ASSERT_EQ(outcome.failures.size(), 1);
    EXPECT_TRUE(outcome.failures[0].contains("Nie można zapisać treningu pacjenta numer 777"));
    ASSERT_EQ(outcome.rescued.size(), 1);
    // The message shown to the user names the rescue file, so the training can be found again.
    EXPECT_TRUE(outcome.failures[0].contains(outcome.rescued[0]));

    QFile file(outcome.rescued[0]);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject rescued = QJsonDocument::fromJson(file.readAll()).object();
    // The file carries the patient, the number and the full results, which keeps the record usable
    // without the database that refused it.
    EXPECT_EQ(rescued["patient_id"].toInteger(), 777);
    EXPECT_EQ(rescued["training_no"].toInt(), 3);
    EXPECT_EQ(rescued["results"].toObject(), SampleRecord(1).ToJson());
}

TEST_F(TrainingSaverTest, WhenTheRescueFailsTooBothFailuresAreReported)
{
    TrainingStore store;
    ASSERT_TRUE(store.Open(path_));
    // The rescue folder's place is taken by a file.
    QFile blocker(dir_.filePath("rescue"));
    // With a plain file at that path no folder can be made there, so the second way of keeping the
    // record fails as well.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const SaveOutcome outcome = SaveTrainings(store, {777, 1, {}, {}}, {SampleRecord(1)}, blocker.fileName());
    // One record gives one entry, even though two things went wrong; the text covers both the
    // database and the rescue file.
    ASSERT_EQ(outcome.failures.size(), 1);
    EXPECT_TRUE(outcome.rescued.isEmpty());
    EXPECT_TRUE(outcome.failures[0].contains("także w pliku zapasowym")) << outcome.failures[0].toStdString();
    // Nowhere on the disk: handed back to be kept and saved again.
    ASSERT_EQ(outcome.unsaved.size(), 1U);
    EXPECT_EQ(outcome.unsaved[0], SampleRecord(1));
}

TEST_F(TrainingSaverTest, RescueFilesNeverReplaceEachOther)
{
    const TrainingOwner owner{1, 1, {}, {}};
    QString error;
    QStringList paths;
    // The owner is the same each time and the writes follow at once, so neither the patient nor
    // the number can make the file names differ.
    for (int i = 0; i < 3; ++i)
        paths.append(WriteRescueFile(dir_.filePath("rescue"), owner, path_, SampleRecord(i), error));
    paths.removeDuplicates();
    EXPECT_EQ(paths.size(), 3);
    // Counting the files as well shows that the three paths stand for three files on disk and that
    // none was overwritten.
    EXPECT_EQ(QDir(dir_.filePath("rescue")).entryList(QDir::Files).size(), 3);
}

} // namespace
} // namespace sentara::host
