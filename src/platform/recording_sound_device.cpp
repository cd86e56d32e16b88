#include "platform/clock.h"
#include "platform/files.h"
#include "platform/sound_device.h"

namespace sentara {

namespace {

RecordingSoundDevice::Event MakeEvent(RecordingSoundDevice::Event::Kind kind, PlayMode mode = PlayMode::Sync)
{
    RecordingSoundDevice::Event event{kind, mode, {}, {}, 0};
    return event;
}

// A sound that is waited for takes its time on the fake clock, so tests of
// timed behaviour see the same clock as a real playback would leave.
void LetTimePass(const RecordingSoundDevice::Event& event, bool played)
{
    if (!played || event.mode != PlayMode::Sync)
        return;
    if (auto* fake = dynamic_cast<FakeClock*>(&CurrentClock()))
        fake->AdvanceSeconds(event.seconds);
}

} // namespace

void RecordingSoundDevice::Stop()
{
    events_.push_back(MakeEvent(Event::Stop));
}

bool RecordingSoundDevice::PlayMemory(std::span<const std::uint8_t> wave, PlayMode mode)
{
    Event event = MakeEvent(Event::PlayMemory, mode);
    event.wave.assign(wave.begin(), wave.end());
    event.seconds = WaveDurationSeconds(wave);
    events_.push_back(event);
    LetTimePass(event, result_);
    return result_;
}

bool RecordingSoundDevice::PlayFile(const std::filesystem::path& path, PlayMode mode)
{
    Event event = MakeEvent(Event::PlayFile, mode);
    event.file = path.string();
    std::string content;
    if (ReadWholeFile(path, content))
        event.seconds = WaveDurationSeconds(
            std::span(reinterpret_cast<const std::uint8_t*>(content.data()), content.size()));
    events_.push_back(event);
    LetTimePass(event, result_);
    return result_;
}

} // namespace sentara
