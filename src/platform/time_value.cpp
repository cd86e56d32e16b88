/*
 * Converts between TimeValue day counts, calendar fields and the C clock, and writes dates and
 * times as text. Calendar dates pass through a day number counted from 1970-01-01, which
 * kEpochDays shifts to the zero day of TimeValue. Decoding first rounds to whole milliseconds and
 * then splits with integers, and DatePart and both text functions build on the same rounding, so
 * they agree on where a day or second begins.
 */
#include "platform/time_value.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace sentara {
namespace {

using time_detail::kMsPerDay;

// Days since 1970-01-01 of a proleptic Gregorian date (month 1..12).
constexpr long long DaysFromCivil(long long y, unsigned m, unsigned d)
{
    // Years are counted from March here, so January and February belong to the year before and the
    // leap day comes last.
    y -= m <= 2;
    // The shift by 399 makes the division round down for negative years, which keeps yoe within 0
    // to 399.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year, from 0. For 1 January the month index is 10, and (153 * 10 + 2)
    // / 5 gives 306.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

struct CivilDate {
    long long year;
    unsigned month, day;
};

// The inverse of DaysFromCivil, with the same March-based years and 400-year blocks of 146097
// days.
constexpr CivilDate CivilFromDays(long long z)
{
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days passed so far, so that dividing by 365 gives the year within the
    // block, 0 to 399.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<long long>(yoe) + era * 400 + (m <= 2), m, d};
}

// The zero day of TimeValue, 1899-12-30, counted from 1970-01-01.
constexpr long long kEpochDays = DaysFromCivil(1899, 12, 30);
static_assert(kEpochDays == -25569);

// Division that rounds down for negative values too: FloorDiv(-1, 12) is -1, where plain division
// gives 0.
long long FloorDiv(long long a, long long b)
{
    long long q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

} // namespace

TimeValue EncodeDate(int year, int month, int day)
{
    // Months outside 1..12 roll into neighbouring years, days outside the
    // month into neighbouring months, as date arithmetic expects.
    long long y = year + FloorDiv(month - 1, 12);
    // Month 0 of 2024 gives -1 - (-1 * 12) + 1 = 12, with the year already set back to 2023.
    const auto m = static_cast<unsigned>(month - 1 - FloorDiv(month - 1, 12) * 12 + 1);
    return static_cast<TimeValue>(DaysFromCivil(y, m, 1) + (day - 1) - kEpochDays);
}

TimeValue EncodeTime(int hour, int minute, int second, int millisecond)
{
    // Fields are not limited to their usual ranges: 25 hours simply give a value above one day.
    // The 60LL makes the sum 64 bits wide.
    const long long ms = ((hour * 60LL + minute) * 60 + second) * 1000 + millisecond;
    return static_cast<double>(ms) / static_cast<double>(kMsPerDay);
}

TimeValue EncodeDateTime(const CivilTime& t)
{
    return EncodeDate(t.year, t.month, t.day) + EncodeTime(t.hour, t.minute, t.second, t.millisecond);
}

CivilTime DecodeDateTime(TimeValue value)
{
    const long long total = TotalMilliseconds(value);
    // Rounding down keeps the time of day positive before the zero day: -0.25 is day -1 with 18
    // hours, so 1899-12-29 18:00.
    const long long days = FloorDiv(total, kMsPerDay);
    long long ms = total - days * kMsPerDay;
    const CivilDate date = CivilFromDays(days + kEpochDays);
    CivilTime t;
    t.year = static_cast<int>(date.year);
    t.month = static_cast<int>(date.month);
    t.day = static_cast<int>(date.day);
    t.millisecond = static_cast<int>(ms % 1000);
    ms /= 1000;
    t.second = static_cast<int>(ms % 60);
    ms /= 60;
    t.minute = static_cast<int>(ms % 60);
    t.hour = static_cast<int>(ms / 60);
    return t;
}

TimeValue DatePart(TimeValue value)
{
    // Rounding comes first, so a value less than half a millisecond before midnight already
    // belongs to the next day, as in DecodeDateTime.
    return static_cast<TimeValue>(FloorDiv(TotalMilliseconds(value), kMsPerDay));
}

namespace time_detail {

long long RoundLarge(double scaled)
{
    return std::llround(scaled);
}

} // namespace time_detail

TimeValue FromTimeT(std::time_t t)
{
    std::tm local{};
    // A time that cannot be converted gives 0, the same value as midnight of 1899-12-30.
    if (!localtime_r(&t, &local))
        return 0;
    CivilTime c;
    c.year = local.tm_year + 1900;
    c.month = local.tm_mon + 1;
    c.day = local.tm_mday;
    c.hour = local.tm_hour;
    c.minute = local.tm_min;
    c.second = local.tm_sec;
    return EncodeDateTime(c);
}

// Milliseconds are dropped, since the C clock fields hold whole seconds.
std::time_t ToTimeT(TimeValue value)
{
    const CivilTime c = DecodeDateTime(value);
    std::tm local{};
    local.tm_year = c.year - 1900;
    local.tm_mon = c.month - 1;
    local.tm_mday = c.day;
    local.tm_hour = c.hour;
    local.tm_min = c.minute;
    local.tm_sec = c.second;
    local.tm_isdst = -1;  // let the C library decide summer time
    return std::mktime(&local);
}

std::string IsoDateText(TimeValue value)
{
    const CivilTime c = DecodeDateTime(value);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", c.year, c.month, c.day);
    return text;
}

std::string LongTimeText(TimeValue value)
{
    // A point in time shows its time of day; the date part does not count.
    // A negative value is a duration counted backwards.
    if (value < 0)
        return "-" + LongTimeText(-value);
    // Milliseconds are cut off, not rounded, so 59.999 s still shows 59. Whole days drop out: 1.5
    // reads "12:00:00" and -1.5 reads "-12:00:00".
    const long long seconds = TotalMilliseconds(TimeOfDay(value)) / 1000;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

} // namespace sentara
