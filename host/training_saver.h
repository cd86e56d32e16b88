// Stores the records a training produced. A record that cannot be stored is
// written to a JSON file in a rescue folder instead (offered for import at
// the next start, see rescue_files.h), and the failure is returned so the
// caller can tell the user: a training is never lost quietly. A record that
// neither the database nor the rescue folder took is handed back, so the
// caller can keep it and offer to save it again.
#pragma once

#include "training_record.h"
#include "training_store.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace sentara::host {

struct TrainingOwner {
    qint64 patientId = 0;
    // The number the module was told; the store gives the stored one.
    int trainingNumber = 0;
    QString moduleIdent;
    // Kept in a rescue file so that a person can tell whose training it is.
    QString patientName;
};

struct SaveOutcome {
    int stored = 0;
    // The numbers the store gave the stored records, in their order.
    QList<int> storedNumbers;
    // One message per record that could not be stored, in words for the user.
    QStringList failures;
    // Files the unstored records were written to.
    QStringList rescued;
    // Records that are nowhere on the disk: the caller keeps them.
    std::vector<TrainingRecord> unsaved;

    bool ok() const { return failures.isEmpty(); }
};

SaveOutcome SaveTrainings(TrainingStore& store, const TrainingOwner& owner,
                          const std::vector<TrainingRecord>& records, const QString& rescueFolder);

// Writes one record with its owner as JSON into `folder`, never over an
// earlier file, whole or not at all. The file's path, or an empty string
// with `error` set.
QString WriteRescueFile(const QString& folder, const TrainingOwner& owner, const QString& database,
                        const TrainingRecord& record, QString& error);

} // namespace sentara::host
