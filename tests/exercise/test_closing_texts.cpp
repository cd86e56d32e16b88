/*
 * Checks the one-line texts that sum up a finished exercise: the closing line, the settings line
 * and the short number format. Totals builds each record from a reset state, and the tests then
 * set the further fields they need.
 */
#include "exercise/closing_texts.h"

#include "model/results.h"
#include "platform/text.h"

#include <gtest/gtest.h>

namespace sentara {

namespace {

// WorkTime is a fraction of a day: 750 seconds become 750 / 86400, which the closing line shows as
// 00:12:30.
TRN_RESULTS Totals(int total, int seconds)
{
    TRN_RESULTS totals{};
    ResetTotals(totals);
    totals.Total = total;
    totals.WorkTime = seconds / 86400.0;
    return totals;
}

} // namespace

TEST(ClosingTexts, ClosingLine)
{
    // This string outlives every case, so the characters behind c_str() stay valid for all the
    // calls.
    const std::string props = "SentaraA=1; SentaraB=x; ";
    TRN_RESULTS five = Totals(5, 750);
    five.Props = props.c_str();
    const struct {
        const char* name;
        TRN_RESULTS totals;
        double percent;
        bool usrBreak;
        const char* expected;
    } cases[] = {
        {"enough tasks", five, 99.0, false,
         "Ekranow=5;CzasPracy=00:12:30;Percent=99;UsrBreak=0;Props=SentaraA=1; SentaraB=x; Script=;"},
        {"ended with Esc, nothing done", Totals(0, 3), 0.0, true,
         "Ekranow=0;CzasPracy=00:00:03;Percent=0;UsrBreak=1;Props=Script=;"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClosingText(c.totals, c.percent, c.usrBreak), c.expected) << c.name;
        // The message carries a Polish prefix in code page 1250, so it is converted before it is
        // compared with the UTF-8 text.
        EXPECT_EQ(Cp1250ToUtf8(ClosingMessage(c.totals, c.percent, c.usrBreak)),
                  std::string("Zamknięcie: ") + c.expected)
            << c.name;
    }
}

TEST(ClosingTexts, SettingsLine)
{
    TRN_RESULTS totals = Totals(6, 0);
    totals.LevelStart = 3;
    totals.LevelStop = 3;
    totals.Correct = 4;
    totals.Incorrect = 2;
    totals.TimeExp = 1;
    EXPECT_EQ(SettingsMessage(totals),
              "Ustawienia: LevelStart=3;LevelStop=3;Correct=4;Incorrect=2;Total=6;TimeExp=1;");
}

TEST(ClosingTexts, ShortestDecimal)
{
    EXPECT_EQ(ShortestDecimal(99.0), "99");
    EXPECT_EQ(ShortestDecimal(0.0), "0");
    EXPECT_EQ(ShortestDecimal(12.5), "12.5");
}

} // namespace sentara
