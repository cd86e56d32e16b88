#include "command_line.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

namespace sentara::host {
namespace {

TEST(CommandLine, ReadsEveryOption)
{
    const CommandLine line = ParseCommandLine(
        {"--modules", "/a", "--modules=/b", "--db", "/data/t.sqlite", "--demo=/tmp/out", "--quick"});
    EXPECT_TRUE(line.error.isEmpty()) << line.error.toStdString();
    EXPECT_EQ(line.moduleFolders, (QStringList{"/a", "/b"}));
    EXPECT_EQ(line.databasePath, "/data/t.sqlite");
    EXPECT_EQ(line.demoFolder, "/tmp/out");
    EXPECT_TRUE(line.demo());
    EXPECT_TRUE(line.quick);
    EXPECT_FALSE(line.help);
    // A server takes the place of the file, with the demo too.
    EXPECT_EQ(ParseCommandLine({"--demo", "/tmp/o", "--db", "postgresql://t@db:5433/gabinet"}).databasePath,
              "postgresql://t@db:5433/gabinet");
}

// The demo stores its training in the database --db names, like the
// desktop program does, instead of ignoring the option.
TEST(CommandLine, DemoKeepsDb)
{
    const CommandLine line = ParseCommandLine({"--demo", "/out", "--db", "/data/t.sqlite"});
    EXPECT_TRUE(line.error.isEmpty()) << line.error.toStdString();
    EXPECT_EQ(line.databasePath, "/data/t.sqlite");
}

TEST(CommandLine, NothingMeansTheDesktopProgram)
{
    const CommandLine line = ParseCommandLine({});
    EXPECT_TRUE(line.error.isEmpty());
    EXPECT_FALSE(line.demo());
    EXPECT_TRUE(line.moduleFolders.isEmpty());
}

TEST(CommandLine, BadArgumentsAreNamedInTheError)
{
    struct Case {
        QStringList arguments;
        const char* error;
    };
    const Case cases[] = {
        {{"--demo"}, "--demo needs an output folder"},
        {{"--modules"}, "--modules needs a folder"},
        {{"--db="}, "--db needs a database file or a postgresql:// address, not an empty text"},
        {{"--db", "postgresql://anna:tajne@db/g"}, "a password does not belong in the database address"},
        {{"--db", "postgresql://anna@db"}, "postgresql://anna@db names no database"},
        {{"--frobnicate"}, "unknown argument \"--frobnicate\""},
        {{"extra"}, "unknown argument \"extra\""},
        {{"--quick"}, "--quick only applies to --demo"},
        // A value on a switch would be ignored, not obeyed.
        {{"--demo", "/o", "--quick=no"}, "--quick takes no value"},
        {{"--help=all"}, "--help takes no value"},
        // The second of two would silently win.
        {{"--db", "/a.sqlite", "--db=/b.sqlite"}, "--db given twice"},
        {{"--demo", "/o", "--demo", "/p"}, "--demo given twice"},
        {{"-q"}, "unknown argument \"-q\""},
    };
    for (const Case& c : cases) {
        const CommandLine line = ParseCommandLine(c.arguments);
        EXPECT_TRUE(line.error.startsWith(QLatin1String(c.error))) << line.error.toStdString();
    }
}

TEST(CommandLine, HelpIsRecognisedInBothSpellings)
{
    EXPECT_TRUE(ParseCommandLine({"--help"}).help);
    EXPECT_TRUE(ParseCommandLine({"-h"}).help);
    EXPECT_TRUE(UsageText().contains("--demo OUTDIR"));
}

} // namespace
} // namespace sentara::host
