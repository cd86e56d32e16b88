// A PostgreSQL server of the test's own: a fresh cluster in a temporary
// folder (initdb), run by an unprivileged user when the test runs as root,
// listening on a free port of 127.0.0.1 only, with trust authentication for
// the cluster's one user. Stopped and removed with the object.
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace sentara::host::testing {

class PostgresServer {
public:
    PostgresServer() = default;
    PostgresServer(const PostgresServer&) = delete;
    PostgresServer& operator=(const PostgresServer&) = delete;
    ~PostgresServer();

    // Makes the cluster and starts the server; false with why() set when
    // it cannot (no server installed, no right to run it).
    bool Start();
    // Stops the server at once, as a crash or a lost network would.
    void Kill();
    // Starts the server again on the same cluster and port.
    bool Restart();

    // A new empty database on the server; its postgresql:// address.
    QString CreateDatabase(const QString& name);
    const QString& why() const { return why_; }
    int port() const { return port_; }

private:
    bool Run(const QString& program, const QStringList& arguments, int timeoutMs, bool asServerUser);
    bool Launch();
    QStringList AsServerUser(const QString& program, const QStringList& arguments) const;

    QString bin_;
    std::unique_ptr<QTemporaryDir> root_;
    QString data_;
    QString sockets_;
    int port_ = 0;
    // The system user and group running the server, empty for this one.
    QString user_;
    QString group_;
    std::unique_ptr<QProcess> server_;
    QString why_;
};

} // namespace sentara::host::testing
