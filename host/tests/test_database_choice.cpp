// The database the program opens at its start, the dialog that changes it,
// and the switch of the open window to another database.
#include "database_choice.h"
#include "database_error.h"
#include "dialog_answer.h"
#include "database_dialog.h"
#include "desktop_session.h"
#include "fake_modules.h"
#include "local_ports.h"
#include "patient_list.h"
#include "postgres_server.h"
#include "results_relay.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>

namespace sentara::host {
namespace {

using testing::RefusingPort;
using testing::SilentPort;

void WriteText(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Runs a check (or an attempt to use the database) and waits for its
// outcome; a server that has not answered by then fails the test.
bool Settle(DatabaseDialog& dialog, void (DatabaseDialog::*step)() = &DatabaseDialog::Check)
{
    QSignalSpy settled(&dialog, &DatabaseDialog::Settled);
    (dialog.*step)();
    if (settled.isEmpty() && !settled.wait(30000)) {
        ADD_FAILURE() << "no outcome: " << dialog.outcome().toStdString();
        return false;
    }
    EXPECT_EQ(settled.size(), 1);
    EXPECT_FALSE(dialog.waiting());
    return settled.first().first().toBool();
}

DatabaseLocation Server(const QString& user, const QString& host, int port, const QString& database)
{
    DatabaseLocation location;
    location.engine = DatabaseLocation::Engine::PostgreSQL;
    location.user = user;
    location.host = host;
    location.port = port;
    location.database = database;
    return location;
}

// --- The database at the start ---------------------------------------------

struct StartCase {
    const char* name;
    const char* commandLine;
    const char* remembered;  // null: no choice file
    StartDatabase::Source source;
    const char* expected;  // the location's display(); "DEFAULT" for the default file
};

class StartChoice : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartChoice, PicksBySource)
{
    const StartCase& c = GetParam();
    QTemporaryDir dir;
    const QString choice = dir.filePath("database.txt");
    if (c.remembered != nullptr)
        WriteText(choice, c.remembered);
    const QString fallback = dir.filePath("default.sqlite");
    const StartDatabase start = ChooseStartDatabase(QString::fromUtf8(c.commandLine), choice, fallback);
    ASSERT_TRUE(start.ok()) << start.error.toStdString();
    EXPECT_EQ(start.source, c.source);
    EXPECT_EQ(start.location.display(),
              QLatin1String(c.expected) == QLatin1String("DEFAULT") ? fallback : QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Database, StartChoice,
    ::testing::Values(
        StartCase{"DbWinsOverRemembered", "/data/given.sqlite", "/data/remembered.sqlite\n",
                  StartDatabase::Source::CommandLine, "/data/given.sqlite"},
        StartCase{"DbServerWinsOverRememberedFile", "postgresql://anna@srv:5433/clinic", "/data/remembered.sqlite",
                  StartDatabase::Source::CommandLine, "postgresql://anna@srv:5433/clinic"},
        StartCase{"RememberedFile", "", "/data/remembered.sqlite\n", StartDatabase::Source::Remembered,
                  "/data/remembered.sqlite"},
        StartCase{"RememberedServer", "", "postgresql://anna@srv/clinic\n", StartDatabase::Source::Remembered,
                  "postgresql://anna@srv/clinic"},
        StartCase{"NothingRemembered", "", nullptr, StartDatabase::Source::Default, "DEFAULT"}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

// A remembered choice that cannot be used is said, not replaced by another
// database in silence (the therapist would see another patient list).
struct BadChoice {
    const char* name;
    const char* text;
    const char* says;
};

class BadRememberedChoice : public ::testing::TestWithParam<BadChoice> {};

TEST_P(BadRememberedChoice, IsReported)
{
    QTemporaryDir dir;
    const QString choice = dir.filePath("database.txt");
    WriteText(choice, GetParam().text);
    const StartDatabase start = ChooseStartDatabase({}, choice, dir.filePath("default.sqlite"));
    EXPECT_FALSE(start.ok());
    EXPECT_EQ(start.source, StartDatabase::Source::Remembered);
    EXPECT_TRUE(start.error.contains(choice)) << start.error.toStdString();
    EXPECT_TRUE(start.error.contains(QString::fromUtf8(GetParam().says))) << start.error.toStdString();
    EXPECT_TRUE(start.location.display().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Database, BadRememberedChoice,
    ::testing::Values(BadChoice{"Empty", "\n", "pusty"},
                      BadChoice{"TwoLines", "/a.sqlite\n/b.sqlite\n", "więcej niż jeden wiersz"},
                      BadChoice{"Password", "postgresql://anna:secret@srv/clinic", "bez hasła"},
                      BadChoice{"NoDatabaseName", "postgresql://anna@srv/", "nie jest ścieżką"}),
    [](const ::testing::TestParamInfo<BadChoice>& info) { return std::string(info.param.name); });

TEST(RememberDatabase, ReadsBackAsTheStartDatabase)
{
    QTemporaryDir dir;
    const QString choice = dir.filePath("config/database.txt");  // the folder is made
    QString error;
    const DatabaseLocation server = Server("anna", "fe80::1", 5433, "clinic");
    ASSERT_TRUE(RememberDatabase(choice, server, error)) << error.toStdString();
    EXPECT_EQ(ChooseStartDatabase({}, choice, {}).location.display(), server.display());

    // A relative path is kept as the file it means now.
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const bool remembered = RememberDatabase(choice, DatabaseLocation::File("here.sqlite"), error);
    QDir::setCurrent(before);
    ASSERT_TRUE(remembered) << error.toStdString();
    EXPECT_EQ(ChooseStartDatabase({}, choice, {}).location.path, dir.filePath("here.sqlite"));
}

TEST(RememberDatabase, FailureIsToldAndKeepsTheOldChoice)
{
    QTemporaryDir dir;
    const QString choice = dir.filePath("database.txt");
    WriteText(choice, "/old.sqlite\n");
    QString error;
    // Where the folder should be lies a file.
    WriteText(dir.filePath("blocker"), "x");
    EXPECT_FALSE(RememberDatabase(dir.filePath("blocker/database.txt"), DatabaseLocation::File("/new.sqlite"), error));
    EXPECT_TRUE(error.contains("Nie udało się zapamiętać")) << error.toStdString();
    // A choice file that is a folder cannot be replaced either.
    QDir().mkpath(dir.filePath("folder.txt"));
    error.clear();
    EXPECT_FALSE(RememberDatabase(dir.filePath("folder.txt"), DatabaseLocation::File("/new.sqlite"), error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(ChooseStartDatabase({}, choice, {}).location.path, QStringLiteral("/old.sqlite"));
}

TEST(SameDatabase, SeesThroughLinksAndSpelling)
{
    QTemporaryDir dir;
    TrainingStore store;
    ASSERT_TRUE(store.Open(dir.filePath("a.sqlite")));
    ASSERT_TRUE(QFile::link(dir.filePath("a.sqlite"), dir.filePath("link.sqlite")));
    EXPECT_TRUE(SameDatabase(DatabaseLocation::File(dir.filePath("a.sqlite")),
                             DatabaseLocation::File(dir.filePath("link.sqlite"))));
    EXPECT_TRUE(SameDatabase(DatabaseLocation::File(dir.filePath("x/../a.sqlite")),
                             DatabaseLocation::File(dir.filePath("a.sqlite"))));
    EXPECT_FALSE(SameDatabase(DatabaseLocation::File(dir.filePath("a.sqlite")),
                              DatabaseLocation::File(dir.filePath("b.sqlite"))));
    EXPECT_TRUE(SameDatabase(Server("anna", "srv", 0, "clinic"), Server("anna", "srv", 0, "clinic")));
    EXPECT_FALSE(SameDatabase(Server("anna", "srv", 0, "clinic"), Server("anna", "srv", 5433, "clinic")));
}

// The server's words arrive over indented lines; a window shows one sentence.
TEST(ExplainError, ServerWordsReadAsOneSentence)
{
    const QSqlError refused(QStringLiteral("QPSQL: Unable to connect"),
                            QStringLiteral("connection to server at \"127.0.0.1\", port 5 failed: Connection refused\n"
                                           "\tIs the server running on that host and accepting TCP/IP connections?\n"),
                            QSqlError::ConnectionError);
    const QString text = ExplainError(refused, Server("anna", "127.0.0.1", 5, "clinic"));
    EXPECT_FALSE(text.contains(QLatin1Char('\n'))) << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1Char('\t')));
    EXPECT_TRUE(text.contains("Connection refused Is the server running"));
    EXPECT_TRUE(text.contains("connections? Brak połączenia z serwerem")) << text.toStdString();
}

// A start whose database failed: picking it again is tried anew, not taken
// for the one in use.
TEST(DialogAtStart, SameDatabaseAgainIsOpened)
{
    QTemporaryDir dir;
    const DatabaseLocation failed = DatabaseLocation::File(dir.filePath("trainings.sqlite"));
    DatabaseDialog dialog(failed);
    dialog.ShowFailedStart(QStringLiteral("Dysk jest pełny"));
    EXPECT_EQ(dialog.outcome(), QStringLiteral("Dysk jest pełny"));
    dialog.accept();
    ASSERT_EQ(dialog.result(), QDialog::Accepted) << dialog.outcome().toStdString();
    const std::unique_ptr<TrainingStore> store = dialog.TakeStore();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->isOpen());
}

// A start whose database failed: the therapist hears why and may pick
// another, which is then remembered; or ends the program.
TEST(DialogAtStart, AnotherDatabaseIsOpenedAndRemembered)
{
    QTemporaryDir dir;
    const DatabaseLocation failed = Server("anna", "127.0.0.1", RefusingPort(), "clinic");
    const QString choice = dir.filePath("database.txt");
    const QString other = dir.filePath("local.sqlite");
    QString told;
    testing::DialogAnswer<QMessageBox> box([&told](QMessageBox* message) {
        told = message->text();
        for (QAbstractButton* button : message->buttons())
            if (button->text() == QStringLiteral("Wybierz inną bazę…"))
                button->click();
    });
    testing::DialogAnswer<DatabaseDialog> dialog([&other](DatabaseDialog* d) {
        d->SetLocation(DatabaseLocation::File(other));
        d->accept();
    });
    const std::unique_ptr<TrainingStore> store = AskForAnotherDatabase(failed, QStringLiteral("Brak połączenia"),
                                                                       dir.filePath("default.sqlite"), choice);
    EXPECT_TRUE(told.contains(failed.display())) << told.toStdString();
    EXPECT_TRUE(told.contains("Brak połączenia"));
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->path(), other);
    EXPECT_EQ(ChooseStartDatabase({}, choice, {}).location.path, other);
}

TEST(DialogAtStart, EndingTheProgramOpensNothing)
{
    QTemporaryDir dir;
    testing::DialogAnswer<QMessageBox> box([](QMessageBox* message) {
        for (QAbstractButton* button : message->buttons())
            if (button->text() == QStringLiteral("Zakończ"))
                button->click();
    });
    EXPECT_EQ(AskForAnotherDatabase({}, QStringLiteral("Zapamiętanego wyboru bazy nie można użyć"),
                                    dir.filePath("default.sqlite"), dir.filePath("database.txt")),
              nullptr);
    EXPECT_TRUE(box.seen());
    EXPECT_FALSE(QFile::exists(dir.filePath("default.sqlite")));
    EXPECT_FALSE(QFile::exists(dir.filePath("database.txt")));
}

// --- The dialog --------------------------------------------------------------

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(current_.Open(dir_.filePath("current.sqlite"))); }

