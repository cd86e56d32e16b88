#include "platform/sound_device.h"
#include "platform/wave_check.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <thread>

namespace sentara {

namespace {

// Every wave is converted to this one output format, so the device is
// opened once and sounds of any rate or width can follow each other.
constexpr int kRate = 44100;
constexpr SDL_AudioFormat kFormat = AUDIO_S16SYS;
constexpr Uint8 kChannels = 2;
// Sample frames the device takes at a time: 11.6 ms. Small enough that the
// end of a sound is known to a few milliseconds (the last buffer taken is
// heard after the queue is empty).
constexpr Uint16 kBufferFrames = 512;

// How long a synchronous play may wait beyond the sound's own length before
// it gives up on a device that stopped consuming.
constexpr Uint64 kStallGraceMs = 2000;
// A device left without sound for this long is closed: SDL's audio thread
// wakes for every buffer even while paused, and a training waiting for the
// therapist should not wake at all. Sounds that follow each other (a
// judgement's ping, a second of silence, the sentence) keep it open.
constexpr auto kLinger = std::chrono::milliseconds(250);

using SteadyClock = std::chrono::steady_clock;

// The SDL audio device, opened when a sound is to be played and closed by a
// helper thread once it has been silent for kLinger. Some drivers allow only
// one open device per process, so every SdlSoundDevice shares this one:
// there is one speaker.
class SdlOutput {
public:
    SdlOutput() = default;
    ~SdlOutput()
    {
        {
            std::lock_guard lock(mutex_);
            quit_ = true;
        }
        wake_.notify_all();
        if (closer_.joinable())
            closer_.join();
        CloseLocked();
        if (started_)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    SdlOutput(const SdlOutput&) = delete;
    SdlOutput& operator=(const SdlOutput&) = delete;

    // Opens the device once to learn whether there is one at all; the
    // helper closes it again when nothing is played.
    bool Start()
    {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return false;
        started_ = true;
        std::lock_guard lock(mutex_);
        if (!OpenLocked())
            return false;
        closer_ = std::thread([this] { CloseWhenSilent(); });
        return true;
    }

    // What the device plays: the format every sound is converted to.
    static SDL_AudioSpec Wanted()
    {
        SDL_AudioSpec wanted{};
        wanted.freq = kRate;
        wanted.format = kFormat;
        wanted.channels = kChannels;
        wanted.samples = kBufferFrames;
        return wanted;
    }

    void Stop()
    {
        std::lock_guard lock(mutex_);
        if (device_ != 0)
            SDL_ClearQueuedAudio(device_);
    }

    // Replaces what plays with `samples` (in the Wanted() format). With
    // `wait`, returns once the last sample has been handed to the driver and
    // played out of its buffer.
    bool Play(const std::vector<std::uint8_t>& samples, bool wait)
    {
        std::unique_lock lock(mutex_);
        if (!OpenLocked())
            return false;
        SDL_ClearQueuedAudio(device_);
        if (SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size())) != 0)
            return false;
        SDL_PauseAudioDevice(device_, 0);
        const auto length = DurationOf(samples.size());
        silentFrom_ = SteadyClock::now() + length;
        ++playing_;
        lock.unlock();
        wake_.notify_all();
        if (wait)
            WaitUntilHeard(samples.size(), length);
        lock.lock();
        --playing_;
        return true;
    }

    // Whether the device is open now.
    bool Open() const
    {
        std::lock_guard lock(mutex_);
        return device_ != 0;
    }

private:
    static std::size_t FrameBytes() { return std::size_t(SDL_AUDIO_BITSIZE(kFormat) / 8) * kChannels; }

    static SteadyClock::duration DurationOf(std::size_t bytes)
    {
        const auto frames = bytes / FrameBytes();
        return std::chrono::microseconds(frames * 1'000'000 / kRate);
    }

    bool OpenLocked()
    {
        if (device_ != 0)
            return true;
        const SDL_AudioSpec wanted = Wanted();
        SDL_AudioSpec obtained{};
        // No changes allowed: SDL converts to the hardware itself, and the
        // queue takes exactly the format asked for.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
        if (device_ == 0)
            return false;
        bufferFrames_ = obtained.samples;
        silentFrom_ = SteadyClock::now();
        return true;
    }

    void CloseLocked()
    {
        if (device_ == 0)
            return;
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }

