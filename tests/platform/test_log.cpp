/*
 * Checks the day log: WriteLog appends a line with the time and the message to a file named after
 * the current date, in a folder belonging to the tag. PrepareLogFolder has to make that folder
 * first, since WriteLog does not, and PruneLogs removes log files that are too old. A settable
 * clock decides the time stamp, the file name and the age limit, so the tests can cross midnight
 * without waiting. Failures are looked for on standard error, where repeated ones must give a
 * single line. The last tests cover the conversions between seconds, time values and text.
 */
#include "platform/log.h"

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/program_folder.h"
#include "platform/text.h"
#include "support/program_folder_fixture.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

namespace sentara {
namespace {

namespace fs = std::filesystem;
using namespace sentara::literals;

// A program folder of its own and a clock standing at 2026-12-31 12:00.
class LogTest : public sentara::testing::ProgramFolderTest {
protected:
    fs::path LogFile(const char* date) const { return LogFolderPath() / (std::string(date) + ".log"); }
    std::string Read(const fs::path& path) const
    {
        std::string content;
        // The marker makes an unreadable file differ from an empty one in a comparison.
        return ReadWholeFile(path, content) ? content : "<missing>";
    }
};

TEST_F(LogTest, PrepareCreatesRootAndTagFolder)
{
    PrepareLogFolder(kLogTag);
    EXPECT_TRUE(FolderExists(dir_ / "Log" / "orv_Sentara"));
    EXPECT_EQ(LogFolder(kLogTag), dir_ / "Log" / "orv_Sentara");
    PrepareLogFolder(kLogTag);  // a second time changes nothing
    EXPECT_TRUE(FolderExists(dir_ / "Log" / "orv_Sentara"));
}

// The number of lines of `text`.
int Lines(const std::string& text)
{
    // Counts line feeds, so a last line without one would not be included.
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Logging that cannot work says so, once, and loses nothing else: the
// file in the way stays as it was.
TEST_F(LogTest, RootThatIsAFileLeavesLoggingOffAndSaysSoOnce)
{
    std::ofstream(dir_ / "Log") << "not a folder";
    ::testing::internal::CaptureStderr();
    // The capture starts before this call because the report may come from here or from the first
    // WriteLog; three failing calls must still give one line.
    PrepareLogFolder(kLogTag);
    WriteLog(kLogTag, "lost");
    WriteLog(kLogTag, "lost too");
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Read(dir_ / "Log"), "not a folder");
    EXPECT_EQ(Lines(said), 1) << said;
    EXPECT_NE(said.find("orv_Sentara: the day log cannot be written in " + (dir_ / "Log" / "orv_Sentara").string()),
              std::string::npos) << said;
    EXPECT_NE(said.find("cannot make " + (dir_ / "Log").string()), std::string::npos) << said;
}

TEST_F(LogTest, ADayFileThatCannotBeWrittenIsReportedOnce)
{
    PrepareLogFolder(kLogTag);
    // A folder cannot be opened for appending, which makes the write fail even for root, whom file
    // permissions would not stop.
    fs::create_directory(LogFile("2026-12-31"));  // in the way of today's file
    ::testing::internal::CaptureStderr();
    WriteLog(kLogTag, "lost");
    WriteLog(kLogTag, "lost too");
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Lines(said), 1) << said;
    EXPECT_NE(said.find("cannot append to 2026-12-31.log"), std::string::npos) << said;
}

TEST_F(LogTest, AMissingFolderIsReportedOnce)
{
    ::testing::internal::CaptureStderr();
    // PrepareLogFolder is left out on purpose here, so the tag's folder is missing.
    WriteLog(kLogTag, "lost");
    WriteLog(kLogTag, "lost too");
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Lines(said), 1) << said;
    EXPECT_NE(said.find("the folder does not exist"), std::string::npos) << said;
}

TEST_F(LogTest, LinesOfOneDayShareAFileInOrder)
{
    PrepareLogFolder(kLogTag);
    WriteLog(kLogTag, "first");
    clock_.AdvanceSeconds(5);
    WriteLog(kLogTag, "second");
    EXPECT_EQ(Read(LogFile("2026-12-31")), "12:00:00 > first\n12:00:05 > second\n");

    clock_.Set(EncodeDate(2026, 12, 31) + EncodeTime(23, 59, 59));
    WriteLog(kLogTag, "late");
    // Two seconds after 23:59:59 is 00:00:01 of the next day, so the line goes to a new file and
    // the old one keeps its three lines.
    clock_.AdvanceSeconds(2);
    WriteLog(kLogTag, "after midnight");
    EXPECT_EQ(Read(LogFile("2026-12-31")), "12:00:00 > first\n12:00:05 > second\n23:59:59 > late\n");
    EXPECT_EQ(Read(LogFile("2027-01-01")), "00:00:01 > after midnight\n");
}

