// Sound output: stop, and play a wave image from memory or a wave file,
// waiting for the end or not.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace sentara {

enum class PlayMode { Sync, Async };

class SoundDevice {
public:
    virtual ~SoundDevice() = default;
    // Stops what is playing; nothing happens when nothing plays.
    virtual void Stop() = 0;
    // Plays a RIFF/WAVE image. The bytes must stay valid until the sound has
    // ended or Stop() was called. False when the data cannot be played or
    // there is no device. A synchronous play returns when the sound has been
    // heard (its last buffer played out, not only handed to the driver).
    virtual bool PlayMemory(std::span<const std::uint8_t> wave, PlayMode mode) = 0;
    // Plays a wave file by path. False when it cannot be played.
    virtual bool PlayFile(const std::filesystem::path& path, PlayMode mode) = 0;
};

// SDL2 audio output; falls back to NullSoundDevice behaviour (false) when no
// audio device can be opened.
std::unique_ptr<SoundDevice> MakeSdlSoundDevice();
// Whether SDL's audio device is open now. It is opened for a sound and
// closed when nothing has played for a moment (its thread would wake even
// while paused).
bool SdlDeviceOpen();
// Plays nothing and reports failure at once.
std::unique_ptr<SoundDevice> MakeNullSoundDevice();

// The process-wide device, made on first use (SDL). SetSoundDevice(nullptr)
// goes back to the default; the caller keeps ownership of what it installs.
SoundDevice& CurrentSoundDevice();
void SetSoundDevice(SoundDevice* device);

// Records what was played, for tests. A played sound advances the fake clock
// (when one is installed) by the sound's duration instead of sleeping.
class RecordingSoundDevice final : public SoundDevice {
public:
    struct Event {
        enum Kind { Stop, PlayMemory, PlayFile } kind;
        PlayMode mode = PlayMode::Sync;
        std::vector<std::uint8_t> wave;  // copy of the played bytes
        std::string file;                // path for PlayFile
        double seconds = 0;              // duration read from the wave header
    };
    void Stop() override;
    bool PlayMemory(std::span<const std::uint8_t> wave, PlayMode mode) override;
    bool PlayFile(const std::filesystem::path& path, PlayMode mode) override;

    const std::vector<Event>& events() const { return events_; }
    void clear() { events_.clear(); }
    void setResult(bool result) { result_ = result; }

private:
    std::vector<Event> events_;
    bool result_ = true;
};

// The duration in seconds of a RIFF/WAVE image, 0 when the header is unusable.
double WaveDurationSeconds(std::span<const std::uint8_t> wave);

} // namespace sentara