    QTemporaryDir dir_;
    TrainingStore current_;
};

struct FieldCase {
    const char* name;
    const char* user;
    const char* host;
    const char* database;
    const char* says;  // empty: the fields are fine
};

class DialogFields : public ::testing::TestWithParam<FieldCase> {};

TEST_P(DialogFields, MakeAnAddressOrSayWhy)
{
    const FieldCase& c = GetParam();
    DatabaseDialog dialog(Server(c.user, c.host, 5433, c.database));
    DatabaseLocation location;
    QString error;
    const bool ok = dialog.ReadLocation(location, error);
    if (*c.says == '\0') {
        ASSERT_TRUE(ok) << error.toStdString();
        EXPECT_EQ(location.display(), Server(c.user, c.host, 5433, c.database).display());
    } else {
        EXPECT_FALSE(ok);
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.says))) << error.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Database, DialogFields,
    ::testing::Values(FieldCase{"Plain", "anna", "serwer.poradnia.local", "clinic", ""},
                      FieldCase{"NoUser", "", "192.168.1.10", "clinic", ""},
                      FieldCase{"Ipv6", "anna", "fe80::1", "clinic", ""},
                      FieldCase{"NoHost", "anna", "", "clinic", "Proszę podać serwer"},
                      FieldCase{"NoDatabase", "anna", "srv", "", "Proszę podać nazwę bazy"},
                      FieldCase{"UserWithAt", "anna@x", "srv", "clinic", "Nazwa użytkownika"},
                      FieldCase{"UserWithColon", "anna:secret", "srv", "clinic", "Nazwa użytkownika"},
                      FieldCase{"DatabaseWithSlash", "anna", "srv", "a/b", "Nazwa bazy"},
                      FieldCase{"HostWithSpace", "anna", "my server", "clinic", "nie jest nazwą serwera"},
                      FieldCase{"HostWithPath", "anna", "srv/x", "clinic", "nie jest nazwą serwera"}),
    [](const ::testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.name); });

