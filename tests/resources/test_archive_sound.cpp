/*
 * Checks the sound side of RESDATFILE: which calls reach the sound device, in what order and with
 * what result. A recording device takes the place of the real one and keeps an event for each stop
 * and play, so the tests compare lists of events instead of listening. PlayWave plays an archive
 * entry by name or, if its last argument is true, a file on disk, and PlayEntry plays by index.
 * Flag 0 waits for the sound to end and flag 1 returns at once, which also decides whether the
 * archive has a sound to stop when it is destroyed.
 */
#include "platform/clock.h"
#include "platform/sound_device.h"
#include "resources/archive.h"
#include "resources/archive_fixture.h"
#include "platform/files.h"
#include "support/program_folder_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace sentara {
namespace {

using namespace sentara::testing;
using Event = RecordingSoundDevice::Event;

class ArchiveSoundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The recording device is installed before any archive is opened, so the test bodies can't
        // reach another one.
        SetSoundDevice(&device);
        WriteBytes(folder / "a.dat", ArchiveBytes({{"wav\\krotki.wav", shortWave}, {"wav\\dlugi.wav", longWave}}));
        // The file holds nothing but its directory of 4 + 31 bytes, while the entry claims 100
        // bytes at 1 MiB. It can be found but never read.
        WriteBytes(folder / "outside.dat", DirectoryBytes(1, {{"wav\\daleko.wav", 1 << 20, 100}}));
        WriteBytes(folder / "plik.wav", shortWave);
    }
    // Runs before the fixture's members are destroyed, so the device is taken out while it still
    // exists. Archives that are locals of a test body are gone by then and could still send their
    // stop to it.
    void TearDown() override { SetSoundDevice(nullptr); }

    // Reduces the events to their kinds, so that a whole sequence can be compared in one line.
    std::vector<Event::Kind> Kinds() const
    {
        std::vector<Event::Kind> kinds;
        for (const Event& event : device.events())
            kinds.push_back(event.kind);
        return kinds;
    }

    TempFolder folder;
    RecordingSoundDevice device;
    Bytes shortWave = WaveBytes(0.25);
    Bytes longWave = WaveBytes(2.0);
};

TEST_F(ArchiveSoundTest, PlayEntryStopsThenPlaysTheEntryFromMemory)
{
    RESDATFILE archive(folder / "a.dat");
    EXPECT_EQ(archive.PlayWave("WAV\\KROTKI.WAV", 0, false), 1);
    EXPECT_EQ(archive.PlayWave("wav\\dlugi.wav", 1, false), 1);
    EXPECT_EQ(archive.PlayEntry(archive.FindEntry("wav\\krotki.wav"), 0), 1);
    // Each play is a pair of events, first the stop and then the sound, so the sounds are at 1, 3
    // and 5. Without the stop a new sound would meet one that is still running.
    ASSERT_EQ(Kinds(), (std::vector<Event::Kind>{Event::Stop, Event::PlayMemory, Event::Stop, Event::PlayMemory,
                                                 Event::Stop, Event::PlayMemory}));
    const auto& events = device.events();
    EXPECT_EQ(events[1].mode, PlayMode::Sync);
    EXPECT_EQ(events[1].wave, shortWave);
    EXPECT_EQ(events[3].mode, PlayMode::Async);
    EXPECT_EQ(events[3].wave, longWave);
    EXPECT_DOUBLE_EQ(events[3].seconds, 2.0);
    EXPECT_EQ(events[5].wave, shortWave);
}

// A name that isn't found gives -1 before the device is touched. PlayEntry gives 0 for a bad
// index, unreadable data or a refusal by the device.
TEST_F(ArchiveSoundTest, FailuresGiveTheirResults)
{
    RESDATFILE archive(folder / "a.dat");
    EXPECT_EQ(archive.PlayWave("wav\\brak.wav", 0, false), -1);
    EXPECT_TRUE(device.events().empty());  // nothing looked up, nothing stopped

    EXPECT_EQ(archive.PlayEntry(7, 0), 0);
    EXPECT_EQ(archive.PlayEntry(-1, 0), 0);
    RESDATFILE outside(folder / "outside.dat");
    EXPECT_EQ(outside.PlayEntry(0, 0), 0);
    EXPECT_EQ(outside.readCount(), 0);
    // Three failed PlayEntry calls leave three stops and no play: the running sound is stopped
    // before the index and the data are checked.
    EXPECT_EQ(Kinds(), (std::vector<Event::Kind>{Event::Stop, Event::Stop, Event::Stop}));

    device.setResult(false);
    EXPECT_EQ(archive.PlayEntry(0, 0), 0);
    // The same refusal by the device gives 0 from PlayEntry but -1 from PlayWave with a file.
    EXPECT_EQ(archive.PlayWave((folder / "plik.wav").string(), 0, true), -1);
}

