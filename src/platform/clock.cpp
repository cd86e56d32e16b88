#include "platform/clock.h"

#include <chrono>

namespace sentara {
namespace {

SystemClock& TheSystemClock()
{
    static SystemClock clock;
    return clock;
}

Clock* g_clock = nullptr;  // null: the system clock

} // namespace

TimeValue SystemClock::Now() const
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // to_time_t may round; take the milliseconds relative to the second it chose.
    const auto ms = duration_cast<milliseconds>(now - system_clock::from_time_t(seconds)).count();
    return FromTimeT(seconds) + static_cast<double>(ms) / 86'400'000.0;
}

Clock& CurrentClock()
{
    return g_clock ? *g_clock : TheSystemClock();
}

void SetClock(Clock* clock)
{
    g_clock = clock;
}

TimeValue Now()
{
    return CurrentClock().Now();
}

TimeValue TimeOfDayNow()
{
    return TimeOfDay(Now());
}

} // namespace sentara
