// The daily log writer and the time texts every layer uses.
#include "platform/log.h"

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/program_folder.h"
#include "platform/text.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>
#include <system_error>

namespace sentara {
namespace {

// Log files older than this many days (counted back from today's midnight)
// are removed.
constexpr double kKeepDays = 92;

// The tags of the module family start with a four-character prefix ("orv_").
constexpr std::size_t kFamilyPrefixLength = 4;

// Removes every occurrence of `word` from `text`, comparing by CP1250 case,
// in one pass from the left (what the removal joins is not searched again).
std::string RemoveIgnoringCase(std::string_view text, std::string_view word)
{
    if (word.empty())
        return std::string(text);
    const std::string lowerText = LowerCp1250(text);
    const std::string lowerWord = LowerCp1250(word);
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    for (std::size_t hit; (hit = lowerText.find(lowerWord, pos)) != std::string::npos;
         pos = hit + lowerWord.size())
        out.append(text, pos, hit - pos);
    out.append(text.substr(pos));
    return out;
}

// A log that cannot be written must not lose its lines in silence, nor
// flood standard error: each folder is reported once per process.
void ReportUnwritable(std::string_view tag, const std::filesystem::path& where, const std::string& reason)
{
    // The module's start may log from the thread that reads the material.
    static std::mutex guard;
    static std::set<std::filesystem::path> reported;
    const std::lock_guard lock(guard);
    if (!reported.insert(where).second)
        return;
    std::fprintf(stderr, "%.*s: the day log cannot be written in %s: %s; its lines are dropped\n",
                 static_cast<int>(tag.size()), tag.data(), where.c_str(), reason.c_str());
}

// Why `folder` could not be made: the error of making it, or what stands in
// its place.
std::string WhyNoFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directory(folder, error);
    if (error)
        return error.message();
    return std::filesystem::exists(folder, error) ? "it is not a folder" : "it could not be made";
}

} // namespace

std::filesystem::path LogRoot()
{
    return ProgramPath("Log");
}

std::filesystem::path LogFolder(std::string_view tag)
{
    return LogRoot() / DiskPathOf(tag);
}

void PrepareLogFolder(std::string_view tag)
{
    for (const std::filesystem::path& folder : {LogRoot(), LogFolder(tag)}) {
        if (!MakeFolder(folder)) {
            ReportUnwritable(tag, LogFolder(tag), "cannot make " + folder.string() + ": " + WhyNoFolder(folder));
            return;
        }
    }
}

void PruneLogs(std::string_view tag)
{
    const TimeValue today = DatePart(Now());
    for (const FileInfo& file : ListFiles(LogFolder(tag), ".log")) {
        // Compared in whole milliseconds, so a file changed exactly at the
        // limit's midnight is kept regardless of rounding.
        const long long age = std::llround((today - file.modified) * 86'400'000.0);
        if (age > std::llround(kKeepDays * 86'400'000.0))
            RemoveFile(file.path);
    }
}

std::string LogMessageText(std::string_view tag, std::string_view message)
{
    std::string text = ReplaceAll(std::string(message), "; ", ";");
    if (tag.size() > kFamilyPrefixLength)
        text = RemoveIgnoringCase(text, tag.substr(kFamilyPrefixLength));
    return text;
}

void WriteLog(std::string_view tag, std::string_view message)
{
    const std::filesystem::path folder = LogFolder(tag);
    if (!FolderExists(folder)) {
        ReportUnwritable(tag, folder, "the folder does not exist");
        return;
    }
    const TimeValue now = Now();  // one reading for both the file name and the line
    const std::string line = LongTimeText(now) + " > " + LogMessageText(tag, message) + "\n";
    const std::filesystem::path file = folder / (IsoDateText(now) + ".log");
    errno = 0;
    if (!AppendToFile(file, line))
        ReportUnwritable(tag, folder, "cannot append to " + file.filename().string() + ": "
                                          + (errno != 0 ? std::strerror(errno) : "write failed"));
}

std::string TimeText(int seconds)
{
    long long rest = seconds;  // wide enough for the sign of the smallest int
    const char* sign = "";
    if (rest < 0) {
        sign = "-";
        rest = -rest;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%s%02lld:%02lld:%02lld", sign, rest / 3600, rest % 3600 / 60, rest % 60);
    return text;
}

TimeValue TimeOfSeconds(int seconds)
{
    return static_cast<double>(seconds) / 86400.0;
}

} // namespace sentara