TEST_F(ArchiveSoundTest, PlayWaveFromAFile)
{
    RESDATFILE archive(folder / "a.dat");
    EXPECT_EQ(archive.PlayWave((folder / "plik.wav").string(), 1, true), 1);
    // A file goes to the device by its path, without a stop before it and without a read from the
    // archive.
    ASSERT_EQ(Kinds(), (std::vector<Event::Kind>{Event::PlayFile}));
    EXPECT_EQ(device.events()[0].file, (folder / "plik.wav").string());
    EXPECT_EQ(device.events()[0].mode, PlayMode::Async);
    EXPECT_EQ(archive.readCount(), 0);
}

TEST_F(ArchiveSoundTest, DestroyingTheArchiveStopsItsAsyncSoundFirst)
{
    auto archive = std::make_unique<RESDATFILE>(folder / "a.dat");
    ASSERT_EQ(archive->PlayEntry(0, 1), 1);
    // Forgets the stop and the play of the call above, so that what is recorded next comes from
    // the destructor alone.
    device.clear();
    archive.reset();
    EXPECT_EQ(Kinds(), (std::vector<Event::Kind>{Event::Stop}));

    // A sound that was waited for, or one another archive replaced, is not
    // this archive's to stop.
    struct Case {
        const char* what;
        int flags;
        bool otherPlaysAfter;
    } cases[] = {{"sync", 0, false}, {"async replaced", 1, true}};
    for (const Case& c : cases) {
        auto first = std::make_unique<RESDATFILE>(folder / "a.dat");
        // The second archive outlives the first in each round. Its own destructor may still record
        // a stop at the end, but the next round clears the events before it checks them.
        RESDATFILE second(folder / "a.dat");
        ASSERT_EQ(first->PlayEntry(0, c.flags), 1);
        if (c.otherPlaysAfter) {
            ASSERT_EQ(second.PlayEntry(1, 1), 1);
        }
        device.clear();
        first.reset();
        EXPECT_TRUE(device.events().empty()) << c.what;
    }
}

// The waiting is measured on a fake clock, so the test itself doesn't take two seconds. Only the
// synchronous sound moves the clock, by the 2.0 seconds of its wave.
TEST_F(ArchiveSoundTest, SyncSoundsTakeTheirTimeOnTheFakeClock)
{
    FakeClock clock;
    // Declared after the clock and so destroyed before it.
    ScopedClock installed(clock);
    const TimeValue start = clock.Now();
    RESDATFILE archive(folder / "a.dat");
    archive.PlayWave("wav\\dlugi.wav", 0, false);
    EXPECT_NEAR((clock.Now() - start) / kOneSecond, 2.0, 1e-6);
    archive.PlayWave("wav\\krotki.wav", 1, false);  // async: no waiting
    EXPECT_NEAR((clock.Now() - start) / kOneSecond, 2.0, 1e-6);
}

// A sound whose header the device refuses (here a data chunk that declares
// 3.7 GB in a file of a few dozen bytes) is named in the log with the reason.
class ArchiveSoundLogTest : public ProgramFolderTest {};

TEST_F(ArchiveSoundLogTest, RefusedSoundIsLogged)
{
    std::filesystem::create_directories(LogFolderPath());
    const Bytes wave = WaveBytes(0.001);
    // Only the 44 bytes of the header are kept. The last of them is the highest byte of the
    // little-endian data size, and 0xDC there makes it at least 0xDC000000 = 3690987520 bytes.
    Bytes header(wave.begin(), wave.begin() + 44);
    header[43] = 0xDC;
    WriteBytes(dir_ / "a.dat", ArchiveBytes({{"wav\\zly.wav", header}}));
    RESDATFILE archive(dir_ / "a.dat");
    // The entry itself is intact and can be read, so the 0 comes from the check of the wave and
    // not from the archive.
    EXPECT_EQ(archive.PlayEntry(archive.FindEntry("wav\\zly.wav"), 0), 0);
    std::string log;
    ASSERT_TRUE(ReadWholeFile(LogFolderPath() / "2026-12-31.log", log));
    EXPECT_NE(log.find("wav\\zly.wav not played: chunk \"data\" declares"), std::string::npos) << log;
}

} // namespace
} // namespace sentara
