// The store over time: deleted rows that come back, settings kept per
// patient, a schema brought up to date once however many hosts open it, and
// damaged or shared database files.
#include "database_location.h"
#include "schema_migration.h"
#include "training_store.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <QFile>
#include <QPair>
#include <QProcess>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace sentara::host {
namespace {

// One number drives Total, Correct and the level in Props, so a record read back can be matched to
// the call that made it: Record(2) has Total 2, Correct 2 and Props "SentaraEPoziom=2; ".
// StartTime is the same for all, so it cannot tell two records apart.
TrainingRecord Record(int total)
{
    TrainingRecord r;
    r.StartTime = 45292.375;
    r.Total = total;
    r.Correct = total;
    r.Props = QStringLiteral("SentaraEPoziom=%1; ").arg(total);
    return r;
}

// Raw SQL on the file, outside the store; the first failing statement's
// error text, or empty.
QString RawSql(const QString& path, const QStringList& statements)
{
    // The connection name is fixed, so calls must not overlap; removing it at the end lets the
    // next call add it again.
    const QString name = QStringLiteral("lifecycle-raw");
    QString failure;
    {
        // The handle and the query live in this inner block because Qt wants no object to use a
        // connection when removeDatabase() is called on it.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open())
            return db.lastError().text();
        QSqlQuery query(db);
        // There is no transaction around the list: the first failure stops the loop, and the
        // statements before it stay in the file.
        for (const QString& sql : statements) {
            if (!query.exec(sql)) {
                failure = query.lastError().text();
                break;
            }
        }
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return failure;
}

class StoreLifecycle : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("trainings.sqlite"));
        ASSERT_TRUE(store_.Open(path_)) << store_.error().toStdString();
        anna_ = *store_.AddPatient(QStringLiteral("Anna"));
    }
    // Declared before store_ and therefore destroyed after it, so the store is gone before the
    // temporary folder is removed from under it.
    QTemporaryDir dir_;
    QString path_;
    TrainingStore store_;
    // Id of the one patient SetUp adds to the new database; 0 until then.
    qint64 anna_ = 0;
};

TEST_F(StoreLifecycle, DeletedTrainingComesBackUnderItsNumber)
{
    // The loop counter matches the number the store gives, so training number n carries Record(n)
    // in the checks below.
    for (int i = 1; i <= 3; ++i)
        ASSERT_TRUE(store_.AddTraining(anna_, QStringLiteral("Sentara"), Record(i)));
    // Deleting and restoring go by the row's id, not by its number. The list is in number order,
    // so index 1 is training number 2.
    const qint64 second = store_.Trainings(anna_)[1].id;

    ASSERT_TRUE(store_.DeleteTraining(second)) << store_.error().toStdString();
    EXPECT_EQ(store_.TrainingCount(anna_), 2);
    ASSERT_EQ(store_.Trainings(anna_).size(), 2U);
    // The list closes up but the numbers do not: after 2 is gone, index 1 holds number 3.
    EXPECT_EQ(store_.Trainings(anna_)[1].trainingNumber, 3);
    const std::vector<StoredTraining> bin = store_.DeletedTrainings(anna_);
    ASSERT_EQ(bin.size(), 1U);
    EXPECT_EQ(bin[0].trainingNumber, 2);
    EXPECT_TRUE(bin[0].deletedAt.isValid());
    EXPECT_EQ(bin[0].record, Record(2));

    // A second patient with a deleted training of his own shows that AllDeletedTrainings() spans
    // patients, while DeletedTrainings() above asked for one. His row is deleted after Anna's and
    // so has to come first.
    const auto jan = store_.AddPatient(QStringLiteral("Jan"));
    ASSERT_TRUE(store_.AddTraining(*jan, {}, Record(9)));
    ASSERT_TRUE(store_.DeleteTraining(store_.Trainings(*jan)[0].id));
    const std::vector<StoredTraining> all = store_.AllDeletedTrainings();
    ASSERT_EQ(all.size(), 2U);
    EXPECT_EQ(all[0].patientId, *jan);  // the latest first
    EXPECT_EQ(all[1].id, second);

    // A number once given is never given again, deleted or not.
    EXPECT_EQ(store_.NextTrainingNumber(anna_), 4);
    // Numbers 1 to 3 are given and 2 is in the bin, so two rows are still listed. A number taken
    // from their count would be 3, which is in use; the right one is 4.
    EXPECT_EQ(store_.AddTraining(anna_, {}, Record(4))->trainingNumber, 4);

    ASSERT_TRUE(store_.RestoreTraining(second));
    EXPECT_TRUE(store_.DeletedTrainings(anna_).empty());
    const std::vector<StoredTraining> back = store_.Trainings(anna_);
    ASSERT_EQ(back.size(), 4U);
    // The restored training goes back to its place by number, giving 1, 2, 3, 4, and its deletion
    // time is cleared.
    EXPECT_EQ(back[1].trainingNumber, 2);
    EXPECT_FALSE(back[1].deletedAt.isValid());
}