TEST_F(DialogTest, RefusedServerIsToldAndNothingChanges)
{
    DatabaseDialog dialog(current_.location());
    dialog.SetLocation(Server("anna", "127.0.0.1", RefusingPort(), "clinic"));
    EXPECT_FALSE(Settle(dialog));
    EXPECT_TRUE(dialog.outcome().contains("Brak połączenia z serwerem")) << dialog.outcome().toStdString();

    EXPECT_FALSE(Settle(dialog, &DatabaseDialog::accept));
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.TakeStore(), nullptr);
    EXPECT_TRUE(dialog.outcome().contains("pracuje dalej na dotychczasowej")) << dialog.outcome().toStdString();
    EXPECT_TRUE(dialog.outcome().contains("Brak połączenia z serwerem"));
    EXPECT_TRUE(current_.isOpen());
}

// A server that does not answer: the window keeps running its events while
// the dialog waits, its fields and buttons wait with it, and the outcome
// names the server. Using it then changes nothing.
TEST_F(DialogTest, SilentServerKeepsTheWindowLive)
{
    const SilentPort silent;
    DatabaseDialog dialog(current_.location());
    dialog.SetAnswerTimeout(std::chrono::milliseconds(500));
    dialog.SetLocation(Server("anna", "127.0.0.1", silent.port(), "clinic"));
    auto* check = dialog.findChild<QPushButton*>(QStringLiteral("check"));
    auto* host = dialog.findChild<QLineEdit*>(QStringLiteral("host"));
    ASSERT_NE(check, nullptr);
    ASSERT_NE(host, nullptr);

    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        ++ticks;
        if (ticks == 1) {
            EXPECT_TRUE(dialog.waiting());
            EXPECT_FALSE(check->isEnabled());
            EXPECT_FALSE(host->isEnabled());
            EXPECT_TRUE(dialog.outcome().contains("Łączenie z serwerem")) << dialog.outcome().toStdString();
        }
    });
    tick.start(50);
    EXPECT_FALSE(Settle(dialog));
    EXPECT_GE(ticks, 3);
    EXPECT_TRUE(dialog.outcome().contains("nie odpowiedział")) << dialog.outcome().toStdString();
    EXPECT_TRUE(dialog.outcome().contains("Brak połączenia z serwerem bazy postgresql://anna@127.0.0.1"));
    EXPECT_TRUE(check->isEnabled());
    EXPECT_TRUE(host->isEnabled());

    EXPECT_FALSE(Settle(dialog, &DatabaseDialog::accept));
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.TakeStore(), nullptr);
    EXPECT_TRUE(dialog.outcome().contains("pracuje dalej na dotychczasowej")) << dialog.outcome().toStdString();
    EXPECT_TRUE(current_.isOpen());
}

