// Every file and row the host writes, on a disk that fills up: a failure is
// reported as one, a good earlier file is never replaced by a broken one, no
// half-written file is left, and a training nobody could take stays in the
// window's memory until it can be saved.
//
// The disk is a 2 MiB tmpfs mounted for the test; where mounting is not
// allowed (no root, a container without the right), the tests are skipped.
#include "checked_file.h"
#include "csv_export.h"
#include "fake_modules.h"
#include "main_window.h"
#include "message_box_watch.h"
#include "results_relay.h"
#include "screen_recorder.h"
#include "training_saver.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

namespace sentara::host {
namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class FullDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mountPoint_.isValid());
        QProcess mount;
        mount.start(QStringLiteral("mount"),
                    {"-t", "tmpfs", "-o", "size=2m,mode=0700", "tmpfs", mountPoint_.path()});
        if (!mount.waitForFinished(10000) || mount.exitStatus() != QProcess::NormalExit || mount.exitCode() != 0)
            GTEST_SKIP() << "a small tmpfs cannot be mounted here (" << mount.readAllStandardError().trimmed().toStdString()
                         << "); the full-disk tests need root or the right to mount";
        mounted_ = true;
        disk_ = QDir(mountPoint_.path());
    }
    void TearDown() override
    {
        if (!mounted_)
            return;
        QProcess umount;
        umount.start(QStringLiteral("umount"), {"-l", mountPoint_.path()});
        umount.waitForFinished(10000);
    }
    // Takes every free byte of the disk.
    void Fill()
    {
        QFile filler(disk_.filePath("filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Append));
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        filler.close();
        // Whatever the page cache still held is out now, or the disk is full.
        ASSERT_FALSE(WriteFileChecked(disk_.filePath("probe"), QByteArray(8192, 'p'), probeError_));
    }
    void Free() { ASSERT_TRUE(QFile::remove(disk_.filePath("filler"))); }
    // Nothing but the files expected: no temporary file was left behind.
    QStringList Entries(const QString& sub = {}) const
    {
        return QDir(sub.isEmpty() ? disk_.path() : disk_.filePath(sub))
            .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    QTemporaryDir mountPoint_;
    bool mounted_ = false;
    QDir disk_;
    QString probeError_;
};

TEST_F(FullDisk, CheckedFilesFailWholeAndKeepTheOldFile)
{
    const QString csv = disk_.filePath("anna.csv");
    QString error;
    ASSERT_TRUE(WriteFileChecked(csv, "the good export\r\n", error)) << error.toStdString();
    Fill();
    EXPECT_TRUE(probeError_.contains("No space left")) << probeError_.toStdString();

    // Large enough that it cannot fit anywhere.
    StoredTraining training;
    training.record.Props = QString(300000, QLatin1Char('x'));
    EXPECT_FALSE(ExportTrainingsCsv(csv, "Anna", {training}, error));
    EXPECT_TRUE(error.contains("anna.csv")) << error.toStdString();
    EXPECT_EQ(ReadAll(csv), "the good export\r\n");

    QImage picture(400, 400, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x ^ y) % 256));
    EXPECT_FALSE(SavePngChecked(picture, disk_.filePath("screen_001.png"), error));
    EXPECT_EQ(Entries(), (QStringList{"anna.csv", "filler"}));

    Free();
    ASSERT_TRUE(SavePngChecked(picture, disk_.filePath("screen_001.png"), error)) << error.toStdString();
    QImage back;
    ASSERT_TRUE(back.load(disk_.filePath("screen_001.png")));
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), picture);
}

// The demo's screens: a picture that does not fit is reported and absent.
TEST_F(FullDisk, AScreenThatDoesNotFitIsAbsent)
{
    QLabel window;
    window.resize(500, 400);
    QImage noise(500, 400, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, qRgb((x * 31 + y * 17) % 256, (x * y) % 256, (x ^ (y * 3)) % 256));
    window.setPixmap(QPixmap::fromImage(noise));
    window.show();
    ScreenRecorder screens(&window, disk_.path());
    Fill();
    screens.CaptureNow();
    EXPECT_TRUE(screens.files().isEmpty());
    EXPECT_TRUE(screens.error().contains("screen_001.png")) << screens.error().toStdString();
    EXPECT_EQ(Entries(), QStringList{"filler"});
}

