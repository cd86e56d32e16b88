#include "platform/clock.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <thread>
#include <vector>

namespace sentara {
namespace {

TEST(Clock, FakeClockStartsAtNoonOfNewYearsEve)
{
    FakeClock clock;
    EXPECT_EQ(IsoDateText(clock.Now()), "2026-12-31");
    EXPECT_EQ(LongTimeText(clock.Now()), "12:00:00");
}

TEST(Clock, ScopedClockInstallsAndRestores)
{
    FakeClock fake(EncodeDate(2027, 5, 4) + EncodeTime(23, 59, 58));
    {
        ScopedClock scoped(fake);
        EXPECT_EQ(&CurrentClock(), &fake);
        EXPECT_EQ(Now(), fake.Now());
        fake.AdvanceSeconds(3);
        EXPECT_EQ(IsoDateText(Now()), "2027-05-05");
        EXPECT_EQ(LongTimeText(TimeOfDayNow()), "00:00:01");
        EXPECT_LT(TimeOfDayNow(), 1.0);
    }
    EXPECT_NE(&CurrentClock(), &fake);
}

TEST(Clock, SystemClockReadsLocalTime)
{
    // The system clock reads the kernel's coarse clock, as std::time does:
    // both move to the next second at the same tick.
    const std::time_t before = std::time(nullptr);
    const TimeValue now = SystemClock().Now();
    const std::time_t after = std::time(nullptr);
    EXPECT_GE(now, FromTimeT(before));
    EXPECT_LT(now, FromTimeT(after + 1));
}

// The system clock keeps the local date of the current second between
// readings; its time of day must still agree with the full reading, and
// both must move on with the seconds.
TEST(Clock, SystemTimeOfDayAgreesWithTheFullReading)
{
    const SystemClock clock;
    for (int i = 0; i < 3; ++i) {
        const TimeValue now = clock.Now();
        const TimeValue ofDay = clock.TimeOfDayNow();
        const TimeValue after = clock.Now();
        EXPECT_GE(ofDay, TimeOfDay(now) - 1e-12);
        // Across midnight the time of day starts again at 0.
        if (TimeOfDay(after) >= TimeOfDay(now)) {
            EXPECT_LE(ofDay, TimeOfDay(after) + 1e-12);
        }
        EXPECT_GE(ofDay, 0.0);
        EXPECT_LT(ofDay, 1.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
    }
    const std::time_t before = std::time(nullptr);
    const TimeValue later = clock.Now();
    EXPECT_GE(later, FromTimeT(before));
}

std::vector<int> Draw(int count)
{
    std::vector<int> values;
    for (int i = 0; i < count; ++i)
        values.push_back(Random32767());
    return values;
}

TEST(Random, KnownSequenceOfSeedOne)
{
    // The classic sequence of this generator for seed 1.
    SeedRandom(1);
    EXPECT_EQ(Draw(5), (std::vector<int>{41, 18467, 6334, 26500, 19169}));
}

TEST(Random, SameSeedSameSequenceInRange)
{
    SeedRandom(123456789);
    const std::vector<int> first = Draw(1000);
    SeedRandom(123456789);
    EXPECT_EQ(Draw(1000), first);
    for (int v : first) {
        ASSERT_GE(v, 0);
        ASSERT_LE(v, kRandomMax);
    }
    SeedRandom(123456790);
    EXPECT_NE(Draw(1000), first);
}

TEST(Random, SeedFromClockFollowsTheClock)
{
    FakeClock fake;
    ScopedClock scoped(fake);
    SeedRandomFromClock();
    const std::vector<int> first = Draw(20);
    SeedRandomFromClock();
    EXPECT_EQ(Draw(20), first);
    fake.AdvanceSeconds(0.001);
    SeedRandomFromClock();
    EXPECT_NE(Draw(20), first);
}

} // namespace
} // namespace sentara
