#include "dialog_answer.h"
#include "export_folder.h"
#include "fake_modules.h"
#include "key_card.h"
#include "main_window.h"
#include "material_tab.h"
#include "message_box_watch.h"
#include "pack_fixture.h"
#include "pack_import_dialog.h"
#include "progress_chart.h"
#include "results_relay.h"
#include "training_saver.h"
#include "trash_view.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTest>
#include <QLabel>
#include <QMessageBox>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>

namespace sentara::host {
namespace {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(store_.Open(dir_.filePath("trainings.sqlite")));
        anna_ = *store_.AddPatient("Anna");
        catalog_.LoadFrom({testing::FakeFolder("good"), testing::FakeFolder("init_fails")},
                          qobject_cast<QApplication*>(QCoreApplication::instance()), nullptr);
        for (const auto& module : catalog_.modules())
            module->SetCallback(&ReceiveResults);
        window_ = std::make_unique<MainWindow>(catalog_, store_, MainWindowPlaces{rescueFolder(), packFolder(), {}});
        window_->resize(1366, 768);
        window_->show();
    }
    void TearDown() override
    {
        window_.reset();
        catalog_.CloseAll();
    }
    QString rescueFolder() const { return dir_.filePath("unsaved"); }
    QString packFolder() const { return dir_.filePath("program"); }
    template <class T>
    T* Child(const char* name)
    {
        return window_->findChild<T*>(QLatin1String(name));
    }

    QTemporaryDir dir_;
    TrainingStore store_;
    qint64 anna_ = 0;
    ModuleCatalog catalog_;
    std::unique_ptr<MainWindow> window_;
};

TEST_F(MainWindowTest, ListsUsableModulesAndTheReasonForTheOthers)
{
    auto* modules = Child<QListWidget>("modules");
    ASSERT_NE(modules, nullptr);
    ASSERT_EQ(modules->count(), 2);
    // The exercise's one name is the title it reports.
    EXPECT_EQ(modules->item(0)->text(), QStringLiteral("Ćwiczenie próbne"));
    EXPECT_TRUE(modules->item(1)->text().contains("niedostępne"));
    EXPECT_TRUE(modules->item(1)->toolTip().contains("InitializeScriptForms zwróciło -1"));
    EXPECT_EQ(modules->currentRow(), 0);  // the usable one is picked
    EXPECT_TRUE(Child<QPushButton>("start")->isEnabled());
    modules->setCurrentRow(1);
    EXPECT_FALSE(Child<QPushButton>("start")->isEnabled());
}

// Start runs the patient's next training and shows it in the history.
// A small screen: 1024x600, or a 1366x768 laptop at 125 % scaling after
// its task bar. The window fits; the material editor, which needs more
// room, scrolls inside its tab.
TEST_F(MainWindowTest, FitsASmallScreen)
{
    const QSize smallest = window_->minimumSizeHint();
    EXPECT_LE(smallest.width(), 1024) << smallest.height();
    EXPECT_LE(smallest.height(), 570) << smallest.width();

    window_->resize(1024, 570);
    auto* tabs = Child<QTabWidget>("tabs");
    auto* material = Child<editor::MaterialTab>("materialTab");
    ASSERT_NE(material, nullptr);
    for (int tab = 0; tab < tabs->count(); ++tab)
        if (tabs->tabText(tab) == QStringLiteral("Materiał"))
            tabs->setCurrentIndex(tab);
    QApplication::processEvents();
    EXPECT_EQ(window_->size(), QSize(1024, 570));
    EXPECT_TRUE(material->isVisible());
    // Laid out at its own smallest size, scrolled rather than squeezed.
    EXPECT_GE(material->width(), material->minimumSizeHint().width());
    EXPECT_GE(material->height(), material->minimumSizeHint().height());
}

