// The store on a PostgreSQL server, as a clinic's workstations share it.
// The suite starts a server of its own (see postgres_server.h); where none
// can be started, the tests are skipped with the reason.
#include "fake_modules.h"
#include "postgres_server.h"
#include "rescue_files.h"
#include "sample_record.h"
#include "training_saver.h"
#include "training_store.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>

namespace sentara::host {
namespace {

using testing::SampleRecord;

// One server serves the whole suite, and each test gets a new, empty database on it, so no test
// sees another's patients or numbers.
class PostgresStore : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        server_ = new testing::PostgresServer;
        if (!server_->Start()) {
            // The reason has to be copied before the server object that holds it is deleted. The
            // null pointer left behind is what tells SetUp to skip each test.
            skipReason_ = server_->why();
            delete server_;
            server_ = nullptr;
        }
    }
    static void TearDownTestSuite()
    {
        delete server_;
        server_ = nullptr;
    }
    void SetUp() override
    {
        if (server_ == nullptr)
            GTEST_SKIP() << "no PostgreSQL server could be started: " << skipReason_.toStdString();
        // Static, because the framework builds a new fixture object for each test; a member would
        // start again at 0 and ask for clinic_1 every time.
        static int databases = 0;
        address_ = server_->CreateDatabase(QStringLiteral("clinic_%1").arg(++databases));
        ASSERT_FALSE(address_.isEmpty()) << server_->why().toStdString();
    }

    // Shared by the fixture objects of all tests and owned by the suite functions above; null
    // means that no server is running.
    static testing::PostgresServer* server_;
    static QString skipReason_;
    QString address_;
};

testing::PostgresServer* PostgresStore::server_ = nullptr;
QString PostgresStore::skipReason_;

TEST_F(PostgresStore, KeepsPatientsTrainingsAndSettings)
{
    // Declared outside the block because the second store needs the id after the first one is
    // gone.
    qint64 anna = 0;
    {
        TrainingStore store;
        ASSERT_TRUE(store.Open(address_)) << store.error().toStdString();
        EXPECT_EQ(store.schemaVersion(), TrainingStore::kSchemaVersion);
        anna = *store.AddPatient("Anna");
        EXPECT_GT(anna, 0);
        EXPECT_FALSE(store.AddPatient("Anna"));
        EXPECT_TRUE(store.error().contains("już istnieje")) << store.error().toStdString();
        const auto first = store.AddTraining(anna, "Sentara", SampleRecord(1));
        ASSERT_TRUE(first) << store.error().toStdString();
        EXPECT_GT(first->id, 0);
        EXPECT_EQ(first->trainingNumber, 1);
        ASSERT_TRUE(store.AddTraining(anna, "Sentara", SampleRecord(2)));
        ASSERT_TRUE(store.SavePatientSettings(anna, "Sentara", "SentaraEPoziom=4; "));
        // Deleted just before the first store goes, so the second one shows that the deletion, and
        // not only the added rows, reached the server.
        ASSERT_TRUE(store.DeleteTraining(first->id));
    }
    // Another workstation: the same data, the schema already there.
    TrainingStore store;
    ASSERT_TRUE(store.Open(address_)) << store.error().toStdString();
    EXPECT_EQ(*store.PatientSettings(anna, "Sentara"), "SentaraEPoziom=4; ");
    ASSERT_EQ(store.Trainings(anna).size(), 1U);
    EXPECT_EQ(store.Trainings(anna)[0].record, SampleRecord(2));
    ASSERT_EQ(store.DeletedTrainings(anna).size(), 1U);
    ASSERT_TRUE(store.RestoreTraining(store.DeletedTrainings(anna)[0].id));
    const std::vector<StoredTraining> both = store.Trainings(anna);
    ASSERT_EQ(both.size(), 2U);
    EXPECT_EQ(both[0].trainingNumber, 1);
    EXPECT_EQ(both[0].record, SampleRecord(1));
    // Numbers 1 and 2 are both given, and deleting and restoring number 1 in between has not
    // changed the next one.
    EXPECT_EQ(store.NextTrainingNumber(anna), 3);
    ASSERT_TRUE(store.DeletePatient(anna));
    EXPECT_TRUE(store.Patients().empty());
    ASSERT_EQ(store.DeletedPatients().size(), 1U);
}

// Two workstations store 100 trainings each for one patient at once, on a
// database neither has set up yet.
TEST_F(PostgresStore, TwoProcessesStoreAHundredEach)
{
    QProcess workers[2];
    // Starting both before waiting for either makes them compete for the schema, for the patient
    // "Anna" and for each training number.
    for (QProcess& worker : workers)
        worker.start(QStringLiteral(STORE_WORKER_EXE), {address_, QStringLiteral("Anna"), QStringLiteral("100")});
    for (QProcess& worker : workers) {
        ASSERT_TRUE(worker.waitForFinished(180000));
        EXPECT_EQ(worker.exitCode(), 0) << worker.readAllStandardError().toStdString();
    }
    TrainingStore store;
    ASSERT_TRUE(store.Open(address_));
    ASSERT_EQ(store.Patients().size(), 1U);
    const std::vector<StoredTraining> trainings = store.Trainings(store.Patients()[0].id);
    ASSERT_EQ(trainings.size(), 200U);
    QSet<int> numbers;
    QSet<qint64> writers;
    for (const StoredTraining& t : trainings) {
        numbers.insert(t.trainingNumber);
        // HostArg1 tells the writers apart: two different values among the 200 rows show that both
        // processes stored trainings.
        writers.insert(t.record.HostArg1);
    }
    EXPECT_EQ(numbers.size(), 200);
    // 200 different numbers with 200 as the highest mean, counted from 1, that none was skipped or
    // given twice.
    EXPECT_EQ(*std::max_element(numbers.begin(), numbers.end()), 200);
    EXPECT_EQ(writers.size(), 2);
}

