// A look at a RIFF/WAVE image before it goes to the audio library, which
// trusts the sizes a header declares: an 82-byte file could make it ask for
// gigabytes. Only what can be played in reasonable memory passes.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace sentara {

// The longest sound that is played; every sound is converted to 44.1 kHz
// stereo first, so this bounds the memory a sound takes (about 100 MiB).
inline constexpr double kMaxSoundSeconds = 600;

// Empty when the image can be handed on; otherwise why it is refused:
// not RIFF/WAVE, a chunk that declares more bytes than the image has left,
// no usable "fmt " chunk before "data", a format the library does not decode
// (PCM, IEEE float, A-law, mu-law, MS and IMA ADPCM pass), a rate, channel
// count or sample width out of range, or a decoded length over
// kMaxSoundSeconds.
std::string WaveProblem(std::span<const std::uint8_t> wave);

// True when the bytes read as a sound the output can play: WaveProblem finds
// nothing, SDL reads the image and can convert its format for playback; no
// audio device is opened. Otherwise false with `why` set.
bool WaveReadable(std::span<const std::uint8_t> wave, std::string& why);

} // namespace sentara
