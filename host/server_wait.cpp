/*
 * Holds the program's start until a probe of the PostgreSQL server ends or the user cancels, while
 * a nested event loop keeps the waiting window responsive. The probe's outcome becomes either a
 * go-ahead for the client library or a worded error. Both ways out quit the same loop, which lets
 * the wait return.
 */
#include "server_wait.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QSqlError>
#include <QTimer>

namespace sentara::host {
namespace {

// A server that answers in a moment starts the program without a flash of
// the waiting window.
constexpr int kShowWaitAfterMs = 400;

} // namespace

int ServerPort(const DatabaseLocation& location)
{
    return location.port > 0 ? location.port : 5432;
}

bool ClientLibraryAnswersAtOnce(ServerProbe::Outcome outcome)
{
    return outcome == ServerProbe::Outcome::Answered || outcome == ServerProbe::Outcome::Unreachable;
}

QString NoServerText(const DatabaseLocation& location, ServerProbe::Outcome outcome, const QString& reason,
                     std::chrono::milliseconds timeout)
{
    // The seconds are a double, so a fraction survives: 2500 ms reads as 2.5 s, 10000 ms as 10 s.
    const QString why = outcome == ServerProbe::Outcome::NotFound
                            ? reason
                            : QObject::tr("serwer nie odpowiedział w ciągu %1 s")
                                  .arg(std::chrono::duration<double>(timeout).count());
    return QObject::tr("Nie można otworzyć bazy %1: %2")
        .arg(location.display(), ExplainError(QSqlError(QString(), why, QSqlError::ConnectionError), location));
}

bool WaitForServerAtStart(const DatabaseLocation& location, QString& error, std::chrono::milliseconds timeout)
{
    if (!location.isPostgreSql())
        return true;
    // The range 0 to 0 gives a busy indicator, as there is no progress to measure.
    QProgressDialog window(QObject::tr("Łączenie z serwerem bazy %1…").arg(location.display()),
                           QObject::tr("Anuluj"), 0, 0);
    window.setWindowTitle(QObject::tr("Orvalis"));
    window.setObjectName(QStringLiteral("serverWait"));
    window.setAutoClose(false);
    window.setAutoReset(false);
    // Shown by a timer of its own: the dialog's own delay counts from the
    // first progress value, and this wait has none.
    QTimer::singleShot(kShowWaitAfterMs, &window, &QWidget::show);

    QEventLoop loop;
    ServerProbe probe;
    bool found = false;
    QObject::connect(&probe, &ServerProbe::Finished, &loop,
                     [&](ServerProbe::Outcome outcome, const QString& reason) {
                         // An Unreachable outcome also counts as found and leaves error untouched.
                         found = ClientLibraryAnswersAtOnce(outcome);
                         if (!found)
                             error = NoServerText(location, outcome, reason, timeout);
                         loop.quit();
                     });
    // The probe is dropped before the loop quits, so no late Finished can overwrite this error;
    // found is still false.
    QObject::connect(&window, &QProgressDialog::canceled, &loop, [&] {
        probe.Cancel();
        error = QObject::tr("Przerwano łączenie z serwerem bazy %1.").arg(location.display());
        loop.quit();
    });
    // Start comes after both connections. Finished is never emitted from inside it, so quit cannot
    // come before exec and be lost.
    probe.Start(location.host, ServerPort(location), timeout);
    loop.exec();
    return found;
}

} // namespace sentara::host
