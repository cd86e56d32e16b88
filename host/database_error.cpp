/*
 * Turns a QSqlError into text for the therapist: the database's own message followed by advice on
 * what to do. ExplainError has the error sorted into a kind of trouble, for SQLite by its numeric
 * result code, for PostgreSQL by the SQLSTATE and the words of the message. Advice then words the
 * instruction for that kind and location. A kind without advice leaves the message to stand alone.
 */
#include "database_error.h"

namespace sentara::host {
namespace {

// SQLite's primary result codes, as QSQLITE reports them (the low byte of
// its extended code).
enum SqliteCode {
    kBusy = 5,
    kLocked = 6,
    kReadOnly = 8,
    kIoError = 10,
    kCorrupt = 11,
    kFull = 13,
    kCantOpen = 14,
    kNotADatabase = 26,
};

DatabaseTrouble ClassifySqlite(const QSqlError& error)
{
    bool numeric = false;
    // The mask reduces an extended code to its primary one: 1032 & 0xff is 8, which is kReadOnly.
    const int code = error.nativeErrorCode().toInt(&numeric) & 0xff;
    // Text that is no number converts to 0, so the flag and not the value tells that there was no
    // code.
    if (!numeric)
        return DatabaseTrouble::Other;
    switch (code) {
    case kCorrupt:
    case kNotADatabase:
        return DatabaseTrouble::Damaged;
    case kFull:
        return DatabaseTrouble::DiskFull;
    // Both codes get the same advice, to check the rights to the file and its folder.
    case kReadOnly:
    case kCantOpen:
        return DatabaseTrouble::ReadOnly;
    case kBusy:
    case kLocked:
        return DatabaseTrouble::Busy;
    // The I/O code covers many causes; it counts as a full disk only when the text says so.
    case kIoError:
        return error.text().contains(QLatin1String("full"), Qt::CaseInsensitive) ? DatabaseTrouble::DiskFull
                                                                                  : DatabaseTrouble::Other;
    default:
        return DatabaseTrouble::Other;
    }
}

// The tests run from the specific to the general. A refused login or a missing database at
// connection time also has the type ConnectionError, so testing for a lost connection first would
// hide both and advise checking the network.
DatabaseTrouble ClassifyPostgreSql(const QSqlError& error)
{
    const QString state = error.nativeErrorCode();
    const QString said = error.databaseText();
    // The server answered, but refused: no use trying again unchanged.
    // (At connection time QPSQL passes no state, only the server's words.)
    if (state == QLatin1String("28P01") || state == QLatin1String("28000") ||
        said.contains(QLatin1String("password authentication failed")) ||
        said.contains(QLatin1String("no password supplied")) ||
        (said.contains(QLatin1String("role \"")) && said.contains(QLatin1String("does not exist"))))
        return DatabaseTrouble::LoginRefused;
    // The quoted word separates two similar messages: role "anna" does not exist was caught above
    // as a refused login, while database "treningi" does not exist ends here. The name stands
    // between the two parts, so they are searched separately.
    if (state == QLatin1String("3D000") ||
        (said.contains(QLatin1String("database \"")) && said.contains(QLatin1String("does not exist"))))
        return DatabaseTrouble::NoDatabase;
    // Class 08 is a connection exception; 57P01-57P03 a server shutting down
    // or not yet accepting connections. A broken socket comes without a
    // state and only says so in words.
    if (error.type() == QSqlError::ConnectionError || state.startsWith(QLatin1String("08")) ||
        state.startsWith(QLatin1String("57P")))
        return DatabaseTrouble::ConnectionLost;
    const QString text = error.text();
    // Words are trusted only when there is no state. With one, a message that merely mentions a
    // connection stays an ordinary error.
    if (state.isEmpty() && (text.contains(QLatin1String("connection"), Qt::CaseInsensitive) ||
                            text.contains(QLatin1String("server closed"), Qt::CaseInsensitive)))
        return DatabaseTrouble::ConnectionLost;
    // 53100 is PostgreSQL's state for a full disk.
    if (state == QLatin1String("53100"))
        return DatabaseTrouble::DiskFull;
    return DatabaseTrouble::Other;
}

QString Advice(DatabaseTrouble trouble, const DatabaseLocation& location)
{
    // There is no default branch, so a compiler can warn when a new kind of trouble is added
    // without advice. Other leaves the switch and yields an empty text.
    switch (trouble) {
    case DatabaseTrouble::Damaged:
        return QStringLiteral(
                   "Plik bazy %1 jest uszkodzony (np. przerwany zapis lub niepełna kopia). Program niczego w "
                   "nim nie zmienia. Proszę zamknąć program, zachować ten plik na bok i w jego miejsce "
                   "skopiować ostatnią kopię zapasową bazy; treningi zapisane po jej wykonaniu trzeba "
                   "będzie wprowadzić ponownie.")
            .arg(location.display());
    case DatabaseTrouble::DiskFull:
        return QStringLiteral("Dysk jest pełny: proszę zwolnić miejsce i zapisać ponownie.");
    case DatabaseTrouble::ReadOnly:
        return QStringLiteral("Brak prawa zapisu do pliku %1 lub jego folderu: proszę sprawdzić uprawnienia "
                              "albo wybrać inną bazę.")
            .arg(location.display());
    case DatabaseTrouble::Busy:
        // Integer division gives whole seconds: 2500 ms would be shown as 2.
        return QStringLiteral("Inny program trzyma bazę zajętą dłużej niż %1 s: proszę spróbować ponownie "
                              "za chwilę.")
            .arg(kBusyTimeoutMs / 1000);
    case DatabaseTrouble::ConnectionLost:
        return QStringLiteral("Brak połączenia z serwerem bazy %1: proszę sprawdzić sieć i czy serwer "
                              "działa, potem spróbować ponownie.")
            .arg(location.display());
    case DatabaseTrouble::LoginRefused:
        return QStringLiteral("Serwer odrzucił logowanie: proszę sprawdzić nazwę użytkownika w adresie %1 "
                              "i hasło w pliku ~/.pgpass (lub w pliku, który wskazuje PGPASSFILE).")
            .arg(location.display());
    case DatabaseTrouble::NoDatabase:
        // Both values go into one arg call, which fills the places together; with chained calls a
        // "%2" inside the database name would be replaced as well.
        return QStringLiteral("Na serwerze nie ma bazy „%1”: administrator serwera musi ją utworzyć "
                              "(createdb) albo adres %2 trzeba poprawić.")
            .arg(location.database, location.display());
    case DatabaseTrouble::Other:
        break;
    }
    return {};
}

} // namespace

DatabaseTrouble ClassifyError(const QSqlError& error, DatabaseLocation::Engine engine)
{
    return engine == DatabaseLocation::Engine::SQLite ? ClassifySqlite(error) : ClassifyPostgreSql(error);
}

QString ExplainError(const QSqlError& error, const DatabaseLocation& location)
{
    // The database's own words; the driver's ("Unable to execute
    // statement") only when there are none.
    // libpq breaks its messages over indented lines; in a window they read
    // as one sentence.
    QString reason = error.databaseText().simplified();
    if (reason.isEmpty())
        reason = error.driverText().simplified();
    const QString advice = Advice(ClassifyError(error, location.engine), location);
    // Without advice the reason is returned as it is, with no full stop added; it is empty when
    // the error carried no text.
    if (advice.isEmpty())
        return reason;
    // The reason is closed as a sentence before the advice follows: "database or disk is full"
    // becomes "database or disk is full. Dysk jest pełny…". One that already ends in a mark gets
    // no second.
    if (!reason.isEmpty() && !reason.endsWith(QLatin1Char('.')) && !reason.endsWith(QLatin1Char('?')) &&
        !reason.endsWith(QLatin1Char('!')))
        reason += QLatin1Char('.');
    // An empty reason gives the advice alone, without a leading space.
    return reason.isEmpty() ? advice : reason + QLatin1Char(' ') + advice;
}

} // namespace sentara::host
