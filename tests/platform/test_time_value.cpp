#include "platform/time_value.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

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
        EXPECT_EQ(EncodeDate(c.year, c.month, c.day), c.days);
        const CivilTime t = DecodeDateTime(c.days);
        EXPECT_EQ(t.year, c.year);
        EXPECT_EQ(t.month, c.month);
        EXPECT_EQ(t.day, c.day);
    }
}

TEST(TimeValue, MonthAndDayOverflowRoll)
{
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
    EXPECT_EQ(TimeOfDay(46387.0 + 86399.9999 / 86400.0), 0);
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
        tzset();
    }
    ~LocalZone()
    {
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
    EXPECT_EQ(ToTimeT(EncodeDate(2026, 12, 31) + EncodeTime(12, 0, 0)), 1798718400);
}

TEST(TimeValue, TimeTFollowsLocalSummerTime)
{
    LocalZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    EXPECT_EQ(FromTimeT(0), 25569 + 1.0 / 24);  // 01:00 in winter
    const TimeValue summer = EncodeDate(2026, 7, 1) + EncodeTime(12, 0, 0);
    EXPECT_EQ(ToTimeT(summer), 1782900000);  // 10:00 UTC
    for (TimeValue v : {summer, EncodeDate(2026, 12, 31) + EncodeTime(23, 59, 59), EncodeDate(2026, 3, 29)})
        EXPECT_EQ(IsoDateText(FromTimeT(ToTimeT(v))) + " " + LongTimeText(FromTimeT(ToTimeT(v))),
                  IsoDateText(v) + " " + LongTimeText(v));
}

} // namespace
} // namespace sentara