// "Anuluj" while the dialog waits for a server closes it at once; the
// server's late answer changes nothing.
TEST_F(DialogTest, CancelWhileWaitingDropsTheAttempt)
{
    const SilentPort silent;
    for (void (DatabaseDialog::*step)() : {&DatabaseDialog::Check, &DatabaseDialog::accept}) {
        DatabaseDialog dialog(current_.location());
        dialog.SetAnswerTimeout(std::chrono::milliseconds(200));
        dialog.SetLocation(Server("anna", "127.0.0.1", silent.port(), "clinic"));
        QSignalSpy settled(&dialog, &DatabaseDialog::Settled);
        (dialog.*step)();
        ASSERT_TRUE(dialog.waiting());
        const QString waitingText = dialog.outcome();
        dialog.reject();
        EXPECT_FALSE(dialog.waiting());
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_FALSE(settled.wait(500));
        EXPECT_EQ(dialog.outcome(), waitingText);
        EXPECT_EQ(dialog.TakeStore(), nullptr);
    }
}

TEST_F(DialogTest, NewFileIsCheckedWithoutCreatingIt)
{
    DatabaseDialog dialog(current_.location());
    const QString path = dir_.filePath("new/clinic.sqlite");
    dialog.SetLocation(DatabaseLocation::File(path));
    EXPECT_TRUE(Settle(dialog)) << dialog.outcome().toStdString();
    EXPECT_TRUE(dialog.outcome().contains("zostanie utworzona nowa"));
    EXPECT_FALSE(QFile::exists(path));

    dialog.accept();
    ASSERT_EQ(dialog.result(), QDialog::Accepted) << dialog.outcome().toStdString();
    const std::unique_ptr<TrainingStore> store = dialog.TakeStore();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->isOpen());
    EXPECT_EQ(store->path(), path);
    EXPECT_TRUE(QFile::exists(path));
}

