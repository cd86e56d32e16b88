/*
 * Keeps patients, their trainings and their settings per module in SQLite or PostgreSQL, over one
 * named Qt connection for each store. Open has to succeed first: it connects and brings the schema
 * up to date. Later operations pass through Reconnect, which reopens a connection that Fail has
 * marked as lost. Failures leave their text in error_ and show in the return value as false,
 * nullopt, -1 or a list cut short. Deleting only stamps deleted_at, so the row keeps its name or
 * number. Trainings are numbered inside a write transaction, so two hosts cannot give one patient
 * the same number twice.
 */
#include "training_store.h"

#include "database_error.h"
#include "schema_migration.h"

#include <QAtomicInt>
#include <QCollator>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace sentara::host {
namespace {

using Engine = DatabaseLocation::Engine;

// The false keeps Qt from opening a closed connection behind the store's back; only Open and
// Reconnect do that. Handles are fetched by name each time because a stored one would still be in
// use when the connection is removed.
QSqlDatabase Database(const QString& connection)
{
    return QSqlDatabase::database(connection, false);
}

// Connection names are shared by the whole process, so two stores with one name would replace each
// other's connection. Relaxed ordering is enough, as only the uniqueness of the number matters.
QString NewConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("orvalis-store-%1").arg(counter.fetchAndAddRelaxed(1));
}

