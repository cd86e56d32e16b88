/*
 * Turns the text given for a database into a location, and a location back into text for display.
 * Parse decides by the scheme alone whether the text means a server; other non-empty text becomes
 * a file path unchecked. `location` is written only after the checks have passed, so a refused
 * text leaves the caller's value as it was.
 */
#include "database_location.h"

#include <QUrl>

namespace sentara::host {

QString DatabaseLocation::display() const
{
    if (!isPostgreSql())
        return path;
    const QString userPart = user.isEmpty() ? QString() : user + QLatin1Char('@');
    // QUrl hands out an IPv6 host without its brackets; they are put back so that ::1 with port
    // 5432 reads [::1]:5432.
    const QString hostPart = host.contains(QLatin1Char(':')) ? QStringLiteral("[%1]").arg(host) : host;
    const QString portPart = port > 0 ? QStringLiteral(":%1").arg(port) : QString();
    // One arg call fills the four places in a single pass, so a "%2" inside a user name is not
    // taken for a placeholder.
    return QStringLiteral("postgresql://%1%2%3/%4").arg(userPart, hostPart, portPart, database);
}

DatabaseLocation DatabaseLocation::File(const QString& path)
{
    DatabaseLocation location;
    location.path = path;
    return location;
}

bool DatabaseLocation::Parse(const QString& text, DatabaseLocation& location, QString& error)
{
    const bool server = text.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive) ||
                        text.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
    if (!server) {
        if (text.isEmpty()) {
            error = QStringLiteral("the database needs a file path or a postgresql:// address");
            return false;
        }
        location = File(text);
        return true;
    }
    const QUrl url(text, QUrl::StrictMode);
    // Drops the leading slash: "/trainings" becomes "trainings", while "/a/b" becomes "a/b" and is
    // refused below.
    const QString database = url.path().mid(1);
    if (!url.isValid() || url.host().isEmpty()) {
        error = QStringLiteral("%1 is not a server address of the form postgresql://USER@HOST[:PORT]/DATABASE")
                    .arg(text);
        return false;
    }
    if (!url.password().isEmpty()) {
        error = QStringLiteral("a password does not belong in the database address (it would show in the "
                               "process list): put it in ~/.pgpass or the file PGPASSFILE names");
        return false;
    }
    if (database.isEmpty() || database.contains(QLatin1Char('/'))) {
        error = QStringLiteral("%1 names no database: postgresql://USER@HOST[:PORT]/DATABASE").arg(text);
        return false;
    }
    if (url.hasQuery() || url.hasFragment()) {
        error = QStringLiteral("%1: the database address takes no options after the database name").arg(text);
        return false;
    }
    // Starts from a fresh value so that no file path from earlier use stays beside the server.
    location = DatabaseLocation{};
    location.engine = Engine::PostgreSQL;
    location.user = url.userName();
    location.host = url.host();
    location.port = url.port(0);
    location.database = database;
    return true;
}

} // namespace sentara::host
