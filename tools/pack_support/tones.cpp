#include "tones.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sentara::pack {

namespace {

struct Note {
    double start;      // seconds from the beginning of the sound
    double length;     // seconds
    double frequency;  // Hz
    double decay;      // 1/s of the exponential fade
    double level;      // peak amplitude, 0..1
};

// A sine with a quieter octave for warmth, a 6 ms attack so it does not
// click, an exponential fade, and a 15 ms release at the end.
double NoteSample(const Note& note, double t)
{
    const double local = t - note.start;
    if (local < 0 || local >= note.length)
        return 0;
    const double attack = std::min(1.0, local / 0.006);
    const double release = std::min(1.0, (note.length - local) / 0.015);
    const double envelope = attack * release * std::exp(-note.decay * local);
    const double phase = 2 * std::numbers::pi * note.frequency * local;
    return note.level * envelope * (0.8 * std::sin(phase) + 0.2 * std::sin(2 * phase));
}

WaveSound Render(std::initializer_list<Note> notes)
{
    double end = 0;
    for (const Note& n : notes)
        end = std::max(end, n.start + n.length);
    WaveSound sound;
    sound.samples.resize(static_cast<std::size_t>(end * kPackSampleRate));
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        const double t = double(i) / kPackSampleRate;
        double v = 0;
        for (const Note& n : notes)
            v += NoteSample(n, t);
        v = std::clamp(v, -1.0, 1.0);
        sound.samples[i] = static_cast<std::int16_t>(std::lround(v * 32767));
    }
    return sound;
}

} // namespace

WaveSound Silence(double seconds)
{
    WaveSound sound;
    sound.samples.assign(static_cast<std::size_t>(std::max(0.0, seconds) * kPackSampleRate), 0);
    return sound;
}

WaveSound PingCorrect()
{
    // E5 then A5.
    return Render({{0.0, 0.16, 659.25, 9.0, 0.45}, {0.13, 0.32, 880.0, 7.0, 0.45}});
}

WaveSound PingWrong()
{
    // G3, fading quickly.
    return Render({{0.0, 0.30, 196.0, 8.0, 0.55}});
}

} // namespace sentara::pack
