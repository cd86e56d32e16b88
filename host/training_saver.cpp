#include "training_saver.h"

#include <QDir>
#include <QJsonDocument>
#include <QSaveFile>

namespace sentara::host {

QString WriteRescueFile(const QString& folder, const TrainingOwner& owner,
                        const TrainingRecord& record, QString& error)
{
    if (!QDir().mkpath(folder)) {
        error = QStringLiteral("cannot create the folder %1").arg(folder);
        return {};
    }
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    const QString base = QStringLiteral("unsaved-%1-patient%2-training%3")
                             .arg(stamp)
                             .arg(owner.patientId)
                             .arg(owner.trainingNumber);
    // Never replace an earlier rescue file.
    QString path = QDir(folder).filePath(base + QStringLiteral(".json"));
    for (int n = 2; QFile::exists(path); ++n)
        path = QDir(folder).filePath(QStringLiteral("%1-%2.json").arg(base).arg(n));

    const QJsonObject document{
        {QStringLiteral("patient_id"), owner.patientId},
        {QStringLiteral("training_no"), owner.trainingNumber},
        {QStringLiteral("module"), owner.moduleIdent},
        {QStringLiteral("results"), record.ToJson()},
    };
    QSaveFile file(path);
    const QByteArray bytes = QJsonDocument(document).toJson();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return {};
    }
    return path;
}

SaveOutcome SaveTrainings(TrainingStore& store, const TrainingOwner& owner,
                          const std::vector<TrainingRecord>& records, const QString& rescueFolder)
{
    SaveOutcome outcome;
    for (const TrainingRecord& record : records) {
        if (const auto added = store.AddTraining(owner.patientId, owner.moduleIdent, record)) {
            ++outcome.stored;
            outcome.storedNumbers.append(added->trainingNumber);
            continue;
        }
        QString failure = store.error();
        QString rescueError;
        const QString rescued = WriteRescueFile(rescueFolder, owner, record, rescueError);
        if (!rescued.isEmpty()) {
            outcome.rescued.append(rescued);
            failure += QStringLiteral("\nThe results were saved to %1 instead.").arg(rescued);
        } else {
            failure += QStringLiteral("\nThey could not be saved elsewhere either (%1).").arg(rescueError);
        }
        outcome.failures.append(failure);
    }
    return outcome;
}

} // namespace sentara::host
