// Every program of the tools refuses an option it does not know, or one it
// cannot use in the mode given, with a usage message and exit status 2,
// before it does anything.
#include "resources/archive_fixture.h"
#include "support/tool_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace sentara {
namespace {

using namespace sentara::testing;
namespace fs = std::filesystem;

TEST(ToolOptions, UnknownOrMisplacedOptionsAreRefused)
{
    TempFolder work;
    const std::string dat = (work / "a.dat").string();
    const std::string out = (work / "out").string();
    const struct {
        const char* program;
        std::vector<std::string> args;
    } cases[] = {
        {"sentara", {"--bogus"}},
        {"sentara", {"-x", "list", dat}},
        {"sentara", {"--version", "list"}},
        {"sentara", {"list", "--tts", dat}},
        {"sentara", {"list", dat, "-o", out}},
        {"sentara", {"check", "--json", "--log", dat}},
        {"sentara", {"check", "--date", "2026-01-01", dat}},
        {"sentara", {"extract", dat, "a.txt", "--json"}},
        {"sentara", {"extract", dat, "a.txt", "-o", out, "-o", out}},
        {"sentara", {"pack", "--json", out, dat}},
        {"sentara", {"material", "--log", dat}},
        {"sentara", {"hints", "--tts", "kot"}},
        {"sentara", {"params", "--json"}},
        {"sentara", {"simulate", dat, "--answers", "cc", "--seed", "1", "--seed", "2"}},
        {"sentara", {"log", "--tts"}},
        {"sentara-packgen", {"--bogus", "x"}},
        {"sentara-packgen", {"--material", "m", "--pictures", "p", "--stage", "s", "--cache", "c", "--out", "o",
                             "--tts", "x"}},
        {"sentara-shots", {"--bogus"}},
        {"sentara-shots", {out, "extra"}},
        {"sentara-panel-shots", {"--bogus"}},
        {"sentara-panel-shots", {out, "extra"}},
        {"sentara-window-shots", {"--bogus"}},
        {"sentara-window-shots", {out, "--size", "800x600"}},
        {"sentara-window-shots", {out, "800x600junk"}},
    };
    for (const auto& c : cases) {
        const ToolRun run = RunProgram(c.program, c.args);
        std::string shown = c.program;
        for (const std::string& arg : c.args)
            shown += " " + arg;
        EXPECT_EQ(run.status, 2) << shown << "\n" << run.err;
        EXPECT_NE(run.err.find("usage"), std::string::npos) << shown << "\n" << run.err;
        EXPECT_EQ(run.out, "") << shown;
    }
    EXPECT_FALSE(fs::exists(out));
}

// The folder name reaches the second run as one argument, never through a
// shell: "$(touch x)" in it is part of the name.
TEST(ToolOptions, WindowShotsRunsNoShellCommand)
{
    TempFolder work;
    const fs::path out = work / "a$(touch pwned)\"; touch pwned2; \"";
    const ToolRun run = RunProgram("sentara-window-shots", {out.string()}, work.path().string());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(fs::exists(work / "pwned"));
    EXPECT_FALSE(fs::exists(work / "pwned2"));
    EXPECT_TRUE(fs::exists(out / "task_gap_1024x768.png"));
    EXPECT_TRUE(fs::exists(out / "task_gap_1920x1080.png"));
}

// Without XDG_RUNTIME_DIR (as root, from cron, from a plain shell) every
// program makes a private runtime folder itself, so Qt has nothing to warn
// about.
TEST(ToolOptions, NothingIsSaidAboutTheRuntimeFolder)
{
    struct Unset {
        std::optional<std::string> old;
        Unset()
        {
            if (const char* value = std::getenv("XDG_RUNTIME_DIR"))
                old = value;
            unsetenv("XDG_RUNTIME_DIR");
        }
        ~Unset()
        {
            if (old)
                setenv("XDG_RUNTIME_DIR", old->c_str(), 1);
        }
    } unset;
    TempFolder work;
    const struct {
        const char* program;
        std::vector<std::string> args;
    } cases[] = {
        {"sentara", {"params"}},
        {"sentara-packgen", {"--material", (work / "none").string(), "--pictures", "p", "--stage",
                             (work / "s").string(), "--cache", (work / "c").string(), "--out",
                             (work / "o.dat").string()}},
        {"sentara-panel-shots", {(work / "panel").string()}},
        {"sentara-window-shots", {(work / "window").string(), "800x600"}},
    };
    for (const auto& c : cases) {
        const ToolRun run = RunProgram(c.program, c.args, work.path().string());
        EXPECT_NE(run.status, -1) << c.program;
        EXPECT_EQ(run.err.find("XDG_RUNTIME_DIR"), std::string::npos) << c.program << ": " << run.err;
        EXPECT_EQ(run.err.find("QStandardPaths"), std::string::npos) << c.program << ": " << run.err;
    }
}

} // namespace
} // namespace sentara
