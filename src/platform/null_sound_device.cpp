/*
 * A silent sound device: it accepts every call, plays nothing and reports each play request as not
 * played, whatever the mode.
 */
#include "platform/sound_device.h"

namespace sentara {

namespace {

class NullSoundDevice final : public SoundDevice {
public:
    void Stop() override {}
    bool PlayMemory(std::span<const std::uint8_t>, PlayMode) override { return false; }
    bool PlayFile(const std::filesystem::path&, PlayMode) override { return false; }
};

} // namespace

std::unique_ptr<SoundDevice> MakeNullSoundDevice()
{
    return std::make_unique<NullSoundDevice>();
}

} // namespace sentara
