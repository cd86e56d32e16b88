// The program itself, run as a reviewer would run it.
#include "fake_modules.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace sentara::host {
namespace {

struct HostRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// The quick demo of the real module runs about a minute of training time.
HostRun RunHost(const QStringList& arguments, int timeoutMs = 60000,
               const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ORVALIS_HOST_EXE), arguments);
    HostRun run;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        run.err = QStringLiteral("did not finish");
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

QJsonObject ReadJson(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

int StoredTrainings(const QString& path)
{
    int count = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("demo-check"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(QStringLiteral("SELECT COUNT(*) FROM trainings"), db);
            if (query.next())
                count = query.value(0).toInt();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("demo-check"));
    return count;
}

TEST(DemoRun, WritesTheResultsAndStoresTheTrainingOfTheFirstUsableModule)
{
    QTemporaryDir out;
    // Broken modules first: the demo passes over them to the working one.
    const QStringList modules = {"--modules", testing::FakeFolder("no_callback"), "--modules",
                                 testing::FakeFolder("init_fails"), "--modules", testing::FakeFolder("good")};
    const HostRun first = RunHost(QStringList{"--demo", out.path()} + modules);
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_TRUE(first.err.contains("brak funkcji SetCallbackFunction")) << first.err.toStdString();
    EXPECT_TRUE(first.err.contains("InitializeScriptForms zwróciło -1")) << first.err.toStdString();

    const QJsonObject results = ReadJson(out.filePath("results.json"));
    EXPECT_EQ(results.size(), 22);
    EXPECT_EQ(results["HostArg1"].toInt(), 1);  // the demo patient
    EXPECT_EQ(results["HostArg2"].toInt(), 1);  // its first training
    EXPECT_EQ(results["Props"].toString(), QStringLiteral("SentaraCBKategoria=Przedmioty różne; SentaraCkLitera=1; "));
    EXPECT_EQ(results["Score"].toDouble(), 37.5);
    EXPECT_EQ(StoredTrainings(out.filePath("trainings.sqlite")), 1);
    const QJsonObject report = ReadJson(out.filePath("demo.json"));
    EXPECT_EQ(report["module"].toObject()["Title"].toString(), QStringLiteral("Ćwiczenie próbne"));

    // A second demo in the same folder is the patient's next training.
    const HostRun second = RunHost(QStringList{"--demo", out.path(), "--quick"} + modules);
    ASSERT_EQ(second.exitCode, 0) << second.err.toStdString();
    EXPECT_EQ(ReadJson(out.filePath("results.json"))["HostArg2"].toInt(), 2);
    EXPECT_EQ(StoredTrainings(out.filePath("trainings.sqlite")), 2);
}

#ifdef SENTARA_MODULE_DIR
// The real exercise module and the sample pack: three answers judged correct
// by Enter, one wrong by N, a pause, then Esc while the fifth task is on
// screen, so that task leaves no result.
TEST(DemoRun, TheSentaraModuleRunsTheScriptedTrainingOnTheSamplePack)
{
    QTemporaryDir out;
    const HostRun run = RunHost({"--demo", out.path(), "--quick", "--modules", QStringLiteral(SENTARA_MODULE_DIR)},
                                180000);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject results = ReadJson(out.filePath("results.json"));
    EXPECT_EQ(results["Correct"].toInt(), 3);
    EXPECT_EQ(results["Incorrect"].toInt(), 1);
    EXPECT_EQ(results["Total"].toInt(), 4);
    EXPECT_EQ(results["TimeExp"].toInt(), 0);
    EXPECT_EQ(results["UsrBreak"].toInt(), 1);
    EXPECT_EQ(results["Percent"].toDouble(), 99.0);
    EXPECT_GT(results["PauseTime"].toDouble(), 0.0);
    EXPECT_TRUE(results["Props"].toString().contains("SentaraCBSzybkosc=szybkie; ")) << results["Props"].toString().toStdString();
    EXPECT_EQ(StoredTrainings(out.filePath("trainings.sqlite")), 1);
    const QJsonObject report = ReadJson(out.filePath("demo.json"));
    EXPECT_EQ(report["module"].toObject()["Ident"].toString(), QStringLiteral("Sentara"));
    EXPECT_TRUE(report["message_boxes"].toArray().isEmpty());
    EXPECT_GE(report["screens"].toArray().size(), 10);
}
#endif

TEST(DemoRun, WithoutAUsableModuleItSaysWhyAndFails)
{
    QTemporaryDir out;
    const HostRun run = RunHost({"--demo", out.path(), "--modules", testing::FakeFolder("init_fails")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("no usable exercise module")) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(out.filePath("results.json")));
}

TEST(DemoRun, AnOutputFolderThatCannotBeMadeIsReported)
{
    QTemporaryDir out;
    QFile blocker(out.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const HostRun run = RunHost({"--demo", out.filePath("file/demo"), "--modules", testing::FakeFolder("good")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("cannot create the output folder")) << run.err.toStdString();
}

TEST(DemoRun, HelpAndBadArguments)
{
    const HostRun help = RunHost({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("--demo OUTDIR"));
    // Refusals name the fault, then show the usage; exit status 2.
    const QStringList refused[] = {{"--demo"}, {"--quick"}, {"--bogus"}, {"--demo", "/tmp/x", "--demo", "/tmp/y"}};
    for (const QStringList& arguments : refused) {
        const HostRun bad = RunHost(arguments);
        EXPECT_EQ(bad.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(bad.err.contains("Usage: orvalis-host")) << bad.err.toStdString();
    }
}

// Run from a plain shell or as root there is no runtime folder; the host
// makes its own instead of Qt printing a warning about it.
TEST(DemoRun, QuietWithoutRuntimeFolder)
{
    QTemporaryDir out;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    const HostRun run = RunHost({"--demo", out.path(), "--quick", "--modules", testing::FakeFolder("good")}, 60000,
                                environment);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains("XDG_RUNTIME_DIR")) << run.err.toStdString();
    EXPECT_FALSE(run.out.contains("XDG_RUNTIME_DIR")) << run.out.toStdString();
}

// A quick demo run into `folder` that stores its training in `database`.
HostRun RunDemoStoringInto(const QString& folder, const QString& database)
{
    return RunHost({"--demo", folder, "--quick", "--db", database, "--modules", testing::FakeFolder("good")});
}

TEST(DemoRun, StoresIntoDbOption)
{
    QTemporaryDir out;
    const QString database = out.filePath("elsewhere/mine.sqlite");
    ASSERT_TRUE(QDir().mkpath(out.filePath("elsewhere")));
    const HostRun run = RunDemoStoringInto(out.filePath("demo"), database);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(StoredTrainings(database), 1);
    EXPECT_FALSE(QFile::exists(out.filePath("demo/trainings.sqlite")));
}

// results.json is a copy for the reader: when it cannot be written the run
// fails, but the training is in the database all the same.
TEST(DemoRun, AResultsFileThatCannotBeWrittenLosesNoTraining)
{
    QTemporaryDir out;
    const QString database = out.filePath("mine.sqlite");
    ASSERT_TRUE(QDir().mkpath(out.filePath("demo/results.json")));
    const HostRun run = RunDemoStoringInto(out.filePath("demo"), database);
    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("results.json")) << run.err.toStdString();
    EXPECT_EQ(StoredTrainings(database), 1);
}

} // namespace
} // namespace sentara::host
