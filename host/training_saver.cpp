/*
 * Saves finished trainings by trying three places in turn: the database, a JSON rescue file, and
 * finally the returned outcome itself. Every record ends up in exactly one of them, and one that
 * fails does not stop those after it. Each record the database did not take adds one message to
 * the failures, even if it was rescued, so ok() means that everything is in the database.
 */
#include "training_saver.h"

#include "checked_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>

namespace sentara::host {

QString WriteRescueFile(const QString& folder, const TrainingOwner& owner, const QString& database,
                        const TrainingRecord& record, QString& error)
{
    // mkpath also succeeds when the folder already exists, so only a real failure ends here.
    if (!QDir().mkpath(folder)) {
        error = QStringLiteral("nie można utworzyć folderu %1").arg(folder);
        return {};
    }
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    const QString base = QStringLiteral("unsaved-%1-patient%2-training%3")
                             .arg(stamp)
                             .arg(owner.patientId)
                             .arg(owner.trainingNumber);
    // Never replace an earlier rescue file; the process id keeps two hosts
    // writing into one folder in the same millisecond apart.
    QString path = QDir(folder).filePath(
        QStringLiteral("%1-%2.json").arg(base).arg(QCoreApplication::applicationPid()));
    // The first name has no counter; a clash gives the same name ending in -2, then -3, until one
    // is free.
    for (int n = 2; QFile::exists(path); ++n)
        path = QDir(folder).filePath(
            QStringLiteral("%1-%2-%3.json").arg(base).arg(QCoreApplication::applicationPid()).arg(n));

    // The training number is the one in the owner, so several records saved in one call carry the
    // same number in their files.
    const QJsonObject document{
        {QStringLiteral("patient_id"), owner.patientId},
        {QStringLiteral("patient_name"), owner.patientName},
        {QStringLiteral("training_no"), owner.trainingNumber},
        {QStringLiteral("module"), owner.moduleIdent},
        {QStringLiteral("database"), database},
        {QStringLiteral("saved_at"), QDateTime::currentDateTime().toString(Qt::ISODate)},
        {QStringLiteral("results"), record.ToJson()},
    };
    if (!WriteFileChecked(path, QJsonDocument(document).toJson(), error))
        return {};
    return path;
}

// An empty list of records gives an outcome with nothing stored that still counts as ok.
SaveOutcome SaveTrainings(TrainingStore& store, const TrainingOwner& owner,
                          const std::vector<TrainingRecord>& records, const QString& rescueFolder)
{
    SaveOutcome outcome;
    for (const TrainingRecord& record : records) {
        if (const auto added = store.AddTraining(owner.patientId, owner.moduleIdent, record)) {
            ++outcome.stored;
            // The store numbers trainings itself, so this can differ from the number in the owner.
            outcome.storedNumbers.append(added->trainingNumber);
            continue;
        }
        // Copied now because the store holds a single error text, which the next failing record
        // overwrites.
        QString failure = store.error();
        QString rescueError;
        const QString rescued = WriteRescueFile(rescueFolder, owner, store.path(), record, rescueError);
        if (!rescued.isEmpty()) {
            outcome.rescued.append(rescued);
            failure += QStringLiteral("\nWyniki zapisano zamiast tego w pliku %1; program zaproponuje "
                                      "ich import przy następnym uruchomieniu.")
                           .arg(rescued);
        } else {
            // The caller now holds the only copy; dropping the outcome loses the training.
            outcome.unsaved.push_back(record);
            failure += QStringLiteral("\nNie udało się ich zapisać także w pliku zapasowym (%1). Wyniki są "
                                      "tylko w pamięci programu.")
                           .arg(rescueError);
        }
        outcome.failures.append(failure);
    }
    return outcome;
}

} // namespace sentara::host