TEST_F(DialogTest, FileThatIsNoDatabaseIsRefused)
{
    const QString path = dir_.filePath("notes.sqlite");
    WriteText(path, QByteArray(4096, 'x'));
    DatabaseDialog dialog(current_.location());
    dialog.SetLocation(DatabaseLocation::File(path));
    EXPECT_FALSE(Settle(dialog));
    EXPECT_TRUE(dialog.outcome().contains("uszkodzony")) << dialog.outcome().toStdString();
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(QFile(path).size(), 4096);
}

TEST_F(DialogTest, FolderOrAddressInTheFileFieldIsRefused)
{
    DatabaseDialog dialog(current_.location());
    DatabaseLocation location;
    QString error;
    dialog.SetLocation(DatabaseLocation::File(dir_.path()));
    EXPECT_FALSE(dialog.ReadLocation(location, error));
    EXPECT_TRUE(error.contains("jest folderem")) << error.toStdString();
    dialog.SetLocation(DatabaseLocation::File("postgresql://anna@srv/clinic"));
    EXPECT_FALSE(dialog.ReadLocation(location, error));
    EXPECT_TRUE(error.contains("wygląda na adres serwera")) << error.toStdString();
}

TEST_F(DialogTest, TheDatabaseInUseAgainOpensNothingNew)
{
    DatabaseDialog dialog(current_.location());
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.TakeStore(), nullptr);
    EXPECT_EQ(dialog.chosen().path, current_.path());
}

