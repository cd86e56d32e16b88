// `sentara params`, run as a separate program: the tool lies next to this
// test program.
#include "expected_params.h"
#include "panel_test_util.h"
#include "support/tool_run.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace sentara {
namespace {

using sentara::testing::kDefaultParams;

using sentara::testing::ToolRun;

// Takes the arguments by value because the subcommand is put in front of them before the tool is
// started.
ToolRun RunParams(std::vector<std::string> args)
{
    args.insert(args.begin(), "params");
    return sentara::testing::RunSentara(args);
}

// The default text with some values replaced, in the default key order.
std::string DefaultsWith(const std::map<std::string, std::string>& changes)
{
    std::string text;
    const std::string defaults = kDefaultParams;
    std::size_t at = 0;
    while (at < defaults.size()) {
        // Relies on the default text ending each pair, the last one included, with "; ". For a
        // piece like "SentaraCkLitera=1" the search stops at the separator, and the next round
        // starts two characters later.
        const std::size_t end = defaults.find("; ", at);
        const std::string piece = defaults.substr(at, end - at);
        const std::string key = piece.substr(0, piece.find('='));
        // A key in `changes` that the default text lacks is never looked up, so a misspelt key
        // leaves the text unchanged and the comparison in the test fails.
        const auto change = changes.find(key);
        text += change == changes.end() ? piece : key + "=" + change->second;
        text += "; ";
        at = end + 2;
    }
    return text;
}

// On success the tool writes the parameter text followed by a single newline.
TEST(ParamsCommand, PrintsTheDefaultList)
{
    const ToolRun run = RunParams({});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, std::string(kDefaultParams) + "\n");
}

TEST(ParamsCommand, AppliesTheSettingsInOrder)
{
    // The order matters: the category list is disabled until the sets are ticked, so the second
    // setting would be refused if it came first. The last argument uses the joined spelling
    // `--set=KEY=VALUE`.
    const ToolRun run = RunParams({"--set", "SentaraCkKategoria=1", "--set", "SentaraCBKategoria=Przedmioty różne",
                               "--set", "SentaraEPoziomWyzszy=70", "--set=SentaraCkLitera=0"});
    EXPECT_EQ(run.status, 0) << run.err;
    // Four settings change nine keys. Ticking the sets clears the level box, and the upper
    // threshold of 70 moves its spinner to 70, the lower threshold and its spinner to 55, and the
    // range to 55-69.
    EXPECT_EQ(run.out, DefaultsWith({{"SentaraCkKategoria", "1"},
                                     {"SentaraCkPoziom", "0"},
                                     {"SentaraCBKategoria", "Przedmioty różne"},
                                     {"SentaraEPoziomWyzszy", "70"},
                                     {"SentaraUDPoziomWyzszy", "70"},
                                     {"SentaraEPoziomNizszy", "55"},
                                     {"SentaraUDPoziomNizszy", "55"},
                                     {"SentaraEPoziomAktualny", "55-69"},
                                     {"SentaraCkLitera", "0"}}) +
                           "\n");
}

// A command line that must be refused, with the pieces its error output has to contain.
struct FailCase {
    const char* what;
    std::vector<std::string> args;
    std::vector<std::string> inError;
};

void PrintTo(const FailCase& c, std::ostream* out)
{
    *out << c.what;
}

class ParamsCommandFailure : public ::testing::TestWithParam<FailCase> {};

// A refused command line exits with 2 and says why.
TEST_P(ParamsCommandFailure, ExitsWithTwo)
{
    const ToolRun run = RunParams(GetParam().args);
    EXPECT_EQ(run.status, 2);
    // Nothing may reach standard output on failure, even when an earlier `--set` was accepted, as
    // in the row "later setting refused".
    EXPECT_EQ(run.out, "");
    for (const std::string& piece : GetParam().inError)
        EXPECT_NE(run.err.find(piece), std::string::npos) << run.err;
}

// The rows cover three stages: arguments that cannot be parsed, settings the panel refuses, and a
// picture that cannot be written. The texts with Polish letters are expected as UTF-8 on the error
// output.
INSTANTIATE_TEST_SUITE_P(
    Arguments, ParamsCommandFailure,
    ::testing::Values(
        FailCase{"refused number",
                 {"--set", "SentaraECzasTreningu=61"},
                 {"SentaraECzasTreningu", "Wartość poza zakresem: 61. Dopuszczalny zakres to: 5 - 60."}},
        FailCase{"later setting refused", {"--set", "SentaraCkLitera=0", "--set", "SentaraEPoziom=x"},
                 {"SentaraEPoziom", "Nieprawidłowa wartość: x."}},
        FailCase{"unknown key", {"--set", "SentaraNic=1"}, {"no setting named 'SentaraNic'"}},
        FailCase{"no equals sign", {"--set", "SentaraCkLitera"}, {"KEY=VALUE"}},
        FailCase{"empty key", {"--set", "=1"}, {"KEY=VALUE"}},
        FailCase{"missing value of --set", {"--set"}, {"--set"}},
        FailCase{"stray argument", {"extra"}, {"usage"}},
        FailCase{"picture not writable", {"--png", "/nonexistent-folder/panel.png"}, {"panel.png"}}),
    [](const auto& info) { return testing::CaseName(info.param.what); });

// Asking for a picture adds the file and leaves the printed list as it is. The folder is temporary
// and removed with its object, so the picture must be read before the test ends.
TEST(ParamsCommand, SavesThePanelAsPicture)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = QDir(folder.path()).filePath("panel.png").toStdString();
    const ToolRun run = RunParams({"--png", path});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, std::string(kDefaultParams) + "\n");
    const QImage picture(QString::fromStdString(path));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), 608);
    // The size is that of the settings panel. The first point below, x = 220, lies in the gap
    // between the left column, which ends at 15 + 200 = 215, and the middle one, which starts at
    // 225.
    EXPECT_EQ(picture.height(), 365);
    // Between the groups the panel's colour, inside a group the group's.
    EXPECT_EQ(picture.pixelColor(220, 100).rgb() & 0xFFFFFF, 0x8CA9D9u);
    // The mask drops the alpha byte that QRgb carries on top. The toolkit's colours hold blue in
    // the high byte and QRgb holds red there, so the group's 0xF0CAA6 is read here as 0xA6CAF0.
    EXPECT_EQ(picture.pixelColor(20, 185).rgb() & 0xFFFFFF, 0xA6CAF0u);
    // The group frame is black.
    EXPECT_EQ(picture.pixelColor(15, 100).rgb() & 0xFFFFFF, 0x000000u);
}

} // namespace
} // namespace sentara