// A null QString binds as SQL NULL; the text columns hold '' instead.
QString NotNull(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

// Local wall time in whole seconds, such as 2024-01-01T09:00:00. In this form the text sorts in
// time order, which the ORDER BY deleted_at queries use.
QString Now()
{
    return QDateTime::currentDateTime().toString(Qt::ISODate);
}

// The id of the row just inserted. QPSQL cannot tell it (PostgreSQL rows
// have no OIDs), so there the INSERT ends in RETURNING id.
QString Returning(Engine engine)
{
    return engine == Engine::PostgreSQL ? QStringLiteral(" RETURNING id") : QString();
}

// Call it once, right after the INSERT and on the same query: on PostgreSQL it steps onto the
// returned row. A result of 0 means that no row came back.
qint64 InsertedId(QSqlQuery& query, Engine engine)
{
    if (engine == Engine::PostgreSQL)
        return query.next() ? query.value(0).toLongLong() : 0;
    return query.lastInsertId().toLongLong();
}

// Lets callers tell a name that is already taken from a real database failure, which needs another
// message.
bool IsUniqueViolation(const QSqlError& error)
{
    // SQLITE_CONSTRAINT_UNIQUE, or PostgreSQL's unique_violation.
    return error.nativeErrorCode() == QLatin1String("2067") || error.nativeErrorCode() == QLatin1String("23505");
}

// The sort is stable, so names that compare equal, such as "Anna" and "anna", stay in the id order
// in which ReadPatients delivers them.
void SortByName(std::vector<Patient>& patients)
{
    // SQL folds case for ASCII only; a collator knows that Ł follows L.
    // Without a locale set the exercises' language, Polish, decides.
    const QLocale system = QLocale::system();
    QCollator collator(system.language() == QLocale::C ? QLocale(QLocale::Polish) : system);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(patients.begin(), patients.end(),
                     [&collator](const Patient& a, const Patient& b) { return collator.compare(a.name, b.name) < 0; });
}

// A transaction that holds the write lock from its start: SQLite's BEGIN
// IMMEDIATE waits for other writers (a deferred one would fail at its first
// write instead of waiting), and on PostgreSQL the patient's row is locked
// so that numbering the patient's trainings is one at a time. Rolled back
// unless committed.
class WriteTransaction {
public:
    WriteTransaction(QSqlDatabase db, Engine engine) : db_(std::move(db)), engine_(engine) {}
    ~WriteTransaction()
    {
        // Every early return between BEGIN and a successful COMMIT ends here, so callers need no
        // rollback of their own.
        if (open_)
            QSqlQuery(db_).exec(QStringLiteral("ROLLBACK"));
    }
    // A copy would send a second ROLLBACK for the same transaction.
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    // Begins and locks the patient; false with `error` set, or `found`
    // false when there is no such patient.
    bool BeginForPatient(qint64 patientId, bool& found, QSqlError& error)
    {
        QSqlQuery query(db_);
        if (!query.exec(engine_ == Engine::SQLite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"))) {
            error = query.lastError();
            return false;
        }
        // Set only after BEGIN has worked, so a failed BEGIN sends no ROLLBACK. From here on the
        // destructor is responsible, also when the SELECT below fails.
        open_ = true;
        // Serves as the existence check too. It does not look at deleted_at, so a training can
        // still be stored for a patient who was deleted while it was running.
        query.prepare(engine_ == Engine::SQLite ? QStringLiteral("SELECT id FROM patients WHERE id = ?")
                                                : QStringLiteral("SELECT id FROM patients WHERE id = ? FOR UPDATE"));
        query.addBindValue(patientId);
        if (!query.exec()) {
            error = query.lastError();
            return false;
        }
        // A missing patient is no SQL error: the method still returns true, the transaction is
        // open, and the caller has to look at `found`.
        found = query.next();
        return true;
    }

    // When COMMIT fails, open_ stays true and the destructor rolls back.
    bool Commit(QSqlError& error)
    {
        QSqlQuery query(db_);
        if (!query.exec(QStringLiteral("COMMIT"))) {
            error = query.lastError();
            return false;
        }
        open_ = false;
        return true;
    }

private:
    QSqlDatabase db_;
    Engine engine_;
    bool open_ = false;
};

// ReadTraining reads these columns by position. A new column has to go into the same place in
// both, and AddTraining has its own list for the INSERT.
constexpr const char* kTrainingColumns =
    "id, patient_id, training_no, module_ident, stored_at, deleted_at,"
    " start_time, work_time, pause_time, host_arg1, host_arg2, level_start, level_stop,"
    " correct, incorrect, total, time_exp, pauses, replays, corrections,"
    " score, min_reaction, max_reaction, avg_reaction, script, props, percent, usr_break";

// The query must already stand on a row selected with kTrainingColumns.
StoredTraining ReadTraining(const QSqlQuery& query)
{
    int column = 0;
    // Each call moves on by one column, so the order of the statements below is the mapping. Two
    // calls in one expression could run in either order.
    const auto next = [&query, &column] { return query.value(column++); };
    StoredTraining t;
    t.id = next().toLongLong();
    t.patientId = next().toLongLong();
    t.trainingNumber = next().toInt();
    t.moduleIdent = next().toString();
    t.storedAt = QDateTime::fromString(next().toString(), Qt::ISODate);
    // A NULL reads as empty text and becomes an invalid date, which marks a training that is not
    // deleted.
    t.deletedAt = QDateTime::fromString(next().toString(), Qt::ISODate);
    TrainingRecord& r = t.record;
    r.StartTime = next().toDouble();
    r.WorkTime = next().toDouble();
    r.PauseTime = next().toDouble();
    r.HostArg1 = next().toInt();
    r.HostArg2 = next().toInt();
    r.LevelStart = next().toInt();
    r.LevelStop = next().toInt();
    r.Correct = next().toInt();
    r.Incorrect = next().toInt();
    r.Total = next().toInt();
    r.TimeExp = next().toInt();
    r.Pauses = next().toInt();
    r.Replays = next().toInt();
    r.Corrections = next().toInt();
    r.Score = next().toFloat();
    r.MinReaction = next().toFloat();
    r.MaxReaction = next().toFloat();
    r.AvgReaction = next().toFloat();
    r.Script = next().toString();
    r.Props = next().toString();
    r.Percent = next().toDouble();
    r.UsrBreak = next().toInt() != 0;
    return t;
}

} // namespace

// Only reserves a name; the connection itself is made in Open.
TrainingStore::TrainingStore() : connectionName_(NewConnectionName()) {}

TrainingStore::~TrainingStore()
{
    {
        // The inner block ends this handle's life before removeDatabase, which Qt requires: a
        // connection with live handles counts as still in use.
        QSqlDatabase db = Database(connectionName_);
        if (db.isValid())
            db.close();
    }
    // False when Open was never called or stopped before it added a connection.
    if (QSqlDatabase::contains(connectionName_))
        QSqlDatabase::removeDatabase(connectionName_);
}

// Returns false whatever happens, so that callers can report and leave in one statement. Without a
// detail the text stands alone, with no colon after it.
bool TrainingStore::Fail(const QString& what, const QString& detail)
{
    error_ = detail.isEmpty() ? what : QStringLiteral("%1: %2").arg(what, detail);
    return false;
}

// Besides wording the error it notes a lost connection. The current call still fails; the next one
// reconnects. Database errors should therefore come through this overload and not as plain text.
bool TrainingStore::Fail(const QString& what, const QSqlError& error)
{
    if (ClassifyError(error, location_.engine) == DatabaseTrouble::ConnectionLost)
        connectionLost_ = true;
    return Fail(what, ExplainError(error, location_));
}

bool TrainingStore::Open(const QString& location)
{
    DatabaseLocation parsed;
    QString error;
    if (!DatabaseLocation::Parse(location, parsed, error)) {
        // Even text that cannot be parsed is kept as the location, so the store does not go on
        // naming a database from an earlier call.
        location_ = DatabaseLocation::File(location);
        return Fail(QStringLiteral("Nie można użyć bazy danych"), error);
    }
    return Open(parsed);
}

bool TrainingStore::Open(const DatabaseLocation& location)
{
    // Has to come first: the connection, the choice of SQL dialect and the error texts all read
    // location_.
    location_ = location;
    error_.clear();
    if (!OpenConnection())
        return false;
    QSqlDatabase db = Database(connectionName_);
    const MigrationResult migration = MigrateSchema(db, location_.engine, kSchemaVersion);
    if (migration.ok)
        return true;
    // Both branches call Fail without returning, because the connection still has to be closed
    // below.
    if (migration.newer) {
        Fail(QStringLiteral("Baza %1 pochodzi z nowszej wersji orvalis-host (schemat %2, ta wersja zna "
                            "schematy do %3). Pozostawiono ją bez zmian; proszę zainstalować nowszy program.")
                 .arg(path())
                 .arg(migration.found)
                 .arg(kSchemaVersion),
             QString());
    } else {
        // The engine's own error is preferred, since ExplainError can interpret its code; if the
        // connection has none, the migration's text is wrapped to take its place.
        Fail(QStringLiteral("Nie można uaktualnić bazy %1 (schemat %2 do %3); pozostawiono ją bez zmian")
                 .arg(path())
                 .arg(migration.found)
                 .arg(kSchemaVersion),
             ExplainError(db.lastError().type() != QSqlError::NoError ? db.lastError()
                                                                      : QSqlError(migration.error, {}),
                          location_));
        // Appended after Fail has composed the message, so the migration's exact finding follows
        // the explanation in brackets.
        error_ = QStringLiteral("%1 (%2)").arg(error_, migration.error);
    }
    // A store whose schema could not be brought up to date must not stay usable, so isOpen() is
    // false after this.
    db.close();
    return false;
}

bool TrainingStore::OpenConnection()
{
    const bool sqlite = !location_.isPostgreSql();
    const QString driver = sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL");
    // Checked first because Qt would otherwise report only that the driver is not loaded, which
    // does not tell the user what to install.
    if (!QSqlDatabase::isDriverAvailable(driver))
        return Fail(sqlite ? QStringLiteral("Brak sterownika SQLite dla Qt") : QStringLiteral("Brak sterownika PostgreSQL dla Qt"),
                    sqlite ? QStringLiteral("proszę zainstalować pakiet libqt6sql6-sqlite")
                           : QStringLiteral("proszę zainstalować pakiet libqt6sql6-psql"));
    // A repeated Open starts afresh. The handle used for closing is a temporary that is gone
    // before removeDatabase runs, as Qt requires.
    if (QSqlDatabase::contains(connectionName_)) {
        Database(connectionName_).close();
        QSqlDatabase::removeDatabase(connectionName_);
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(driver, connectionName_);
    // The mark belonged to the previous connection. If open() below fails, Fail may set it again.
    connectionLost_ = false;
    if (sqlite) {
        db.setDatabaseName(location_.path);
        // Another host writing the same file makes this one wait, not fail.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    } else {
        db.setHostName(location_.host);
        // With a port of zero or less nothing is set, and the client library uses its default.
        if (location_.port > 0)
            db.setPort(location_.port);
        db.setUserName(location_.user);
        db.setDatabaseName(location_.database);
        // A server that went away is noticed within about a minute instead
        // of the system's two hours when the connection is idle, and within
        // 30 s instead of a quarter of an hour when a training is being
        // written to it; the password comes from PGPASSFILE or ~/.pgpass
        // through the client library.
        db.setConnectOptions(QStringLiteral("connect_timeout=%1;keepalives=1;keepalives_idle=30;"
                                            "keepalives_interval=10;keepalives_count=3;tcp_user_timeout=30000")
                                 .arg(kConnectTimeoutSeconds));
    }
    if (!db.open())
        return Fail(QStringLiteral("Nie można otworzyć bazy %1").arg(path()), db.lastError());
    if (!sqlite)
        return true;
    QSqlQuery query(db);
    // SQLite does not keep this setting in the file and normally starts a connection with foreign
    // keys unchecked, so it is switched on after connecting.
    if (!query.exec(QStringLiteral("PRAGMA foreign_keys = ON"))) {
        Fail(QStringLiteral("Nie można użyć bazy %1").arg(path()), query.lastError());
        db.close();
        return false;
    }
    // A damaged file (a truncated copy, a crash of the disk) is found here,
    // before anything is written into it, rather than at some later read.
    if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next()) {
        Fail(QStringLiteral("Nie można odczytać bazy %1").arg(path()), query.lastError());
        db.close();
        return false;
    }
    // SQLite answers with the single row "ok" or with rows that describe damage. Only the first
    // row is read, which is enough to refuse the file.
    if (query.value(0).toString() != QLatin1String("ok")) {
        // Copied before finish() and close(), after which the query no longer has a value to give.
        const QString finding = query.value(0).toString();
        query.finish();
        db.close();
        // The check itself ran without an SQL error, so one is built here with SQLite's code for a
        // corrupt file, 11, and ExplainError can word it like damage reported by any other
        // statement.
        return Fail(QStringLiteral("Nie można odczytać bazy %1").arg(path()),
                    ExplainError(QSqlError(QStringLiteral("database disk image is malformed (%1)").arg(finding),
                                           {}, QSqlError::StatementError, QStringLiteral("11")),
                                 location_));
    }
    return true;
}

// Costs nothing while no loss has been noted. Otherwise it tries once to reopen with the options
// already set on the connection, and does not run the migration again.
bool TrainingStore::Reconnect()
{
    if (!connectionLost_)
        return true;
    QSqlDatabase db = Database(connectionName_);
    db.close();
    if (!db.open())
        return Fail(QStringLiteral("Nie można połączyć się z bazą %1").arg(path()), db.lastError());
    // Cleared only after success; if reopening fails the mark remains and the next operation tries
    // again.
    connectionLost_ = false;
    return true;
}

bool TrainingStore::isOpen() const
{
    return Database(connectionName_).isOpen();
}

// Gives -1 when there is no open connection, so that this is not mistaken for a schema version.
int TrainingStore::schemaVersion() const
{
    QSqlDatabase db = Database(connectionName_);
    return db.isOpen() ? ReadSchemaVersion(db, location_.engine) : -1;
}

// simplified() also folds inner whitespace: "  Anna   Maria " becomes "Anna Maria". Without it,
// names that look the same could pass the unique constraint as different ones.
std::optional<QString> TrainingStore::CheckedName(const QString& name)
{
    const QString trimmed = name.simplified();
    if (trimmed.isEmpty()) {
        Fail(QStringLiteral("Pacjent musi mieć imię lub nazwę"), QString());
        return std::nullopt;
    }
    // Measured after the whitespace is folded, in QString's UTF-16 units.
    if (trimmed.size() > kMaxNameLength) {
        Fail(QStringLiteral("Nazwa pacjenta może mieć najwyżej %1 znaków").arg(kMaxNameLength), QString());
        return std::nullopt;
    }
    return trimmed;
}

// Only chooses the wording after the database has refused a name. If this lookup fails as well,
// the plain message is used, which is still true.
QString TrainingStore::NameTaken(const QString& name)
{
    QSqlQuery query(Database(connectionName_));
    query.prepare(QStringLiteral("SELECT deleted_at IS NOT NULL FROM patients WHERE name = ?"));
    query.addBindValue(name);
    const bool deleted = query.exec() && query.next() && query.value(0).toBool();
    return deleted ? QStringLiteral("Pacjent „%1” już istnieje wśród usuniętych: można go przywrócić").arg(name)
                   : QStringLiteral("Pacjent „%1” już istnieje").arg(name);
}

// Inserts without looking first and lets the unique constraint decide; between a check and the
// INSERT another host could add the same name.
std::optional<qint64> TrainingStore::AddPatient(const QString& name)
{
    const auto checked = CheckedName(name);
    if (!checked || !Reconnect())
        return std::nullopt;
    QSqlQuery query(Database(connectionName_));
    query.prepare(QStringLiteral("INSERT INTO patients(name) VALUES (?)") + Returning(location_.engine));
    query.addBindValue(*checked);
    if (!query.exec()) {
        if (IsUniqueViolation(query.lastError()))
            Fail(NameTaken(*checked), QString());
        else
            Fail(QStringLiteral("Nie można dodać pacjenta „%1”").arg(*checked), query.lastError());
        return std::nullopt;
    }
    return InsertedId(query, location_.engine);
}

bool TrainingStore::RenamePatient(qint64 id, const QString& name)
{
    const auto checked = CheckedName(name);
    if (!checked || !Reconnect())
        return false;
    QSqlQuery query(Database(connectionName_));
    query.prepare(QStringLiteral("UPDATE patients SET name = ? WHERE id = ?"));
    query.addBindValue(*checked);
    query.addBindValue(id);
    if (!query.exec()) {
        if (IsUniqueViolation(query.lastError()))
            return Fail(NameTaken(*checked), QString());
        return Fail(QStringLiteral("Nie można zmienić nazwy pacjenta"), query.lastError());
    }
    // An UPDATE that matches nothing is no SQL error, so the row count is the only sign of an
    // unknown id. Renaming to the current name still counts as one row.
    if (query.numRowsAffected() != 1)
        return Fail(QStringLiteral("Nie ma pacjenta numer %1").arg(id), QString());
    return true;
}

// An empty list can mean no patients or a failed read. Successful reads do not clear error_, so an
// old text there is no proof of a new failure.
std::vector<Patient> TrainingStore::ReadPatients(bool deleted)
{
    std::vector<Patient> patients;
    if (!Reconnect())
        return patients;
    QSqlQuery query(Database(connectionName_));
    // Deleted patients come with the latest deletion first. Current ones come in id order, which
    // settles ties in SortByName.
    const QString sql = deleted ? QStringLiteral("SELECT id, name, deleted_at FROM patients"
                                                 " WHERE deleted_at IS NOT NULL ORDER BY deleted_at DESC, id")
                                : QStringLiteral("SELECT id, name, deleted_at FROM patients"
                                                 " WHERE deleted_at IS NULL ORDER BY id");
    if (!query.exec(sql)) {
        Fail(QStringLiteral("Nie można odczytać listy pacjentów"), query.lastError());
        return patients;
    }
    while (query.next())
        patients.push_back({query.value(0).toLongLong(), query.value(1).toString(),
                            QDateTime::fromString(query.value(2).toString(), Qt::ISODate)});
    return patients;
}

std::vector<Patient> TrainingStore::Patients()
{
    std::vector<Patient> patients = ReadPatients(false);
    SortByName(patients);
    return patients;
}

// Not sorted by name: the order of the query, latest deletion first, is kept.
std::vector<Patient> TrainingStore::DeletedPatients()
{
    return ReadPatients(true);
}

// Finds deleted patients too. A missing patient and a failed read both give nullopt, but only the
// failure writes error_.
std::optional<Patient> TrainingStore::FindPatient(qint64 id)
{
    if (!Reconnect())
        return std::nullopt;
    QSqlQuery query(Database(connectionName_));
    query.prepare(QStringLiteral("SELECT id, name, deleted_at FROM patients WHERE id = ?"));
    query.addBindValue(id);
    if (!query.exec()) {
        Fail(QStringLiteral("Nie można odczytać listy pacjentów"), query.lastError());
        return std::nullopt;
    }
    if (!query.next())
        return std::nullopt;
    return Patient{query.value(0).toLongLong(), query.value(1).toString(),
                   QDateTime::fromString(query.value(2).toString(), Qt::ISODate)};
}

// The table name is put into the SQL text because a placeholder can stand only for a value;
// callers pass fixed names and never user input.
bool TrainingStore::SetDeleted(const QString& table, qint64 id, bool deleted, const QString& what)
{
    if (!Reconnect())
        return false;
    QSqlQuery query(Database(connectionName_));
    // Deleting what is already deleted (or restoring what is not) keeps the
    // first time: another workstation may have done it a moment earlier.
    query.prepare(deleted ? QStringLiteral("UPDATE %1 SET deleted_at = ? WHERE id = ? AND deleted_at IS NULL").arg(table)
                          : QStringLiteral("UPDATE %1 SET deleted_at = NULL WHERE id = ?").arg(table));
    // Placeholders are filled in order, and only the deleting statement has one for the time,
    // ahead of the id.
    if (deleted)
        query.addBindValue(Now());
    query.addBindValue(id);
    if (!query.exec())
        return Fail(deleted ? QStringLiteral("Nie można usunąć: %1").arg(what)
                            : QStringLiteral("Nie można przywrócić: %1").arg(what),
                    query.lastError());
    // No row changed means either that the row was already deleted or that it does not exist; the
    // SELECT below tells the two apart.
    if (query.numRowsAffected() == 1)
        return true;
    query.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE id = ?").arg(table));
    query.addBindValue(id);
    if (!query.exec())
        return Fail(QStringLiteral("Nie można odczytać bazy %1").arg(path()), query.lastError());
    if (!query.next())
        return Fail(QStringLiteral("Nie ma w bazie: %1").arg(what), QString());
    // The row exists and is already in the wanted state, so a second deletion reports success and
    // the first time stands.
    return true;
}

// Marks the patient's row alone. The patient's trainings keep their own deleted_at, so restoring
// the patient does not bring back trainings deleted one by one.
bool TrainingStore::DeletePatient(qint64 id)
{
    return SetDeleted(QStringLiteral("patients"), id, true, QStringLiteral("pacjent numer %1").arg(id));
}

bool TrainingStore::RestorePatient(qint64 id)
{
    return SetDeleted(QStringLiteral("patients"), id, false, QStringLiteral("pacjent numer %1").arg(id));
}

// Takes the row id, not the training number, which repeats from patient to patient.
bool TrainingStore::DeleteTraining(qint64 trainingId)
{
    return SetDeleted(QStringLiteral("trainings"), trainingId, true,
                      QStringLiteral("trening (wiersz %1)").arg(trainingId));
}

bool TrainingStore::RestoreTraining(qint64 trainingId)
{
    return SetDeleted(QStringLiteral("trainings"), trainingId, false,
                      QStringLiteral("trening (wiersz %1)").arg(trainingId));
}

// Has three results: nullopt for a failed read, a null string when nothing was ever saved, and a
// string that is not null for saved settings, even empty ones. Callers should test isNull(), not
// isEmpty(), to tell the last two apart.
std::optional<QString> TrainingStore::PatientSettings(qint64 patientId, const QString& moduleIdent)
{
    if (!Reconnect())
        return std::nullopt;
    QSqlQuery query(Database(connectionName_));
    query.prepare(QStringLiteral("SELECT settings FROM patient_settings WHERE patient_id = ? AND module_ident = ?"));
    query.addBindValue(patientId);
    query.addBindValue(NotNull(moduleIdent));
    if (!query.exec()) {
        Fail(QStringLiteral("Nie można odczytać ustawień pacjenta"), query.lastError());
        return std::nullopt;
    }
    if (!query.next())
        return QString();
    // An empty text that was saved is not null, unlike one never saved.
    return NotNull(query.value(0).toString());
}

bool TrainingStore::SavePatientSettings(qint64 patientId, const QString& moduleIdent, const QString& settings)
{
    // Refused before the database is touched, so the settings saved earlier stay as they are.
    if (settings.size() > kMaxSettingsLength)
        return Fail(QStringLiteral("Ustawienia są za długie (%1 znaków, najwyżej %2)")
                        .arg(settings.size())
                        .arg(kMaxSettingsLength),
                    QString());
    // FindPatient returns nullopt for two reasons. With error_ cleared first, an empty text
    // afterwards means that the patient does not exist, and any other text is a read failure whose
    // message is kept.
    error_.clear();
    const std::optional<Patient> patient = FindPatient(patientId);
    if (!patient)
        return error_.isEmpty() ? Fail(QStringLiteral("Nie ma pacjenta numer %1").arg(patientId), QString()) : false;
    QSqlQuery query(Database(connectionName_));
    // One statement inserts or replaces, so there is one row per patient and module, and two hosts
    // saving at once cannot fail on a duplicate; the later one wins. It needs a unique constraint
    // on that pair.
    query.prepare(QStringLiteral("INSERT INTO patient_settings(patient_id, module_ident, settings, changed_at)"
                                 " VALUES (?, ?, ?, ?) ON CONFLICT (patient_id, module_ident)"
                                 " DO UPDATE SET settings = excluded.settings, changed_at = excluded.changed_at"));
    query.addBindValue(patientId);
    query.addBindValue(NotNull(moduleIdent));
    query.addBindValue(NotNull(settings));
    query.addBindValue(Now());
    if (!query.exec())
        return Fail(QStringLiteral("Nie można zapisać ustawień pacjenta „%1”").arg(patient->name), query.lastError());
    return true;
}

// Returns -1 on failure, so that 0 always means a patient without trainings. Deleted trainings are
// not counted.
int TrainingStore::TrainingCount(qint64 patientId)
{
    if (!Reconnect())
        return -1;
    QSqlQuery query(Database(connectionName_));
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM trainings WHERE patient_id = ? AND deleted_at IS NULL"));
    query.addBindValue(patientId);
    if (!query.exec() || !query.next()) {
        Fail(QStringLiteral("Nie można policzyć treningów"), query.lastError());
        return -1;
    }
    return query.value(0).toInt();
}

// Deleted trainings count here: with 1, 2 and 3 stored and 3 deleted the answer is 4, so a
// restored training never meets its number again. Nothing is reserved, though; another host may
// store first, and AddTraining works out the number anew.
int TrainingStore::NextTrainingNumber(qint64 patientId)
{
    if (!Reconnect())
        return -1;
    QSqlQuery query(Database(connectionName_));
    query.prepare(QStringLiteral("SELECT COALESCE(MAX(training_no), 0) + 1 FROM trainings WHERE patient_id = ?"));
    query.addBindValue(patientId);
    if (!query.exec() || !query.next()) {
        Fail(QStringLiteral("Nie można odczytać numerów treningów"), query.lastError());
        return -1;
    }
    return query.value(0).toInt();
}

// Locks the patient, takes the next number, inserts and commits, in that order. Any failure
// returns nullopt with nothing stored, and SaveTrainings then writes a rescue file.
std::optional<AddedTraining> TrainingStore::AddTraining(qint64 patientId, const QString& moduleIdent,
                                                        const TrainingRecord& r)
{
    const QString what = QStringLiteral("Nie można zapisać treningu pacjenta numer %1 w bazie %2").arg(patientId).arg(path());
    if (!Reconnect()) {
        // Reconnect has already set its own message; this puts in front of it which training could
        // not be saved.
        error_ = QStringLiteral("%1: %2").arg(what, error_);
        return std::nullopt;
    }
    QSqlDatabase db = Database(connectionName_);
    // Declared before the steps it guards, so each return below rolls back until Commit has
    // succeeded.
    WriteTransaction transaction(db, location_.engine);
    QSqlError error;
    bool found = false;
    if (!transaction.BeginForPatient(patientId, found, error)) {
        Fail(what, error);
        return std::nullopt;
    }
    if (!found) {
        Fail(what, QStringLiteral("nie ma takiego pacjenta"));
        return std::nullopt;
    }
    AddedTraining added;
    {
        QSqlQuery query(db);
        // Read under the lock, so no other host can take the same number before the commit. For a
        // first training MAX is NULL and the result is 0 + 1 = 1.
        query.prepare(QStringLiteral("SELECT COALESCE(MAX(training_no), 0) + 1 FROM trainings WHERE patient_id = ?"));
        query.addBindValue(patientId);
        if (!query.exec() || !query.next()) {
            Fail(what, query.lastError());
            return std::nullopt;
        }
        added.trainingNumber = query.value(0).toInt();
    }
    {
        QSqlQuery query(db);
        query.prepare(QStringLiteral(
            "INSERT INTO trainings(patient_id, training_no, module_ident, stored_at,"
            " start_time, work_time, pause_time, host_arg1, host_arg2, level_start, level_stop,"
            " correct, incorrect, total, time_exp, pauses, replays, corrections,"
            " score, min_reaction, max_reaction, avg_reaction, script, props, percent, usr_break)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)") +
                      Returning(location_.engine));
        // The values follow the column list of the INSERT one by one; a swapped pair of numbers
        // would be stored without any error.
        const QVariant values[] = {
            patientId, added.trainingNumber, NotNull(moduleIdent), Now(),
            r.StartTime, r.WorkTime, r.PauseTime, r.HostArg1, r.HostArg2, r.LevelStart, r.LevelStop,
            r.Correct, r.Incorrect, r.Total, r.TimeExp, r.Pauses, r.Replays, r.Corrections,
            static_cast<double>(r.Score), static_cast<double>(r.MinReaction),
            static_cast<double>(r.MaxReaction), static_cast<double>(r.AvgReaction),
            NotNull(r.Script), NotNull(r.Props),
            r.Percent, r.UsrBreak ? 1 : 0,
        };
        for (const QVariant& value : values)
            query.addBindValue(value);
        if (!query.exec()) {
            Fail(what, query.lastError());
            return std::nullopt;
        }
        // Read while the query is still alive; the block then ends it, so no statement is left
        // unfinished when COMMIT runs.
        added.id = InsertedId(query, location_.engine);
    }
    // Until this succeeds the new id and number are provisional, so they are not returned if it
    // fails.
    if (!transaction.Commit(error)) {
        Fail(what, error);
        return std::nullopt;
    }
    return added;
}

std::vector<StoredTraining> TrainingStore::ReadTrainings(qint64 patientId, bool deleted)
{
    std::vector<StoredTraining> trainings;
    if (!Reconnect())
        return trainings;
    QSqlQuery query(Database(connectionName_));
    // The second marker becomes NOT or nothing, giving IS NOT NULL or IS NULL. The id settles the
    // order should two rows share a number.
    query.prepare(QStringLiteral("SELECT %1 FROM trainings WHERE patient_id = ? AND deleted_at IS %2 NULL"
                                 " ORDER BY training_no, id")
                      .arg(QLatin1String(kTrainingColumns), deleted ? QStringLiteral("NOT") : QString()));
    query.addBindValue(patientId);
    if (!query.exec()) {
        Fail(QStringLiteral("Nie można odczytać treningów"), query.lastError());
        return trainings;
    }
    while (query.next())
        trainings.push_back(ReadTraining(query));
    return trainings;
}

std::vector<StoredTraining> TrainingStore::Trainings(qint64 patientId)
{
    return ReadTrainings(patientId, false);
}

std::vector<StoredTraining> TrainingStore::DeletedTrainings(qint64 patientId)
{
    return ReadTrainings(patientId, true);
}

// Covers all patients, deleted ones included, as no patient table is consulted. Deletion times
// have whole seconds only, so the id orders those made within the same second.
std::vector<StoredTraining> TrainingStore::AllDeletedTrainings()
{
    std::vector<StoredTraining> trainings;
    if (!Reconnect())
        return trainings;
    QSqlQuery query(Database(connectionName_));
    if (!query.exec(QStringLiteral("SELECT %1 FROM trainings WHERE deleted_at IS NOT NULL"
                                   " ORDER BY deleted_at DESC, id DESC")
                        .arg(QLatin1String(kTrainingColumns)))) {
        Fail(QStringLiteral("Nie można odczytać usuniętych treningów"), query.lastError());
        return trainings;
    }
    while (query.next())
        trainings.push_back(ReadTraining(query));
    return trainings;
}

} // namespace sentara::host
