#include "fake_modules.h"
#include "main_window.h"
#include "message_box_watch.h"
#include "progress_chart.h"
#include "results_relay.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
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
        window_ = std::make_unique<MainWindow>(catalog_, store_, rescueFolder());
        window_->show();
    }
    void TearDown() override
    {
        window_.reset();
        catalog_.CloseAll();
    }
    QString rescueFolder() const { return dir_.filePath("unsaved"); }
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
    EXPECT_EQ(modules->item(0)->text(), QStringLiteral("Ekspresja: Ćwiczenie próbne"));
    EXPECT_TRUE(modules->item(1)->text().contains("unavailable"));
    EXPECT_TRUE(modules->item(1)->toolTip().contains("InitializeScriptForms returned -1"));
    EXPECT_EQ(modules->currentRow(), 0);  // the usable one is picked
    EXPECT_TRUE(Child<QPushButton>("start")->isEnabled());
    modules->setCurrentRow(1);
    EXPECT_FALSE(Child<QPushButton>("start")->isEnabled());
}

// Start runs the patient's next training and shows it in the history.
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
    EXPECT_EQ(table->item(1, 2)->text(), QStringLiteral("3 → 4"));
    EXPECT_EQ(table->item(1, 6)->text(), "37.5");
    const auto* chart = window_->findChild<ProgressChart*>();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->scoreSeries()->count(), 2);
    EXPECT_EQ(chart->levelSeries()->at(1), QPointF(2, 4));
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
    EXPECT_TRUE(watch.messages()[0].contains("could not be stored")) << watch.messages()[0].toStdString();
    EXPECT_TRUE(watch.messages()[0].contains("disk is full")) << watch.messages()[0].toStdString();
    EXPECT_EQ(QDir(rescueFolder()).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(store_.TrainingCount(anna_), 0);
}

} // namespace
} // namespace sentara::host