TEST_F(LogTest, MessageRules)
{
    // Two rules apply: one blank after each semicolon goes, and so does the part of the tag after
    // its prefix, wherever it occurs and in any letter case. "Sentara; sentara" loses both names
    // and the blank, which leaves ";". The blanks around a removed name stay, so "Start Sentara
    // ok" keeps two.
    const struct {
        std::string tag, message, written;
    } cases[] = {
        {"orv_Sentara", "a; b; c", "a;b;c"},
        {"orv_Sentara", "a;b", "a;b"},
        {"orv_Sentara", "a;  b", "a; b"},  // one pass: the blank left over stays
        {"orv_Sentara", "Start Sentara ok", "Start  ok"},
        {"orv_Sentara", "SENTARA", ""},
        {"orv_Sentara", "orv_sEnTaRa.dat", "orv_.dat"},
        {"orv_Sentara", "Sentara; sentara", ";"},
        {"orv_Sentara", "Senta ra", "Senta ra"},
        {"orv_Żółw"_cp, "ŻÓŁW żółw Żółw!"_cp, "  !"},  // case by the code page, not ASCII
        {"orv", "orv stays", "orv stays"},          // no name after the prefix: nothing removed
    };
    for (const auto& c : cases) {
        const fs::path folder = dir_ / "Log" / DiskPathOf(c.tag);
        // Made directly because the tags differ from case to case and WriteLog does not create
        // folders.
        fs::create_directories(folder);
        // Cases with the same tag share one day file, so the line of the previous case has to go
        // before this one is compared.
        fs::remove(folder / "2026-12-31.log");
        WriteLog(c.tag, c.message);
        EXPECT_EQ(Read(folder / "2026-12-31.log"), "12:00:00 > " + c.written + "\n") << Cp1250ToUtf8(c.message);
    }
}

TEST_F(LogTest, LineFeedsAndCp1250BytesWrittenAsTheyAre)
{
    PrepareLogFolder(kLogTag);
    const std::string message = "Lista brakujących zasobów:\nkot.jpg\nżółw.wav"_cp;
    WriteLog(kLogTag, message);
    // Line feeds inside the message are kept, so this one entry covers three lines and only the
    // first has a time stamp.
    EXPECT_EQ(Read(LogFile("2026-12-31")), "12:00:00 > " + message + "\n");
    // In UTF-8 this letter would be the bytes C4 85, and B9 would not occur in the message at all,
    // so finding it shows that nothing was converted.
    EXPECT_NE(Read(LogFile("2026-12-31")).find('\xB9'), std::string::npos);  // ą as one CP1250 byte
}

TEST_F(LogTest, MissingFolderWritesNothing)
{
    WriteLog(kLogTag, "lost");
    // Not even the root folder may appear as a side effect of a failed write.
    EXPECT_FALSE(fs::exists(dir_ / "Log"));
}

TEST_F(LogTest, UnwritableFileDropsTheLine)
{
    PrepareLogFolder(kLogTag);
    fs::create_directory(LogFile("2026-12-31"));  // today's name taken by a folder
    WriteLog(kLogTag, "dropped");
    EXPECT_TRUE(FolderExists(LogFile("2026-12-31")));
    // A full day later the file name is a new one, and logging works again without another
    // PrepareLogFolder: one failure does not switch it off for good.
    clock_.AdvanceSeconds(86400);
    WriteLog(kLogTag, "next day");
    EXPECT_EQ(Read(LogFile("2027-01-01")), "12:00:00 > next day\n");
}

