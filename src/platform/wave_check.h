// Whether a wave image in memory can be played: it is read the way the SDL
// sound output reads it, without opening any audio device.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace sentara {

// True when the bytes read as a playable RIFF/WAVE sound. Otherwise false
// with `why` set (SDL's reason, or which chunk claims more bytes than the
// image holds; such a chunk is refused before SDL would allocate for it).
bool WaveReadable(std::span<const std::uint8_t> wave, std::string& why);

} // namespace sentara
