/*
 * Reads trainings saved as JSON, checks their fields strictly, and adds them to the training store
 * without storing one twice. FindRescueFiles turns a folder into a RescueScan of parsed files and
 * rejected ones. ImportRescueFiles takes that scan, settles database, patient and duplicates for
 * each parsed file, stores the training, and only then moves the file into a subfolder. A parsed
 * file that cannot be placed or stored stays where it is and adds a line to the report, so a later
 * scan meets it again. Scans do not descend into subfolders, so moved files are not found twice.
 */
#include "rescue_files.h"

#include "database_choice.h"
#include "database_location.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <limits>

namespace sentara::host {
namespace {

// Rescue files are a few kilobytes; anything far larger is not one.
constexpr qint64 kMaxRescueFileBytes = 1 << 20;

// Reads one field of the results; false when it is missing or of the wrong
// kind, so a damaged file is refused rather than stored half empty.
class ResultsReader {
public:
    // Errors are collected, not returned: the caller reads all its fields, then asks missing(),
    // which is empty only if each read succeeded.
    explicit ResultsReader(QJsonObject object) : object_(std::move(object)) {}

    // A number written as a JSON string counts as missing, and `value` then keeps what it had.
    void Number(const char* key, double& value)
    {
        const QJsonValue v = object_.value(QLatin1String(key));
        if (!v.isDouble() || !std::isfinite(v.toDouble()))
            return Missing(key);
        value = v.toDouble();
    }
    // A failed read still writes 0 here, so the value means nothing until missing() has been
    // checked.
    void Number(const char* key, float& value)
    {
        double d = 0;
        Number(key, d);
        value = static_cast<float>(d);
    }
    void Integer(const char* key, std::int32_t& value)
    {
        double d = 0;
        Number(key, d);
        // The range is checked before the cast, since converting a double outside it is undefined
        // behaviour. 3.5 and 2147483648 are both refused. After a failed Number, d is still 0 and
        // passes, with the key already noted.
        if (d < std::numeric_limits<std::int32_t>::min() || d > std::numeric_limits<std::int32_t>::max() ||
            d != std::floor(d))
            return Missing(key);
        value = static_cast<std::int32_t>(d);
    }
    void Text(const char* key, QString& value)
    {
        const QJsonValue v = object_.value(QLatin1String(key));
        if (!v.isString())
            return Missing(key);
        value = v.toString();
    }
    const QString& missing() const { return missing_; }

private:
    void Missing(const char* key)
    {
        if (missing_.isEmpty())
            missing_ = QString::fromLatin1(key);
    }
    QJsonObject object_;
    QString missing_;
};

// Reads every field and checks once at the end, so on false `r` is partly filled and `error` names
// the first bad field in reading order.
bool ReadRecord(const QJsonObject& results, TrainingRecord& r, QString& error)
{
    ResultsReader read(results);
    read.Number("StartTime", r.StartTime);
    read.Number("WorkTime", r.WorkTime);
    read.Number("PauseTime", r.PauseTime);
    read.Integer("HostArg1", r.HostArg1);
    read.Integer("HostArg2", r.HostArg2);
    read.Integer("LevelStart", r.LevelStart);
    read.Integer("LevelStop", r.LevelStop);
    read.Integer("Correct", r.Correct);
    read.Integer("Incorrect", r.Incorrect);
    read.Integer("Total", r.Total);
    read.Integer("TimeExp", r.TimeExp);
    read.Integer("Pauses", r.Pauses);
    read.Integer("Replays", r.Replays);
    read.Integer("Corrections", r.Corrections);
    read.Number("Score", r.Score);
    read.Number("MinReaction", r.MinReaction);
    read.Number("MaxReaction", r.MaxReaction);
    read.Number("AvgReaction", r.AvgReaction);
    read.Text("Script", r.Script);
    read.Text("Props", r.Props);
    read.Number("Percent", r.Percent);
    std::int32_t usrBreak = 0;
    read.Integer("UsrBreak", usrBreak);
    r.UsrBreak = usrBreak != 0;
    if (read.missing().isEmpty())
        return true;
    error = QStringLiteral("brak lub zła wartość pola %1").arg(read.missing());
    return false;
}

// On false `file` may be partly filled and must not be used. Only the patient number and the
// results are required; the other fields fall back to empty or 0, and later steps allow for that:
// without a patient name the id alone decides, and without a database name that comparison is
// skipped.
bool ReadRescueFile(const QString& path, RescueFile& file, QString& error)
{
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly)) {
        error = input.errorString();
        return false;
    }
    // Checked before readAll, so an oversized file is refused without being loaded or parsed.
    if (input.size() > kMaxRescueFileBytes) {
        error = QStringLiteral("plik jest za duży (%1 bajtów)").arg(input.size());
        return false;
    }
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(input.readAll(), &parse);
    if (!document.isObject()) {
        error = parse.error != QJsonParseError::NoError ? parse.errorString()
                                                        : QStringLiteral("to nie jest obiekt JSON");
        return false;
    }
    const QJsonObject object = document.object();
    const QJsonValue patient = object.value(QLatin1String("patient_id"));
    // JSON numbers arrive as doubles, so 0, -1 and 2.5 have to be refused by hand.
    if (!patient.isDouble() || patient.toDouble() < 1 || patient.toDouble() != std::floor(patient.toDouble())) {
        error = QStringLiteral("brak numeru pacjenta");
        return false;
    }
    if (!object.value(QLatin1String("results")).isObject()) {
        error = QStringLiteral("brak wyników treningu");
        return false;
    }
    file.path = path;
    file.patientId = patient.toInteger();
    file.patientName = object.value(QLatin1String("patient_name")).toString();
    file.trainingNumber = object.value(QLatin1String("training_no")).toInt();
    file.moduleIdent = object.value(QLatin1String("module")).toString();
    file.database = object.value(QLatin1String("database")).toString();
    file.savedAt = QDateTime::fromString(object.value(QLatin1String("saved_at")).toString(), Qt::ISODate);
    // savedAt decides the import order, so a missing or unparsable time falls back to the file's
    // modification time.
    if (!file.savedAt.isValid())
        file.savedAt = QFileInfo(path).lastModified();
    return ReadRecord(object.value(QLatin1String("results")).toObject(), file.record, error);
}

