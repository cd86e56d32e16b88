// The schema of the training database and the steps that bring any earlier
// version up to date, one list for SQLite and PostgreSQL alike.
//
// The whole migration runs in one exclusive transaction: SQLite's BEGIN
// EXCLUSIVE, or PostgreSQL's transaction-scoped advisory lock. A second host
// opening the same fresh database waits, then finds the schema done. Running
// it again on a current database changes nothing.
#pragma once

#include "database_location.h"

#include <QSqlDatabase>
#include <QString>

namespace sentara::host {

struct MigrationResult {
    bool ok = false;
    // The version found before migrating (-1 when it could not be read).
    int found = -1;
    // Why it failed; the database is then unchanged.
    QString error;
    // The version in the database was newer than this build knows.
    bool newer = false;
};

// Brings the open database to `target`.
MigrationResult MigrateSchema(QSqlDatabase& db, DatabaseLocation::Engine engine, int target);

// The version stored in the database: PRAGMA user_version for SQLite, the
// one-row table schema_version for PostgreSQL (0 before it exists). -1 on
// error.
int ReadSchemaVersion(QSqlDatabase& db, DatabaseLocation::Engine engine);

// The SQL written for SQLite in the steps, in PostgreSQL's words where the
// two differ (row ids, 8-byte floats, the current time).
QString ForEngine(const QString& sql, DatabaseLocation::Engine engine);

} // namespace sentara::host