TEST_F(StoreLifecycle, DeletedPatientKeepsTrainingsAndName)
{
    // Stored before the patient is deleted and counted again after the restore: deleting a patient
    // must not delete her trainings.
    ASSERT_TRUE(store_.AddTraining(anna_, {}, Record(1)));
    const auto jan = store_.AddPatient(QStringLiteral("Jan"));
    ASSERT_TRUE(store_.DeletePatient(anna_));
    ASSERT_EQ(store_.Patients().size(), 1U);
    EXPECT_EQ(store_.Patients()[0].id, *jan);
    ASSERT_EQ(store_.DeletedPatients().size(), 1U);
    EXPECT_EQ(store_.DeletedPatients()[0].name, QStringLiteral("Anna"));
    // A lookup by id still finds a deleted patient, though Patients() leaves her out. The valid
    // deletion time is what tells the two states apart.
    EXPECT_TRUE(store_.FindPatient(anna_)->deletedAt.isValid());

    // The name stays taken, and the message says where to find it.
    EXPECT_FALSE(store_.AddPatient(QStringLiteral("Anna")));
    EXPECT_TRUE(store_.error().contains(QStringLiteral("przywrócić"))) << store_.error().toStdString();

    ASSERT_TRUE(store_.RestorePatient(anna_));
    EXPECT_EQ(store_.Patients().size(), 2U);
    EXPECT_TRUE(store_.DeletedPatients().empty());
    EXPECT_EQ(store_.TrainingCount(anna_), 1);
}

TEST_F(StoreLifecycle, DeletingTwiceKeepsTheFirstTime)
{
    ASSERT_TRUE(store_.DeletePatient(anna_));
    // Read back from the store before the second call, so the comparison at the end is between two
    // stored values.
    const QDateTime first = store_.FindPatient(anna_)->deletedAt;
    // What another workstation did a moment earlier is no failure.
    EXPECT_TRUE(store_.DeletePatient(anna_)) << store_.error().toStdString();
    EXPECT_EQ(store_.FindPatient(anna_)->deletedAt, first);
}

// Deleting or restoring a row that does not exist says so.
TEST_F(StoreLifecycle, UnknownRowsAreRefused)
{
    // The database holds only Anna and no trainings, so id 4242 matches no row in either table.
    // Wrapping the four calls lets one loop put the same demands on each of them.
    const std::function<bool()> calls[] = {
        [this] { return store_.DeleteTraining(4242); },
        [this] { return store_.RestoreTraining(4242); },
        [this] { return store_.DeletePatient(4242); },
        [this] { return store_.RestorePatient(4242); },
    };
    for (const auto& call : calls) {
        EXPECT_FALSE(call());
        EXPECT_TRUE(store_.error().contains(QStringLiteral("Nie ma w bazie"))) << store_.error().toStdString();
    }
}