TEST(DialogServer, ConnectsToARealServer)
{
    testing::PostgresServer server;
    if (!server.Start())
        GTEST_SKIP() << "no PostgreSQL server could be started: " << server.why().toStdString();
    DatabaseLocation address;
    QString error;
    ASSERT_TRUE(DatabaseLocation::Parse(server.CreateDatabase("dialog"), address, error)) << error.toStdString();
    DatabaseDialog dialog(DatabaseLocation::File("/nowhere/current.sqlite"));
    dialog.SetLocation(address);
    EXPECT_TRUE(Settle(dialog)) << dialog.outcome().toStdString();
    EXPECT_TRUE(dialog.outcome().contains("Połączenie działa"));

    // A database the server lacks is named as such.
    address.database = QStringLiteral("missing");
    dialog.SetLocation(address);
    EXPECT_FALSE(Settle(dialog));
    EXPECT_TRUE(dialog.outcome().contains("nie ma bazy")) << dialog.outcome().toStdString();

    address.database = QStringLiteral("dialog");
    dialog.SetLocation(address);
    EXPECT_TRUE(Settle(dialog, &DatabaseDialog::accept)) << dialog.outcome().toStdString();
    ASSERT_EQ(dialog.result(), QDialog::Accepted) << dialog.outcome().toStdString();
    const std::unique_ptr<TrainingStore> store = dialog.TakeStore();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->location().isPostgreSql());
    EXPECT_TRUE(store->AddPatient("Anna").has_value()) << store->error().toStdString();
}

// --- Switching the window ----------------------------------------------------

class SessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        catalog_.LoadFrom({testing::FakeFolder("good")}, qobject_cast<QApplication*>(QCoreApplication::instance()),
                          nullptr);
        for (const auto& module : catalog_.modules())
            module->SetCallback(&ReceiveResults);
    }
    void TearDown() override { catalog_.CloseAll(); }

    std::unique_ptr<TrainingStore> StoreWith(const QString& file, const QString& patient)
    {
        QString error;
        auto store = OpenDatabase(DatabaseLocation::File(dir_.filePath(file)), error);
        EXPECT_NE(store, nullptr) << error.toStdString();
        if (store != nullptr) {
            EXPECT_TRUE(store->AddPatient(patient).has_value());
        }
        return store;
    }
    static QStringList Patients(MainWindow& window)
    {
        QStringList names;
        auto* list = window.findChild<PatientList*>()->findChild<QListWidget*>();
        for (int row = 0; row < list->count(); ++row)
            names.append(list->item(row)->text());
        return names;
    }
    QString choiceFile() const { return dir_.filePath("config/database.txt"); }
    DesktopSession::WindowBuilder builder()
    {
        return [this](TrainingStore& store) {
            return std::make_unique<MainWindow>(catalog_, store, dir_.filePath("unsaved"));
        };
    }

    QTemporaryDir dir_;
    ModuleCatalog catalog_;
};

TEST_F(SessionTest, SwitchShowsTheNewDatabaseAndIsRemembered)
{
    DesktopSession session(builder(), StoreWith("a.sqlite", "Anna"), choiceFile());
    session.window().show();
    ASSERT_EQ(Patients(session.window()), QStringList{"Anna"});
    QPointer<MainWindow> old = &session.window();

    std::unique_ptr<TrainingStore> b = StoreWith("b.sqlite", "Bogdan");
    const DatabaseLocation chosen = b->location();
    ASSERT_TRUE(session.UseDatabase(chosen, std::move(b)));
    EXPECT_EQ(Patients(session.window()), QStringList{"Bogdan"});
    EXPECT_TRUE(session.window().isVisible());
    EXPECT_EQ(session.store().path(), dir_.filePath("b.sqlite"));
    // The old window goes once the event loop runs again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_TRUE(old.isNull());

    // The next start opens it, unless --db names another.
    EXPECT_EQ(ChooseStartDatabase({}, choiceFile(), dir_.filePath("default.sqlite")).location.path,
              dir_.filePath("b.sqlite"));
    EXPECT_EQ(ChooseStartDatabase(dir_.filePath("a.sqlite"), choiceFile(), {}).location.path,
              dir_.filePath("a.sqlite"));

    // Training still goes to the new database through the moved panels.
    session.window().findChild<QPushButton*>(QStringLiteral("start"))->click();
    EXPECT_EQ(session.store().TrainingCount(session.store().Patients().front().id), 1);
    session.Finish();
}