// The database and the rescue folder on the full disk: the record comes
// back to the caller, who keeps it.
TEST_F(FullDisk, ATrainingNobodyTakesIsHandedBack)
{
    TrainingStore store;
    ASSERT_TRUE(store.Open(disk_.filePath("trainings.sqlite")));
    const auto anna = store.AddPatient("Anna");
    ASSERT_TRUE(anna);
    TrainingRecord record;
    record.Total = 3;
    record.Props = QString(200000, QLatin1Char('p'));
    Fill();
    const SaveOutcome outcome = SaveTrainings(store, {*anna, 1, "Sentara", "Anna"}, {record}, disk_.filePath("unsaved"));
    EXPECT_FALSE(outcome.ok());
    ASSERT_EQ(outcome.failures.size(), 1);
    EXPECT_TRUE(outcome.failures[0].contains("pełny")) << outcome.failures[0].toStdString();
    EXPECT_TRUE(outcome.rescued.isEmpty());
    ASSERT_EQ(outcome.unsaved.size(), 1U);
    EXPECT_EQ(outcome.unsaved[0], record);
    EXPECT_TRUE(Entries("unsaved").isEmpty()) << Entries("unsaved").join(' ').toStdString();

    Free();
    const SaveOutcome again = SaveTrainings(store, {*anna, 1, "Sentara", "Anna"}, outcome.unsaved, disk_.filePath("unsaved"));
    EXPECT_TRUE(again.ok()) << again.failures.join('\n').toStdString();
    EXPECT_EQ(store.Trainings(*anna).size(), 1U);
}

// The window keeps the results and saves them once there is room again.
TEST_F(FullDisk, TheWindowKeepsTheTrainingAndSavesItLater)
{
    TrainingStore store;
    ASSERT_TRUE(store.Open(disk_.filePath("trainings.sqlite")));
    const qint64 anna = *store.AddPatient("Anna");
    ModuleCatalog catalog;
    catalog.LoadFrom({testing::FakeFolder("good")}, qobject_cast<QApplication*>(QCoreApplication::instance()), nullptr);
    for (const auto& module : catalog.modules())
        module->SetCallback(&ReceiveResults);
    {
        MainWindow window(catalog, store, disk_.filePath("unsaved"));
        window.show();
        // A fake module's record is small: only a disk without a free
        // block refuses it.
        Fill();
        QFile crumbs(disk_.filePath("crumbs"));
        ASSERT_TRUE(crumbs.open(QIODevice::WriteOnly));
        while (crumbs.write("c", 1) == 1 && crumbs.flush()) {
        }
        crumbs.close();

        MessageBoxWatch watch(10);
        watch.Start();
        window.findChild<QPushButton*>("start")->click();
        watch.Stop();
        EXPECT_EQ(store.TrainingCount(anna), 0);
        ASSERT_EQ(window.unsavedTrainings(), 1) << watch.messages().join('\n').toStdString();
        ASSERT_GE(watch.messages().size(), 2);
        EXPECT_TRUE(watch.messages().join('\n').contains("tylko w pamięci")) << watch.messages().join('\n').toStdString();

        EXPECT_FALSE(window.SaveUnsavedTrainings());
        Free();
        ASSERT_TRUE(QFile::remove(disk_.filePath("crumbs")));
        EXPECT_TRUE(window.SaveUnsavedTrainings());
        EXPECT_EQ(window.unsavedTrainings(), 0);
        EXPECT_EQ(store.TrainingCount(anna), 1);
        window.ReturnPanels();
    }
    catalog.CloseAll();
}

} // namespace
} // namespace sentara::host
