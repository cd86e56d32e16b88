// What a training records of its tasks, whatever ends it: a task judged a
// moment before Esc, limits that are switched off, a reaction across
// midnight, and the report made after the closing itself failed.
#include "training_driver.h"
#include "training_steps.h"

#include "toolkit/virtual_keys.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <stdexcept>

namespace sentara::testing {

namespace {

// How the task is judged, and in which screen after it Esc is pressed.
struct EscCase {
    const char* name;
    char answer;  // 'c' correct, 'w' wrong, 't' the reaction time runs out
    int state;    // the screen Esc is pressed in
};

[[maybe_unused]] void PrintTo(const EscCase& c, std::ostream* out) { *out << c.name; }

const EscCase kEscCases[] = {
    {"CorrectJudged", 'c', kJudged},     {"CorrectShowAnswer", 'c', kShowAnswer},
    {"CorrectMessage", 'c', kMessage},   {"WrongJudged", 'w', kJudged},
    {"WrongFeedback", 'w', kFeedback},   {"WrongShowAnswer", 'w', kShowAnswer},
    {"WrongMessage", 'w', kMessage},     {"TimedOut", 't', kReactionOver},
};

class EscAfterAJudgement : public ::testing::TestWithParam<EscCase> {};

// Esc while the answer is still on screen is the usual way to end a
// session: the task just judged is recorded, once, Esc pressed twice or not.
TEST_P(EscAfterAJudgement, KeepsTheAnswer)
{
    const EscCase& c = GetParam();
    TrainingArchive archive;
    TrainingDriver driver(archive);
    driver.Set("SentaraCkInformacjaSluchowa", "1");
    driver.Set("SentaraCkCzasReakcji", "1");
    driver.Set("SentaraECzasReakcji", "60");
    driver.Run([&](TrainingDriver& d) {
        ASSERT_TRUE(d.TickUntilState(kAnswering));
        if (c.answer == 't')
            ASSERT_TRUE(d.TickUntilState(kReactionOver, 70));
        else
            d.Press(c.answer == 'c' ? tk::vk::Return : 'N');
        ASSERT_TRUE(d.TickUntilState(c.state, 40));
        d.Press(tk::vk::Escape);
        EXPECT_EQ(d.State(), kEnding);
        d.Press(tk::vk::Escape);
        EXPECT_FALSE(d.Running());
    });
    ASSERT_EQ(driver.Callbacks().size(), 1u);
    const TRN_RESULTS& totals = driver.Callbacks()[0].totals;
    EXPECT_EQ(totals.UsrBreak, 1);
    EXPECT_EQ(totals.Total, 1);
    EXPECT_EQ(totals.Correct, c.answer == 'c' ? 1 : 0);
    EXPECT_EQ(totals.Incorrect, c.answer == 'c' ? 0 : 1);
    EXPECT_EQ(totals.TimeExp, c.answer == 't' ? 1 : 0);
    if (c.answer != 't') {
        // Judged at once: the screens after the judgement are no reaction time.
        EXPECT_LE(totals.MaxReaction, 2.0f);
        EXPECT_GE(totals.MinReaction, 1.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, EscAfterAJudgement, ::testing::ValuesIn(kEscCases),
                         [](const ::testing::TestParamInfo<EscCase>& info) { return info.param.name; });

// The level-change notice follows the answer of the pass's last task: Esc
// there keeps that task too.
TEST(TrainingRecords, EscDuringALevelChangeNoticeKeepsTheLastAnswer)
{
    TrainingArchive archive;
    TrainingDriver driver(archive);
    driver.Set("SentaraCkInformacjaZmianyPoziomu", "1");
    driver.Run([](TrainingDriver& d) {
        JudgeByKeys(d, "ccc");  // level 1 has three items: all correct raises it
        JudgeByKeys(d, "c");
        ASSERT_TRUE(d.TickUntilState(kLevelInfo, 40));
        d.Press(tk::vk::Escape);
        d.TickUntil([&] { return !d.Running(); });
    });
    ASSERT_EQ(driver.Callbacks().size(), 1u);
    EXPECT_EQ(driver.Callbacks()[0].totals.Total, 4);
    EXPECT_EQ(driver.Callbacks()[0].totals.LevelStop, 2);
}

// Esc on a task not judged yet drops it, as before.
TEST(TrainingRecords, EscOnATaskNotJudgedDropsIt)
{
    TrainingArchive archive;
    TrainingDriver driver(archive);
    driver.Run([](TrainingDriver& d) {
        JudgeByKeys(d, "c");
        ASSERT_TRUE(d.TickUntilState(kAnswering));
        d.Press(tk::vk::Escape);
        d.TickUntil([&] { return !d.Running(); });
    });
    ASSERT_EQ(driver.Callbacks().size(), 1u);
    EXPECT_EQ(driver.Callbacks()[0].totals.Total, 1);
}

// Off means never: a switched-off reaction limit does not run out after
// 1380 seconds (the training time, an hour, is still far).
TEST(TrainingRecords, ASwitchedOffReactionLimitNeverRunsOut)
{
    TrainingArchive archive;
    TrainingDriver driver(archive);
    driver.Set("SentaraCkCzasReakcji", "0");
    driver.Set("SentaraECzasTreningu", "60");
    driver.Run([](TrainingDriver& d) {
        ASSERT_TRUE(d.TickUntilState(kAnswering));
        EXPECT_FALSE(d.Shown("clock"));
        d.Tick(1400);
        EXPECT_EQ(d.State(), kAnswering);
        d.Press(tk::vk::Return);
        RecordAndQuit(d);
    });
    ASSERT_EQ(driver.Callbacks().size(), 1u);
    EXPECT_EQ(driver.Callbacks()[0].totals.TimeExp, 0);
    EXPECT_EQ(driver.Callbacks()[0].totals.Correct, 1);
}

// A task begun at 23:59:5x and judged after midnight keeps its whole
// reaction time.
TEST(TrainingRecords, AReactionAcrossMidnightIsMeasuredWhole)
{
    TrainingArchive archive;
    TrainingDriver driver(archive);
    const TimeValue lastSecondsOfTheDay = 46387.0 + (86400 - 12) * kOneSecond;
    driver.Clock().Set(lastSecondsOfTheDay);
    double expected = 0;
    driver.Run([&](TrainingDriver& d) {
        ASSERT_TRUE(d.TickUntilState(kAnswering));
        const TimeValue start = d.Window().scenario().task.StartTime;
        ASSERT_LT(start, 46388.0);
        d.Tick(9);
        ASSERT_GT(d.Clock().Now(), 46388.0);
        expected = std::floor((d.Clock().Now() - start) / kOneSecond + 1e-6);
        d.Press(tk::vk::Return);
        RecordAndQuit(d);
    });
    ASSERT_EQ(driver.Callbacks().size(), 1u);
    ASSERT_GE(expected, 8);
    EXPECT_EQ(driver.Callbacks()[0].totals.MaxReaction, static_cast<float>(expected));
    EXPECT_EQ(driver.Callbacks()[0].totals.MinReaction, static_cast<float>(expected));
}

// The driver's clock, except that its first reading after Arm() fails.
class FailingClock final : public Clock {
public:
    explicit FailingClock(const sentara::Clock& inner) : inner_(inner) {}
    void Arm() { armed_ = true; }
    TimeValue Now() const override
    {
        if (armed_) {
            armed_ = false;
            throw std::runtime_error("zegar nie odpowiada");
        }
        return inner_.Now();
    }

private:
    const sentara::Clock& inner_;
    mutable bool armed_ = false;
};

// When the closing itself fails, the host still gets its one report, with
// Percent and UsrBreak of this training, not of the one before.
TEST(TrainingRecords, TheReportAfterAFailedClosingCarriesThisTrainingsFlags)
{
    TrainingArchive archive;
    TrainingDriver driver(archive);
    FailingClock clock(driver.Clock());
    ScopedClock installed(clock);
    // Enough tasks for Percent 99, ended with Esc.
    driver.Run([](TrainingDriver& d) {
        JudgeByKeys(d, "ccc");
        RecordAndQuit(d);
    });
    // Two tasks while the training time runs out; the closing fails.
    driver.Set("SentaraECzasTreningu", "5");
    driver.Run([&](TrainingDriver& d) {
        JudgeByKeys(d, "w");
        ASSERT_TRUE(d.TickUntilState(kAnswering));
        d.Tick(5 * 60);
        d.Press('N');
        ASSERT_TRUE(d.TickUntilState(kTimeOver, 40));
        clock.Arm();
        d.TickUntil([&] { return !d.Running(); }, 20);
    });
    ASSERT_EQ(driver.Callbacks().size(), 2u);
    EXPECT_EQ(driver.Callbacks()[0].totals.UsrBreak, 1);
    EXPECT_DOUBLE_EQ(driver.Callbacks()[0].totals.Percent, 99.0);
    const TRN_RESULTS& second = driver.Callbacks()[1].totals;
    EXPECT_EQ(second.UsrBreak, 0);
    EXPECT_DOUBLE_EQ(second.Percent, 0.0);
    EXPECT_TRUE(driver.Window().trainingFailed());
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].text, "zegar nie odpowiada");
}

} // namespace

} // namespace sentara::testing
