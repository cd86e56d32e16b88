// Each patient's settings of a module: shown on the module's panel when the
// patient is picked, saved whenever the therapist changes them.
//
// A patient's settings are those saved when they were last changed, else
// those of the patient's last training with the module (its Props), else
// the panel's defaults as the module built them.
#pragma once

#include "panel_props.h"
#include "training_store.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <optional>

class QWidget;

namespace sentara::host {

enum class SettingsSource { Saved, LastTraining, Defaults };

struct ChosenSettings {
    PropsList props;
    SettingsSource source = SettingsSource::Defaults;
};

// The settings a patient's next training with the module starts from.
// nullopt (with store.error()) when the store cannot be read.
std::optional<ChosenSettings> ChooseSettings(TrainingStore& store, qint64 patientId, const QString& moduleIdent,
                                             const PropsList& defaults);

class PatientSettings : public QObject {
    Q_OBJECT
public:
    // Takes the panel's present state as the module's defaults.
    PatientSettings(TrainingStore& store, QString moduleIdent, QWidget* panel, QObject* parent = nullptr);
    ~PatientSettings() override;

    // Saves what is pending for the patient shown so far, then puts the
    // patient's settings on the panel (nullopt: no patient, the defaults).
    // Returns a line for the status line: where the settings came from and
    // what did not take.
    QString ShowPatient(std::optional<Patient> patient);
    // Saves a change not yet saved. False (with error()) when the store
    // refused it.
    bool SavePending();
    const PropsList& defaults() const { return defaults_; }
    const QString& error() const { return error_; }

signals:
    // A save failed; the text says why.
    void saveFailed(const QString& message);

private:
    void WatchControls();
    void ControlChanged();

    TrainingStore& store_;
    QString moduleIdent_;
    QPointer<QWidget> panel_;
    PropsList defaults_;
    std::optional<qint64> patientId_;
    // What the panel showed when the patient's settings were last put on it
    // or saved: a save happens only when the panel shows something else.
    QString lastKnown_;
    bool applying_ = false;
    QTimer saveSoon_;
    QString error_;
};

} // namespace sentara::host
