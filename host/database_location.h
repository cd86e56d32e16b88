// Where the trainings are kept: an SQLite file on this machine, or a
// PostgreSQL database on a server several workstations share.
#pragma once

#include <QString>

namespace sentara::host {

struct DatabaseLocation {
    enum class Engine { SQLite, PostgreSQL };

    Engine engine = Engine::SQLite;
    // SQLite: the database file.
    QString path;
    // PostgreSQL: the server and the database. An empty user lets the
    // client library choose (the login name); port 0 means its default.
    QString user;
    QString host;
    int port = 0;
    QString database;

    bool isPostgreSql() const { return engine == Engine::PostgreSQL; }
    // The file path, or postgresql://user@host:port/database.
    QString display() const;

    // "postgresql://USER@HOST[:PORT]/DB" (or "postgres://…") names a server;
    // anything else is an SQLite file path. A password in the address is
    // refused: it would show in the process list, so it belongs in
    // PGPASSFILE or ~/.pgpass. False with `error` set when the address
    // cannot be used.
    static bool Parse(const QString& text, DatabaseLocation& location, QString& error);
    static DatabaseLocation File(const QString& path);
};

} // namespace sentara::host
