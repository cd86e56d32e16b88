/*
 * Judges a WAVE image from its headers, so that SDL decodes only sounds of bounded length.
 * WaveProblem walks the chunks, has CheckFormat vet "fmt ", and at "data" turns the byte count
 * into seconds through DecodedFrames, which ends the walk. WaveReadable runs that check first,
 * then has SDL load the image and look for a conversion. Nothing is kept between calls.
 */
#include "platform/wave_check.h"

#include <SDL.h>

#include <cstring>
#include <optional>

namespace sentara {

namespace {

std::uint32_t Read32(const std::uint8_t* at)
{
    // Widened before shifting: a byte of 0x80 or more shifted left by 24 would not fit an int.
    return std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8 | std::uint32_t(at[2]) << 16 |
           std::uint32_t(at[3]) << 24;
}

std::uint16_t Read16(const std::uint8_t* at)
{
    return std::uint16_t(at[0] | at[1] << 8);
}

enum FormatTag : std::uint16_t {
    kPcm = 0x0001,
    kMsAdpcm = 0x0002,
    kFloat = 0x0003,
    kALaw = 0x0006,
    kMuLaw = 0x0007,
    kImaAdpcm = 0x0011,
    kExtensible = 0xFFFE,
};

struct Format {
    std::uint16_t tag = 0;
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bits = 0;
    std::uint16_t samplesPerBlock = 0;  // ADPCM only
};

// Returns an empty string on success. `format` is partly filled even on refusal, so the caller
// takes it over only after an empty result; `body` must hold `size` readable bytes.
std::string CheckFormat(const std::uint8_t* body, std::uint32_t size, Format& format)
{
    if (size < 16)
        return "the format chunk is too short";
    format.tag = Read16(body);
    format.channels = Read16(body + 2);
    format.rate = Read32(body + 4);
    format.blockAlign = Read16(body + 12);
    format.bits = Read16(body + 14);
    if (format.tag == kExtensible) {
        // The 16-byte GUID occupies bytes 24 to 39, hence 40.
        if (size < 40)
            return "the extensible format chunk is too short";
        format.tag = Read16(body + 24);  // the first two bytes of the sub-format GUID
    }
    if (format.tag == kMsAdpcm || format.tag == kImaAdpcm) {
        if (size < 20)
            return "the ADPCM format chunk is too short";
        format.samplesPerBlock = Read16(body + 18);
    }
    switch (format.tag) {
    case kPcm:
    case kFloat:
    case kALaw:
    case kMuLaw:
    case kMsAdpcm:
    case kImaAdpcm:
        break;
    default:
        return "format " + std::to_string(format.tag) + " is not played";
    }
    if (format.channels < 1 || format.channels > 8)
        return std::to_string(format.channels) + " channels";
    if (format.rate < 1000 || format.rate > 384000)
        return "a rate of " + std::to_string(format.rate) + " Hz";
    // DecodedFrames divides by the block size, and WaveProblem by the rate checked above, so
    // neither may be 0.
    if (format.blockAlign == 0)
        return "a block size of 0";
    if (format.bits == 0 || format.bits > 64)
        return std::to_string(format.bits) + " bits per sample";
    return {};
}

// Sample frames the data decodes to.
double DecodedFrames(const Format& format, std::uint32_t dataBytes)
{
    if (format.tag == kMsAdpcm || format.tag == kImaAdpcm) {
        // Adding one byte less than a block counts a partial last block at least in full: 1000
        // bytes in 256-byte blocks give 4.90, not below the 4 blocks begun.
        const double blocks = (double(dataBytes) + format.blockAlign - 1) / format.blockAlign;
        return blocks * format.samplesPerBlock;
    }
    // Here a block is one frame: 176400 bytes in 4-byte blocks are 44100 frames.
    return double(dataBytes) / format.blockAlign;
}

} // namespace

std::string WaveProblem(std::span<const std::uint8_t> wave)
{
    if (wave.size() < 12 || std::memcmp(wave.data(), "RIFF", 4) != 0 || std::memcmp(wave.data() + 8, "WAVE", 4) != 0)
        return "not a RIFF/WAVE sound";
    std::optional<Format> format;
    std::size_t cursor = 12;
    // Padding after an odd last chunk can put the cursor one past the end; this test then stops
    // the loop before `left` could wrap around.
    while (cursor + 8 <= wave.size()) {
        const std::uint8_t* chunk = wave.data() + cursor;
        const std::uint32_t declared = Read32(chunk + 4);
        const std::size_t left = wave.size() - cursor - 8;
        const std::string id(reinterpret_cast<const char*>(chunk), 4);
        // Must come before the chunk is used: CheckFormat relies on all declared bytes being
        // present.
        if (declared > left)
            return "chunk \"" + id + "\" declares " + std::to_string(declared) + " bytes where " +
                   std::to_string(left) + " are left";
        if (id == "fmt ") {
            Format read;
            if (std::string problem = CheckFormat(chunk + 8, declared, read); !problem.empty())
                return problem;
            // A later "fmt " chunk replaces an earlier one; the last before "data" counts.
            format = read;
        } else if (id == "data") {
            if (!format)
                return "no format chunk before the data";
            const double seconds = DecodedFrames(*format, declared) / format->rate;
            if (seconds > kMaxSoundSeconds)
                return "it would last " + std::to_string(int(seconds)) + " s, more than " +
                       std::to_string(int(kMaxSoundSeconds)) + " s";
            return {};
        }
        // Chunks are padded to an even length.
        cursor += 8 + declared + (declared & 1);
    }
    return "no data chunk";
}

// On success `why` ends up empty, whatever it held before.
bool WaveReadable(std::span<const std::uint8_t> wave, std::string& why)
{
    why = WaveProblem(wave);
    if (!why.empty())
        return false;
    SDL_RWops* source = SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size()));
    if (source == nullptr) {
        why = SDL_GetError();
        return false;
    }
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    // The 1 hands `source` to SDL, which closes it on failure too, so no path here frees it.
    if (SDL_LoadWAV_RW(source, 1, &format, &samples, &length) == nullptr) {
        why = SDL_GetError();
        if (why.empty())
            why = "SDL cannot read the sound";
        return false;
    }
    // Only the format is needed from here on.
    SDL_FreeWAV(samples);
    // The output converts every sound; a format it cannot convert fails there.
    SDL_AudioCVT conversion;
    // Negative means failure; 0 means no conversion is needed and passes as well.
    if (SDL_BuildAudioCVT(&conversion, format.format, format.channels, format.freq, AUDIO_S16SYS, 2, 44100) < 0) {
        why = std::string("the sound's format cannot be converted for playback: ") + SDL_GetError();
        return false;
    }
    return true;
}

} // namespace sentara
