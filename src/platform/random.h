// The pseudo-random source of task choice: results 0 to 32767.
//
// A linear congruential generator with fixed constants, so the same seed gives
// the same sequence on every machine (tests and `sentara simulate --seed`).
#pragma once

#include <cstdint>

namespace sentara {

inline constexpr int kRandomMax = 32767;

int Random32767();
void SeedRandom(std::uint32_t seed);
void SeedRandomFromClock();  // from the current clock, as at window creation

} // namespace sentara
