/*
 * Checks the conversions around TimeValue, a floating-point count of days from 1899-12-30 whose
 * fraction is the time of day. Calendar fields are encoded and decoded again, and the rounding to
 * whole milliseconds is compared with llround, because dates, times of day and texts must agree
 * near midnight. The last tests convert to and from time_t, which depends on the process's time
 * zone, so they hold a LocalZone while they run.
 */
#include "platform/time_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace sentara {
namespace {

struct DateCase {
    int year, month, day;
    double days;
};

TEST(TimeValue, KnownDates)
{
    // Day numbers of the 1899-12-30 calendar, worked out independently.
    const DateCase cases[] = {
        {1899, 12, 30, 0},     {1900, 1, 1, 2},        {1900, 3, 1, 61},
        {1970, 1, 1, 25569},   {2000, 1, 1, 36526},    {2000, 2, 29, 36585},
        {2026, 12, 31, 46387}, {1899, 12, 29, -1},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        // Whole days are exact in a double, so plain equality is right. 1900-03-01 gives 61
        // because 1900 has no leap day: January 1 is 2, plus 31 and 28 days.
        EXPECT_EQ(EncodeDate(c.year, c.month, c.day), c.days);
        const CivilTime t = DecodeDateTime(c.days);
        EXPECT_EQ(t.year, c.year);
        EXPECT_EQ(t.month, c.month);
        EXPECT_EQ(t.day, c.day);
    }
}

TEST(TimeValue, MonthAndDayOverflowRoll)
{
    // Month 13 carries into the next year and month 0 steps back to the previous December.
    // February 30 of leap year 2024 is one day past the 29th, so it becomes March 1.
    EXPECT_EQ(EncodeDate(2026, 13, 1), EncodeDate(2027, 1, 1));
    EXPECT_EQ(EncodeDate(2026, 0, 1), EncodeDate(2025, 12, 1));
    EXPECT_EQ(EncodeDate(2024, 2, 30), EncodeDate(2024, 3, 1));
}

TEST(TimeValue, EncodeDecodeRoundTrip)
{
    const CivilTime cases[] = {
        {2026, 12, 31, 12, 0, 0, 0},  {2024, 2, 29, 23, 59, 59, 999}, {2000, 1, 1, 0, 0, 5, 0},
        {1999, 12, 31, 0, 0, 0, 1},   {2100, 3, 1, 6, 30, 15, 500},   {1899, 12, 30, 0, 0, 0, 0},
    };
    for (const CivilTime& c : cases) {
        // The case 23:59:59.999 is one millisecond before midnight and must not slip into the next
        // day.
        const CivilTime t = DecodeDateTime(EncodeDateTime(c));
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":"
                                        << c.minute << ":" << c.second << "." << c.millisecond);
        EXPECT_EQ(t.year, c.year);
        EXPECT_EQ(t.month, c.month);
        EXPECT_EQ(t.day, c.day);
        EXPECT_EQ(t.hour, c.hour);
        EXPECT_EQ(t.minute, c.minute);
        EXPECT_EQ(t.second, c.second);
        EXPECT_EQ(t.millisecond, c.millisecond);
    }
}

TEST(TimeValue, EverySecondOfTheDayDecodesExactly)
{
    // n/86400 is rarely exact in binary; decoding must not read 4.999 s as 4 s.
    for (int s = 0; s < 86400; ++s) {
        // Near 46387 neighbouring doubles are 2^-37 days apart, under a microsecond, so rounding
        // to the nearest millisecond recovers the exact second. Day 46387 is 2026-12-31, hence the
        // 31 below.
        const CivilTime t = DecodeDateTime(46387 + s / 86400.0);
        ASSERT_EQ(t.hour * 3600 + t.minute * 60 + t.second, s);
        ASSERT_EQ(t.millisecond, 0);
        ASSERT_EQ(t.day, 31);
    }
}

TEST(TimeValue, DateAndTimeParts)
{
    EXPECT_EQ(DatePart(46387.75), 46387);
    EXPECT_DOUBLE_EQ(TimeOfDay(46387.75), 0.75);
    EXPECT_EQ(DatePart(46387.0 + 86399.9999 / 86400.0), 46388);  // rounds to the next midnight
    // The time must round together with the date: if only one of them moved to the next midnight,
    // the two parts would be a whole day off.
    EXPECT_EQ(TimeOfDay(46387.0 + 86399.9999 / 86400.0), 0);
}

