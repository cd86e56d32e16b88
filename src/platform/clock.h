// The clock the module reads "now" from. Tests install a FakeClock.
#pragma once

#include "platform/time_value.h"

namespace sentara {

class Clock {
public:
    virtual ~Clock() = default;
    virtual TimeValue Now() const = 0;
    // The time of day alone: TimeOfDay(Now()), which a clock may know
    // without working it out of the date.
    virtual TimeValue TimeOfDayNow() const { return TimeOfDay(Now()); }
};

class SystemClock final : public Clock {
public:
    TimeValue Now() const override;
    TimeValue TimeOfDayNow() const override;
};

// A clock that stands still until a test moves it.
class FakeClock final : public Clock {
public:
    explicit FakeClock(TimeValue start = 46387.5) : now_(start) {}  // 2026-12-31 12:00
    TimeValue Now() const override { return now_; }
    void Set(TimeValue value) { now_ = value; }
    void AdvanceSeconds(double seconds) { now_ += seconds * kOneSecond; }

private:
    TimeValue now_;
};

// The process-wide clock. SetClock(nullptr) goes back to the system clock;
// the caller keeps ownership of what it installs.
Clock& CurrentClock();
void SetClock(Clock* clock);

// Shorthands: the current date and time, and the time of day alone.
TimeValue Now();
TimeValue TimeOfDayNow();

// Installs a clock for the lifetime of the object (tests).
class ScopedClock {
public:
    explicit ScopedClock(Clock& clock) { SetClock(&clock); }
    ~ScopedClock() { SetClock(nullptr); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;
};

} // namespace sentara