// Moves `path` into `folder`/`sub`, under a new name if the name is taken.
// The new path, or empty with `error` set.
QString MoveAside(const QString& path, const QString& folder, const char* sub, QString& error)
{
    const QDir target(QDir(folder).filePath(QLatin1String(sub)));
    if (!QDir().mkpath(target.path())) {
        error = QStringLiteral("nie można utworzyć folderu %1").arg(target.path());
        return {};
    }
    const QFileInfo info(path);
    QString destination = target.filePath(info.fileName());
    // With a.json taken, this tries a-2.json, then a-3.json, so a file moved earlier is not
    // replaced.
    for (int n = 2; QFile::exists(destination); ++n)
        destination = target.filePath(QStringLiteral("%1-%2.%3").arg(info.completeBaseName()).arg(n).arg(info.suffix()));
    if (!QFile::rename(path, destination)) {
        error = QStringLiteral("nie można przenieść pliku %1 do %2").arg(path, target.path());
        return {};
    }
    return destination;
}

// The patient the file's training belongs to in this database: the one with
// its id when the name agrees (or the file has none), else the only one
// with its name.
std::optional<qint64> FindOwner(TrainingStore& store, const RescueFile& file, QString& error)
{
    // The id alone is not enough: if the file says id 7 and name A, but patient 7 is called B, the
    // search goes on by name and the training does not land with B.
    const std::optional<Patient> byId = store.FindPatient(file.patientId);
    if (byId && (file.patientName.isEmpty() || byId->name == file.patientName))
        return byId->id;
    if (!file.patientName.isEmpty()) {
        std::vector<Patient> all = store.Patients();
        const std::vector<Patient> deleted = store.DeletedPatients();
        all.insert(all.end(), deleted.begin(), deleted.end());
        for (const Patient& patient : all) {
            if (patient.name == file.patientName)
                return patient.id;
        }
    }
    error = file.patientName.isEmpty()
                    ? QStringLiteral("w bazie nie ma pacjenta numer %1").arg(file.patientId)
                    : QStringLiteral("w bazie nie ma pacjenta „%1”").arg(file.patientName);
    return std::nullopt;
}

// The same database, however its file was named (relative, through a link);
// the names as written are compared when one of them is no database name.
bool SameDatabase(const QString& a, const QString& b)
{
    DatabaseLocation first;
    DatabaseLocation second;
    QString error;
    if (a == b || !DatabaseLocation::Parse(a, first, error) || !DatabaseLocation::Parse(b, second, error))
        return a == b;
    return ::sentara::host::SameDatabase(first, second);
}

