// A mono 16-bit sound in memory, and its RIFF/WAVE file form.
//
// Every sound of the pack is 22,050 Hz, mono, 16-bit PCM: the rate the
// speech synthesiser produces, so recordings and the generated tones share
// one format and the module's player never has to convert.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace sentara::pack {

inline constexpr int kPackSampleRate = 22050;

struct WaveSound {
    int sampleRate = kPackSampleRate;
    std::vector<std::int16_t> samples;

    double Seconds() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0.0; }
};

// The 44-byte canonical header followed by the samples, little-endian.
std::vector<std::uint8_t> EncodeWav(const WaveSound& sound);

// Reads a mono 16-bit PCM wave file. Chunks other than "fmt " and "data"
// are skipped. A data chunk whose stated size runs past the end of the bytes
// (as a writer that streamed its output may leave it) is read up to the end.
// False, with `error` saying why, for anything else: not RIFF/WAVE, another
// sample format or channel count, a missing chunk.
bool DecodeWav(std::span<const std::uint8_t> bytes, WaveSound& sound, std::string& error);

} // namespace sentara::pack