TEST_F(MainWindowTest, StartRunsNextTrainingIntoHistory)
{
    Child<QPushButton>("start")->click();
    Child<QPushButton>("start")->click();

    const std::vector<StoredTraining> trainings = store_.Trainings(anna_);
    ASSERT_EQ(trainings.size(), 2U);
    EXPECT_EQ(trainings[0].trainingNumber, 1);
    EXPECT_EQ(trainings[1].trainingNumber, 2);
    // The module got the patient and the training number.
    EXPECT_EQ(trainings[1].record.HostArg1, anna_);
    EXPECT_EQ(trainings[1].record.HostArg2, 2);
    EXPECT_EQ(trainings[1].moduleIdent, QStringLiteral("Fake"));

    auto* table = Child<QTableWidget>("historyTable");
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->item(1, 0)->text(), "2");
    EXPECT_EQ(table->item(1, 3)->text(), "3");
    EXPECT_EQ(table->item(1, 4)->text(), "4");
    EXPECT_EQ(table->item(1, 11)->text(), "37,5");
    const auto* chart = window_->findChild<ProgressChart*>();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->scoreSeries()->count(), 2);
    EXPECT_DOUBLE_EQ(chart->levelSeries()->at(1).y(), 4.0);
    // What was stored, and for whom.
    EXPECT_EQ(window_->statusText(),
              QStringLiteral("Zapisano trening 2 pacjenta Anna (Ćwiczenie próbne): poprawne 5 z 7, wynik 37,5."));
}

// The status line is there before the first training, so a training's
// message moves nothing a therapist is about to click.
TEST_F(MainWindowTest, StatusLineThereFromStart)
{
    QApplication::processEvents();
    ASSERT_TRUE(window_->statusBar()->isVisible());
    EXPECT_FALSE(window_->statusText().isEmpty());
    const auto place = [&](const char* name) {
        QWidget* widget = Child<QWidget>(name);
        return QRect(widget->mapTo(window_.get(), QPoint(0, 0)), widget->size());
    };
    const QRect startBefore = place("start");
    const QRect modulesBefore = place("modules");
    Child<QPushButton>("start")->click();
    QApplication::processEvents();
    EXPECT_TRUE(window_->statusText().startsWith("Zapisano trening 1"));
    EXPECT_EQ(place("start"), startBefore);
    EXPECT_EQ(place("modules"), modulesBefore);
}

// Without a sound device the window says so once, after what the start
// itself reports, and keeps a mark of it.
TEST_F(MainWindowTest, NoSoundSaidOnce)
{
    window_.reset();
    const QString notice = QStringLiteral("Nie znaleziono urządzenia dźwiękowego: ćwiczenie będzie działać bez dźwięku.");
    window_ = std::make_unique<MainWindow>(catalog_, store_, MainWindowPlaces{rescueFolder(), packFolder(), notice});
    EXPECT_EQ(window_->statusText(), notice);
    auto* mark = Child<QLabel>("soundNoticeMark");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->toolTip(), notice);
    Child<QPushButton>("start")->click();
    EXPECT_TRUE(window_->statusText().startsWith("Zapisano trening 1"));
}

// A training the database refuses is shown to the user and kept in a file.
TEST_F(MainWindowTest, RefusedTrainingShownAndKept)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "refuse");
        db.setDatabaseName(dir_.filePath("trainings.sqlite"));
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(QSqlQuery(db).exec("CREATE TRIGGER refuse BEFORE INSERT ON trainings"
                                       " BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END"));
        db.close();
    }
    QSqlDatabase::removeDatabase("refuse");

    MessageBoxWatch watch(10);
    watch.Start();
    Child<QPushButton>("start")->click();
    watch.Stop();

    ASSERT_EQ(watch.messages().size(), 1);
    EXPECT_TRUE(watch.messages()[0].contains("Nie udało się zapisać")) << watch.messages()[0].toStdString();
    EXPECT_TRUE(watch.messages()[0].contains("disk is full")) << watch.messages()[0].toStdString();
    EXPECT_EQ(QDir(rescueFolder()).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(store_.TrainingCount(anna_), 0);
    EXPECT_TRUE(window_->statusText().contains("nie zapisano")) << window_->statusText().toStdString();
}

