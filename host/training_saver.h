// Stores the records a training produced. A record that cannot be stored is
// written to a JSON file in a rescue folder instead, and the failure is
// returned so the caller can tell the user: a training is never lost quietly.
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
};

struct SaveOutcome {
    int stored = 0;
    // The numbers the store gave the stored records, in their order.
    QList<int> storedNumbers;
    // One message per record that could not be stored, in words for the user.
    QStringList failures;
    // Files the unstored records were written to.
    QStringList rescued;

    bool ok() const { return failures.isEmpty(); }
};

SaveOutcome SaveTrainings(TrainingStore& store, const TrainingOwner& owner,
                          const std::vector<TrainingRecord>& records, const QString& rescueFolder);

// Writes one record with its owner as JSON into `folder`. The file's path,
// or an empty string with `error` set.
QString WriteRescueFile(const QString& folder, const TrainingOwner& owner,
                        const TrainingRecord& record, QString& error);

} // namespace sentara::host