    // The helper thread: asleep while the device is closed, otherwise it
    // wakes when the device may have become silent long enough.
    void CloseWhenSilent()
    {
        std::unique_lock lock(mutex_);
        while (!quit_) {
            if (device_ == 0) {
                wake_.wait(lock);
                continue;
            }
            const auto closeAt = silentFrom_ + kLinger;
            if (playing_ == 0 && SteadyClock::now() >= closeAt && SDL_GetQueuedAudioSize(device_) == 0) {
                CloseLocked();
                continue;
            }
            wake_.wait_until(lock, std::max(closeAt, SteadyClock::now() + std::chrono::milliseconds(50)));
        }
    }

    // The queue runs empty when the driver has taken the last buffer; that
    // buffer (a part of it, for the sound's last samples) is still to be
    // heard then. The wait ends when it has been.
    void WaitUntilHeard(std::size_t bytes, SteadyClock::duration length)
    {
        const auto start = SteadyClock::now();
        const auto deadline = start + length + std::chrono::milliseconds(kStallGraceMs);
        // Sleep through most of the sound, then look closely.
        std::this_thread::sleep_until(start + length - std::min(length, std::chrono::duration_cast<SteadyClock::duration>(
                                                                            std::chrono::milliseconds(40))));
        for (;;) {
            {
                std::lock_guard lock(mutex_);
                if (device_ == 0 || SDL_GetQueuedAudioSize(device_) == 0)
                    break;
                if (SteadyClock::now() > deadline) {
                    SDL_ClearQueuedAudio(device_);
                    return;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const std::size_t frames = bytes / FrameBytes();
        const std::size_t lastFrames = frames % bufferFrames_ == 0 ? bufferFrames_ : frames % bufferFrames_;
        std::this_thread::sleep_for(std::chrono::microseconds(lastFrames * 1'000'000 / kRate));
        // A driver that takes buffers faster than it plays them (SDL's dummy
        // driver rounds each buffer's time down to whole milliseconds) has
        // still not played the sound before its length has passed.
        std::this_thread::sleep_until(start + length);
    }

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::thread closer_;
    SDL_AudioDeviceID device_ = 0;
    std::size_t bufferFrames_ = kBufferFrames;
    SteadyClock::time_point silentFrom_{};
    int playing_ = 0;
    bool quit_ = false;
    bool started_ = false;
};

std::weak_ptr<SdlOutput> shared;

std::shared_ptr<SdlOutput> SharedOutput()
{
    if (auto output = shared.lock())
        return output;
    auto output = std::make_shared<SdlOutput>();
    if (!output->Start())
        return nullptr;
    shared = output;
    return output;
}

class SdlSoundDevice final : public SoundDevice {
public:
    explicit SdlSoundDevice(std::shared_ptr<SdlOutput> output) : output_(std::move(output)) {}

    void Stop() override { output_->Stop(); }

    bool PlayMemory(std::span<const std::uint8_t> wave, PlayMode mode) override { return Play(wave, mode); }

    bool PlayFile(const std::filesystem::path& path, PlayMode mode) override
    {
        std::ifstream in(path, std::ios::binary);
        std::vector<std::uint8_t> wave;
        if (in)
            wave.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return Play(wave, mode);
    }

private:
    // A new sound replaces the one that plays, whether it can be played or not.
    bool Play(std::span<const std::uint8_t> wave, PlayMode mode)
    {
        Stop();
        // SDL trusts the sizes in the header; they are checked first.
        if (!WaveProblem(wave).empty())
            return false;
        std::vector<std::uint8_t> samples;
        if (!Convert(wave, samples))
            return false;
        return output_->Play(samples, mode == PlayMode::Sync);
    }

    // Decodes the wave and converts it to the device's format.
    static bool Convert(std::span<const std::uint8_t> wave, std::vector<std::uint8_t>& samples)
    {
        SDL_RWops* source = SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size()));
        if (source == nullptr)
            return false;
        SDL_AudioSpec waveFormat{};
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        if (SDL_LoadWAV_RW(source, 1, &waveFormat, &buffer, &length) == nullptr)
            return false;
        const SDL_AudioSpec out = SdlOutput::Wanted();
        SDL_AudioStream* stream = SDL_NewAudioStream(waveFormat.format, waveFormat.channels, waveFormat.freq,
                                                     out.format, out.channels, out.freq);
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

    std::shared_ptr<SdlOutput> output_;
};

} // namespace

std::unique_ptr<SoundDevice> MakeSdlSoundDevice()
{
    auto output = SharedOutput();
    if (!output)
        return MakeNullSoundDevice();
    return std::make_unique<SdlSoundDevice>(std::move(output));
}

bool SdlDeviceOpen()
{
    const auto output = shared.lock();
    return output && output->Open();
}

} // namespace sentara
