// Patients, their settings and their trainings in a database (Qt SQL):
// an SQLite file on one machine, or a PostgreSQL server a clinic shares.
//
// The schema carries its version and is brought up to date when the database
// is opened, inside one exclusive transaction, so two hosts starting at once
// on a fresh database both succeed. Every call reports failure through its
// result and error(); nothing is dropped without a word. The error texts are
// meant for the therapist: they say what failed, the database's own reason,
// and what can be done.
//
// Deleting a patient or a training only marks it deleted: it leaves the
// lists, keeps its data and its training number, and can be restored.
#pragma once

#include "database_location.h"
#include "training_record.h"

#include <QSqlError>
#include <QString>

#include <optional>
#include <vector>

namespace sentara::host {

struct Patient {
    qint64 id = 0;
    QString name;
    // When the patient was deleted; invalid while the patient is not.
    QDateTime deletedAt{};
};

struct StoredTraining {
    qint64 id = 0;
    qint64 patientId = 0;
    int trainingNumber = 0;
    QString moduleIdent;
    QDateTime storedAt;
    // When the training was deleted; invalid while it is not.
    QDateTime deletedAt{};
    TrainingRecord record;
};

// The row a stored training got: its id and the number the store gave it.
struct AddedTraining {
    qint64 id = 0;
    int trainingNumber = 0;
};

class TrainingStore {
public:
    // The schema this build writes.
    static constexpr int kSchemaVersion = 3;
    // Longest patient name accepted, in characters.
    static constexpr int kMaxNameLength = 200;
    // Longest settings text accepted, in characters.
    static constexpr int kMaxSettingsLength = 100000;

    TrainingStore();
    TrainingStore(const TrainingStore&) = delete;
    TrainingStore& operator=(const TrainingStore&) = delete;
    ~TrainingStore();

    // Opens or creates the SQLite file, or connects to the PostgreSQL server,
    // and migrates the schema. False when the database cannot be reached or
    // read, is damaged, a migration fails, or it was written by a newer host
    // (it is then left untouched).
    bool Open(const DatabaseLocation& location);
    // A file path, or a postgresql:// address (see DatabaseLocation::Parse).
    bool Open(const QString& location);
    bool isOpen() const;
    const DatabaseLocation& location() const { return location_; }
    // The file path, or the server address without any password.
    QString path() const { return location_.display(); }
    // The last failure, in words a user can act on.
    const QString& error() const { return error_; }
    // The schema version of the open database, or -1.
    int schemaVersion() const;

    std::optional<qint64> AddPatient(const QString& name);
    bool RenamePatient(qint64 id, const QString& name);
    // Patients not deleted, sorted by name as a Polish reader expects.
    std::vector<Patient> Patients();
    // A patient by id, deleted or not; nullopt when there is none (or on error).
    std::optional<Patient> FindPatient(qint64 id);

    // Marks the patient deleted; the trainings and settings stay with it.
    bool DeletePatient(qint64 id);
    // Brings a deleted patient back into the list.
    bool RestorePatient(qint64 id);
    // Deleted patients, most recently deleted first.
    std::vector<Patient> DeletedPatients();

    // The settings text (the panel's "key=value; " pairs) last saved for the
    // patient and the module. A null QString when none was saved; nullopt on
    // error.
    std::optional<QString> PatientSettings(qint64 patientId, const QString& moduleIdent);
    // Saves (replaces) the patient's settings text for the module.
    bool SavePatientSettings(qint64 patientId, const QString& moduleIdent, const QString& settings);

    // Trainings of the patient that are not deleted, or -1 on error.
    int TrainingCount(qint64 patientId);
    // The number the patient's next training will most likely get (one past
    // the highest, deleted trainings included), for telling the module
    // before it runs; or -1 on error. AddTraining decides the real number.
    int NextTrainingNumber(qint64 patientId);
    // Stores one training under the next free number of the patient, chosen
    // inside the inserting transaction, so two hosts storing at once never
    // share a number. A deleted patient still takes it (the training shows
    // again when the patient is restored); an unknown one is refused.
    std::optional<AddedTraining> AddTraining(qint64 patientId, const QString& moduleIdent,
                                             const TrainingRecord& record);
    // Trainings of a patient that are not deleted, oldest first (by number).
    std::vector<StoredTraining> Trainings(qint64 patientId);
    // Deleted trainings of the patient, by number.
    std::vector<StoredTraining> DeletedTrainings(qint64 patientId);
    // Deleted trainings of every patient, most recently deleted first (for
    // the bin; a deleted patient's own trainings are listed only when they
    // were deleted themselves).
    std::vector<StoredTraining> AllDeletedTrainings();
    // Marks one training deleted; it leaves the history, counts and exports.
    bool DeleteTraining(qint64 trainingId);
    // Brings a deleted training back, under its old number.
    bool RestoreTraining(qint64 trainingId);

private:
    bool OpenConnection();
    // After a lost connection to the server, the next call connects again.
    bool Reconnect();
    bool Fail(const QString& what, const QString& detail);
    bool Fail(const QString& what, const QSqlError& error);
    std::optional<QString> CheckedName(const QString& name);
    QString NameTaken(const QString& name);
    bool SetDeleted(const QString& table, qint64 id, bool deleted, const QString& what);
    std::vector<Patient> ReadPatients(bool deleted);
    std::vector<StoredTraining> ReadTrainings(qint64 patientId, bool deleted);

    QString connectionName_;
    DatabaseLocation location_;
    QString error_;
    bool connectionLost_ = false;
};

} // namespace sentara::host
