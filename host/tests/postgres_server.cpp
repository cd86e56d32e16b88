/*
 * Runs a throwaway PostgreSQL cluster for tests. Start finds the binaries, makes the folders, runs
 * initdb and picks a port; Launch then starts the server and polls until a login works. Restart
 * goes through Kill and Launch on the same data folder and port, so the databases remain. Start,
 * Launch and CreateDatabase put the reason for a failure in why_. Start has to succeed before
 * Restart or CreateDatabase, which rely on the port and folders it sets.
 */
#include "postgres_server.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

namespace sentara::host::testing {
namespace {

constexpr const char* kDatabaseUser = "sentara";

// initdb and postgres of the newest server installed (Debian keeps each
// major version in its own folder).
QString ServerBinaries()
{
    const QDir versions(QStringLiteral("/usr/lib/postgresql"));
    QStringList found = versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Compared as numbers, because as text "9" would come before "16" in this descending order. A
    // name that is not a number counts as 0 and goes last.
    std::sort(found.begin(), found.end(), [](const QString& a, const QString& b) { return a.toInt() > b.toInt(); });
    for (const QString& version : found) {
        const QString bin = versions.filePath(version + QStringLiteral("/bin"));
        if (QFile::exists(bin + QStringLiteral("/initdb")) && QFile::exists(bin + QStringLiteral("/postgres")))
            return bin;
    }
    return {};
}

// A port of 127.0.0.1 nobody listens on right now.
int FreePort()
{
    // Port 0 lets the kernel choose. The socket is closed again before the server binds, so the
    // port is free only at this moment. A result of 0 means failure, and Start checks for it.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

} // namespace

PostgresServer::~PostgresServer()
{
    // Stops the server before the members are destroyed, because root_ deletes the cluster's
    // folder.
    Kill();
}

QStringList PostgresServer::AsServerUser(const QString& program, const QStringList& arguments) const
{
    // Both results put the program to execute first, since Run and Launch split the list with
    // front() and mid(1).
    if (user_.isEmpty())
        return QStringList{program} + arguments;
    // setpriv changes the user and runs the program in its own place, so
    // the process the test holds is the server itself.
    return QStringList{QStringLiteral("setpriv"), QStringLiteral("--reuid=") + user_,
                       QStringLiteral("--regid=") + group_, QStringLiteral("--clear-groups"), program} +
           arguments;
}

bool PostgresServer::Run(const QString& program, const QStringList& arguments, int timeoutMs, bool asServerUser)
{
    const QStringList command = asServerUser ? AsServerUser(program, arguments) : QStringList{program} + arguments;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Needs root_ to be set. The server user can enter this folder, which may not hold for the
    // folder the test was started in.
    process.setWorkingDirectory(root_->path());
    process.start(command.front(), command.mid(1));
    // Also false when the program could not be started at all, so the message covers that case
    // too.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        why_ = QStringLiteral("%1 did not finish").arg(program);
        return false;
    }
    // The exit status comes first because an exit code means nothing after a crash.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        why_ = QStringLiteral("%1 failed: %2").arg(program, QString::fromLocal8Bit(process.readAll()).trimmed());
        return false;
    }
    return true;
}

bool PostgresServer::Start()
{
    bin_ = ServerBinaries();
    if (bin_.isEmpty()) {
        why_ = QStringLiteral("no PostgreSQL server under /usr/lib/postgresql (Debian package postgresql)");
        return false;
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
        why_ = QStringLiteral("Qt has no QPSQL driver (Debian package libqt6sql6-psql)");
        return false;
    }
    // Run as root, the server user must reach the folder: /tmp is open to
    // all, where a TMPDIR under /root would not be.
    const QString temporary = geteuid() == 0 ? QStringLiteral("/tmp") : QDir::tempPath();
    root_ = std::make_unique<QTemporaryDir>(temporary + QStringLiteral("/sentara-pg-XXXXXX"));
    if (!root_->isValid()) {
        why_ = QStringLiteral("no temporary folder");
        return false;
    }
    data_ = root_->filePath(QStringLiteral("data"));
    sockets_ = root_->filePath(QStringLiteral("sockets"));
    QDir().mkpath(data_);
    QDir().mkpath(sockets_);
    // The server refuses to run as root: the cluster belongs to nobody.
    if (geteuid() == 0) {
        user_ = QStringLiteral("nobody");
        group_ = QStringLiteral("nogroup");
        // QTemporaryDir makes its folder for the owner alone. The added execute bits let the
        // server user pass through to data and sockets without being able to list the folder.
        QFile::setPermissions(root_->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner | QFileDevice::ExeGroup |
                                                 QFileDevice::ExeOther);
        // Runs as root, since only root may give files away; mkpath has just made both folders as
        // root's.
        if (!Run(QStringLiteral("/bin/chown"), {QStringLiteral("nobody:nogroup"), data_, sockets_}, 10000, false))
            return false;
    }
    // Runs as the server user, because initdb also refuses root and the files must belong to
    // whoever runs postgres. Skipping the sync saves time on a cluster that is thrown away.
    if (!Run(bin_ + QStringLiteral("/initdb"),
             {QStringLiteral("-D"), data_, QStringLiteral("-U"), QLatin1String(kDatabaseUser),
              QStringLiteral("--auth=trust"), QStringLiteral("-E"), QStringLiteral("UTF8"),
              QStringLiteral("--locale=C"), QStringLiteral("--no-sync")},
             120000, true))
        return false;
    // Chosen once and kept, so addresses returned by CreateDatabase still hold after a Restart.
    port_ = FreePort();
    if (port_ == 0) {
        why_ = QStringLiteral("no free port on 127.0.0.1");
        return false;
    }
    return Launch();
}

