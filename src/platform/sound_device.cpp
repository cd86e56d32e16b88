/*
 * Answers for the program's current sound device: a device installed by SetSoundDevice wins,
 * otherwise a lazily made SDL one serves. WaveDurationSeconds works independently of both, walking
 * a wave's RIFF chunks.
 */
#include "platform/sound_device.h"

#include <algorithm>
#include <cstring>

namespace sentara {

namespace {

SoundDevice* installed = nullptr;

std::uint32_t ReadUint32(const std::uint8_t* at)
{
    return std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8 | std::uint32_t(at[2]) << 16 |
           std::uint32_t(at[3]) << 24;
}

} // namespace

SoundDevice& CurrentSoundDevice()
{
    if (installed != nullptr)
        return *installed;
    // Made on first use, so a program that never plays never opens audio.
    static const std::unique_ptr<SoundDevice> standard = MakeSdlSoundDevice();
    return *standard;
}

void SetSoundDevice(SoundDevice* device)
{
    // The pointer is stored as it is, so the installed device must outlive its use here.
    installed = device;
}

double WaveDurationSeconds(std::span<const std::uint8_t> wave)
{
    if (wave.size() < 12 || std::memcmp(wave.data(), "RIFF", 4) != 0 || std::memcmp(wave.data() + 8, "WAVE", 4) != 0)
        return 0;
    std::uint32_t byteRate = 0;
    std::size_t cursor = 12;
    while (cursor + 8 <= wave.size()) {
        const std::uint8_t* chunk = wave.data() + cursor;
        const std::size_t declared = ReadUint32(chunk + 4);
        // A chunk that claims more bytes than the image holds is cut to what is there.
        const std::size_t available = std::min(declared, wave.size() - cursor - 8);
        // The byte rate is the third field of the format, bytes 8 to 11 of the chunk's body, so
        // twelve body bytes must be present.
        if (std::memcmp(chunk, "fmt ", 4) == 0 && available >= 12)
            byteRate = ReadUint32(chunk + 16);
        if (std::memcmp(chunk, "data", 4) == 0)
            return byteRate == 0 ? 0 : double(available) / byteRate;
        // Chunks are padded to an even length.
        cursor += 8 + available + (available & 1);
    }
    return 0;
}

} // namespace sentara
