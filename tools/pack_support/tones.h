// The short non-speech sounds of the pack: the two judgement pings and the
// silence the exercise plays between spoken sentences.
#pragma once

#include "wave_sound.h"

namespace sentara::pack {

// `seconds` of digital silence at the pack rate.
WaveSound Silence(double seconds);

// How long the recording of a part with nothing to say lasts (the cut-off
// form of a sentence whose gap stands first).
inline constexpr double kSilentRecordingSeconds = 0.3;

// "Correct": two bell-like notes, the second a fourth higher, about 0.45 s.
WaveSound PingCorrect();

// "Wrong": one low, soft, short note, about 0.3 s.
WaveSound PingWrong();

} // namespace sentara::pack