TEST_F(LogTest, PruneByAgeFromTodaysMidnight)
{
    PrepareLogFolder(kLogTag);
    // Time values count days, so "today - 92" is midnight on 30 September. The clock stands at
    // noon; if the limit were counted from there, "limit.log" would be twelve hours too old and
    // would be removed.
    const TimeValue today = EncodeDate(2026, 12, 31);
    const struct {
        const char* name;
        TimeValue modified;
        bool kept;
    } cases[] = {
        {"old.log", today - 93, false},
        {"OLD2.LOG", today - 100, false},
        {"just_over.log", today - 92 - kOneSecond, false},
        {"limit.log", today - 92, true},  // exactly 92 days: stays
        {"limit_noon.log", today - 92 + 0.5, true},
        {"recent.log", today - 1, true},
        {"today.log", today + 0.25, true},
        {"old.txt", today - 400, true},  // not a log file
        {"old.log.bak", today - 400, true},
    };
    const fs::path folder = LogFolder(kLogTag);
    for (const auto& c : cases) {
        const fs::path path = folder / c.name;
        std::ofstream(path) << "x";
        // Set after the file is written, because writing would bring the modification time back to
        // the present.
        const timespec times[2] = {{ToTimeT(c.modified), 0}, {ToTimeT(c.modified), 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    }
    fs::create_directory(folder / "folder.log");
    // At 400 days the folder is far past the limit, so only being a folder can save it.
    const timespec old[2] = {{ToTimeT(today - 400), 0}, {ToTimeT(today - 400), 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, (folder / "folder.log").c_str(), old, 0), 0);

    PruneLogs(kLogTag);
    for (const auto& c : cases)
        EXPECT_EQ(FileExists(folder / c.name), c.kept) << c.name;
    EXPECT_TRUE(FolderExists(folder / "folder.log"));
}

TEST_F(LogTest, PruneUsesTheDateNotTheHour)
{
    PrepareLogFolder(kLogTag);
    const fs::path path = LogFolder(kLogTag) / "limit.log";
    std::ofstream(path) << "x";
    const std::time_t t = ToTimeT(EncodeDate(2026, 9, 30));  // 92 days before 2026-12-31
    const timespec times[2] = {{t, 0}, {t, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    // The last second of the day still gives the same limit, so a file of exactly 92 days stays.
    clock_.Set(EncodeDate(2026, 12, 31) + EncodeTime(23, 59, 59));
    PruneLogs(kLogTag);
    EXPECT_TRUE(FileExists(path));
    // One second later the date is 2027-01-01, the file is 93 days old by date and has to go.
    clock_.AdvanceSeconds(1);
    PruneLogs(kLogTag);
    EXPECT_FALSE(FileExists(path));
}

TEST_F(LogTest, PruneOfMissingFolderDoesNothing)
{
    PruneLogs(kLogTag);
    EXPECT_FALSE(fs::exists(dir_ / "Log"));
}

TEST(TimeTexts, TimeText)
{
    // Hours are not wrapped at 24, so 360000 seconds give "100:00:00", and a negative value gets
    // its sign in front. 3725 is 1 x 3600 + 2 x 60 + 5.
    const struct {
        int seconds;
        const char* text;
    } cases[] = {
        {0, "00:00:00"},     {59, "00:00:59"},     {600, "00:10:00"},      {3725, "01:02:05"},
        {82800, "23:00:00"}, {86399, "23:59:59"},  {360000, "100:00:00"},  {-5, "-00:00:05"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeText(c.seconds), c.text) << c.seconds;
}

TEST(TimeTexts, SecondsOfIgnoresDateAndMilliseconds)
{
    EXPECT_EQ(SecondsOf(EncodeDate(2026, 12, 31) + EncodeTime(0, 0, 5)), 5);
    // Milliseconds are cut off, not rounded: 86399.999 must stay 86399 and not run over into the
    // next day.
    EXPECT_EQ(SecondsOf(EncodeTime(1, 2, 5, 999)), 3725);
    EXPECT_EQ(SecondsOf(EncodeDate(2027, 1, 1) + EncodeTime(23, 59, 59, 999)), 86399);
    // The whole part counts days and the fraction is the time, so .5 is noon, or 43200 seconds.
    EXPECT_EQ(SecondsOf(46387.5), 43200);
}

TEST(TimeTexts, TimeOfSecondsRoundTripsEverySecondOfTheDay)
{
    // Most fractions s / 86400 have no exact binary form, so a conversion that simply cut off
    // could lose a second for some values; that is why the whole day is tried.
    for (int s = 0; s < 86400; ++s) {
        const TimeValue t = TimeOfSeconds(s);
        ASSERT_EQ(SecondsOf(t), s);
        ASSERT_EQ(LongTimeText(t), TimeText(s));
        ASSERT_EQ(DatePart(t), 0);
    }
}

} // namespace
} // namespace sentara
