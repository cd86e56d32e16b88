// The wait for the database server at the program's start: a quick server
// opens without a window, a silent one shows a window that names it and
// ends with the reason, and "Anuluj" ends the wait at once.
#include "local_ports.h"
#include "dialog_answer.h"
#include "server_wait.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <chrono>

namespace sentara::host {
namespace {

using namespace std::chrono_literals;

DatabaseLocation Server(int port)
{
    DatabaseLocation location;
    location.engine = DatabaseLocation::Engine::PostgreSQL;
    location.user = QStringLiteral("anna");
    location.host = QStringLiteral("127.0.0.1");
    location.port = port;
    location.database = QStringLiteral("clinic");
    return location;
}

DatabaseLocation Broadcast()
{
    DatabaseLocation location = Server(5432);
    location.host = QStringLiteral("255.255.255.255");
    return location;
}

// The waiting window while it is up, or null.
QProgressDialog* WaitingWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<QProgressDialog*>(widget); window != nullptr && window->isVisible())
            return window;
    return nullptr;
}

// A server that answers the probe's question as a database server does.
class AnsweringServer {
public:
    AnsweringServer()
    {
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* client = server_.nextPendingConnection())
                QObject::connect(client, &QTcpSocket::readyRead, [client] {
                    client->readAll();
                    client->write("N");
                });
        });
    }
    int port() const { return server_.serverPort(); }

private:
    QTcpServer server_;
};

TEST(WaitForServerAtStart, ServersThatAnswerOrRefuseGoOnWithoutAWindow)
{
    AnsweringServer answering;
    const struct {
        const char* what;
        DatabaseLocation location;
    } cases[] = {
        {"a database file", DatabaseLocation::File(QStringLiteral("/nowhere/trainings.sqlite"))},
        {"a server that answers", Server(answering.port())},
        // The client library says at once why, in its own words.
        {"a port where nothing listens", Server(testing::RefusingPort())},
        // The system refuses at once, before the probe could wait.
        {"a broadcast address", Broadcast()},
    };
    for (const auto& c : cases) {
        bool windowSeen = false;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] { windowSeen = windowSeen || WaitingWindow() != nullptr; });
        look.start(5);
        QString error;
        EXPECT_TRUE(WaitForServerAtStart(c.location, error, 5s)) << c.what;
        EXPECT_TRUE(error.isEmpty()) << c.what << ": " << error.toStdString();
        EXPECT_FALSE(windowSeen) << c.what;
    }
}

// Nothing answers: the window comes up, names the server, the program's
// events keep running, and the wait ends with the reason.
TEST(WaitForServerAtStart, SilentServerIsWaitedForInAWindow)
{
    const testing::SilentPort silent;
    const DatabaseLocation location = Server(silent.port());
    QString label;
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        ++ticks;
        if (QProgressDialog* window = WaitingWindow(); window != nullptr && label.isEmpty())
            label = window->labelText();
    });
    tick.start(20);
    QString error;
    EXPECT_FALSE(WaitForServerAtStart(location, error, 1500ms));
    EXPECT_EQ(label, QStringLiteral("Łączenie z serwerem bazy %1…").arg(location.display()));
    EXPECT_GE(ticks, 20);
    EXPECT_EQ(WaitingWindow(), nullptr);
    EXPECT_TRUE(error.startsWith(QStringLiteral("Nie można otworzyć bazy %1: serwer nie odpowiedział w ciągu 1.5 s")
                                     .arg(location.display())))
        << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("Brak połączenia z serwerem bazy %1").arg(location.display())))
        << error.toStdString();
}

TEST(WaitForServerAtStart, CancelEndsTheWaitAtOnce)
{
    const testing::SilentPort silent;
    const DatabaseLocation location = Server(silent.port());
    testing::DialogAnswer<QProgressDialog> answer([](QProgressDialog* window) {
        for (QPushButton* button : window->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("Anuluj"))
                button->click();
    });
    QElapsedTimer clock;
    clock.start();
    QString error;
    EXPECT_FALSE(WaitForServerAtStart(location, error, 60s));
    EXPECT_TRUE(answer.seen());
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_EQ(error, QStringLiteral("Przerwano łączenie z serwerem bazy %1.").arg(location.display()));
    EXPECT_EQ(WaitingWindow(), nullptr);
}

} // namespace
} // namespace sentara::host