// The server goes away while a training ends: the training goes into the
// rescue file with the reason, and comes into the history once the server
// is back.
TEST_F(PostgresStore, ALostConnectionKeepsTheTrainingForLater)
{
    QTemporaryDir rescue;
    TrainingStore store;
    ASSERT_TRUE(store.Open(address_));
    const qint64 anna = *store.AddPatient("Anna");

    // Killed only after the store is open and the patient exists, so it is the save on an
    // established connection that fails.
    server_->Kill();
    const SaveOutcome outcome = SaveTrainings(store, {anna, 1, "Sentara", "Anna"}, {SampleRecord(5)}, rescue.path());
    // A rescued training still counts as a failure, because it is not in the history yet. It is
    // not in unsaved, since the rescue file now holds it and the caller need not keep it.
    ASSERT_EQ(outcome.failures.size(), 1);
    EXPECT_TRUE(outcome.failures[0].contains("Brak połączenia z serwerem")) << outcome.failures[0].toStdString();
    ASSERT_EQ(outcome.rescued.size(), 1);
    EXPECT_TRUE(outcome.unsaved.empty());

    // The server is shared, so it has to be back for the tests that follow as well as for the
    // import below.
    ASSERT_TRUE(server_->Restart()) << server_->why().toStdString();
    const RescueScan scan = FindRescueFiles(rescue.path());
    ASSERT_EQ(scan.files.size(), 1U);
    // The same store object connects again by itself.
    const RescueImport imported = ImportRescueFiles(store, scan, rescue.path());
    EXPECT_TRUE(imported.ok()) << imported.failures.join('\n').toStdString();
    // Exactly one training, equal to the one that could not be saved: the import neither loses nor
    // doubles it.
    ASSERT_EQ(store.Trainings(anna).size(), 1U);
    EXPECT_EQ(store.Trainings(anna)[0].record, SampleRecord(5));
}

TEST_F(PostgresStore, TheDemoStoresIntoTheServer)
{
    QTemporaryDir out;
    QProcess host;
    host.start(QStringLiteral(ORVALIS_HOST_EXE),
               {"--demo", out.path(), "--db", address_, "--modules", testing::FakeFolder("good")});
    ASSERT_TRUE(host.waitForFinished(60000));
    EXPECT_EQ(host.exitCode(), 0) << host.readAllStandardError().toStdString();
    // With a server address in --db the demo must not also create a database file in its output
    // folder.
    EXPECT_FALSE(QFile::exists(out.filePath("trainings.sqlite")));
    TrainingStore store;
    ASSERT_TRUE(store.Open(address_));
    ASSERT_EQ(store.Patients().size(), 1U);
    EXPECT_EQ(store.TrainingCount(store.Patients()[0].id), 1);
}

// A server that answers but refuses says what to fix, not "try again".
TEST_F(PostgresStore, ARefusalSaysWhatToFix)
{
    // Split at the slashes, the address starts with "postgresql:", an empty part and the user with
    // host and port; keeping parts 0 to 2 drops the database name.
    const QString server = address_.section('/', 0, 2);  // postgresql://sentara@127.0.0.1:PORT
    struct Case {
        QString address;
        const char* advice;
    };
    // Each case changes one thing in a working address. The first names a database that was not
    // created, the second a user the server does not know, on the "postgres" database that a new
    // server has by default.
    const Case cases[] = {
        {server + "/no_such_db", "createdb"},
        {QString(server).replace("sentara@", "nieznany@") + "/postgres", ".pgpass"},
    };
    for (const Case& c : cases) {
        TrainingStore store;
        EXPECT_FALSE(store.Open(c.address));
        EXPECT_TRUE(store.error().contains(c.advice)) << store.error().toStdString();
        // The server did answer, so the message must not blame the connection; that wording
        // belongs to the case below, where nobody answers.
        EXPECT_FALSE(store.error().contains("Brak połączenia")) << store.error().toStdString();
    }
}

TEST_F(PostgresStore, AServerThatIsNotThereSaysSo)
{
    TrainingStore store;
    // Port 1 on this machine: nothing listens there.
    EXPECT_FALSE(store.Open(QStringLiteral("postgresql://sentara@127.0.0.1:1/none")));
    // The message names the address that was tried, so a mistyped host or port can be seen in it.
    EXPECT_TRUE(store.error().contains("postgresql://sentara@127.0.0.1:1/none")) << store.error().toStdString();
    EXPECT_TRUE(store.error().contains("Brak połączenia")) << store.error().toStdString();
}

} // namespace
} // namespace sentara::host
