/*
 * Cuts a recording to its sounding part and scales it to a set peak, working on copies so the
 * caller's sound stays as it was.
 */
#include "recording_cleanup.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace sentara::editor {

pack::WaveSound TrimSilence(const pack::WaveSound& sound, const CleanupSettings& settings)
{
    // Strictly above: at the default of 500, a sample of 500 is silence and 501 is sound.
    const auto loud = [&settings](std::int16_t s) { return std::abs(int(s)) > settings.silenceThreshold; };
    const auto first = std::find_if(sound.samples.begin(), sound.samples.end(), loud);
    pack::WaveSound out;
    out.sampleRate = sound.sampleRate;
    if (first == sound.samples.end())
        return out;
    // base() of the reverse iterator points one past the last loud sample, as an end should.
    const auto last = std::find_if(sound.samples.rbegin(), sound.samples.rend(), loud).base();
    // At 22,050 Hz, 80 ms is 1764 samples; near an end the margin shrinks to what is there.
    const std::ptrdiff_t margin = static_cast<std::ptrdiff_t>(sound.sampleRate) * settings.marginMs / 1000;
    const auto begin = first - std::min(margin, first - sound.samples.begin());
    const auto end = last + std::min(margin, sound.samples.end() - last);
    out.samples.assign(begin, end);
    return out;
}

pack::WaveSound Normalise(const pack::WaveSound& sound, const CleanupSettings& settings)
{
    pack::WaveSound out = sound;
    int peak = 0;
    for (std::int16_t s : sound.samples)
        peak = std::max(peak, std::abs(int(s)));
    if (peak == 0)
        return out;
    // A peak of 14500 with a target of 29000 doubles each sample.
    const double gain = double(settings.targetPeak) / peak;
    for (std::int16_t& s : out.samples)
        s = static_cast<std::int16_t>(std::clamp(std::lround(s * gain), -32768L, 32767L));
    return out;
}

pack::WaveSound CleanedRecording(const pack::WaveSound& sound, const CleanupSettings& settings)
{
    // Trimming comes first because its threshold is absolute: with a peak of 10000, normalising
    // would lift noise of 300 to 870, above 500.
    return Normalise(TrimSilence(sound, settings), settings);
}

double PeakLevel(std::span<const std::int16_t> samples)
{
    int peak = 0;
    for (std::int16_t s : samples)
        peak = std::max(peak, std::abs(int(s)));
    return std::min(1.0, peak / 32767.0);
}

} // namespace sentara::editor
