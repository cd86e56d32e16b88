// Reaching a database server from the event loop: what each kind of
// address comes to, and that a dropped probe stays silent.
#include "local_ports.h"
#include "server_probe.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTcpServer>

#include <chrono>
#include <functional>

namespace sentara::host {
namespace {

using namespace std::chrono_literals;
using Outcome = ServerProbe::Outcome;

TEST(ServerProbe, EachKindOfAddressComesToItsOutcome)
{
    QTcpServer listening;
    ASSERT_TRUE(listening.listen(QHostAddress::LocalHost));
    const testing::SilentPort silent;
    const struct {
        const char* what;
        std::function<int()> port;
        Outcome expected;
    } cases[] = {
        {"a server that listens", [&] { return static_cast<int>(listening.serverPort()); }, Outcome::Answered},
        {"a port where nothing listens", [] { return testing::RefusingPort(); }, Outcome::Unreachable},
        {"a port that says nothing", [&] { return silent.port(); }, Outcome::Silent},
    };
    for (const auto& c : cases) {
        ServerProbe probe;
        QSignalSpy finished(&probe, &ServerProbe::Finished);
        probe.Start(QStringLiteral("127.0.0.1"), c.port(), 300ms);
        EXPECT_TRUE(probe.running()) << c.what;
        ASSERT_TRUE(finished.wait(5000)) << c.what;
        EXPECT_EQ(finished.first().first().value<Outcome>(), c.expected) << c.what;
        EXPECT_FALSE(probe.running()) << c.what;
        EXPECT_FALSE(finished.wait(400)) << c.what << ": a second outcome";
    }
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
}

} // namespace
} // namespace sentara::host
