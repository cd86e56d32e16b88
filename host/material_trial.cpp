/*
 * Runs a trial training in a separate process and brings its records back to the host. TryMaterial
 * leads: it picks the module, settles the owner through TrialOwner, asks for consent, calls
 * RunTrial and hands the records to SaveTrainings. RunTrial gives the child its input as arguments
 * and files in a temporary folder, and reads back a result file and the child's error stream
 * before that folder goes away. An empty error in the TrialOutcome means that at least one record
 * came back.
 */
#include "material_trial.h"

#include "module_catalog.h"
#include "panel_snapshot.h"
#include "training_saver.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include <limits>
#include <system_error>

namespace sentara::host {

namespace fs = std::filesystem;

namespace {

// A hard link where the folders share a file system, else a copy.
bool PlaceFile(const fs::path& from, const fs::path& to)
{
    // The error_code overloads return a failure instead of throwing it. A hard link has a path of
    // its own in the new folder, while a symbolic link would resolve back to the original one.
    std::error_code error;
    fs::create_hard_link(from, to, error);
    if (!error)
        return true;
    error.clear();
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
    return !error;
}

} // namespace

// Looks each field up by name, so the order in the JSON does not matter. A missing key or a wrong
// type gives 0 or an empty string, and an integer field takes whole numbers only: 3 stays 3, but
// 2.5 becomes 0.
TrainingRecord RecordFromJson(const QJsonObject& json)
{
    TrainingRecord r;
    auto i = [&json](const char* key) { return static_cast<std::int32_t>(json.value(QLatin1String(key)).toInt()); };
    auto d = [&json](const char* key) { return json.value(QLatin1String(key)).toDouble(); };
    auto f = [&d](const char* key) { return static_cast<float>(d(key)); };
    r.StartTime = d("StartTime");
    r.WorkTime = d("WorkTime");
    r.PauseTime = d("PauseTime");
    r.HostArg1 = i("HostArg1");
    r.HostArg2 = i("HostArg2");
    r.LevelStart = i("LevelStart");
    r.LevelStop = i("LevelStop");
    r.Correct = i("Correct");
    r.Incorrect = i("Incorrect");
    r.Total = i("Total");
    r.TimeExp = i("TimeExp");
    r.Pauses = i("Pauses");
    r.Replays = i("Replays");
    r.Corrections = i("Corrections");
    r.Score = f("Score");
    r.MinReaction = f("MinReaction");
    r.MaxReaction = f("MaxReaction");
    r.AvgReaction = f("AvgReaction");
    r.Script = json.value(QLatin1String("Script")).toString();
    r.Props = json.value(QLatin1String("Props")).toString();
    r.Percent = d("Percent");
    // The flag is expected as a number: 1 gives true, whereas a JSON true is not a number and
    // would read as 0, hence false.
    r.UsrBreak = i("UsrBreak") != 0;
    return r;
}

TrialOutcome RunTrial(const QString& trialProgram, const QString& modulePath, const fs::path& pack, qint32 first,
                      qint32 second, const QJsonArray& panelSettings)
{
    TrialOutcome outcome;
    // Removed with its contents on every return, so the results have to be parsed before this
    // function ends.
    QTemporaryDir folder;
    if (!folder.isValid()) {
        outcome.error = QStringLiteral("Nie można utworzyć folderu tymczasowego: %1").arg(folder.errorString());
        return outcome;
    }
    const fs::path dir = folder.path().toStdString();
    const fs::path program = dir / "orvalis-trial";
    if (!PlaceFile(trialProgram.toStdString(), program)) {
        outcome.error = QStringLiteral("Brak programu %1 obok programu głównego.").arg(trialProgram);
        return outcome;
    }
    // The pack gets this fixed name whatever the source file is called.
    if (!PlaceFile(pack, dir / "orv_Sentara.dat")) {
        outcome.error = QStringLiteral("Nie można przygotować paczki %1 do treningu.").arg(QString::fromStdString(pack.string()));
        return outcome;
    }
    const QString results = QString::fromStdString((dir / "results.json").string());
    const QString settings = QString::fromStdString((dir / "settings.json").string());
    QFile settingsFile(settings);
    // QFile buffers its writes, so a full disk may show only at the flush; checking it here stops
    // the trial before the child reads a cut-off file.
    if (!settingsFile.open(QIODevice::WriteOnly) || settingsFile.write(QJsonDocument(panelSettings).toJson()) < 0
        || !settingsFile.flush()) {
        outcome.error = QStringLiteral("Nie można zapisać ustawień treningu próbnego w %1.").arg(settings);
        return outcome;
    }
    settingsFile.close();

    QProcess process;
    // The child's standard output goes straight to the host's own; its error stream is kept for
    // the outcome's details.
    process.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    process.setReadChannel(QProcess::StandardError);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    process.start(QString::fromStdString(program.string()),
                  {QStringLiteral("--module"), modulePath, QStringLiteral("--results"), results,
                   QStringLiteral("--first"), QString::number(first), QStringLiteral("--second"),
                   QString::number(second), QStringLiteral("--settings"), settings});
    // A program that fails to start never emits finished, so going on to the loop would wait
    // forever.
    if (!process.waitForStarted(-1)) {
        outcome.error = QStringLiteral("Nie można uruchomić treningu próbnego: %1").arg(process.errorString());
        return outcome;
    }
    // The child may already have ended while its start was awaited. Its finished signal is then
    // spent, quit() on a loop not yet running does nothing, and exec() would not return. User
    // input is held back until the loop ends, not discarded.
    if (process.state() != QProcess::NotRunning)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    const QString said = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();

    QFile file(results);
    // An absent file, broken JSON or a missing "records" array all end the same way, with no
    // records.
    if (file.open(QIODevice::ReadOnly)) {
        const QJsonDocument json = QJsonDocument::fromJson(file.readAll());
        for (const QJsonValue& value : json.object().value(QLatin1String("records")).toArray())
            outcome.records.push_back(RecordFromJson(value.toObject()));
    }
    outcome.details = said;
    // Success is judged by the records alone; the child's exit code plays no part.
    if (outcome.records.empty())
        outcome.error = QStringLiteral("Trening próbny nie przekazał wyników: moduł nie wystartował na tej paczce "
                                       "albo zakończył się błędem.");
    return outcome;
}

std::optional<TrainingOwner> TrialOwner(TrainingStore& store, const Patient& patient, const QString& moduleIdent,
                                        QString& error)
{
    // TryMaterial later narrows the id to 32 bits: 2147483647 still fits, 2147483648 is refused
    // here instead of wrapping to another number.
    if (patient.id > std::numeric_limits<std::int32_t>::max()) {
        error = QStringLiteral("Numer pacjenta jest za duży, by przekazać go modułowi.");
        return std::nullopt;
    }
    const int next = store.NextTrainingNumber(patient.id);
    // A negative number is the store's sign of failure, with the reason in its error().
    if (next < 0) {
        error = store.error();
        return std::nullopt;
    }
    return TrainingOwner{patient.id, next, moduleIdent, patient.name};
}

void TryMaterial(QWidget* parent, const ModuleCatalog& catalog, TrainingStore& store,
                 const std::optional<Patient>& patient, const QString& rescueFolder, const fs::path& pack)
{
    const QString title = QStringLiteral("Wypróbuj");
    const ModuleLibrary* module = nullptr;
    for (const auto& candidate : catalog.modules())
        if (candidate->ready() && candidate->info().ident == QLatin1String("Sentara"))
            module = candidate.get();
    if (module == nullptr) {
        QMessageBox::warning(parent, title, QStringLiteral("Moduł ćwiczenia nie jest dostępny."));
        return;
    }
    // Stays empty only when no patient was given, since a failed TrialOwner returns below; that is
    // why owner alone decides later whether patient may be dereferenced.
    std::optional<TrainingOwner> owner;
    if (patient) {
        QString error;
        owner = TrialOwner(store, *patient, module->info().ident, error);
        if (!owner) {
            QMessageBox::warning(parent, title, error);
            return;
        }
    }
    if (parent)
        parent->setEnabled(false);
    const QString whom = owner ? QStringLiteral("dla pacjenta %1").arg(patient->name)
                               : QStringLiteral("bez pacjenta (wyniki nie zostaną zapisane)");
    // Both values go into one arg() call, so a "%2" inside a pack's file name is not taken for a
    // placeholder.
    if (QMessageBox::question(parent, title,
                              QStringLiteral("Rozpocząć trening próbny na paczce %1 %2, z ustawieniami z zakładki "
                                             "ustawień modułu?")
                                  .arg(QString::fromStdString(pack.filename().string()), whom))
        != QMessageBox::Yes)
        return;
    // Without a patient the module receives 0 for both numbers. The panel is read only now, after
    // the consent.
    const TrialOutcome outcome =
        RunTrial(QCoreApplication::applicationDirPath() + QStringLiteral("/orvalis-trial"), module->path(), pack,
                 owner ? static_cast<qint32>(owner->patientId) : 0, owner ? owner->trainingNumber : 0,
                 SnapshotPanel(module->panel()));
    if (parent)
        parent->setEnabled(true);
    if (!outcome.error.isEmpty()) {
        QMessageBox box(QMessageBox::Warning, title, outcome.error, QMessageBox::Ok, parent);
        box.setDetailedText(outcome.details);
        box.exec();
        return;
    }
    // The empty error checked above guarantees a last record. The message takes its counts from
    // that one, while SaveTrainings gets them all.
    const TrainingRecord& totals = outcome.records.back();
    QString text = QStringLiteral("Trening próbny zakończony: %1 dobrze, %2 źle.").arg(totals.Correct).arg(totals.Incorrect);
    if (owner) {
        const SaveOutcome saved = SaveTrainings(store, *owner, outcome.records, rescueFolder);
        text += saved.ok() ? QStringLiteral("\nZapisano w historii pacjenta %1.").arg(patient->name)
                           : QStringLiteral("\n") + saved.failures.join(QLatin1Char('\n'));
    } else {
        text += QStringLiteral("\nBez pacjenta: wyników nie zapisano.");
    }
    QMessageBox::information(parent, title, text);
}

} // namespace sentara::host
