// The trial training of the material tab: the separate program runs the
// module on the pack and its records come back whole.
#include "material_trial.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace sentara::host {
namespace {

QString TrialProgram()
{
    // The trial program is looked for in the folder of the host executable: absolutePath() drops
    // the file name and the program's name is put in its place.
    return QFileInfo(QStringLiteral(ORVALIS_HOST_EXE)).absolutePath() + QStringLiteral("/orvalis-trial");
}

QString FakeModule()
{
    return QStringLiteral(FAKE_MODULES_DIR "/good/liborv_Fake.so");
}

std::filesystem::path SomePack()
{
    const auto path = std::filesystem::temp_directory_path() / "material_trial_pack.dat";
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is whole before its path is handed on. The name is fixed: each call overwrites the same
    // file.
    std::ofstream(path) << "pack";
    return path;
}

// A trial training is numbered as one started from the main window: after
// the last one, also when that one lies in the trash.
TEST(MaterialTrial, NumberFollowsTheTrashedTrainings)
{
    QTemporaryDir dir;
    TrainingStore store;
    ASSERT_TRUE(store.Open(dir.filePath("trainings.sqlite")));
    const Patient anna{*store.AddPatient("Anna"), "Anna", {}};
    TrainingRecord record;
    record.Total = 1;
    ASSERT_TRUE(store.AddTraining(anna.id, "Sentara", record));
    // Two trainings are stored and only this one is deleted, so one stays visible while two
    // numbers have been given out.
    const auto second = store.AddTraining(anna.id, "Sentara", record);
    ASSERT_TRUE(second);
    ASSERT_TRUE(store.DeleteTraining(second->id));
    QString error;
    const auto owner = TrialOwner(store, anna, "Sentara", error);
    ASSERT_TRUE(owner) << error.toStdString();
    // Counting only the visible trainings would give 1 + 1 = 2, a number already used; the trashed
    // second one must count too, hence 3.
    EXPECT_EQ(owner->trainingNumber, 3);
    EXPECT_EQ(owner->patientId, anna.id);
    EXPECT_EQ(owner->patientName, "Anna");
}

TEST(MaterialTrial, RecordsComeBackWithTheNumbers)
{
    // 7 and 3 differ so that swapped arguments would show: the first must return as HostArg1, the
    // second as HostArg2.
    const TrialOutcome outcome = RunTrial(TrialProgram(), FakeModule(), SomePack(), 7, 3);
    ASSERT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    ASSERT_EQ(outcome.records.size(), 1u);
    EXPECT_EQ(outcome.records[0].HostArg1, 7);
    EXPECT_EQ(outcome.records[0].HostArg2, 3);
    EXPECT_FALSE(outcome.records[0].Props.isEmpty());
}

TEST(MaterialTrial, JsonRoundTripKeepsEveryField)
{
    // The record comes from a real run, so the comparison covers what the module itself filled in.
    const TrialOutcome outcome = RunTrial(TrialProgram(), FakeModule(), SomePack(), 1, 2);
    ASSERT_EQ(outcome.records.size(), 1u);
    EXPECT_EQ(RecordFromJson(outcome.records[0].ToJson()), outcome.records[0]);
}

// One way for a trial to fail. A false flag swaps a working path for one that does not exist;
// message is a UTF-8 part of the Polish error expected.
struct TrialFailure {
    const char* name;
    bool goodProgram;
    bool goodModule;
    const char* message;
};

class TrialFailures : public ::testing::TestWithParam<TrialFailure> {};

TEST_P(TrialFailures, AreToldNotHidden)
{
    const TrialFailure& c = GetParam();
    const TrialOutcome outcome = RunTrial(c.goodProgram ? TrialProgram() : QStringLiteral("/nonexistent/orvalis-trial"),
                                          c.goodModule ? FakeModule() : QStringLiteral("/nonexistent/liborv_X.so"),
                                          SomePack(), 0, 0);
    EXPECT_TRUE(outcome.records.empty());
    EXPECT_TRUE(outcome.error.contains(QString::fromUtf8(c.message))) << outcome.error.toStdString();
    // The program's own words stay out of the Polish message, kept aside.
    EXPECT_FALSE(outcome.error.contains(QStringLiteral("orvalis-trial:")));
    // Only a program that did start can have said anything about the module, so the details are
    // checked just for that row.
    if (c.goodProgram) {
        EXPECT_TRUE(outcome.details.contains(QStringLiteral("liborv_X.so"))) << outcome.details.toStdString();
    }
}

// The names become part of the test names, where GoogleTest wants them unique and without spaces,
// hence the underscores.
INSTANTIATE_TEST_SUITE_P(Table, TrialFailures,
                         ::testing::Values(TrialFailure{"no_program", false, true, "Brak programu"},
                                           TrialFailure{"no_module", true, false, "moduł nie wystartował"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Options it does not know, or a missing one, get the usage and status 2.
TEST(MaterialTrial, ProgramRefusesUnusableArguments)
{
    // In turn: an unknown option, a module without a results file, a word where --first takes a
    // number, and an option without its value.
    const QStringList cases[] = {
        {QStringLiteral("--bogus"), QStringLiteral("x")},
        {QStringLiteral("--module"), FakeModule()},
        {QStringLiteral("--module"), FakeModule(), QStringLiteral("--results"), QStringLiteral("/tmp/r.json"),
         QStringLiteral("--first"), QStringLiteral("zero")},
        {QStringLiteral("--module")},
    };
    for (const QStringList& arguments : cases) {
        QProcess process;
        process.start(TrialProgram(), arguments);
        // This is also false when the program could not be started, so the exit code below is read
        // only from a process that ran.
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 2) << arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(process.readAllStandardError().contains("usage: orvalis-trial"));
    }
}

} // namespace
} // namespace sentara::host
