#include "platform/sound_device.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

namespace sentara {

namespace {

// Every wave is converted to this one output format, so the device is
// opened once and sounds of any rate or width can follow each other.
constexpr int kRate = 44100;
constexpr SDL_AudioFormat kFormat = AUDIO_S16SYS;
constexpr Uint8 kChannels = 2;

// How long a synchronous play may wait beyond the sound's own length before
// it gives up on a device that stopped consuming.
constexpr Uint64 kStallGraceMs = 2000;

// The opened SDL audio device. Some drivers allow only one open device per
// process, so every SdlSoundDevice shares this one: there is one speaker.
class SdlOutput {
public:
    SdlOutput(SDL_AudioDeviceID device, const SDL_AudioSpec& format) : device(device), format(format)
    {
        SDL_PauseAudioDevice(device, 0);
    }
    ~SdlOutput()
    {
        SDL_CloseAudioDevice(device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    SdlOutput(const SdlOutput&) = delete;
    SdlOutput& operator=(const SdlOutput&) = delete;

    const SDL_AudioDeviceID device;
    // What the device plays: the format every sound is converted to.
    const SDL_AudioSpec format;
};

std::shared_ptr<SdlOutput> OpenOutput()
{
    static std::weak_ptr<SdlOutput> shared;
    if (auto output = shared.lock())
        return output;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return nullptr;
    SDL_AudioSpec wanted{};
    wanted.freq = kRate;
    wanted.format = kFormat;
    wanted.channels = kChannels;
    wanted.samples = 2048;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to the hardware itself, and the queue
    // takes exactly the format asked for.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    auto output = std::make_shared<SdlOutput>(device, obtained);
    shared = output;
    return output;
}

class SdlSoundDevice final : public SoundDevice {
public:
    explicit SdlSoundDevice(std::shared_ptr<SdlOutput> output)
        : output_(std::move(output)), device_(output_->device)
    {
    }

    void Stop() override { SDL_ClearQueuedAudio(device_); }

    bool PlayMemory(std::span<const std::uint8_t> wave, PlayMode mode) override
    {
        // SDL refuses an empty memory source; Play() then fails cleanly.
        return Play(wave.empty() ? nullptr : SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size())), mode);
    }

    bool PlayFile(const std::filesystem::path& path, PlayMode mode) override
    {
        return Play(SDL_RWFromFile(path.c_str(), "rb"), mode);
    }

private:
    // A new sound replaces the one that plays, whether it can be played or not.
    bool Play(SDL_RWops* source, PlayMode mode)
    {
        Stop();
        if (source == nullptr)
            return false;
        std::vector<std::uint8_t> samples;
        if (!Convert(source, samples))
            return false;
        if (SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size())) != 0)
            return false;
        if (mode == PlayMode::Sync)
            WaitUntilPlayed(samples.size());
        return true;
    }

    // Decodes the wave (SDL closes `source`) and converts it to the device's format.
    bool Convert(SDL_RWops* source, std::vector<std::uint8_t>& samples) const
    {
        SDL_AudioSpec waveFormat{};
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        if (SDL_LoadWAV_RW(source, 1, &waveFormat, &buffer, &length) == nullptr)
            return false;
        SDL_AudioStream* stream = SDL_NewAudioStream(waveFormat.format, waveFormat.channels, waveFormat.freq,
                                                     output_->format.format, output_->format.channels, output_->format.freq);
        bool ok = stream != nullptr && SDL_AudioStreamPut(stream, buffer, static_cast<int>(length)) == 0 &&
                  SDL_AudioStreamFlush(stream) == 0;
        if (ok) {
            samples.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)));
            const int got = samples.empty() ? 0 : SDL_AudioStreamGet(stream, samples.data(), int(samples.size()));
            ok = got >= 0;
            samples.resize(static_cast<std::size_t>(std::max(got, 0)));
        }
        if (stream != nullptr)
            SDL_FreeAudioStream(stream);
        SDL_FreeWAV(buffer);
        return ok;
    }

    void WaitUntilPlayed(std::size_t bytes) const
    {
        const std::size_t frameBytes = std::size_t(SDL_AUDIO_BITSIZE(output_->format.format) / 8) * output_->format.channels;
        const Uint64 lengthMs = bytes * 1000 / (frameBytes * std::size_t(output_->format.freq));
        const Uint64 deadline = SDL_GetTicks64() + lengthMs + kStallGraceMs;
        while (SDL_GetQueuedAudioSize(device_) > 0) {
            if (SDL_GetTicks64() > deadline) {
                SDL_ClearQueuedAudio(device_);
                return;
            }
            SDL_Delay(5);
        }
    }

    std::shared_ptr<SdlOutput> output_;
    SDL_AudioDeviceID device_;
};

} // namespace

std::unique_ptr<SoundDevice> MakeSdlSoundDevice()
{
    auto output = OpenOutput();
    if (!output)
        return MakeNullSoundDevice();
    return std::make_unique<SdlSoundDevice>(std::move(output));
}

} // namespace sentara
