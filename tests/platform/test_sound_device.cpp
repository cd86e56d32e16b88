#include "platform/clock.h"
#include "platform/sound_device.h"
#include "platform/wave_check.h"
#include "resources/archive_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <chrono>
#include <thread>

namespace sentara {
namespace {

using namespace sentara::testing;

Bytes Chunk(const char* id, const Bytes& body)
{
    Bytes out(id, id + 4);
    AppendInt32(out, std::uint32_t(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() % 2 == 1)
        out.push_back(0);
    return out;
}

Bytes Riff(const std::vector<Bytes>& chunks)
{
    Bytes body = BytesOf("WAVE");
    for (const Bytes& chunk : chunks)
        body.insert(body.end(), chunk.begin(), chunk.end());
    return Chunk("RIFF", body);
}

Bytes Format(std::uint32_t byteRate)
{
    Bytes fmt = {1, 0, 2, 0};
    AppendInt32(fmt, byteRate / 4);
    AppendInt32(fmt, byteRate);
    fmt.insert(fmt.end(), {4, 0, 16, 0});
    return fmt;
}

// A format chunk of any tag, channel count, rate and block size; ADPCM ones
// carry their samples per block.
Bytes FormatOf(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t block,
               std::uint16_t bits, std::uint16_t samplesPerBlock = 0)
{
    Bytes fmt = {std::uint8_t(tag), std::uint8_t(tag >> 8), std::uint8_t(channels), std::uint8_t(channels >> 8)};
    AppendInt32(fmt, rate);
    AppendInt32(fmt, rate * block);
    fmt.insert(fmt.end(), {std::uint8_t(block), std::uint8_t(block >> 8), std::uint8_t(bits), 0});
    if (samplesPerBlock != 0)
        fmt.insert(fmt.end(), {2, 0, std::uint8_t(samplesPerBlock), std::uint8_t(samplesPerBlock >> 8)});
    return fmt;
}

// A chunk whose header declares `declared` bytes but holds `body`.
Bytes LyingChunk(const char* id, std::uint32_t declared, const Bytes& body)
{
    Bytes out(id, id + 4);
    AppendInt32(out, declared);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

TEST(WaveDurationTest, ReadsTheHeader)
{
    Bytes cutData = Riff({Chunk("fmt ", Format(1000)), Chunk("data", Bytes(500))});
    cutData.erase(cutData.end() - 250, cutData.end());
    struct Case {
        const char* what;
        Bytes wave;
        double seconds;
    } cases[] = {
        {"generated", WaveBytes(1.5), 1.5},
        {"odd chunk before the format", Riff({Chunk("LIST", Bytes(3)), Chunk("fmt ", Format(1000)),
                                              Chunk("data", Bytes(250))}), 0.25},
        {"data cut short counts what is there", cutData, 0.25},
        {"no format", Riff({Chunk("data", Bytes(100))}), 0},
        {"zero byte rate", Riff({Chunk("fmt ", Format(0)), Chunk("data", Bytes(100))}), 0},
        {"no data", Riff({Chunk("fmt ", Format(1000))}), 0},
        {"not RIFF", BytesOf("RIFX....WAVEfmt "), 0},
        {"empty", {}, 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(WaveDurationSeconds(c.wave), c.seconds) << c.what;
}

// Records the plays in order and advances the fake clock for the ones waited for.
TEST(RecordingSoundDeviceTest, RecordsAndAdvancesTheClock)
{
    FakeClock clock;
    ScopedClock installed(clock);
    const TimeValue start = clock.Now();
    const auto elapsed = [&] { return (clock.Now() - start) / kOneSecond; };
    TempFolder folder;
    WriteBytes(folder / "a.wav", WaveBytes(0.5));

    RecordingSoundDevice device;
    const Bytes wave = WaveBytes(1.0);
    EXPECT_TRUE(device.PlayMemory(wave, PlayMode::Async));
    EXPECT_NEAR(elapsed(), 0, 1e-9);
    device.Stop();
    EXPECT_TRUE(device.PlayMemory(wave, PlayMode::Sync));
    EXPECT_NEAR(elapsed(), 1.0, 1e-6);
    EXPECT_TRUE(device.PlayFile(folder / "a.wav", PlayMode::Sync));
    EXPECT_NEAR(elapsed(), 1.5, 1e-6);
    device.setResult(false);
    EXPECT_FALSE(device.PlayMemory(wave, PlayMode::Sync));  // failed: no time passes
    EXPECT_NEAR(elapsed(), 1.5, 1e-6);

    using E = RecordingSoundDevice::Event;
    const auto& events = device.events();
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].kind, E::PlayMemory);
    EXPECT_EQ(events[0].mode, PlayMode::Async);
    EXPECT_EQ(events[0].wave, wave);
    EXPECT_EQ(events[1].kind, E::Stop);
    EXPECT_EQ(events[2].mode, PlayMode::Sync);
    EXPECT_EQ(events[3].kind, E::PlayFile);
    EXPECT_EQ(events[3].file, (folder / "a.wav").string());
    EXPECT_DOUBLE_EQ(events[3].seconds, 0.5);
}

TEST(SoundDeviceTest, InstalledDeviceReplacesTheStandardOne)
{
    RecordingSoundDevice device;
    SetSoundDevice(&device);
    CurrentSoundDevice().Stop();
    EXPECT_EQ(device.events().size(), 1u);
    SetSoundDevice(nullptr);
    EXPECT_NE(&CurrentSoundDevice(), static_cast<SoundDevice*>(&device));
}

TEST(SoundDeviceTest, NullDevicePlaysNothing)
{
    const auto device = MakeNullSoundDevice();
    device->Stop();
    EXPECT_FALSE(device->PlayMemory(WaveBytes(0.1), PlayMode::Sync));
    EXPECT_FALSE(device->PlayFile("/nonexistent.wav", PlayMode::Async));
}

// Runs under SDL's dummy driver: it plays in real time without hardware.
TEST(SdlSoundDeviceTest, PlaysWavesOfAnyFormatAndRejectsOtherData)
{
    const auto device = MakeSdlSoundDevice();
    EXPECT_TRUE(device->PlayMemory(WaveBytes(0.05, 8000), PlayMode::Sync));
    EXPECT_TRUE(device->PlayMemory(WaveBytes(0.05, 22050), PlayMode::Sync));
    EXPECT_TRUE(device->PlayMemory(WaveBytes(5.0), PlayMode::Async));  // returns at once
    device->Stop();

    const Bytes garbage = BytesOf("RIFF\x10\0\0\0WAVEjunkjunkjunk");
    EXPECT_FALSE(device->PlayMemory(garbage, PlayMode::Sync));
    EXPECT_FALSE(device->PlayMemory({}, PlayMode::Sync));
    EXPECT_FALSE(device->PlayFile("/nonexistent/sound.wav", PlayMode::Sync));

    TempFolder folder;
    WriteBytes(folder / "a.wav", WaveBytes(0.05));
    EXPECT_TRUE(device->PlayFile(folder / "a.wav", PlayMode::Sync));
}

// Drivers that open only one device per process (the dummy one among them)
// must still serve every device object, the standard one included.
TEST(SdlSoundDeviceTest, DeviceObjectsShareTheOneOutput)
{
    SetSoundDevice(nullptr);
    SoundDevice& standard = CurrentSoundDevice();
    const auto first = MakeSdlSoundDevice();
    const auto second = MakeSdlSoundDevice();
    EXPECT_TRUE(standard.PlayMemory(WaveBytes(0.02), PlayMode::Sync));
    EXPECT_TRUE(first->PlayMemory(WaveBytes(0.02), PlayMode::Sync));
    EXPECT_TRUE(second->PlayMemory(WaveBytes(0.02), PlayMode::Sync));
}

// The audio library believes the sizes in a header. A small file that
// declares huge chunks, or a rate and block layout that decode to hours of
// sound, must be refused before it gets there; real sounds pass.
TEST(WaveProblemTest, RefusesWhatWouldTakeHugeMemory)
{
    const Bytes pcm = FormatOf(1, 1, 8000, 1, 8);
    struct Case {
        const char* what;
        Bytes wave;
        bool refused;
    } cases[] = {
        {"generated", WaveBytes(0.5), false},
        {"44.1 kHz stereo", Riff({Chunk("fmt ", FormatOf(1, 2, 44100, 4, 16)), Chunk("data", Bytes(400))}), false},
        {"IMA ADPCM", Riff({Chunk("fmt ", FormatOf(0x11, 1, 8000, 256, 4, 505)), Chunk("data", Bytes(512))}), false},
        {"chunks before the format", Riff({Chunk("LIST", Bytes(3)), Chunk("fmt ", pcm), Chunk("data", Bytes(9))}),
         false},
        {"data declares 3.7 GB", Riff({Chunk("fmt ", pcm), LyingChunk("data", 0xDC000000u, Bytes(30))}), true},
        {"format declares past the end", Riff({LyingChunk("fmt ", 0x7FFFFFF0u, pcm)}), true},
        {"other chunk declares past the end", Riff({Chunk("fmt ", pcm), LyingChunk("fact", 0xFFFFFFF0u, Bytes(4))}),
         true},
        {"data cut short", Riff({Chunk("fmt ", pcm), LyingChunk("data", 400, Bytes(200))}), true},
        {"ADPCM blocks of 65535 samples for hours",
         Riff({Chunk("fmt ", FormatOf(0x11, 1, 1000, 4, 4, 65535)), Chunk("data", Bytes(40000))}), true},
        {"rate of 1 Hz", Riff({Chunk("fmt ", FormatOf(1, 1, 1, 1, 8)), Chunk("data", Bytes(40))}), true},
        {"no channels", Riff({Chunk("fmt ", FormatOf(1, 0, 8000, 1, 8)), Chunk("data", Bytes(40))}), true},
        {"block size 0", Riff({Chunk("fmt ", FormatOf(1, 1, 8000, 0, 8)), Chunk("data", Bytes(40))}), true},
        {"unknown format", Riff({Chunk("fmt ", FormatOf(0x55, 1, 8000, 1, 8)), Chunk("data", Bytes(40))}), true},
        {"short format", Riff({Chunk("fmt ", Bytes(8)), Chunk("data", Bytes(40))}), true},
        {"data before the format", Riff({Chunk("data", Bytes(40)), Chunk("fmt ", pcm)}), true},
        {"no data", Riff({Chunk("fmt ", pcm)}), true},
        {"not RIFF", BytesOf("RIFX....WAVEfmt "), true},
    };
    const auto device = MakeSdlSoundDevice();
    for (const Case& c : cases) {
        EXPECT_EQ(!WaveProblem(c.wave).empty(), c.refused) << c.what << ": " << WaveProblem(c.wave);
        if (c.refused) {
            EXPECT_FALSE(device->PlayMemory(c.wave, PlayMode::Sync)) << c.what;
        }
    }
}

// A sound played and waited for ends when it has been heard. The dummy
// driver takes buffers as a sound card would, but a little fast (it waits
// whole milliseconds per 11.6 ms buffer), so what it can show honestly is:
// the call never returns before the sound's length (it used to return when
// SDL's queue ran empty, 30-75 ms early, while the last buffers were still
// to be heard) and not more than 20 ms after it. A busy machine may keep
// any one call from being woken in time, so the late side is judged on the
// quickest of three plays: a wait that is late by design is late every time.
TEST(SdlSoundDeviceTest, SyncPlayReturnsWhenTheSoundHasBeenHeard)
{
    const auto device = MakeSdlSoundDevice();
    for (const double seconds : {1.0, 0.3, 0.05}) {
        const Bytes wave = WaveBytes(seconds, 44100);
        double quickest = 1e9;
        for (int play = 0; play < 3; ++play) {
            const auto start = Clock::now();
            ASSERT_TRUE(device->PlayMemory(wave, PlayMode::Sync));
            const double took = SecondsSince(start);
            EXPECT_GE(took, seconds) << seconds;
            quickest = std::min(quickest, took);
            if (quickest <= seconds + 0.020)
                break;
        }
        EXPECT_LE(quickest, seconds + 0.020) << seconds;
    }
}

// While nothing plays the device is closed, so no audio thread wakes; the
// next sound opens it again and plays as long as before.
TEST(SdlSoundDeviceTest, DeviceClosesWhileNothingPlays)
{
    const auto device = MakeSdlSoundDevice();
    ASSERT_TRUE(device->PlayMemory(WaveBytes(0.1), PlayMode::Async));
    EXPECT_TRUE(SdlDeviceOpen());
    const auto start = Clock::now();
    while (SdlDeviceOpen() && SecondsSince(start) < 5)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(SdlDeviceOpen()) << "still open after 5 s of silence";
    EXPECT_GE(SecondsSince(start), 0.1) << "closed before the sound was over";

    // Opened again, it plays the whole sound: never shorter (a device still
    // closing would cut it), late only as far as the machine is busy.
    const auto again = Clock::now();
    EXPECT_TRUE(device->PlayMemory(WaveBytes(0.2, 44100), PlayMode::Sync));
    EXPECT_GE(SecondsSince(again), 0.2);
}

} // namespace
} // namespace sentara
