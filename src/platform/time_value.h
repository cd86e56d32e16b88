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
TimeValue TimeOfDay(TimeValue value);  // the fraction alone

// Conversions to and from the C clock (seconds since 1970, local time).
TimeValue FromTimeT(std::time_t t);
std::time_t ToTimeT(TimeValue value);

// "2026-12-31": the date as log file names and the summary panel write it.
std::string IsoDateText(TimeValue value);
// "hh:mm:ss", 24-hour: the long time format of status texts and log lines.
// A negative duration is written with a leading "-".
std::string LongTimeText(TimeValue value);

} // namespace sentara
