#include "platform/clock.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <ctime>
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
    // std::time reads the kernel's coarse clock, which may still show the
    // last second for a moment after the precise one has moved on: the
    // bounds come from the precise clock the system clock reads.
    const auto Seconds = [] { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()); };
    const std::time_t before = Seconds();
    const TimeValue now = SystemClock().Now();
    const std::time_t after = Seconds();
    EXPECT_GE(now, FromTimeT(before));
    EXPECT_LT(now, FromTimeT(after + 1));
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
