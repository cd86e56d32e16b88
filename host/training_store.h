// Patients and their trainings in an SQLite database (Qt SQL, QSQLITE).
//
// The schema carries its version in PRAGMA user_version and is brought up to
// date step by step when the database is opened. Every call reports failure
// through its result and error(); nothing is dropped without a word.
#pragma once

#include "training_record.h"

#include <QString>

#include <optional>
#include <vector>

namespace sentara::host {

struct Patient {
    qint64 id = 0;
    QString name;
};

struct StoredTraining {
    qint64 id = 0;
    qint64 patientId = 0;
    int trainingNumber = 0;
    QString moduleIdent;
    QDateTime storedAt;
    TrainingRecord record;
};

class TrainingStore {
public:
    // The schema this build writes.
    static constexpr int kSchemaVersion = 2;
    // Longest patient name accepted, in characters.
    static constexpr int kMaxNameLength = 200;

    TrainingStore();
    TrainingStore(const TrainingStore&) = delete;
    TrainingStore& operator=(const TrainingStore&) = delete;
    ~TrainingStore();

    // Opens or creates the database file and migrates it. False when the file
    // cannot be opened, a migration fails, or the file was written by a newer
    // host (it is then left untouched).
    bool Open(const QString& path);
    bool isOpen() const;
    const QString& path() const { return path_; }
    // The last failure, in words a user can act on.
    const QString& error() const { return error_; }
    // PRAGMA user_version of the open database, or -1.
    int schemaVersion() const;

    std::optional<qint64> AddPatient(const QString& name);
    bool RenamePatient(qint64 id, const QString& name);
    std::vector<Patient> Patients();
    std::optional<Patient> FindPatient(qint64 id);

    // Trainings stored for the patient, or -1 on error.
    int TrainingCount(qint64 patientId);
    // Stores one training; the id of the new row, or nullopt with error().
    std::optional<qint64> AddTraining(qint64 patientId, int trainingNumber,
                                      const QString& moduleIdent, const TrainingRecord& record);
    // Trainings of a patient, oldest first (by training number, then id).
    std::vector<StoredTraining> Trainings(qint64 patientId);

private:
    bool Migrate();
    bool Fail(const QString& what, const QString& detail);
    std::optional<QString> CheckedName(const QString& name);

    QString connectionName_;
    QString path_;
    QString error_;
};

} // namespace sentara::host
