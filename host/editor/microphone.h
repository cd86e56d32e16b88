// Recording from the microphone through SDL2's audio capture, in the pack's
// format (22,050 Hz, mono, 16 bits), with the level of the last block for a
// meter. SDL fills the buffer from its own audio thread; everything else is
// called from the user-interface thread.
#pragma once

#include "wave_sound.h"

#include <SDL.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace sentara::editor {

class Microphone {
public:
    Microphone() = default;
    ~Microphone();  // stops and closes the device
    Microphone(const Microphone&) = delete;
    Microphone& operator=(const Microphone&) = delete;

    // Opens the default capture device and starts recording into an empty
    // buffer. False, with error() in Polish, when there is no microphone or
    // SDL cannot open it in 16-bit mono.
    bool Start();
    // Stops and returns what was recorded (empty when nothing ran).
    pack::WaveSound Stop();
    bool recording() const { return device_ != 0; }

    // The peak of the last block, 0..1.
    double level() const { return level_.load(); }
    // Seconds recorded so far.
    double seconds() const;
    const std::string& error() const { return error_; }
    // SDL's own words for the last failure (English), for a tooltip or log.
    const std::string& detail() const { return detail_; }

private:
    static void Callback(void* self, Uint8* stream, int length);
    void Close();

    SDL_AudioDeviceID device_ = 0;
    bool audioInitialised_ = false;
    int sampleRate_ = 0;
    mutable std::mutex mutex_;
    std::vector<std::int16_t> samples_;
    std::atomic<double> level_{0.0};
    std::string error_;
    std::string detail_;
};

} // namespace sentara::editor