TEST_F(StoreLifecycle, PatientSettingsPerModuleSurviveReopening)
{
    // The read itself succeeds, so the optional has a value; the null string inside it means that
    // nothing was saved for this module.
    EXPECT_TRUE(store_.PatientSettings(anna_, QStringLiteral("Sentara"))->isNull());
    ASSERT_TRUE(store_.SavePatientSettings(anna_, QStringLiteral("Sentara"), QStringLiteral("SentaraEPoziom=4; ")));
    // The second save for the same patient and module replaces the first: level 5 is read back
    // below, not 4.
    ASSERT_TRUE(store_.SavePatientSettings(anna_, QStringLiteral("Sentara"), QStringLiteral("SentaraEPoziom=5; ")));
    // A null string goes in, yet it has to come back as empty and not null, since null is kept for
    // "never saved".
    ASSERT_TRUE(store_.SavePatientSettings(anna_, QStringLiteral("Inny"), QString()));
    const auto jan = store_.AddPatient(QStringLiteral("Jan"));

    // A second store on the same file has seen none of the saves, so what it returns was read from
    // the database.
    TrainingStore again;
    ASSERT_TRUE(again.Open(path_));
    EXPECT_EQ(*again.PatientSettings(anna_, QStringLiteral("Sentara")), QStringLiteral("SentaraEPoziom=5; "));
    // Saved empty is not the same as never saved.
    const auto empty = again.PatientSettings(anna_, QStringLiteral("Inny"));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->isEmpty());
    EXPECT_FALSE(empty->isNull());
    // Settings belong to a patient and a module together: Anna's for this module must not show up
    // for Jan.
    EXPECT_TRUE(again.PatientSettings(*jan, QStringLiteral("Sentara"))->isNull());
}

TEST_F(StoreLifecycle, PatientSettingsRefuseWhatCannotBeKept)
{
    EXPECT_FALSE(store_.SavePatientSettings(999, QStringLiteral("Sentara"), QStringLiteral("a=1; ")));
    EXPECT_TRUE(store_.error().contains(QStringLiteral("Nie ma pacjenta"))) << store_.error().toStdString();
    // One character over the limit, the shortest text that has to be refused.
    const QString huge(TrainingStore::kMaxSettingsLength + 1, QLatin1Char('x'));
    EXPECT_FALSE(store_.SavePatientSettings(anna_, QStringLiteral("Sentara"), huge));
    EXPECT_TRUE(store_.error().contains(QStringLiteral("za długie"))) << store_.error().toStdString();
    // Neither refusal may leave anything behind, such as a text cut to the limit: Anna's settings
    // still read as never saved.
    EXPECT_TRUE(store_.PatientSettings(anna_, QStringLiteral("Sentara"))->isNull());
}

TEST_F(StoreLifecycle, TheDatabaseRefusesASecondRowWithTheSameNumber)
{
    ASSERT_TRUE(store_.AddTraining(anna_, {}, Record(1)));
    // Copies the only training with its patient and number but leaves out the id, so the new row
    // gets an id of its own and the clash is on the number. It bypasses the store, so it is the
    // database's own constraint that refuses it.
    const QString error = RawSql(
        path_, {QStringLiteral("INSERT INTO trainings(patient_id, training_no, start_time, work_time, pause_time,"
                               " host_arg1, host_arg2, level_start, level_stop, correct, incorrect, total, time_exp,"
                               " pauses, replays, corrections, score, min_reaction, max_reaction, avg_reaction,"
                               " script, props, percent, usr_break)"
                               " SELECT patient_id, training_no, start_time, work_time, pause_time, host_arg1,"
                               " host_arg2, level_start, level_stop, correct, incorrect, total, time_exp, pauses,"
                               " replays, corrections, score, min_reaction, max_reaction, avg_reaction, script,"
                               " props, percent, usr_break FROM trainings")});
    EXPECT_TRUE(error.contains(QStringLiteral("UNIQUE"))) << error.toStdString();
}

