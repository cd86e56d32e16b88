#include "platform/wave_check.h"

#include <SDL.h>

#include <cstring>

namespace sentara {

namespace {

std::uint32_t ReadUint32(const std::uint8_t* at)
{
    return std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8 | std::uint32_t(at[2]) << 16 |
           std::uint32_t(at[3]) << 24;
}

// SDL allocates as much as a chunk header claims before it reads the chunk,
// so a few bytes claiming gigabytes would cost gigabytes: every chunk must
// fit in the image.
bool ChunksFit(std::span<const std::uint8_t> wave, std::string& why)
{
    if (wave.size() < 12 || std::memcmp(wave.data(), "RIFF", 4) != 0 || std::memcmp(wave.data() + 8, "WAVE", 4) != 0) {
        why = "not a RIFF/WAVE sound";
        return false;
    }
    std::size_t at = 12;
    while (at + 8 <= wave.size()) {
        const std::uint64_t length = ReadUint32(wave.data() + at + 4);
        if (length > wave.size() - at - 8) {
            why = "the chunk \"" + std::string(reinterpret_cast<const char*>(wave.data() + at), 4) + "\" claims " +
                  std::to_string(length) + " bytes, but only " + std::to_string(wave.size() - at - 8) + " follow";
            return false;
        }
        at += 8 + length + (length & 1);
    }
    return true;
}

} // namespace

bool WaveReadable(std::span<const std::uint8_t> wave, std::string& why)
{
    if (!ChunksFit(wave, why))
        return false;
    SDL_RWops* source = SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size()));
    if (source == nullptr) {
        why = SDL_GetError();
        return false;
    }
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(source, 1, &format, &samples, &length) == nullptr) {
        why = SDL_GetError();
        if (why.empty())
            why = "SDL cannot read the sound";
        return false;
    }
    SDL_FreeWAV(samples);
    // The output converts every sound; a format it cannot convert fails there.
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, AUDIO_S16SYS, 2, 44100) < 0) {
        why = std::string("the sound's format cannot be converted for playback: ") + SDL_GetError();
        return false;
    }
    return true;
}

} // namespace sentara
