#include "training_store.h"

#include <QAtomicInt>
#include <QCollator>
#include <QLocale>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace sentara::host {
namespace {

QSqlDatabase Database(const QString& connection)
{
    return QSqlDatabase::database(connection, false);
}

QString NewConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("orvalis-store-%1").arg(counter.fetchAndAddRelaxed(1));
}

// Runs `sql`; on failure puts the driver's message into `detail`.
bool Exec(QSqlQuery& query, const QString& sql, QString& detail)
{
    if (query.exec(sql))
        return true;
    detail = query.lastError().text();
    return false;
}

// One step from version (index) to version (index + 1). Steps are never
// changed once released: a database in the field may stand at any of them.
const std::vector<std::vector<QString>>& MigrationSteps()
{
    static const std::vector<std::vector<QString>> steps = {
        // 0 -> 1: patients and the totals of their trainings.
        {
            QStringLiteral("CREATE TABLE patients ("
                           " id INTEGER PRIMARY KEY,"
                           " name TEXT NOT NULL UNIQUE,"
                           " created_at TEXT NOT NULL DEFAULT (datetime('now')))"),
            QStringLiteral("CREATE TABLE trainings ("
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
        },
        // 1 -> 2: which module ran the training and when the host stored it,
        // and an index for the per-patient history.
        {
            QStringLiteral("ALTER TABLE trainings ADD COLUMN module_ident TEXT NOT NULL DEFAULT ''"),
            QStringLiteral("ALTER TABLE trainings ADD COLUMN stored_at TEXT NOT NULL DEFAULT ''"),
            QStringLiteral("CREATE INDEX trainings_by_patient ON trainings(patient_id, training_no)"),
        },
    };
    return steps;
}

// A null QString binds as SQL NULL; the text columns hold '' instead.
QString NotNull(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace

TrainingStore::TrainingStore() : connectionName_(NewConnectionName()) {}

TrainingStore::~TrainingStore()
{
    {
        QSqlDatabase db = Database(connectionName_);
        if (db.isValid())
            db.close();
    }
    if (QSqlDatabase::contains(connectionName_))
        QSqlDatabase::removeDatabase(connectionName_);
}

bool TrainingStore::Fail(const QString& what, const QString& detail)
{
    error_ = detail.isEmpty() ? what : QStringLiteral("%1: %2").arg(what, detail);
    return false;
}

bool TrainingStore::Open(const QString& path)
{
    path_ = path;
    error_.clear();
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        return Fail(QStringLiteral("The SQLite driver of Qt is not installed"),
                    QStringLiteral("install the package libqt6sql6-sqlite"));
    QSqlDatabase db = QSqlDatabase::contains(connectionName_)
                          ? Database(connectionName_)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    db.close();
    db.setDatabaseName(path);
    if (!db.open())
        return Fail(QStringLiteral("Cannot open the training database %1").arg(path),
                    db.lastError().text());
    QSqlQuery query(db);
    QString detail;
    if (!Exec(query, QStringLiteral("PRAGMA foreign_keys = ON"), detail)) {
        db.close();
        return Fail(QStringLiteral("Cannot use the training database %1").arg(path), detail);
    }
    if (!Migrate()) {
        db.close();
        return false;
    }
    return true;
}

bool TrainingStore::isOpen() const
{
    return Database(connectionName_).isOpen();
}

int TrainingStore::schemaVersion() const
{
    QSqlQuery query(Database(connectionName_));
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return -1;
    return query.value(0).toInt();
}

bool TrainingStore::Migrate()
{
    const int found = schemaVersion();
    if (found < 0)
        return Fail(QStringLiteral("%1 is not a training database").arg(path_),
                    Database(connectionName_).lastError().text());
    if (found > kSchemaVersion)
        return Fail(QStringLiteral("%1 was written by a newer orvalis-host (schema %2; this one knows "
                                   "up to %3). It was left unchanged.")
                        .arg(path_)
                        .arg(found)
                        .arg(kSchemaVersion),
                    {});
    QSqlDatabase db = Database(connectionName_);
    const auto& steps = MigrationSteps();
    for (int version = found; version < kSchemaVersion; ++version) {
        // Each step and its version number commit together, so a crash
        // leaves the database at a version it really has.
        if (!db.transaction())
            return Fail(QStringLiteral("Cannot update %1").arg(path_), db.lastError().text());
        QSqlQuery query(db);
        QString detail;
        bool ok = true;
        for (const QString& sql : steps[static_cast<std::size_t>(version)]) {
            if (!Exec(query, sql, detail)) {
                ok = false;
                break;
            }
        }
        if (ok)
            ok = Exec(query, QStringLiteral("PRAGMA user_version = %1").arg(version + 1), detail);
        if (!ok || !db.commit()) {
            if (detail.isEmpty())
                detail = db.lastError().text();
            db.rollback();
            return Fail(QStringLiteral("Cannot update %1 from schema %2 to %3")
                            .arg(path_)
                            .arg(version)
                            .arg(version + 1),
                        detail);
        }
    }
    return true;
}

std::optional<QString> TrainingStore::CheckedName(const QString& name)
{
    const QString trimmed = name.simplified();
    if (trimmed.isEmpty()) {
        Fail(QStringLiteral("A patient needs a name"), {});
        return std::nullopt;
    }
    if (trimmed.size() > kMaxNameLength) {
        Fail(QStringLiteral("A patient's name may have at most %1 characters").arg(kMaxNameLength), {});
        return std::nullopt;
    }
    return trimmed;
}

std::optional<qint64> TrainingStore::AddPatient(const QString& name)
{
    const auto checked = CheckedName(name);
    if (!checked)
        return std::nullopt;
    QSqlQuery query(Database(connectionName_));
    query.prepare(QStringLiteral("INSERT INTO patients(name) VALUES (?)"));
    query.addBindValue(*checked);
    if (!query.exec()) {
        const bool duplicate = query.lastError().nativeErrorCode() == QLatin1String("2067");
        Fail(duplicate ? QStringLiteral("There is already a patient named \"%1\"").arg(*checked)
                       : QStringLiteral("Cannot add the patient \"%1\"").arg(*checked),
             duplicate ? QString() : query.lastError().text());
        return std::nullopt;
    }
    return query.lastInsertId().toLongLong();
}

bool TrainingStore::RenamePatient(qint64 id, const QString& name)
{
    const auto checked = CheckedName(name);
    if (!checked)
        return false;
    QSqlQuery query(Database(connectionName_));
    query.prepare(QStringLiteral("UPDATE patients SET name = ? WHERE id = ?"));
    query.addBindValue(*checked);
    query.addBindValue(id);
    if (!query.exec()) {
        const bool duplicate = query.lastError().nativeErrorCode() == QLatin1String("2067");
        return Fail(duplicate ? QStringLiteral("There is already a patient named \"%1\"").arg(*checked)
                              : QStringLiteral("Cannot rename the patient"),
                    duplicate ? QString() : query.lastError().text());
    }
    if (query.numRowsAffected() != 1)
        return Fail(QStringLiteral("There is no patient number %1").arg(id), {});
    return true;
}

std::vector<Patient> TrainingStore::Patients()
{
    std::vector<Patient> patients;
    QSqlQuery query(Database(connectionName_));
    if (!query.exec(QStringLiteral("SELECT id, name FROM patients ORDER BY id"))) {
        Fail(QStringLiteral("Cannot read the patients"), query.lastError().text());
        return patients;
    }
    while (query.next())
        patients.push_back({query.value(0).toLongLong(), query.value(1).toString()});
    // SQLite folds case for ASCII only; a collator knows that Ł follows L.
    // Without a locale set the exercises' language, Polish, decides.
    const QLocale system = QLocale::system();
    QCollator collator(system.language() == QLocale::C ? QLocale(QLocale::Polish) : system);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(patients.begin(), patients.end(),
                     [&collator](const Patient& a, const Patient& b) { return collator.compare(a.name, b.name) < 0; });
    return patients;
}

std::optional<Patient> TrainingStore::FindPatient(qint64 id)
{
    QSqlQuery query(Database(connectionName_));
    query.prepare(QStringLiteral("SELECT id, name FROM patients WHERE id = ?"));
    query.addBindValue(id);
    if (!query.exec()) {
        Fail(QStringLiteral("Cannot read the patients"), query.lastError().text());
        return std::nullopt;
    }
    if (!query.next())
        return std::nullopt;
    return Patient{query.value(0).toLongLong(), query.value(1).toString()};
}

int TrainingStore::TrainingCount(qint64 patientId)
{
    QSqlQuery query(Database(connectionName_));
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM trainings WHERE patient_id = ?"));
    query.addBindValue(patientId);
    if (!query.exec() || !query.next()) {
        Fail(QStringLiteral("Cannot count the trainings"), query.lastError().text());
        return -1;
    }
    return query.value(0).toInt();
}

std::optional<qint64> TrainingStore::AddTraining(qint64 patientId, int trainingNumber,
                                                 const QString& moduleIdent, const TrainingRecord& r)
{
    QSqlQuery query(Database(connectionName_));
    query.prepare(QStringLiteral(
        "INSERT INTO trainings(patient_id, training_no, module_ident, stored_at,"
        " start_time, work_time, pause_time, host_arg1, host_arg2, level_start, level_stop,"
        " correct, incorrect, total, time_exp, pauses, replays, corrections,"
        " score, min_reaction, max_reaction, avg_reaction, script, props, percent, usr_break)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    const QVariant values[] = {
        patientId, trainingNumber, NotNull(moduleIdent),
        QDateTime::currentDateTime().toString(Qt::ISODate),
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
        Fail(QStringLiteral("Cannot store training %1 of patient %2 in %3")
                 .arg(trainingNumber)
                 .arg(patientId)
                 .arg(path_),
             query.lastError().text());
        return std::nullopt;
    }
    return query.lastInsertId().toLongLong();
}

std::vector<StoredTraining> TrainingStore::Trainings(qint64 patientId)
{
    std::vector<StoredTraining> trainings;
    QSqlQuery query(Database(connectionName_));
    query.prepare(QStringLiteral(
        "SELECT id, patient_id, training_no, module_ident, stored_at,"
        " start_time, work_time, pause_time, host_arg1, host_arg2, level_start, level_stop,"
        " correct, incorrect, total, time_exp, pauses, replays, corrections,"
        " score, min_reaction, max_reaction, avg_reaction, script, props, percent, usr_break"
        " FROM trainings WHERE patient_id = ? ORDER BY training_no, id"));
    query.addBindValue(patientId);
    if (!query.exec()) {
        Fail(QStringLiteral("Cannot read the trainings"), query.lastError().text());
        return trainings;
    }
    while (query.next()) {
        int column = 0;
        const auto next = [&query, &column] { return query.value(column++); };
        StoredTraining t;
        t.id = next().toLongLong();
        t.patientId = next().toLongLong();
        t.trainingNumber = next().toInt();
        t.moduleIdent = next().toString();
        t.storedAt = QDateTime::fromString(next().toString(), Qt::ISODate);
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
        trainings.push_back(std::move(t));
    }
    return trainings;
}

} // namespace sentara::host