TEST_F(StoreLifecycle, MigratingACurrentDatabaseAgainChangesNothing)
{
    ASSERT_TRUE(store_.AddTraining(anna_, {}, Record(1)));
    // MigrateSchema works on a bare connection, so the test opens one of its own beside the one
    // store_ holds on the same file.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("again"));
    db.setDatabaseName(path_);
    ASSERT_TRUE(db.open());
    for (int run = 0; run < 2; ++run) {
        const MigrationResult result =
            MigrateSchema(db, DatabaseLocation::Engine::SQLite, TrainingStore::kSchemaVersion);
        EXPECT_TRUE(result.ok) << result.error.toStdString();
        // The result's found is the version met before any step ran; on both runs it is already
        // the current one, which leaves nothing to migrate.
        EXPECT_EQ(result.found, TrainingStore::kSchemaVersion);
    }
    db.close();
    // Assigning an empty handle lets go of the connection. There is no inner block here to end its
    // life, and removeDatabase() needs it unused.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("again"));
    EXPECT_EQ(store_.TrainingCount(anna_), 1);
}

// Before the numbers were unique, two hosts storing at once could give two
// trainings the same number. The upgrade keeps both, the later one at the
// end of the patient's list.
TEST(StoreUpgrade, DuplicateNumbersOfAnOldDatabaseAreMovedToTheEnd)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.sqlite"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        // Stopping at version 2 gives a schema that still takes repeated numbers; with the current
        // one the inserts below would fail.
        ASSERT_TRUE(MigrateSchema(db, DatabaseLocation::Engine::SQLite, 2).ok);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("old"));
    QStringList rows = {QStringLiteral("INSERT INTO patients(id, name) VALUES (1, 'Anna')")};
    // The total serves as a label that survives renumbering: three rows share number 2 and can be
    // told apart as 20, 21 and 22.
    for (const auto& [no, total] : {std::pair{1, 10}, {2, 20}, {2, 21}, {3, 30}, {2, 22}})
        rows.append(QStringLiteral("INSERT INTO trainings(patient_id, training_no, start_time, work_time,"
                                   " pause_time, host_arg1, host_arg2, level_start, level_stop, correct, incorrect,"
                                   " total, time_exp, pauses, replays, corrections, score, min_reaction,"
                                   " max_reaction, avg_reaction, script, props, percent, usr_break)"
                                   " VALUES (1, %1, 0, 0, 0, 0, 0, 0, 0, 0, 0, %2, 0, 0, 0, 0, 0, 0, 0, 0, '', '',"
                                   " 0, 0)")
                        .arg(no)
                        .arg(total));
    ASSERT_EQ(RawSql(path, rows), QString());

    TrainingStore store;
    // Opening the file is what runs the upgrade from version 2 to the current schema.
    ASSERT_TRUE(store.Open(path)) << store.error().toStdString();
    QList<QPair<int, int>> numbered;
    for (const StoredTraining& t : store.Trainings(1))
        numbered.append({t.trainingNumber, t.record.Total});
    // The first row with number 2, total 20, keeps it. The highest number in use is 3, so the
    // later ones follow it in the order they were inserted: 21 becomes 4 and 22 becomes 5.
    const QList<QPair<int, int>> expected = {{1, 10}, {2, 20}, {3, 30}, {4, 21}, {5, 22}};
    EXPECT_EQ(numbered, expected);
}

// A truncated copy of the database: the therapist learns SQLite's reason
// and that the backup is the way back, and the file is left as it was.
TEST(StoreDamage, ATruncatedDatabaseSaysWhyAndPointsToTheBackup)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("trainings.sqlite"));
    {
        // The store lives in this block so that it is gone before the file is measured and cut.
        TrainingStore store;
        ASSERT_TRUE(store.Open(path));
        const auto anna = store.AddPatient(QStringLiteral("Anna"));
        // Enough rows for the file to span many pages.
        for (int i = 0; i < 200; ++i)
            ASSERT_TRUE(store.AddTraining(*anna, QString(500, QLatin1Char('m')), Record(i)));
    }
    QFile file(path);
    const qint64 full = file.size();
    // Guards the setup: 200 rows with 500 characters each make at least 100,000 characters, so a
    // file under 40,000 bytes would mean that the rows are not in it yet.
    ASSERT_GT(full, 40000);
    // The front half stays, with SQLite's file header in it, so the file still passes for a
    // database and the damage shows only when missing pages are needed.
    ASSERT_TRUE(file.resize(full / 2));
    // Taken after the cut and before the store sees the file, as the copy that the last check
    // compares with to show that Open() wrote nothing.
    const QByteArray damaged = [&] {
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }();
    file.close();

    TrainingStore store;
    EXPECT_FALSE(store.Open(path));
    EXPECT_TRUE(store.error().contains(QStringLiteral("malformed"))) << store.error().toStdString();
    EXPECT_TRUE(store.error().contains(QStringLiteral("kopię zapasową"))) << store.error().toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), damaged);
}

