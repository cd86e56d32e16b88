// sentara log: the module's day log, kept in Windows-1250, read in UTF-8.
#include "platform/clock.h"
#include "platform/text.h"
#include "platform/time_value.h"
#include "resources/archive_fixture.h"
#include "support/tool_run.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace sentara {
namespace {

using namespace sentara::testing;
namespace fs = std::filesystem;

// Writes day logs into a temporary folder, starts sentara log on it and checks that the chosen day
// comes back in UTF-8. The files lie in Log/orv_Sentara and are named after the ISO date, which is
// how --date finds its file; without it today's log is read. A day with no log gives status 1,
// wrong arguments give status 2.
class CliLogTest : public ::testing::Test {
protected:
    void Log(const std::string& day, const std::string& utf8)
    {
        WriteBytes(folder / "Log" / "orv_Sentara" / (day + ".log"), BytesOf(Utf8ToCp1250(utf8)));
    }
    TempFolder folder;
};

TEST_F(CliLogTest, PrintsTheDayInUtf8)
{
    Log("2026-12-30", "10:00:01 > Rozpoczęcie ładowania zasobów.\n"
                      "10:00:02 > Lista brakujących zasobów:\nPoziom: 1\t2:\twav\\Pies_(Urwany).wav\n"
                      "10:00:03 > Nazwa z \x1b[2J w środku\n");
    // Named from the clock so that the run without --date finds it. The text differs from the
    // other day's, which shows which file was read.
    Log(IsoDateText(Now()), "12:00:00 > Zakończenie ćwiczenia.\n");

    const ToolRun day = RunSentara({"log", "--date", "2026-12-30", folder.path().string()});
    EXPECT_EQ(day.status, 0) << day.err;
    // Tabs and line ends pass through as they are, while ESC is written out as \x1b.
    EXPECT_EQ(day.out, "10:00:01 > Rozpoczęcie ładowania zasobów.\n"
                       "10:00:02 > Lista brakujących zasobów:\nPoziom: 1\t2:\twav\\Pies_(Urwany).wav\n"
                       "10:00:03 > Nazwa z \\x1b[2J w środku\n");

    const ToolRun today = RunSentara({"log", folder.path().string()});
    EXPECT_EQ(today.status, 0) << today.err;
    EXPECT_EQ(today.out, "12:00:00 > Zakończenie ćwiczenia.\n");
}

TEST_F(CliLogTest, NoLogThatDayExitsWithOne)
{
    const ToolRun run = RunSentara({"log", "--date", "2026-01-01", folder.path().string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find((folder / "Log" / "orv_Sentara" / "2026-01-01.log").string()), std::string::npos)
        << run.err;
    // Without a folder the program's own one is read.
    const ToolRun own = RunSentara({"log", "--date", "1999-01-01"});
    EXPECT_EQ(own.status, 1);
    // The tool lies next to this test program, so its own log folder can be worked out from the
    // test's path.
    const std::string ownLog = (fs::path(QCoreApplication::applicationDirPath().toStdString()) / "Log" /
                                "orv_Sentara" / "1999-01-01.log")
                                   .string();
    EXPECT_NE(own.err.find(ownLog), std::string::npos) << own.err;
}

TEST_F(CliLogTest, BadArgumentsExitWithTwo)
{
    // 2026-02-30 has the right form but is no real day; 2026-1-01 lacks a zero. A folder that does
    // not exist counts as a wrong argument, unlike a folder without that day's log, which gives 1.
    const std::vector<std::vector<std::string>> cases = {
        {"log", "--date", "2026-02-30", folder.path().string()},
        {"log", "--date", "2026-1-01"},
        {"log", "--date", "yesterday"},
        {"log", "--date"},
        {"log", "--date", "2026-01-01", "--date", "2026-01-02"},
        {"log", folder.path().string(), folder.path().string()},
        {"log", (folder / "none").string()},
        {"log", "--json"},
    };
    for (const auto& args : cases) {
        const ToolRun run = RunSentara(args);
        EXPECT_EQ(run.status, 2) << args.back();
        EXPECT_TRUE(run.err.starts_with("sentara: log: ")) << run.err;
    }
}

} // namespace
} // namespace sentara