bool PostgresServer::Launch()
{
    // The socket folder is set because the default one may not be writable for this user. With
    // fsync off, committed data still survives Kill: the system keeps the written pages when only
    // the process dies.
    const QStringList command = AsServerUser(
        bin_ + QStringLiteral("/postgres"),
        {QStringLiteral("-D"), data_, QStringLiteral("-p"), QString::number(port_), QStringLiteral("-k"), sockets_,
         QStringLiteral("-c"), QStringLiteral("listen_addresses=127.0.0.1"), QStringLiteral("-c"),
         QStringLiteral("fsync=off"), QStringLiteral("-c"), QStringLiteral("max_connections=40")});
    server_ = std::make_unique<QProcess>();
    server_->setProcessChannelMode(QProcess::MergedChannels);
    server_->setWorkingDirectory(root_->path());
    server_->start(command.front(), command.mid(1));
    if (!server_->waitForStarted(10000)) {
        why_ = QStringLiteral("postgres did not start: %1").arg(server_->errorString());
        return false;
    }
    // Ready when a connection to the maintenance database works.
    const QString name = QStringLiteral("pg-ready-%1").arg(port_);
    bool ready = false;
    QDeadlineTimer deadline(60000);
    // The process runs before it takes logins, so early failures are expected. Tries are repeated
    // with 100 ms pauses for up to 60 seconds.
    while (!ready && !deadline.hasExpired() && server_->state() == QProcess::Running) {
        {
            // The inner block destroys db before removeDatabase, which must not be called while a
            // copy of the connection is in use.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
            db.setHostName(QStringLiteral("127.0.0.1"));
            db.setPort(port_);
            db.setUserName(QLatin1String(kDatabaseUser));
            db.setDatabaseName(QStringLiteral("postgres"));
            ready = db.open();
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        if (!ready)
            QThread::msleep(100);
    }
    if (!ready) {
        // The output is read before Kill, which destroys the process object holding it.
        why_ = QStringLiteral("postgres did not accept connections: %1")
                   .arg(QString::fromLocal8Bit(server_->readAll()).trimmed());
        Kill();
    }
    return ready;
}

void PostgresServer::Kill()
{
    // Null before the first launch and after an earlier Kill, so repeated calls do nothing.
    if (server_ == nullptr)
        return;
    if (server_->state() != QProcess::NotRunning) {
        // SIGQUIT: the server stops at once, without a checkpoint, as in a
        // crash, and ends its backends.
        ::kill(static_cast<pid_t>(server_->processId()), SIGQUIT);
        // A server that has not ended within 20 seconds gets SIGKILL instead.
        if (!server_->waitForFinished(20000)) {
            server_->kill();
            server_->waitForFinished(5000);
        }
    }
    server_.reset();
}

bool PostgresServer::Restart()
{
    // Does nothing if the test has already stopped the server. After the hard stop PostgreSQL
    // replays its log while starting, and the polling in Launch waits for that.
    Kill();
    return Launch();
}

QString PostgresServer::CreateDatabase(const QString& database)
{
    const QString name = QStringLiteral("pg-create-%1").arg(port_);
    bool ok = false;
    {
        // Both db and query must be gone before removeDatabase, hence the block; ok carries the
        // result out of it.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(QStringLiteral("127.0.0.1"));
        db.setPort(port_);
        db.setUserName(QLatin1String(kDatabaseUser));
        db.setDatabaseName(QStringLiteral("postgres"));
        if (db.open()) {
            QSqlQuery query(db);
            // CREATE DATABASE needs a session in some existing database, here the maintenance one.
            // The quotes keep capitals in the name, and a name already taken fails with the
            // server's message in why_.
            ok = query.exec(QStringLiteral("CREATE DATABASE \"%1\"").arg(database));
            if (!ok)
                why_ = query.lastError().text();
        } else {
            why_ = db.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    if (!ok)
        return {};
    // Holds no password, because initdb set up trust authentication.
    return QStringLiteral("postgresql://%1@127.0.0.1:%2/%3").arg(QLatin1String(kDatabaseUser)).arg(port_).arg(database);
}

} // namespace sentara::host::testing
