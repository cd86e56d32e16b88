/*
 * Records mono 16-bit sound from the default input through SDL, which hands each block to
 * Callback. Start drops earlier samples and lets the device run; Stop closes it and moves the
 * samples out to the caller. The samples are shared with SDL's audio thread, so they are touched
 * only under mutex_.
 */
#include "microphone.h"

#include "recording_cleanup.h"

namespace sentara::editor {

Microphone::~Microphone()
{
    Close();
}

bool Microphone::Start()
{
    Close();
    error_.clear();
    detail_.clear();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error_ = "Nie można uruchomić obsługi dźwięku, więc nagrywanie jest niemożliwe.";
        detail_ = SDL_GetError();
        return false;
    }
    audioInitialised_ = true;
    SDL_AudioSpec wanted{};
    wanted.freq = pack::kPackSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    wanted.callback = &Microphone::Callback;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    {
        std::lock_guard lock(mutex_);
        samples_.clear();
    }
    level_ = 0.0;
    // SDL converts to the format asked for, so no change is allowed.
    device_ = SDL_OpenAudioDevice(nullptr, 1, &wanted, &obtained, 0);
    if (device_ == 0) {
        error_ = "Nie można otworzyć mikrofonu. Proszę sprawdzić, czy jest podłączony i czy system pozwala "
                 "go używać.";
        detail_ = SDL_GetError();
        Close();
        return false;
    }
    sampleRate_ = obtained.freq;
    // SDL opens a device paused; no block arrives until this call, when sampleRate_ is already
    // set.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

pack::WaveSound Microphone::Stop()
{
    pack::WaveSound sound;
    sound.sampleRate = sampleRate_ > 0 ? sampleRate_ : pack::kPackSampleRate;
    if (device_ != 0)
        SDL_PauseAudioDevice(device_, 1);
    // Closed before the samples are taken, so no callback can still add to them. The lock comes
    // after, since a callback waiting for it would hold up the closing.
    Close();
    std::lock_guard lock(mutex_);
    sound.samples = std::move(samples_);
    samples_.clear();
    return sound;
}

double Microphone::seconds() const
{
    std::lock_guard lock(mutex_);
    return sampleRate_ > 0 ? double(samples_.size()) / sampleRate_ : 0.0;
}

void Microphone::Callback(void* self, Uint8* stream, int length)
{
    auto* microphone = static_cast<Microphone*>(self);
    const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
    const std::size_t count = static_cast<std::size_t>(length) / sizeof(std::int16_t);
    microphone->level_ = PeakLevel({samples, count});
    std::lock_guard lock(microphone->mutex_);
    microphone->samples_.insert(microphone->samples_.end(), samples, samples + count);
}

// Each step is guarded by its own mark, so it can be called repeatedly or after a Start that
// failed half way.
void Microphone::Close()
{
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
    if (audioInitialised_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioInitialised_ = false;
    }
}

} // namespace sentara::editor