// Import installs the pack, keeps the old one and starts the module again.
TEST_F(MainWindowTest, ImportInstallsAndRestarts)
{
    ASSERT_TRUE(QDir().mkpath(packFolder()));
    const QString target = QDir(packFolder()).filePath("orv_Fake.dat");
    const QString chosen = dir_.filePath("chosen.dat");
    testing::WriteSmallPack(target, false);
    testing::WriteSmallPack(chosen, true);
    const QByteArray before = [&] {
        QFile file(target);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    // The "Materiał" tab shows the module's pack in use, the old one.
    auto* material = Child<editor::MaterialTab>("materialTab");
    ASSERT_NE(material, nullptr);
    material->SetQuiet(true);
    Child<QPushButton>("openInUse")->click();
    ASSERT_NE(material->project(), nullptr) << material->lastMessage().toStdString();
    const std::size_t oldEntries = material->project()->EntryNames().size();

    testing::CallLog calls;
    testing::DialogAnswer<PackImportDialog> answer([](PackImportDialog* dialog) {
        ASSERT_NE(dialog->installButton(), nullptr);
        dialog->installButton()->click();
    });
    window_->ImportPackFrom(chosen);
    ASSERT_TRUE(answer.seen());
    // ... and the new one once it is installed.
    EXPECT_GT(material->project()->EntryNames().size(), oldEntries);

    EXPECT_TRUE(InspectPack(target).complete());
    QFile backup(target + ".bak");
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.readAll(), before);
    // The module let go of the old pack and was started with the new one,
    // its results still reaching the host.
    EXPECT_EQ(calls.calls(), (QStringList{"SetCallbackFunction cleared", "FinalizeScriptForms", "InitializeScriptForms",
                                          "SetCallbackFunction set"}));
    EXPECT_TRUE(Child<QWidget>("packSummary")->property("text").toString().startsWith("orv_Fake.dat · 2 poziomy · 3 zadania"));
    EXPECT_TRUE(window_->statusText().startsWith("Zainstalowano pakiet")) << window_->statusText().toStdString();
    Child<QPushButton>("start")->click();
    EXPECT_EQ(store_.TrainingCount(anna_), 1);
}

// The check passed but the module will not start with the new pack: the
// pack it worked with is put back and the module started with that.
TEST_F(MainWindowTest, RefusedPackGivesWay)
{
    ASSERT_TRUE(QDir().mkpath(packFolder()));
    const QString target = QDir(packFolder()).filePath("orv_Fake.dat");
    const QString chosen = dir_.filePath("chosen.dat");
    testing::WriteSmallPack(target, false);
    testing::WriteSmallPack(chosen, true);
    // The fake refuses while a backup lies beside its pack, i.e. right after
    // an install, and starts again once the backup is back in place.
    qputenv("FAKE_INIT_REFUSE_IF", QFile::encodeName(target + ".bak"));
    const auto installAnswer = std::make_unique<testing::DialogAnswer<PackImportDialog>>(
        [](PackImportDialog* dialog) { dialog->installButton()->click(); });
    MessageBoxWatch boxes(10);
    boxes.Start();
    window_->ImportPackFrom(chosen);
    boxes.Stop();
    qunsetenv("FAKE_INIT_REFUSE_IF");

    ASSERT_TRUE(installAnswer->seen());
    EXPECT_FALSE(InspectPack(target).complete());  // the old, incomplete pack
    EXPECT_FALSE(QFile::exists(target + ".bak"));
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_TRUE(boxes.messages()[0].contains("przywrócono poprzedni")) << boxes.messages()[0].toStdString();
    EXPECT_TRUE(Child<QPushButton>("start")->isEnabled());
    Child<QPushButton>("start")->click();
    EXPECT_EQ(store_.TrainingCount(anna_), 1);
}

// A module that could not start for want of its pack becomes usable once
// a pack is imported.
TEST_F(MainWindowTest, ImportedPackStartsModule)
{
    window_.reset();
    catalog_.CloseAll();
    ASSERT_TRUE(QDir().mkpath(packFolder()));
    const QString target = QDir(packFolder()).filePath("orv_Fake.dat");
    const QString chosen = dir_.filePath("chosen.dat");
    testing::WriteSmallPack(chosen, true);
    qputenv("FAKE_INIT_NEEDS", QFile::encodeName(target));
    {
        ModuleCatalog catalog;
        catalog.LoadFrom({testing::FakeFolder("good")}, qobject_cast<QApplication*>(QCoreApplication::instance()),
                         nullptr);
        for (const auto& module : catalog.modules())
            module->SetCallback(&ReceiveResults);
        MainWindow window(catalog, store_, MainWindowPlaces{rescueFolder(), packFolder(), {}});
        auto* modules = window.findChild<QListWidget*>("modules");
        auto* start = window.findChild<QPushButton*>("start");
        ASSERT_TRUE(modules->item(0)->text().contains("niedostępne"));
        modules->setCurrentRow(0);
        EXPECT_FALSE(start->isEnabled());

        testing::DialogAnswer<PackImportDialog> answer(
            [](PackImportDialog* dialog) { dialog->installButton()->click(); });
        window.ImportPackFrom(chosen);
        ASSERT_TRUE(answer.seen());
        EXPECT_EQ(modules->item(0)->text(), QStringLiteral("Ćwiczenie próbne"));
        EXPECT_TRUE(start->isEnabled());
        // Its results reach the host: the procedure given before it could
        // start was kept for it. (A box saying otherwise is closed and
        // counted instead of waiting.)
        MessageBoxWatch boxes(10);
        boxes.Start();
        start->click();
        boxes.Stop();
        EXPECT_TRUE(boxes.messages().isEmpty()) << boxes.messages().join('\n').toStdString();
        EXPECT_EQ(store_.TrainingCount(anna_), 1);
        window.ReturnPanels();
        catalog.CloseAll();
    }
    qunsetenv("FAKE_INIT_NEEDS");
}

