// "Wypróbuj" of the material tab: one training on a pack that is not the
// one beside the host. A module reads the pack beside the running program
// and loads its material once, so the training runs in a program of its own
// (orvalis-trial) copied into a temporary folder with the pack; its results
// come back as JSON and are stored for the patient, or only shown.
#pragma once

#include "training_record.h"
#include "training_saver.h"
#include "training_store.h"

#include <QJsonArray>
#include <QString>

#include <filesystem>
#include <optional>
#include <vector>

class QWidget;

namespace sentara::host {

class ModuleCatalog;

struct TrialOutcome {
    std::vector<TrainingRecord> records;
    QString error;    // Polish; empty when the training ran and reported
    QString details;  // what the trial program said (English), for a closer look
};

// Runs `trialProgram` on `pack` with the module file `modulePath`; the two
// numbers are handed to the module, and the panel settings (SnapshotPanel)
// are put on its panel first. Keeps the event loop turning while it waits,
// so the host's window still paints.
TrialOutcome RunTrial(const QString& trialProgram, const QString& modulePath, const std::filesystem::path& pack,
                      qint32 first, qint32 second, const QJsonArray& panelSettings = {});

// A record as TrainingRecord::ToJson wrote it; missing fields stay at zero.
TrainingRecord RecordFromJson(const QJsonObject& json);

// Whose training the trial is: `patient` with the number a training started
// from the main window would get (trainings in the trash keep theirs).
// Empty, with `error` in Polish, when the store cannot say or the patient's
// number does not fit the module's argument.
std::optional<TrainingOwner> TrialOwner(TrainingStore& store, const Patient& patient, const QString& moduleIdent,
                                        QString& error);

// The whole "Wypróbuj": runs the training with the first ready module of
// `catalog`, stores its results for `patient` (none: shown only) and tells
// the therapist how it went.
void TryMaterial(QWidget* parent, const ModuleCatalog& catalog, TrainingStore& store,
                 const std::optional<Patient>& patient, const QString& rescueFolder,
                 const std::filesystem::path& pack);

} // namespace sentara::host
