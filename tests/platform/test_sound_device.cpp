#include "platform/clock.h"
#include "platform/sound_device.h"
#include "resources/archive_fixture.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace sentara