TEST_F(MainWindowTest, UnusablePackNotInstalled)
{
    const QString chosen = dir_.filePath("broken.dat");
    {
        QFile file(chosen);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a pack");
    }
    testing::CallLog calls;
    testing::DialogAnswer<PackImportDialog> answer([](PackImportDialog* dialog) {
        EXPECT_EQ(dialog->installButton(), nullptr);
        dialog->reject();
    });
    window_->ImportPackFrom(chosen);
    ASSERT_TRUE(answer.seen());
    EXPECT_FALSE(QFile::exists(QDir(packFolder()).filePath("orv_Fake.dat")));
    EXPECT_TRUE(calls.calls().isEmpty());
}

// The pack chooser opens where the therapist last picked a pack, while
// that folder exists, and remembers the folder of the pack she picks.
TEST_F(MainWindowTest, PackChooserOpensInLastFolder)
{
    const QString earlier = dir_.filePath("earlier packs");
    const QString later = dir_.filePath("later packs");
    ASSERT_TRUE(QDir().mkpath(earlier));
    ASSERT_TRUE(QDir().mkpath(later));
    const QString chosen = QDir(later).filePath("chosen.dat");
    testing::WriteSmallPack(chosen, true);
    RememberPackImportFolder(QDir(earlier).filePath("old.dat"));

    QString opened;
    {
        testing::DialogAnswer<QFileDialog> pick([&](QFileDialog* dialog) {
            opened = dialog->directory().absolutePath();
            dialog->selectFile(chosen);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        testing::DialogAnswer<PackImportDialog> cancel([](PackImportDialog* dialog) { dialog->reject(); });
        Child<QPushButton>("importPack")->click();
        ASSERT_TRUE(pick.seen());
        EXPECT_TRUE(cancel.seen());
    }
    EXPECT_EQ(opened, earlier);
    EXPECT_EQ(PackImportFolder(), later);
    // The CSV export keeps its own folder.
    EXPECT_NE(ExportFolder(), later);
    QDir(later).removeRecursively();
    EXPECT_NE(PackImportFolder(), later);
}

// The key card sits beside Start; F1 opens the full list.
TEST_F(MainWindowTest, KeyCardBesideStartAndF1)
{
    auto* card = Child<KeyCard>("keyCard");
    ASSERT_NE(card, nullptr);
    // Beside the button, on the same row.
    const QWidget* start = Child<QWidget>("start");
    EXPECT_EQ(card->parentWidget(), start->parentWidget());
    EXPECT_LT(card->geometry().top(), start->geometry().bottom());
    EXPECT_GT(card->geometry().bottom(), start->geometry().top());

    QString shown;
    testing::DialogAnswer<KeyCardDialog> answer([&](KeyCardDialog* dialog) {
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            shown += label->text() + QLatin1Char('\n');
        dialog->reject();
    });
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    QTest::keyClick(Child<QWidget>("start"), Qt::Key_F1);
    ASSERT_TRUE(answer.seen());
    EXPECT_TRUE(shown.contains("Pause")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("Laptop bez klawisza Pause")) << shown.toStdString();
}

// Clicks the button with this text in the next message box.
std::unique_ptr<testing::DialogAnswer<QMessageBox>> Answer(const QString& button)
{
    return std::make_unique<testing::DialogAnswer<QMessageBox>>([button](QMessageBox* box) {
        for (QAbstractButton* candidate : box->buttons()) {
            if (candidate->text() == button) {
                candidate->click();
                return;
            }
        }
        ADD_FAILURE() << "no button " << button.toStdString() << " in: " << box->text().toStdString();
        box->reject();
    });
}

// Deleting a training asks first, moves it to the bin and can be undone.
TEST_F(MainWindowTest, DeleteTrainingAsksAndUndoes)
{
    Child<QPushButton>("start")->click();
    Child<QPushButton>("start")->click();
    const std::vector<StoredTraining> trainings = store_.Trainings(anna_);
    ASSERT_EQ(trainings.size(), 2U);
    auto* table = Child<QTableWidget>("historyTable");
    auto* trash = window_->findChild<TrashView*>();

    // "Anuluj" is the answer that keeps it.
    {
        const auto answer = Answer(QStringLiteral("Anuluj"));
        EXPECT_FALSE(window_->DeleteTraining(trainings[0]));
        ASSERT_TRUE(answer->seen());
    }
    EXPECT_EQ(table->rowCount(), 2);
    EXPECT_FALSE(window_->canUndo());

    {
        // Through the history's own button, on the selected row.
        const auto answer = Answer(QStringLiteral("Usuń"));
        table->selectRow(0);
        Child<QPushButton>("deleteTraining")->click();
        ASSERT_TRUE(answer->seen());
    }
    EXPECT_EQ(table->rowCount(), 1);
    EXPECT_EQ(table->item(0, 0)->text(), "2");
    EXPECT_EQ(trash->trainingRows(), 1);
    EXPECT_TRUE(Child<QPushButton>("undo")->isEnabled());
    EXPECT_TRUE(window_->statusText().startsWith("Usunięto trening 1 pacjenta Anna")) << window_->statusText().toStdString();

    // Undone: back in the history under its own number, out of the bin.
    Child<QPushButton>("undo")->click();
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->item(0, 0)->text(), "1");
    EXPECT_EQ(trash->trainingRows(), 0);
    EXPECT_FALSE(window_->canUndo());
    EXPECT_FALSE(Child<QPushButton>("undo")->isEnabled());

    // Or from the bin, by its own button.
    {
        const auto answer = Answer(QStringLiteral("Usuń"));
        EXPECT_TRUE(window_->DeleteTraining(trainings[1]));
    }
    ASSERT_EQ(trash->trainingRows(), 1);
    trash->SelectTrainingRow(0);
    Child<QPushButton>("restoreTraining")->click();
    EXPECT_EQ(table->rowCount(), 2);
    EXPECT_EQ(trash->trainingRows(), 0);
    EXPECT_FALSE(window_->canUndo());
}

TEST_F(MainWindowTest, DeletedPatientRestored)
{
    Child<QPushButton>("start")->click();
    ASSERT_TRUE(store_.AddPatient("Bartek"));
    {
        const auto answer = Answer(QStringLiteral("Usuń"));
        EXPECT_TRUE(window_->DeletePatient({anna_, "Anna"}));
        ASSERT_TRUE(answer->seen());
    }
    auto* patients = Child<QListWidget>("patients");
    ASSERT_EQ(patients->count(), 1);
    EXPECT_EQ(patients->item(0)->text(), "Bartek");
    // No one is picked in the deleted patient's place: Start waits for a choice.
    EXPECT_FALSE(Child<QPushButton>("start")->isEnabled());

    auto* trash = window_->findChild<TrashView*>();
    ASSERT_EQ(trash->patientRows(), 1);
    trash->SelectPatientRow(0);
    auto* restore = Child<QPushButton>("restorePatient");
    ASSERT_TRUE(restore->isEnabled());
    restore->click();
    EXPECT_EQ(patients->count(), 2);
    EXPECT_EQ(trash->patientRows(), 0);
    // Back with the training it had.
    EXPECT_EQ(Child<QTableWidget>("historyTable")->rowCount(), 1);
    EXPECT_EQ(store_.TrainingCount(anna_), 1);
    EXPECT_FALSE(window_->canUndo());
}

// A training the database refused in an earlier run waits in the rescue
// folder; at the start the window offers it, stores it and moves the file.
TEST_F(MainWindowTest, RescuedTrainingsOffered)
{
    TrainingRecord record;
    record.StartTime = 45292.375;
    record.Correct = 3;
    record.Total = 4;
    QString error;
    const QString file =
        WriteRescueFile(rescueFolder(), {anna_, 1, "Fake", "Anna"}, store_.path(), record, error);
    ASSERT_FALSE(file.isEmpty()) << error.toStdString();

    const auto answer = Answer(QStringLiteral("Zapisz w historii"));
    window_->OfferRescuedTrainings();
    ASSERT_TRUE(answer->seen());
    EXPECT_EQ(store_.TrainingCount(anna_), 1);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(Child<QTableWidget>("historyTable")->rowCount(), 1);
    EXPECT_TRUE(window_->statusText().contains("niezapisane treningi: 1")) << window_->statusText().toStdString();

    // Offered once: nothing is asked the next time.
    window_->OfferRescuedTrainings();
    EXPECT_EQ(store_.TrainingCount(anna_), 1);
}

} // namespace
} // namespace sentara::host