// Two hosts on one fresh database at once: both migrate without a clash and
// every training gets a number of its own.
TEST(StoreSharing, TwoProcessesOnAFreshDatabaseNumberEveryTrainingOnce)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shared.sqlite"));
    constexpr int kEach = 60;
    QProcess workers[2];
    // Both are started before either is waited for, so they overlap. The test does not open the
    // path first, which leaves creating the schema to the two workers.
    for (QProcess& worker : workers)
        worker.start(QStringLiteral(STORE_WORKER_EXE), {path, QStringLiteral("Anna"), QString::number(kEach)});
    for (QProcess& worker : workers) {
        ASSERT_TRUE(worker.waitForFinished(120000));
        EXPECT_EQ(worker.exitCode(), 0) << worker.readAllStandardError().toStdString();
    }
    TrainingStore store;
    ASSERT_TRUE(store.Open(path));
    // Both workers were given the same name, so the one that comes second has to use the patient
    // already there instead of failing or adding another.
    ASSERT_EQ(store.Patients().size(), 1U);
    const std::vector<StoredTraining> trainings = store.Trainings(store.Patients()[0].id);
    ASSERT_EQ(trainings.size(), 2U * kEach);
    QSet<int> numbers;
    for (const StoredTraining& t : trainings)
        numbers.insert(t.trainingNumber);
    EXPECT_EQ(numbers.size(), 2 * kEach);
    // 120 different numbers with 120 as the highest leave no room for a gap or a repeat when
    // counting starts at 1.
    EXPECT_EQ(*std::max_element(numbers.begin(), numbers.end()), 2 * kEach);
}

struct LocationCase {
    const char* text;
    bool ok;
    // Compared only when ok is true, as is the whole of display; for a refused text, display is
    // looked for inside the error.
    bool server;
    const char* display;  // or a part of the error
};

class DatabaseLocationParse : public ::testing::TestWithParam<LocationCase> {};

TEST_P(DatabaseLocationParse, ReadsFilesAndServerAddresses)
{
    const LocationCase& c = GetParam();
    DatabaseLocation location;
    QString error;
    // A wrong verdict ends the case here, since a location is worth checking only after a
    // successful parse and an error only after a failed one.
    ASSERT_EQ(DatabaseLocation::Parse(QString::fromUtf8(c.text), location, error), c.ok) << error.toStdString();
    if (c.ok) {
        EXPECT_EQ(location.isPostgreSql(), c.server);
        EXPECT_EQ(location.display(), QString::fromUtf8(c.display));
    } else {
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.display))) << error.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DatabaseLocationParse,
    ::testing::Values(LocationCase{"/home/t/trainings.sqlite", true, false, "/home/t/trainings.sqlite"},
                      LocationCase{"relative/ścieżka.db", true, false, "relative/ścieżka.db"},
                      LocationCase{"postgresql://anna@db.local:5433/gabinet", true, true,
                                   "postgresql://anna@db.local:5433/gabinet"},
                      LocationCase{"postgres://db.local/gabinet", true, true, "postgresql://db.local/gabinet"},
                      LocationCase{"postgresql://anna@[::1]:5432/g", true, true, "postgresql://anna@[::1]:5432/g"},
                      LocationCase{"postgresql://anna:tajne@db/g", false, false, "pgpass"},
                      LocationCase{"postgresql://anna@db", false, false, "names no database"},
                      LocationCase{"postgresql://anna@db/g/x", false, false, "names no database"},
                      LocationCase{"postgresql://anna@db/g?sslmode=disable", false, false, "no options"},
                      LocationCase{"postgresql:///g", false, false, "not a server address"},
                      LocationCase{"", false, false, "file path"}));

} // namespace
} // namespace sentara::host