TEST_F(SessionTest, SameDatabaseAgainKeepsTheWindow)
{
    DesktopSession session(builder(), StoreWith("a.sqlite", "Anna"), choiceFile());
    MainWindow* window = &session.window();
    ASSERT_TRUE(session.UseDatabase(session.store().location(), nullptr));
    EXPECT_EQ(&session.window(), window);
    EXPECT_EQ(ChooseStartDatabase({}, choiceFile(), {}).location.path, dir_.filePath("a.sqlite"));
    session.Finish();
}

TEST_F(SessionTest, MenuOpensTheDialog)
{
    DesktopSession session(builder(), StoreWith("a.sqlite", "Anna"), choiceFile());
    QAction* action = nullptr;
    for (QAction* candidate : session.window().menuBar()->findChildren<QAction*>())
        if (candidate->text() == QStringLiteral("Baza danych…"))
            action = candidate;
    ASSERT_NE(action, nullptr);
    bool shown = false;
    QTimer::singleShot(0, [&shown] {
        auto* dialog = qobject_cast<DatabaseDialog*>(QApplication::activeModalWidget());
        shown = dialog != nullptr;
        if (dialog != nullptr)
            dialog->reject();
    });
    action->trigger();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(QFile::exists(choiceFile()));  // cancelled: nothing remembered
    session.Finish();
}

// A module whose training window lets events through could let the menu
// run mid-training; the switch then waits, and the training is stored in
// the database it started on.
DesktopSession* sessionInTraining = nullptr;
std::unique_ptr<TrainingStore>* storeOffered = nullptr;
bool switchedInTraining = true;

void SwitchDuringTraining(const TRN_RESULTS* results)
{
    const DatabaseLocation location = (*storeOffered)->location();
    switchedInTraining = sessionInTraining->UseDatabase(location, std::move(*storeOffered));
    ReceiveResults(results);
}

TEST_F(SessionTest, NoSwitchDuringATraining)
{
    DesktopSession session(builder(), StoreWith("a.sqlite", "Anna"), choiceFile());
    std::unique_ptr<TrainingStore> b = StoreWith("b.sqlite", "Bogdan");
    sessionInTraining = &session;
    storeOffered = &b;
    for (const auto& module : catalog_.modules())
        module->SetCallback(&SwitchDuringTraining);
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->accept();
    });
    answer.start(10);
    session.window().findChild<QPushButton*>(QStringLiteral("start"))->click();
    answer.stop();
    for (const auto& module : catalog_.modules())
        module->SetCallback(&ReceiveResults);
    EXPECT_FALSE(switchedInTraining);
    EXPECT_EQ(session.store().path(), dir_.filePath("a.sqlite"));
    EXPECT_EQ(session.store().TrainingCount(session.store().Patients().front().id), 1);
    EXPECT_FALSE(QFile::exists(choiceFile()));
    session.Finish();
}

// The dialog as the therapist sees it over the window on a 1366x768 screen.
TEST_F(SessionTest, DialogScreenshot)
{
    DesktopSession session(builder(), StoreWith("a.sqlite", "Anna"), choiceFile());
    session.window().resize(1366, 768);
    session.window().show();
    DatabaseDialog dialog(Server("terapeuta", "serwer.poradnia.local", 0, "poradnia"), &session.window());
    dialog.SetLocation(Server("terapeuta", "127.0.0.1", RefusingPort(), "poradnia"));
    Settle(dialog);
    dialog.adjustSize();
    QPixmap screen = session.window().grab();
    const QPixmap shot = dialog.grab();
    {
        QPainter painter(&screen);
        painter.fillRect(screen.rect(), QColor(0, 0, 0, 60));
        painter.drawPixmap((screen.width() - shot.width()) / 2, (screen.height() - shot.height()) / 2, shot);
    }
    QDir().mkpath(QStringLiteral(SHOT_DIR));
    EXPECT_TRUE(screen.save(QStringLiteral(SHOT_DIR "/database_dialog.png")));
    EXPECT_LE(shot.width(), 1366);
    EXPECT_LE(shot.height(), 768);
    session.Finish();
}

} // namespace
} // namespace sentara::host