// The rounding to whole milliseconds must be llround's: to the nearest,
// halves away from zero, for every size of value.
TEST(TimeValue, TotalMillisecondsRoundsAsLlround)
{
    const double ms = 86'400'000.0;
    // The list holds exact halves of both signs and sizes around 2^52, where doubles stop holding
    // fractions. 0.49999999999999994 is the largest double below one half: adding 0.5 to it gives
    // 1.0, so rounding by floor(x + 0.5) would fail there.
    std::vector<double> values = {0.0, -0.0, 0.5 / ms, -0.5 / ms, 2.5 / ms, -2.5 / ms,
                                  0.49999999999999994 / ms, 1.5 / ms, 46387.5, -46387.5,
                                  46387.0 + 4999.5 / ms, -1e-12, 1e-300,
                                  4503599627370496.0 / ms, 9007199254740993.0 / ms, 1e9,
                                  std::numeric_limits<double>::infinity()};
    // Values spread over many sizes, with their neighbours one step away.
    std::uint64_t state = 12345;
    for (int i = 0; i < 20000; ++i) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        // The top 53 bits divided by 2^53 give a value from 0 up to, but not including, 1.
        const double unit = static_cast<double>(state >> 11) / 9007199254740992.0;
        // Centred on zero for both signs, then scaled by 1e-6 to 1e8 days as i % 15 runs from 0 to
        // 14.
        const double v = (unit - 0.5) * std::pow(10.0, static_cast<double>(i % 15) - 6.0);
        values.push_back(v);
        values.push_back(std::nextafter(v, 1e300));
        values.push_back((std::floor(v * ms) + 0.5) / ms);  // near a half millisecond
    }
    // Stops at the first mismatch among more than 60,000 values and prints it in hex, which shows
    // every bit.
    for (const double v : values)
        ASSERT_EQ(TotalMilliseconds(v), std::llround(v * ms)) << std::hexfloat << v;
}

TEST(TimeValue, MillisecondsOfDay)
{
    const struct {
        TimeValue value;
        long long ms;
    } cases[] = {
        {46387.75, 64'800'000},
        {EncodeDate(2027, 1, 1) + EncodeTime(1, 2, 5, 999), 3'725'999},
        {46387.0 + 4999.6 / 86'400'000.0, 5'000},        // to the nearest millisecond
        {46387.0 + 86399.9999 / 86400.0, 0},             // rounds to the next midnight
        {-kOneSecond, 86'399'000},                       // before day zero: counted from its midnight
        {-2.25, 64'800'000},
        {0, 0},
    };
    for (const auto& c : cases) {
        // Negative values count up from the midnight before them: -2.25 lies in day -3, three
        // quarters of the way through, which is 64,800,000 ms.
        EXPECT_EQ(MillisecondsOfDay(c.value), c.ms) << c.value;
        EXPECT_EQ(TimeOfDay(c.value), static_cast<double>(c.ms) / 86'400'000.0) << c.value;
    }
}

TEST(TimeValue, IsoDateText)
{
    EXPECT_EQ(IsoDateText(46387.5), "2026-12-31");
    EXPECT_EQ(IsoDateText(0), "1899-12-30");
    EXPECT_EQ(IsoDateText(EncodeDate(2027, 1, 2)), "2027-01-02");
}

TEST(TimeValue, LongTimeText)
{
    const struct {
        TimeValue value;
        const char* text;
    } cases[] = {
        {46387.5, "12:00:00"},
        {EncodeTime(0, 0, 5), "00:00:05"},
        {EncodeTime(23, 59, 59, 999), "23:59:59"},
        {EncodeDate(2027, 1, 1) + EncodeTime(7, 8, 9), "07:08:09"},
        {-EncodeTime(0, 1, 30), "-00:01:30"},
        {0, "00:00:00"},
    };
    // A negative value prints as a minus sign and its size, so minus 90 seconds is "-00:01:30" and
    // not 23:58:30. Milliseconds are cut off, not rounded: 23:59:59.999 stays "23:59:59".
    for (const auto& c : cases)
        EXPECT_EQ(LongTimeText(c.value), c.text) << c.value;
}

// Sets the local time zone for the test and restores the previous one.
class LocalZone {
public:
    explicit LocalZone(const char* zone)
    {
        if (const char* old = std::getenv("TZ"))
            old_ = old;
        setenv("TZ", zone, 1);
        // Makes the C library take up the changed TZ.
        tzset();
    }
    ~LocalZone()
    {
        // An unset TZ must be unset again, not made empty, because an empty value selects UTC
        // instead of the system's zone.
        if (old_)
            setenv("TZ", old_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> old_;
};

TEST(TimeValue, TimeTInUtc)
{
    LocalZone zone("UTC0");
    EXPECT_EQ(FromTimeT(0), 25569);
    EXPECT_EQ(ToTimeT(25569), 0);
    // 46387 - 25569 is 20818 days of 86400 seconds, plus 43200 for noon.
    EXPECT_EQ(ToTimeT(EncodeDate(2026, 12, 31) + EncodeTime(12, 0, 0)), 1798718400);
}

TEST(TimeValue, TimeTFollowsLocalSummerTime)
{
    // POSIX zone rule: one hour ahead of UTC in winter, two from the last Sunday of March until
    // the last Sunday of October.
    LocalZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    EXPECT_EQ(FromTimeT(0), 25569 + 1.0 / 24);  // 01:00 in winter
    const TimeValue summer = EncodeDate(2026, 7, 1) + EncodeTime(12, 0, 0);
    EXPECT_EQ(ToTimeT(summer), 1782900000);  // 10:00 UTC
    // 2026-03-29 is the day the clocks change, and its midnight is still winter time, so the
    // offset must be that of the moment and not of the day. Comparing texts checks whole seconds
    // and ignores tiny differences in the fraction.
    for (TimeValue v : {summer, EncodeDate(2026, 12, 31) + EncodeTime(23, 59, 59), EncodeDate(2026, 3, 29)})
        EXPECT_EQ(IsoDateText(FromTimeT(ToTimeT(v))) + " " + LongTimeText(FromTimeT(ToTimeT(v))),
                  IsoDateText(v) + " " + LongTimeText(v));
}

} // namespace
} // namespace sentara
