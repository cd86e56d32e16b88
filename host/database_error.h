// What a failure of the database driver means for the therapist: the
// driver's own reason, and for the failures we know what can be done.
#pragma once

#include "database_location.h"

#include <QSqlError>
#include <QString>

namespace sentara::host {

enum class DatabaseTrouble {
    Other,
    Damaged,      // SQLite: the file is malformed or no database at all
    DiskFull,
    ReadOnly,     // no right to write the file or its folder
    Busy,         // another program held the database longer than we wait
    ConnectionLost,  // the PostgreSQL server cannot be reached (any more)
    LoginRefused,    // PostgreSQL: unknown user or wrong password
    NoDatabase,      // PostgreSQL: the server has no database of that name
};

DatabaseTrouble ClassifyError(const QSqlError& error, DatabaseLocation::Engine engine);

// The driver's reason followed by the advice for its kind of trouble, e.g.
// "database disk image is malformed. Plik bazy jest uszkodzony: …".
QString ExplainError(const QSqlError& error, const DatabaseLocation& location);

// How long SQLite waits for another host to finish writing, in milliseconds.
constexpr int kBusyTimeoutMs = 30000;

// How long the client library waits for a PostgreSQL server to answer a
// connection, in seconds.
constexpr int kConnectTimeoutSeconds = 10;

} // namespace sentara::host
