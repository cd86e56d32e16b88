/*
 * Keeps a module's panel and the store in step for one patient at a time. A control's signal only
 * starts a timer; when it fires, SavePending reads the whole panel and writes it if its text
 * differs from lastKnown_. ShowPatient saves the old patient's changes, applies the settings
 * picked by ChooseSettings and takes the resulting panel as the new lastKnown_.
 */
#include "patient_settings.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QWidget>

namespace sentara::host {
namespace {

// Long enough that one typed number is one save, short enough that a
// setting survives a restart made right after it.
constexpr int kSaveDelayMs = 400;

} // namespace

std::optional<ChosenSettings> ChooseSettings(TrainingStore& store, qint64 patientId, const QString& moduleIdent,
                                             const PropsList& defaults)
{
    const std::optional<QString> saved = store.PatientSettings(patientId, moduleIdent);
    if (!saved)
        return std::nullopt;
    // A null string means nothing was saved yet; an empty but non-null one counts as saved
    // settings.
    if (!saved->isNull())
        return ChosenSettings{ParseProps(*saved), SettingsSource::Saved};
    const std::vector<StoredTraining> trainings = store.Trainings(patientId);
    // Walks from the back, so the last matching training in the store's order wins; trainings with
    // other modules or with empty Props are passed over.
    for (auto it = trainings.rbegin(); it != trainings.rend(); ++it) {
        if (it->moduleIdent == moduleIdent && !it->record.Props.isEmpty())
            return ChosenSettings{ParseProps(it->record.Props), SettingsSource::LastTraining};
    }
    return ChosenSettings{defaults, SettingsSource::Defaults};
}

PatientSettings::PatientSettings(TrainingStore& store, QString moduleIdent, QWidget* panel, QObject* parent)
    : QObject(parent), store_(store), moduleIdent_(std::move(moduleIdent)), panel_(panel)
{
    // The panel must still be untouched here, because this reading serves as the defaults from now
    // on.
    defaults_ = ReadPanelProps(panel);
    lastKnown_ = PropsText(defaults_);
    saveSoon_.setSingleShot(true);
    saveSoon_.setInterval(kSaveDelayMs);
    connect(&saveSoon_, &QTimer::timeout, this, [this] { SavePending(); });
    WatchControls();
}

// The store must outlive this object, and so must the panel if a change still waiting for the
// timer is to be saved: without a panel SavePending has nothing to read.
PatientSettings::~PatientSettings()
{
    // A last try; whoever listened to saveFailed may be gone already.
    const QSignalBlocker quiet(this);
    SavePending();
}

void PatientSettings::WatchControls()
{
    if (panel_ == nullptr)
        return;
    // Covers the controls that exist now; ones added to the panel later are not watched.
    for (QWidget* widget : panel_->findChildren<QWidget*>()) {
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            connect(edit, &QLineEdit::textChanged, this, &PatientSettings::ControlChanged);
        else if (auto* list = qobject_cast<QComboBox*>(widget))
            connect(list, &QComboBox::currentTextChanged, this, &PatientSettings::ControlChanged);
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            connect(button, &QAbstractButton::toggled, this, &PatientSettings::ControlChanged);
    }
}

void PatientSettings::ControlChanged()
{
    // start() restarts a running timer: changes at 0, 150 and 300 ms give one save at 700 ms.
    if (!applying_ && patientId_)
        saveSoon_.start();
}

bool PatientSettings::SavePending()
{
    saveSoon_.stop();
    if (!patientId_ || panel_ == nullptr)
        return true;
    const QString now = PropsText(ReadPanelProps(panel_));
    // A number changed from 12 to 15 and back before the timer fires equals lastKnown_ and is not
    // written.
    if (now == lastKnown_)
        return true;
    // On failure lastKnown_ stays as it was, so the next call tries again.
    if (!store_.SavePatientSettings(*patientId_, moduleIdent_, now)) {
        error_ = tr("Nie zapisano ustawień pacjenta: %1").arg(store_.error());
        emit saveFailed(error_);
        return false;
    }
    lastKnown_ = now;
    return true;
}

QString PatientSettings::ShowPatient(std::optional<Patient> patient)
{
    // Must come first, while patientId_ and the panel still belong to the previous patient.
    SavePending();
    patientId_.reset();
    if (panel_ == nullptr)
        return {};
    ChosenSettings chosen{defaults_, SettingsSource::Defaults};
    QString failure;
    if (patient) {
        if (const std::optional<ChosenSettings> found = ChooseSettings(store_, patient->id, moduleIdent_, defaults_))
            chosen = *found;
        else
            failure = tr("Nie odczytano ustawień pacjenta (%1); panel pokazuje ustawienia domyślne.").arg(store_.error());
    }
    applying_ = true;
    const QStringList problems = ApplyPanelProps(panel_, chosen.props);
    applying_ = false;
    // Read back from the panel, not taken from chosen.props: if 7 was stored but the panel refused
    // it and shows 5, the 5 must not pass for a change by the therapist and be saved.
    lastKnown_ = PropsText(ReadPanelProps(panel_));
    if (!patient)
        return {};
    patientId_ = patient->id;
    if (!failure.isEmpty())
        return failure;
    QString text;
    switch (chosen.source) {
    case SettingsSource::Saved:
        text = tr("Ustawienia pacjenta %1: zapisane przy ostatniej zmianie.").arg(patient->name);
        break;
    case SettingsSource::LastTraining:
        text = tr("Ustawienia pacjenta %1: z ostatniego treningu.").arg(patient->name);
        break;
    case SettingsSource::Defaults:
        text = tr("Ustawienia pacjenta %1: domyślne (jeszcze bez zmian i treningów).").arg(patient->name);
        break;
    }
    if (!problems.isEmpty())
        text += QLatin1Char(' ') + tr("Nie przywrócono: %1.").arg(problems.join(QStringLiteral("; ")));
    return text;
}

} // namespace sentara::host
