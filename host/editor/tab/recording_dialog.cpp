/*
 * Records one take from the microphone, cleans it and lets the user hear it before keeping it. A
 * take runs from StartRecording to StopRecording, with the timer refreshing the meter in between.
 * StopRecording leaves the cleaned sound in recording_ for the caller and its WAV form in wave_
 * for Play. The play and keep buttons are off during a take and come back only when the cleaned
 * take has samples.
 */
#include "recording_dialog.h"

#include "platform/sound_device.h"
#include "recording_cleanup.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace sentara::editor {

namespace {

// "1,5": seconds as a Polish reader writes them.
QString Seconds(double value)
{
    return QLocale(QLocale::Polish).toString(value, 'f', 1);
}

} // namespace

RecordingDialog::RecordingDialog(const QString& text, QWidget* parent)
    : QDialog(parent),
      meter_(new QProgressBar),
      state_(new QLabel),
      record_(new QPushButton(QStringLiteral("Nagraj"))),
      play_(new QPushButton(QStringLiteral("Odtwórz"))),
      keep_(new QPushButton(QStringLiteral("Zachowaj"))),
      timer_(new QTimer(this))
{
    setWindowTitle(QStringLiteral("Nagranie"));
    auto* layout = new QVBoxLayout(this);
    // The label shows the text as rich text, so a "<" or "&" in the sentence has to be escaped to
    // appear as typed.
    auto* say = new QLabel(QStringLiteral("Proszę powiedzieć:<br><b>%1</b>").arg(text.toHtmlEscaped()));
    say->setWordWrap(true);
    layout->addWidget(say);
    meter_->setObjectName(QStringLiteral("meter"));
    meter_->setRange(0, 100);
    meter_->setTextVisible(false);
    meter_->setValue(0);
    layout->addWidget(new QLabel(QStringLiteral("Poziom dźwięku:")));
    layout->addWidget(meter_);
    state_->setObjectName(QStringLiteral("state"));
    state_->setWordWrap(true);
    state_->setText(QStringLiteral("Gotowe do nagrania."));
    layout->addWidget(state_);
    auto* row = new QHBoxLayout;
    record_->setObjectName(QStringLiteral("record"));
    play_->setObjectName(QStringLiteral("play"));
    row->addWidget(record_);
    row->addWidget(play_);
    layout->addLayout(row);
    auto* buttons = new QDialogButtonBox;
    keep_->setObjectName(QStringLiteral("keep"));
    buttons->addButton(keep_, QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    play_->setEnabled(false);
    keep_->setEnabled(false);

    // One button does both; the microphone's own state decides which, so no separate flag can
    // drift from it.
    connect(record_, &QPushButton::clicked, this, [this] {
        if (microphone_.recording())
            StopRecording();
        else
            StartRecording();
    });
    connect(play_, &QPushButton::clicked, this, [this] { Play(); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    timer_->setInterval(50);
    connect(timer_, &QTimer::timeout, this, [this] { UpdateMeter(); });
}

RecordingDialog::~RecordingDialog()
{
    // Playback is asynchronous and may still be running when the dialog closes.
    if (player_)
        player_->Stop();
}

bool RecordingDialog::StartRecording()
{
    // Silences the previous take first, or the microphone would pick it up from the loudspeakers.
    if (player_)
        player_->Stop();
    // On failure the buttons and recording_ stay as they were, so an earlier take can still be
    // kept.
    if (!microphone_.Start()) {
        state_->setText(QString::fromStdString(microphone_.error()));
        state_->setToolTip(QString::fromStdString(microphone_.detail()));
        return false;
    }
    record_->setText(QStringLiteral("Zatrzymaj"));
    play_->setEnabled(false);
    keep_->setEnabled(false);
    state_->setText(QStringLiteral("Nagrywanie…"));
    timer_->start();
    return true;
}

void RecordingDialog::StopRecording()
{
    // A timer left running would overwrite the result below with the "Nagrywanie…" text at its
    // next tick.
    timer_->stop();
    const pack::WaveSound raw = microphone_.Stop();
    recording_ = CleanedRecording(raw);
    meter_->setValue(0);
    record_->setText(QStringLiteral("Nagraj ponownie"));
    // Nothing was left after cleaning: returning here leaves play and keep disabled, as
    // StartRecording set them.
    if (recording_.samples.empty()) {
        state_->setText(QStringLiteral("Nic nie słychać w nagraniu; proszę sprawdzić mikrofon i nagrać ponownie."));
        return;
    }
    wave_ = pack::EncodeWav(recording_);
    state_->setText(QStringLiteral("Nagrano %1 s (cisza na początku i końcu usunięta, głośność wyrównana).")
                        .arg(Seconds(recording_.Seconds())));
    play_->setEnabled(true);
    keep_->setEnabled(true);
}

void RecordingDialog::Play()
{
    if (wave_.empty())
        return;
    // The device is made on the first playback, so elsewhere player_ has to be tested for null.
    if (!player_)
        player_ = MakeSdlSoundDevice();
    player_->Stop();
    if (!player_->PlayMemory(wave_, PlayMode::Async))
        state_->setText(QStringLiteral("Nie można odtworzyć nagrania (brak urządzenia dźwiękowego?)."));
}

void RecordingDialog::UpdateMeter()
{
    // The bar runs from 0 to 100, so a level of 0.5 shows as 50.
    meter_->setValue(static_cast<int>(microphone_.level() * 100));
    state_->setText(QStringLiteral("Nagrywanie… %1 s").arg(Seconds(microphone_.seconds())));
}

} // namespace sentara::editor
