// Fuzz target: the SDL sound device's playing of a wave image from memory
// (MakeSdlSoundDevice()->PlayMemory), with SDL's dummy audio driver.
//
// The input is the wave image. For every input PlayMemory returns, true or
// false, without a fault; the sound is started asynchronously and stopped
// before the next input, so nothing waits for the dummy device.
//
// SDL sizes its buffers by what a wave header claims. Until every such
// header is refused before SDL sees it, SDL's allocator here refuses single
// requests far beyond what any input of this run can hold: SDL then fails
// with "out of memory", the device reports false, and the run goes on to
// find other faults. The refusals are counted in the log.
#include "platform/sound_device.h"
#include "support/fuzz_support.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

namespace sentara::fuzz {
namespace {

// Largest single SDL allocation granted: a wave of the longest fuzz input
// converted to the device format at the highest rate ratio stays far below.
constexpr std::size_t kLargestSdlRequest = std::size_t(256) << 20;

std::size_t refused = 0;

void* CappedMalloc(std::size_t size)
{
    if (size > kLargestSdlRequest) {
        if (refused++ == 0)
            std::fprintf(stderr, "fuzz_wave: refused an SDL request of %zu bytes\n", size);
        return nullptr;
    }
    return std::malloc(size);
}

void* CappedCalloc(std::size_t count, std::size_t size)
{
    if (size != 0 && count > kLargestSdlRequest / size)
        return CappedMalloc(kLargestSdlRequest + 1);
    return std::calloc(count, size);
}

void* CappedRealloc(void* memory, std::size_t size)
{
    if (size > kLargestSdlRequest)
        return CappedMalloc(size);
    return std::realloc(memory, size);
}

SoundDevice& Device()
{
    static const std::unique_ptr<SoundDevice> device = [] {
        // Before SDL allocates anything.
        FUZZ_CHECK(SDL_SetMemoryFunctions(CappedMalloc, CappedCalloc, CappedRealloc, std::free) == 0);
        FUZZ_CHECK(std::getenv("SDL_AUDIODRIVER") != nullptr);
        auto sdl = MakeSdlSoundDevice();
        // Without an opened output the device would be the silent one.
        FUZZ_CHECK(SDL_WasInit(SDL_INIT_AUDIO) != 0);
        return sdl;
    }();
    return *device;
}

} // namespace
} // namespace sentara::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace sentara;
    using namespace sentara::fuzz;
    SoundDevice& device = Device();
    device.PlayMemory({data, size}, PlayMode::Async);
    device.Stop();
    return 0;
}
