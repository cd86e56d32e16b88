// Reaching a database server from the event loop: what each kind of
// address comes to, and that a dropped probe stays silent.
#include "local_ports.h"
#include "server_probe.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

#include <chrono>
#include <functional>

namespace sentara::host {
namespace {

using namespace std::chrono_literals;
using Outcome = ServerProbe::Outcome;

// An address the system refuses to connect to without trying.
constexpr const char* kBroadcast = "255.255.255.255";

// A loopback server that takes connections and treats what it is sent in
// one of the ways a program at a database address may.
class LoopbackServer {
public:
    enum class Manner { AnswersTheQuestion, SaysNothing, HangsUp };

    explicit LoopbackServer(Manner manner)
    {
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
        QObject::connect(&server_, &QTcpServer::newConnection, [this, manner] {
            while (QTcpSocket* client = server_.nextPendingConnection()) {
                if (manner == Manner::HangsUp) {
                    client->close();
                    continue;
                }
                QObject::connect(client, &QTcpSocket::readyRead, [this, client, manner] {
                    heard_ += client->readAll();
                    if (manner == Manner::AnswersTheQuestion && heard_.size() >= 8)
                        client->write("N");
                });
            }
        });
    }
    int port() const { return server_.serverPort(); }
    const QByteArray& heard() const { return heard_; }

private:
    QTcpServer server_;
    QByteArray heard_;
};

TEST(ServerProbe, EachKindOfAddressComesToItsOutcome)
{
    using Manner = LoopbackServer::Manner;
    LoopbackServer database(Manner::AnswersTheQuestion);
    LoopbackServer mute(Manner::SaysNothing);
    LoopbackServer hangingUp(Manner::HangsUp);
    const testing::SilentPort silent;
    const struct {
        const char* what;
        std::function<int()> port;
        Outcome expected;
        const char* host = "127.0.0.1";
    } cases[] = {
        {"a server that answers", [&] { return database.port(); }, Outcome::Answered},
        {"a server that takes the connection and says nothing", [&] { return mute.port(); }, Outcome::Silent},
        {"a server that hangs up at once", [&] { return hangingUp.port(); }, Outcome::Unreachable},
        {"a port where nothing listens", [] { return testing::RefusingPort(); }, Outcome::Unreachable},
        {"a port that takes no connection", [&] { return silent.port(); }, Outcome::Silent},
        {"a broadcast address, which the system refuses at once", [] { return 5432; }, Outcome::Unreachable,
         kBroadcast},
    };
    for (const auto& c : cases) {
        ServerProbe probe;
        QSignalSpy finished(&probe, &ServerProbe::Finished);
        probe.Start(QString::fromLatin1(c.host), c.port(), 300ms);
        EXPECT_TRUE(finished.isEmpty()) << c.what << ": an outcome from inside Start";
        EXPECT_TRUE(probe.running()) << c.what;
        ASSERT_TRUE(finished.wait(5000)) << c.what;
        EXPECT_EQ(finished.first().first().value<Outcome>(), c.expected) << c.what;
        EXPECT_FALSE(probe.running()) << c.what;
        EXPECT_FALSE(finished.wait(400)) << c.what << ": a second outcome";
    }
    // The question is the protocol's request for encryption, as the client
    // library itself sends it first.
    EXPECT_EQ(database.heard(), QByteArray::fromHex("0000000804d2162f"));
    EXPECT_EQ(mute.heard(), QByteArray::fromHex("0000000804d2162f"));
}

// A probe cancelled, or started again before its answer came, reports
// nothing for the attempt dropped.
TEST(ServerProbe, ADroppedProbeReportsNothing)
{
    const testing::SilentPort silent;
    ServerProbe probe;
    QSignalSpy finished(&probe, &ServerProbe::Finished);
    probe.Start(QStringLiteral("127.0.0.1"), silent.port(), 200ms);
    probe.Cancel();
    EXPECT_FALSE(probe.running());
    EXPECT_FALSE(finished.wait(500));

    probe.Start(QStringLiteral("127.0.0.1"), silent.port(), 200ms);
    probe.Start(QStringLiteral("127.0.0.1"), testing::RefusingPort(), 5000ms);
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_EQ(finished.first().first().value<Outcome>(), Outcome::Unreachable);
    EXPECT_FALSE(finished.wait(500));

    // An outcome the system gave at once waits for the event loop, and is
    // dropped with its probe like any other.
    finished.clear();
    probe.Start(QString::fromLatin1(kBroadcast), 5432, 5000ms);
    probe.Cancel();
    EXPECT_FALSE(finished.wait(300));
    probe.Start(QString::fromLatin1(kBroadcast), 5432, 5000ms);
    probe.Start(QStringLiteral("127.0.0.1"), silent.port(), 200ms);
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_EQ(finished.first().first().value<Outcome>(), Outcome::Silent);
    EXPECT_FALSE(finished.wait(500));
}

} // namespace
} // namespace sentara::host
