// What a recording from the microphone goes through before it is stored:
// the silence at both ends cut off (with a short margin kept, so the first
// consonant is not clipped) and the loudness brought to one level, so every
// sentence of a pack plays equally loud.
#pragma once

#include "wave_sound.h"

#include <cstdint>
#include <span>

namespace sentara::editor {

struct CleanupSettings {
    // A sample counts as sound from this absolute value on (about -36 dBFS).
    int silenceThreshold = 500;
    // Kept before the first and after the last sound, in milliseconds.
    int marginMs = 80;
    // The loudest sample after normalising (about -1 dBFS).
    int targetPeak = 29000;
};

// The samples from a margin before the first to a margin after the last
// sample above the threshold; empty when nothing rises above it.
pack::WaveSound TrimSilence(const pack::WaveSound& sound, const CleanupSettings& settings = {});

// Scaled so the loudest sample reaches the target peak; silence stays
// silence (nothing is amplified from zero).
pack::WaveSound Normalise(const pack::WaveSound& sound, const CleanupSettings& settings = {});

// Trim, then normalise.
pack::WaveSound CleanedRecording(const pack::WaveSound& sound, const CleanupSettings& settings = {});

// The loudest sample of a block as a fraction 0..1, for a level meter.
double PeakLevel(std::span<const std::int16_t> samples);

} // namespace sentara::editor
