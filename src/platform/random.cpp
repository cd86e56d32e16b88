#include "platform/random.h"

#include "platform/clock.h"

#include <cmath>

namespace sentara {
namespace {

std::uint32_t g_state = 1;

} // namespace

int Random32767()
{
    // Unsigned arithmetic wraps modulo 2^32, which is the generator's modulus.
    g_state = g_state * 214013u + 2531011u;
    return static_cast<int>((g_state >> 16) & 0x7FFF);
}

void SeedRandom(std::uint32_t seed)
{
    g_state = seed;
}

void SeedRandomFromClock()
{
    // The milliseconds of the current moment: two windows opened in the same
    // second still get different sequences, and a fake clock gives a fixed one.
    const double ms = std::fmod(Now() * 86'400'000.0, 4294967296.0);
    SeedRandom(static_cast<std::uint32_t>(static_cast<long long>(ms)));
}

} // namespace sentara
