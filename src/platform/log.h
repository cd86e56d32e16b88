// The daily log: one folder per module tag next to the running program, one
// file per day, and the small helpers that turn seconds into time texts.
//
// Messages are CP1250 bytes and go to the file as they are. Logging never
// stops a training: a missing folder or a file that cannot be written drops
// the line, and says so once per folder and process, in one line on
// standard error (what cannot be written where, and why).
#pragma once

#include "platform/time_value.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace sentara {

// The tag the module logs under.
inline constexpr std::string_view kLogTag = "orv_Sentara";

// <program folder>/Log and <program folder>/Log/<tag>.
std::filesystem::path LogRoot();
std::filesystem::path LogFolder(std::string_view tag);

// Creates the log root and then the tag's folder, each when missing. When
// either cannot be made, logging for the tag stays off (reported on
// standard error).
void PrepareLogFolder(std::string_view tag);

// Removes the tag's "*.log" files last changed more than 92 days before
// today's midnight. A file that cannot be removed stays; other files are
// never touched.
void PruneLogs(std::string_view tag);

// Appends "<hh:mm:ss> > <message>\n" to today's file <yyyy-mm-dd>.log of the
// tag, after turning every "; " into ";" and removing the module name (the
// tag without its four-character family prefix) wherever it appears, in any
// case. Nothing is written when the tag's folder does not exist or the file
// cannot be written (reported on standard error, once).
void WriteLog(std::string_view tag, std::string_view message);

// The message as WriteLog writes it (the two rules above), without the time.
std::string LogMessageText(std::string_view tag, std::string_view message);

// Whole seconds of the time of day of `time`: milliseconds and the date part
// are dropped. Inline: every summed task needs it.
inline int SecondsOf(TimeValue time)
{
    return static_cast<int>(MillisecondsOfDay(time) / 1000);
}

// hh:mm:ss with at least two digits each ("01:02:05" for 3725; 100 hours give
// "100:00:00"). A negative number is written with a leading "-".
std::string TimeText(int seconds);

// The time of day TimeText(seconds) reads as, for 0 <= seconds < 86400;
// larger numbers carry into whole days.
TimeValue TimeOfSeconds(int seconds);

} // namespace sentara
