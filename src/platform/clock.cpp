#include "platform/clock.h"

#include <ctime>

#include <time.h>

namespace sentara {
namespace {

SystemClock& TheSystemClock()
{
    static SystemClock clock;
    return clock;
}

Clock* g_clock = nullptr;  // null: the system clock

} // namespace

namespace {

// One reading of the system clock: the local date and time of its second
// and the milliseconds into that second.
struct Reading {
    std::time_t systemSecond = 0; // the second as the system counts it
    TimeValue second = 0;         // the date and time of the second
    long long secondOfDay = 0;    // seconds since local midnight
    long long milliseconds = 0;   // into the second
};

Reading ReadSystemClock()
{
    // The coarse clock: the time of the kernel's last tick, a few
    // milliseconds behind at most, read without asking the hardware (a
    // quarter of the cost of the precise clock). A training counts whole
    // seconds and reads the clock at every task choice; std::time reads the
    // same clock.
    timespec now{};
    clock_gettime(CLOCK_REALTIME_COARSE, &now);
    const std::time_t seconds = now.tv_sec;
    const long long ms = now.tv_nsec / 1'000'000;
    // The local date and time of a second stay what they are: the time zone
    // lookup runs once per second, not at every reading (a training reads
    // the clock at every task choice and tick).
    thread_local std::time_t cachedSecond = -1;
    thread_local TimeValue cachedValue = 0;
    thread_local long long cachedSecondOfDay = 0;
    if (seconds != cachedSecond) {
        cachedValue = FromTimeT(seconds);
        cachedSecondOfDay = MillisecondsOfDay(cachedValue) / 1000;
        cachedSecond = seconds;
    }
    return {seconds, cachedValue, cachedSecondOfDay, ms};
}

} // namespace

TimeValue SystemClock::Now() const
{
    const Reading reading = ReadSystemClock();
    // Readings within one millisecond give the same value: the division is
    // done once per millisecond rather than at every reading.
    thread_local std::time_t lastSecond = -1;
    thread_local long long lastMilliseconds = -1;
    thread_local TimeValue lastValue = 0;
    if (reading.systemSecond != lastSecond || reading.milliseconds != lastMilliseconds) {
        lastValue = reading.second + static_cast<double>(reading.milliseconds) / 86'400'000.0;
        lastSecond = reading.systemSecond;
        lastMilliseconds = reading.milliseconds;
    }
    return lastValue;
}

TimeValue SystemClock::TimeOfDayNow() const
{
    const Reading reading = ReadSystemClock();
    return static_cast<double>(reading.secondOfDay * 1000 + reading.milliseconds) / 86'400'000.0;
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
    return CurrentClock().TimeOfDayNow();
}

} // namespace sentara