// Deleted trainings count too, so an import does not bring back one that was deleted. The module
// and the whole record must match, for the patient the caller has already settled.
bool AlreadyStored(TrainingStore& store, qint64 patientId, const RescueFile& file)
{
    for (const bool deleted : {false, true}) {
        const std::vector<StoredTraining> trainings =
            deleted ? store.DeletedTrainings(patientId) : store.Trainings(patientId);
        for (const StoredTraining& stored : trainings) {
            if (stored.moduleIdent == file.moduleIdent && stored.record == file.record)
                return true;
        }
    }
    return false;
}

} // namespace

QString RescueFolderFor(const DatabaseLocation& location)
{
    // For /data/clinic.db the result is /data/unsaved. The folder is only named here, not created.
    const QString base = location.isPostgreSql()
                             ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                             : QFileInfo(location.path).absolutePath();
    return QDir(base).filePath(QStringLiteral("unsaved"));
}

RescueScan FindRescueFiles(const QString& folder)
{
    RescueScan scan;
    const QDir dir(folder);
    // QDir takes an empty path as the current directory, so without the first test an empty
    // `folder` would scan that.
    if (folder.isEmpty() || !dir.exists())
        return scan;
    const QFileInfoList entries =
        dir.entryInfoList({QStringLiteral("*.json")}, QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        RescueFile file;
        QString error;
        if (ReadRescueFile(entry.filePath(), file, error)) {
            scan.files.push_back(std::move(file));
        } else {
            // Both lists grow together, so an index means the same file in each.
            scan.unreadable.append(QStringLiteral("%1: %2").arg(entry.fileName(), error));
            scan.unreadablePaths.append(entry.filePath());
        }
    }
    // The import follows this order, so trainings are stored in the order they were saved. The
    // sort is stable, so equal times keep the listing's order by name.
    std::stable_sort(scan.files.begin(), scan.files.end(),
                     [](const RescueFile& a, const RescueFile& b) { return a.savedAt < b.savedAt; });
    return scan;
}

QString RescueFileText(const RescueFile& file)
{
    const QString who = file.patientName.isEmpty() ? QStringLiteral("pacjent numer %1").arg(file.patientId)
                                                   : file.patientName;
    const QDateTime started = DateTimeFromDays(file.record.StartTime);
    return QStringLiteral("%1, trening z %2 (%3 zadań), plik %4")
        .arg(who, started.isValid() ? started.toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QStringLiteral("?"))
        .arg(file.record.Total)
        .arg(QFileInfo(file.path).fileName());
}

RescueImport ImportRescueFiles(TrainingStore& store, const RescueScan& scan, const QString& folder)
{
    RescueImport result;
    // A failed move after a successful store adds a failure, yet the training still counts as
    // imported; AlreadyStored is what recognises the file on the next run.
    const auto moveAside = [&](const QString& path, const char* sub) {
        QString error;
        const QString moved = MoveAside(path, folder, sub, error);
        if (moved.isEmpty())
            result.failures.append(error);
        else
            result.movedTo.append(moved);
    };
    for (const RescueFile& file : scan.files) {
        const QString name = QFileInfo(file.path).fileName();
        // This must come before FindOwner: an id or name from another database could match an
        // unrelated patient here.
        if (!file.database.isEmpty() && !SameDatabase(file.database, store.path())) {
            result.failures.append(
                QStringLiteral("%1: trening należy do innej bazy (%2); plik pozostawiono").arg(name, file.database));
            continue;
        }
        QString error;
        const std::optional<qint64> owner = FindOwner(store, file, error);
        if (!owner) {
            result.failures.append(QStringLiteral("%1: %2; plik pozostawiono").arg(name, error));
            continue;
        }
        // Storing comes before moving: if the program stops in between, the file is still there,
        // and the next import finds the training stored and merely moves the file. The file's own
        // training number is not passed to AddTraining.
        if (AlreadyStored(store, *owner, file)) {
            ++result.alreadyStored;
        } else if (store.AddTraining(*owner, file.moduleIdent, file.record)) {
            ++result.imported;
        } else {
            result.failures.append(QStringLiteral("%1: %2; plik pozostawiono").arg(name, store.error()));
            continue;
        }
        moveAside(file.path, kImportedFolder);
    }
    // Independent of the loop above: these are moved even if no training could be imported.
    for (const QString& path : scan.unreadablePaths)
        moveAside(path, kUnreadableFolder);
    return result;
}

} // namespace sentara::host
