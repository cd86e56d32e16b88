// TimeValue: a point in time or a duration as days since 1899-12-30.
//
// The fraction is the time of day; one second is 1/86400. A time of day
// alone has a zero whole part. Points in time are local time.
#pragma once

#include <ctime>
#include <string>

namespace sentara {

using TimeValue = double;

inline constexpr TimeValue kOneSecond = 1.0 / 86400.0;

struct CivilTime {
    int year = 1899, month = 12, day = 30;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};

TimeValue EncodeDate(int year, int month, int day);
TimeValue EncodeTime(int hour, int minute, int second, int millisecond = 0);
TimeValue EncodeDateTime(const CivilTime& t);
CivilTime DecodeDateTime(TimeValue value);

TimeValue DatePart(TimeValue value);   // midnight of the value's day

// The helpers below run for every task (its start time, its reaction time in
// whole seconds), so they are defined here, to be inlined.
namespace time_detail {
inline constexpr long long kMsPerDay = 86'400'000;
long long RoundLarge(double scaled);  // llround, for values past 2^52, infinities and NaN
} // namespace time_detail

// A value as whole milliseconds, rounded to the nearest one: a fraction such
// as 5/86400 is not exact in binary and would otherwise read as 4.999 s.
// Rounds as llround does: below 2^52 the whole part and the rest of a double
// are exact, and a rest of one half or more goes away from zero.
inline long long TotalMilliseconds(TimeValue value)
{
    const double scaled = value * static_cast<double>(time_detail::kMsPerDay);
    if (!(scaled < 4503599627370496.0 && scaled > -4503599627370496.0))
        return time_detail::RoundLarge(scaled);
    const auto whole = static_cast<long long>(scaled);
    const double rest = scaled - static_cast<double>(whole);
    return rest >= 0.5 ? whole + 1 : rest <= -0.5 ? whole - 1 : whole;
}

// The time of day as whole milliseconds, 0 to 86'399'999.
inline long long MillisecondsOfDay(TimeValue value)
{
    const long long ms = TotalMilliseconds(value) % time_detail::kMsPerDay;
    return ms < 0 ? ms + time_detail::kMsPerDay : ms;
}

// The fraction alone.
inline TimeValue TimeOfDay(TimeValue value)
{
    return static_cast<double>(MillisecondsOfDay(value)) / static_cast<double>(time_detail::kMsPerDay);
}

// Conversions to and from the C clock (seconds since 1970, local time).
TimeValue FromTimeT(std::time_t t);
std::time_t ToTimeT(TimeValue value);

// "2026-12-31": the date as log file names and the summary panel write it.
std::string IsoDateText(TimeValue value);
// "hh:mm:ss", 24-hour: the long time format of status texts and log lines.
// A negative duration is written with a leading "-".
std::string LongTimeText(TimeValue value);

} // namespace sentara
