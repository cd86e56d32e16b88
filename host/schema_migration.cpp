#include "schema_migration.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <functional>
#include <vector>

namespace sentara::host {
namespace {

using Engine = DatabaseLocation::Engine;

// Any fixed number: the key of the advisory lock that serialises migrations
// on a PostgreSQL server.
constexpr qint64 kMigrationLockKey = 0x4f5256414c4953;

bool Exec(QSqlQuery& query, const QString& sql, QString& detail)
{
    if (query.exec(sql))
        return true;
    detail = QStringLiteral("%1 (%2)").arg(query.lastError().text(), sql.left(80));
    return false;
}

// Earlier hosts could give two trainings of one patient the same number when
// two of them stored at once. Before the numbers become unique, every such
// later row moves to the end of its patient's list, in the order it was
// stored; its data is kept.
bool RenumberDuplicateTrainings(QSqlQuery& query, QString& detail)
{
    if (!Exec(query,
              QStringLiteral("SELECT t.id, t.patient_id FROM trainings t WHERE EXISTS ("
                             " SELECT 1 FROM trainings u WHERE u.patient_id = t.patient_id"
                             " AND u.training_no = t.training_no AND u.id < t.id) ORDER BY t.id"),
              detail))
        return false;
    std::vector<std::pair<qint64, qint64>> duplicates;
    while (query.next())
        duplicates.emplace_back(query.value(0).toLongLong(), query.value(1).toLongLong());
    query.finish();
    for (const auto& [id, patient] : duplicates) {
        query.prepare(QStringLiteral("UPDATE trainings SET training_no ="
                                     " (SELECT MAX(training_no) + 1 FROM trainings WHERE patient_id = ?)"
                                     " WHERE id = ?"));
        query.addBindValue(patient);
        query.addBindValue(id);
        if (!query.exec()) {
            detail = query.lastError().text();
            return false;
        }
    }
    return true;
}

// One action of a step: a statement, or code for what SQL alone cannot say
// in both engines' words.
struct Action {
    QString sql;
    std::function<bool(QSqlQuery&, QString&)> run;
};

// One step from version (index) to version (index + 1). Steps are never
// changed once released: a database in the field may stand at any of them.
const std::vector<std::vector<Action>>& MigrationSteps()
{
    static const std::vector<std::vector<Action>> steps = {
        // 0 -> 1: patients and the totals of their trainings.
        {
            {QStringLiteral("CREATE TABLE patients ("
                            " id INTEGER PRIMARY KEY,"
                            " name TEXT NOT NULL UNIQUE,"
                            " created_at TEXT NOT NULL DEFAULT (datetime('now')))"),
             {}},
            {QStringLiteral("CREATE TABLE trainings ("
                            " id INTEGER PRIMARY KEY,"
                            " patient_id INTEGER NOT NULL REFERENCES patients(id) ON DELETE RESTRICT,"
                            " training_no INTEGER NOT NULL,"
                            " start_time REAL NOT NULL, work_time REAL NOT NULL, pause_time REAL NOT NULL,"
                            " host_arg1 INTEGER NOT NULL, host_arg2 INTEGER NOT NULL,"
                            " level_start INTEGER NOT NULL, level_stop INTEGER NOT NULL,"
                            " correct INTEGER NOT NULL, incorrect INTEGER NOT NULL, total INTEGER NOT NULL,"
                            " time_exp INTEGER NOT NULL, pauses INTEGER NOT NULL, replays INTEGER NOT NULL,"
                            " corrections INTEGER NOT NULL,"
                            " score REAL NOT NULL, min_reaction REAL NOT NULL, max_reaction REAL NOT NULL,"
                            " avg_reaction REAL NOT NULL,"
                            " script TEXT NOT NULL, props TEXT NOT NULL,"
                            " percent REAL NOT NULL, usr_break INTEGER NOT NULL)"),
             {}},
        },
        // 1 -> 2: which module ran the training and when the host stored it,
        // and an index for the per-patient history.
        {
            {QStringLiteral("ALTER TABLE trainings ADD COLUMN module_ident TEXT NOT NULL DEFAULT ''"), {}},
            {QStringLiteral("ALTER TABLE trainings ADD COLUMN stored_at TEXT NOT NULL DEFAULT ''"), {}},
            {QStringLiteral("CREATE INDEX trainings_by_patient ON trainings(patient_id, training_no)"), {}},
        },
        // 2 -> 3: deleted rows are marked, not erased; settings per patient
        // and module; one number per training of a patient (the unique index
        // replaces the plain one).
        {
            {QStringLiteral("ALTER TABLE patients ADD COLUMN deleted_at TEXT"), {}},
            {QStringLiteral("ALTER TABLE trainings ADD COLUMN deleted_at TEXT"), {}},
            {QStringLiteral("CREATE TABLE patient_settings ("
                            " patient_id INTEGER NOT NULL REFERENCES patients(id) ON DELETE RESTRICT,"
                            " module_ident TEXT NOT NULL,"
                            " settings TEXT NOT NULL,"
                            " changed_at TEXT NOT NULL,"
                            " PRIMARY KEY (patient_id, module_ident))"),
             {}},
            {{}, RenumberDuplicateTrainings},
            {QStringLiteral("DROP INDEX trainings_by_patient"), {}},
            {QStringLiteral("CREATE UNIQUE INDEX trainings_number ON trainings(patient_id, training_no)"), {}},
        },
    };
    return steps;
}

bool WriteVersion(QSqlQuery& query, Engine engine, int version, QString& detail)
{
    if (engine == Engine::SQLite)
        return Exec(query, QStringLiteral("PRAGMA user_version = %1").arg(version), detail);
    return Exec(query, QStringLiteral("UPDATE schema_version SET version = %1").arg(version), detail);
}

// Takes the exclusive lock and prepares the version record; the
// transaction is open afterwards.
bool BeginExclusive(QSqlQuery& query, Engine engine, QString& detail)
{
    if (engine == Engine::SQLite)
        return Exec(query, QStringLiteral("BEGIN EXCLUSIVE"), detail);
    if (!Exec(query, QStringLiteral("BEGIN"), detail))
        return false;
    return Exec(query, QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(kMigrationLockKey), detail) &&
           Exec(query, QStringLiteral("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)"),
                detail) &&
           Exec(query,
                QStringLiteral("INSERT INTO schema_version(version)"
                               " SELECT 0 WHERE NOT EXISTS (SELECT 1 FROM schema_version)"),
                detail);
}

bool RunStep(QSqlQuery& query, const std::vector<Action>& step, Engine engine, QString& detail)
{
    for (const Action& action : step) {
        const bool ok = action.run ? action.run(query, detail) : Exec(query, ForEngine(action.sql, engine), detail);
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

QString ForEngine(const QString& sql, Engine engine)
{
    if (engine == Engine::SQLite)
        return sql;
    QString text = sql;
    text.replace(QStringLiteral("INTEGER PRIMARY KEY"), QStringLiteral("BIGSERIAL PRIMARY KEY"));
    text.replace(QStringLiteral("(datetime('now'))"),
                 QStringLiteral("(to_char(now() AT TIME ZONE 'UTC', 'YYYY-MM-DD HH24:MI:SS'))"));
    // SQLite's REAL has 8 bytes; PostgreSQL's has 4.
    static const QRegularExpression real(QStringLiteral("\\bREAL\\b"));
    text.replace(real, QStringLiteral("DOUBLE PRECISION"));
    return text;
}

int ReadSchemaVersion(QSqlDatabase& db, Engine engine)
{
    QSqlQuery query(db);
    if (engine == Engine::SQLite) {
        if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
            return -1;
        return query.value(0).toInt();
    }
    if (!query.exec(QStringLiteral("SELECT to_regclass('schema_version') IS NOT NULL")) || !query.next())
        return -1;
    if (!query.value(0).toBool())
        return 0;
    if (!query.exec(QStringLiteral("SELECT version FROM schema_version")))
        return -1;
    return query.next() ? query.value(0).toInt() : 0;
}

MigrationResult MigrateSchema(QSqlDatabase& db, Engine engine, int target)
{
    MigrationResult result;
    result.found = ReadSchemaVersion(db, engine);
    if (result.found < 0) {
        result.error = db.lastError().text();
        return result;
    }
    if (result.found == target) {
        result.ok = true;
        return result;
    }
    QSqlQuery query(db);
    QString detail;
    if (result.found < target && BeginExclusive(query, engine, detail)) {
        // Another host may have migrated while this one waited for the lock.
        query.finish();
        result.found = ReadSchemaVersion(db, engine);
        bool ok = result.found >= 0 && result.found <= target;
        const auto& steps = MigrationSteps();
        for (int version = result.found; ok && version < target; ++version)
            ok = RunStep(query, steps[static_cast<std::size_t>(version)], engine, detail);
        if (ok && result.found < target)
            ok = WriteVersion(query, engine, target, detail);
        query.finish();
        if (ok && Exec(query, QStringLiteral("COMMIT"), detail)) {
            result.ok = true;
            return result;
        }
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    }
    result.newer = result.found > target;
    if (!result.newer && detail.isEmpty())
        detail = db.lastError().text();
    result.error = detail;
    return result;
}

} // namespace sentara::host
