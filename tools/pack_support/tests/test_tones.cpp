/*
 * Checks the generated sounds by measuring their samples: length, peak, and pitch estimated from
 * zero crossings. The time windows follow the note times set in the generator, so moving a note
 * there means moving its window here.
 */
#include "tones.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace sentara::pack {
namespace {

// The main frequency of a stretch of a sound, from its rising zero crossings.
double Frequency(const WaveSound& sound, double from, double to)
{
    const std::size_t a = static_cast<std::size_t>(from * sound.sampleRate);
    const std::size_t b = std::min(sound.samples.size(), static_cast<std::size_t>(to * sound.sampleRate));
    int crossings = 0;
    // Starts at a + 1 because each step looks back one sample. Only rising crossings count, one
    // for each period.
    for (std::size_t i = a + 1; i < b; ++i)
        if (sound.samples[i - 1] < 0 && sound.samples[i] >= 0)
            ++crossings;
    // The window must hold samples. From 0.01 to 0.12 s a 659 Hz note gives about 72 crossings,
    // and one crossing more or less shifts the result by about 9 Hz, hence the wide tolerances.
    return crossings / (double(b - a) / sound.sampleRate);
}

int Peak(const WaveSound& sound)
{
    int peak = 0;
    for (std::int16_t s : sound.samples)
        peak = std::max(peak, std::abs(int(s)));
    return peak;
}

TEST(Tones, SilenceIsOneSecondOfZeros)
{
    const WaveSound silence = Silence(1.0);
    EXPECT_EQ(silence.sampleRate, 22050);
    ASSERT_EQ(silence.samples.size(), 22050u);
    EXPECT_EQ(Peak(silence), 0);
}

TEST(Tones, CorrectPingRisesFromTheFirstNoteToTheSecond)
{
    const WaveSound ping = PingCorrect();
    EXPECT_EQ(ping.sampleRate, 22050);
    EXPECT_GT(ping.Seconds(), 0.3);
    EXPECT_LT(ping.Seconds(), 0.8);
    // The second note starts at 0.13 s and the first ends at 0.16 s. The two windows avoid that
    // overlap, so each hears a single note.
    const double first = Frequency(ping, 0.01, 0.12);
    const double second = Frequency(ping, 0.18, 0.40);
    EXPECT_NEAR(first, 659, 40);
    EXPECT_NEAR(second, 880, 50);
}

TEST(Tones, WrongPingIsLowAndShort)
{
    const WaveSound ping = PingWrong();
    EXPECT_LT(ping.Seconds(), 0.5);
    EXPECT_LT(Frequency(ping, 0.01, 0.25), 300);
}

TEST(Tones, PingsNeitherClipNorClick)
{
    for (const WaveSound& ping : {PingCorrect(), PingWrong()}) {
        ASSERT_FALSE(ping.samples.empty());
        EXPECT_GT(Peak(ping), 5000);   // clearly audible
        EXPECT_LT(Peak(ping), 32767);  // never clipped
        // A sound that starts or stops far from zero is heard as a click.
        EXPECT_LT(std::abs(ping.samples.front()), 300);
        EXPECT_LT(std::abs(ping.samples.back()), 300);
    }
}

} // namespace
} // namespace sentara::pack
