// Recording one form of a sentence in the therapist's own voice: the text to
// say, a level meter, record and stop, play back, record again. What is kept
// has the silence at both ends cut off and its loudness normalised.
#pragma once

#include "microphone.h"
#include "wave_sound.h"

#include <QDialog>

#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace sentara {
class SoundDevice;
}

namespace sentara::editor {

class RecordingDialog : public QDialog {
    Q_OBJECT
public:
    explicit RecordingDialog(const QString& text, QWidget* parent = nullptr);
    ~RecordingDialog() override;

    // The cleaned recording; empty until one was made.
    const pack::WaveSound& recording() const { return recording_; }

    // The steps the buttons take (tests drive them directly).
    bool StartRecording();
    void StopRecording();
    void Play();

private:
    void UpdateMeter();

    Microphone microphone_;
    pack::WaveSound recording_;
    std::vector<std::uint8_t> wave_;
    std::unique_ptr<SoundDevice> player_;
    QProgressBar* meter_;
    QLabel* state_;
    QPushButton* record_;
    QPushButton* play_;
    QPushButton* keep_;
    QTimer* timer_;
};

} // namespace sentara::editor
