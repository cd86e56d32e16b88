// Whole trainings, from the modal showing to the results callback, on the
// small generated archive.
#include "training_driver.h"
#include "training_steps.h"

#include "exercise/info_panel.h"
#include "settings/panel_settings_link.h"
#include "toolkit/group_box.h"
#include "toolkit/timer.h"
#include "toolkit/label.h"
#include "toolkit/virtual_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace sentara::testing {

namespace {

// TimeValue counts in days, so a difference divided by kOneSecond can land just beside a whole
// number. Rounding lets the tests compare pause and work times with whole seconds.
double Seconds(TimeValue value) { return std::round(value / kOneSecond); }

// gtest builds a new fixture object for each test, so settings and recorded callbacks don't carry
// over between tests. Several runs inside one test do share the driver and its window.
class Training : public ::testing::Test {
protected:
    TrainingArchive archive;
    // Must stay below `archive`: members are initialised in declaration order, and the driver is
    // built from the archive.
    TrainingDriver driver{archive};
};

// The value label of the pause summary at (left, top) inside the group box
// captioned `box`.
std::string SummaryValue(InfoPanel& panel, const char* box, int left, int top)
{
    for (tk::TControl* child : panel.Children()) {
        if (child->Kind() != tk::Kind::GroupBox || child->Caption() != box)
            continue;
        // The label is found by its exact position, so moving labels in the panel layout means
        // changing the coordinates passed in by the pause test.
        for (tk::TControl* label : child->Children())
            if (label->Left() == left && label->Top() == top)
                return label->Caption();
    }
    // Reached when no group box has the caption and also when the box has no label at that
    // position. The comparison then fails with a readable text.
    return "(none)";
}

} // namespace

TEST_F(Training, SupervisedJudgedByKeysReportsCountsHostNumbersAndProps)
{
    // The two numbers go in as host arguments and must come back unchanged in the report. "ccw"
    // stands for two correct answers and a wrong one, hence 2 + 1 = 3 tasks below.
    driver.Run(7, 42, [](TrainingDriver& d) {
        JudgeByKeys(d, "ccw");
        RecordAndQuit(d);
    });
    ASSERT_EQ(driver.Callbacks().size(), 1u);
    const CallbackRecord& report = driver.Callbacks()[0];
    EXPECT_EQ(report.totals.HostArg1, 7);
    EXPECT_EQ(report.totals.HostArg2, 42);
    EXPECT_EQ(report.totals.Correct, 2);
    EXPECT_EQ(report.totals.Incorrect, 1);
    EXPECT_EQ(report.totals.Total, 3);
    EXPECT_EQ(report.totals.TimeExp, 0);
    EXPECT_EQ(report.totals.LevelStart, 1);
    // Two right out of level 1's three items keep the level, so start and stop are equal.
    EXPECT_EQ(report.totals.LevelStop, 1);
    // Percent is not the share of correct answers: two of three would give about 67.
    EXPECT_DOUBLE_EQ(report.totals.Percent, 99.0);
    EXPECT_EQ(report.totals.UsrBreak, 1);
    EXPECT_EQ(report.props, PanelSettingsLink(driver.Form()).ParamsText());
    // The comparison above would also hold for two empty texts, so this makes sure there was
    // something to compare.
    EXPECT_FALSE(report.props.empty());
    EXPECT_EQ(report.script, "");

    // Both judgements were shown and the wrong answer was followed by the
    // right one.
    const auto& screens = driver.Screens();
    // Each search passes if a single recorded screen fulfils the whole condition, so judgement and
    // status have to appear together on one screen.
    auto saw = [&](auto pred) { return std::any_of(screens.begin(), screens.end(), pred); };
    EXPECT_TRUE(saw([](const ScreenRecord& s) { return s.judgement == "DOBRZE!" && s.status == "DOBRZE"; }));
    EXPECT_TRUE(saw([](const ScreenRecord& s) { return s.judgement == "ŹLE!" && s.status == "ŹLE"; }));
    EXPECT_TRUE(saw([](const ScreenRecord& s) {
        return s.state == kShowAnswer && s.status == "PRAWIDŁOWE WYKONANIE";
    }));
    // The window is ready for the next training.
    EXPECT_EQ(driver.Window().controlPanel(), nullptr);
    EXPECT_FALSE(driver.Window().TimerSec->Enabled());
    EXPECT_TRUE(driver.Window().scenario().tasks.empty());
    // The window's own totals are back at zero, while the record taken in the callback still holds
    // 3.
    EXPECT_EQ(driver.Window().scenario().totals.Total, 0);
}

TEST_F(Training, EscBeforeTheFirstTaskReportsABreakWithNothingDone)
{
    driver.Run([](TrainingDriver& d) {
        // A failed ASSERT returns from the lambda only, not from the test; the checks after Run
        // are still carried out.
        ASSERT_EQ(d.State(), kIntro);
        d.Press(tk::vk::Escape);
        EXPECT_EQ(d.State(), kEnding);
        EXPECT_EQ(d.Info(), "KONIEC TRENINGU");
        // The closing message stays 7 / pace + 1 ticks (pace 2: 4).
        EXPECT_TRUE(d.Tick(3));
        // Integer division gives 7 / 2 = 3, plus 1 makes 4: after three ticks the message still
        // stands, and the fourth ends the training.
        EXPECT_FALSE(d.Tick(1));
    });
    ASSERT_EQ(driver.Callbacks().size(), 1u);
    const TRN_RESULTS& totals = driver.Callbacks()[0].totals;
    EXPECT_EQ(totals.UsrBreak, 1);
    EXPECT_EQ(totals.Total, 0);
    // A minimum of 60 above a maximum of 0 is the untouched starting pair, meaning that no
    // reaction was recorded.
    EXPECT_FLOAT_EQ(totals.MinReaction, 60.0f);
    EXPECT_FLOAT_EQ(totals.MaxReaction, 0.0f);
    // With no task done LevelStart stays at 100; trainings with a judged task report level 1 here.
    EXPECT_EQ(totals.LevelStart, 100);
    EXPECT_DOUBLE_EQ(totals.Percent, 0.0);
    EXPECT_FALSE(driver.leftRunning());
}

TEST_F(Training, ReactionTimeRunningOutCountsATimeOutAndOffersMinalCzas)
{
    driver.Set("SentaraCkCzasReakcji", "1");
    driver.Set("SentaraECzasReakcji", "60");
    driver.Run([](TrainingDriver& d) {
        ASSERT_TRUE(d.TickUntilState(kAnswering));
        EXPECT_TRUE(d.Shown("clock"));
        EXPECT_FALSE(d.Shown("PMinalCzas"));
        // A tick stands for one second, so 70 ticks cover the 60-second limit with ten to spare.
        ASSERT_TRUE(d.TickUntilState(kReactionOver, 70));
        d.Tick();
        EXPECT_TRUE(d.Shown("PMinalCzas"));
        EXPECT_FALSE(d.Shown("clock"));
        EXPECT_TRUE(d.Click("PMinalCzas"));
        EXPECT_EQ(d.State(), kShowAnswer);
        EXPECT_EQ(d.Status(), "PRAWIDŁOWE WYKONANIE");
        RecordAndQuit(d);
    });
    ASSERT_EQ(driver.Callbacks().size(), 1u);
    const TRN_RESULTS& totals = driver.Callbacks()[0].totals;
    EXPECT_EQ(totals.TimeExp, 1);
    // A time-out is counted in both TimeExp and Incorrect but adds just one to Total.
    EXPECT_EQ(totals.Incorrect, 1);
    EXPECT_EQ(totals.Total, 1);
    // A task whose time ran out has no reaction: none was recorded.
    EXPECT_FLOAT_EQ(totals.MinReaction, 60.0f);
    EXPECT_FLOAT_EQ(totals.MaxReaction, 0.0f);
}

TEST_F(Training, IndependentWorkMovesOnWithDalejWithoutJudgement)
{
    driver.Set("SentaraRBSamodzielny", "1");
    // Sound feedback is switched on so that finding no ping later proves the missing judgement,
    // not a muted training.
    driver.Set("SentaraCkInformacjaSluchowa", "1");
    driver.Run([](TrainingDriver& d) {
        for (int task = 0; task < 2; ++task) {
            ASSERT_TRUE(d.TickUntilState(kWaiting));
            // "DALEJ" is held back while the task is first looked at.
            EXPECT_FALSE(d.Shown("PDalej"));
            // Click reports false for a button that is not shown, and the task stays where it was.
            EXPECT_FALSE(d.Click("PDalej"));
            ASSERT_TRUE(d.TickUntilState(kAnswering, 10));
            EXPECT_TRUE(d.Shown("PDalej"));
            EXPECT_TRUE(d.Click("PDalej"));
            // Independent work still passes through kJudged, but the judgement and status texts
            // stay empty.
            EXPECT_EQ(d.State(), kJudged);
            d.Tick();
            EXPECT_EQ(d.State(), kShowAnswer);
            EXPECT_EQ(d.Judgement(), "");
            EXPECT_EQ(d.Status(), "");
        }
        RecordAndQuit(d);
    });
    ASSERT_EQ(driver.Callbacks().size(), 1u);
    // Without a judgement, a task finished with "DALEJ" counts as correct.
    EXPECT_EQ(driver.Callbacks()[0].totals.Correct, 2);
    EXPECT_EQ(driver.Callbacks()[0].totals.Total, 2);
    const std::vector<std::string> sounds = driver.SoundNames();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "_ping_dobrze.wav"), 0);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "_ping_zle.wav"), 0);
    // The spoken instruction opens the training without being waited for.
    ASSERT_FALSE(driver.Sounds().empty());
    EXPECT_EQ(driver.Sounds()[0].name, "Prosze dokończyć zdanie.wav");
    EXPECT_TRUE(driver.Sounds()[0].async);
}

TEST_F(Training, APauseShowsTheSummaryAndItsTimeGoesIntoPauseTime)
{
    driver.Run([](TrainingDriver& d) {
        JudgeByKeys(d, "c");
        ASSERT_TRUE(d.TickUntilState(kAnswering));
        d.Press(tk::vk::Pause);
        EXPECT_EQ(d.State(), kPaused);
        EXPECT_EQ(d.Info(), "PAUZA");
        InfoPanel* summary = d.Window().summaryPanel();
        ASSERT_NE(summary, nullptr);
        EXPECT_TRUE(summary->Visible());
        // The summary shows the training so far, not the empty totals.
        EXPECT_EQ(SummaryValue(*summary, "Odpowiedzi", 88, 16), "1");
        EXPECT_EQ(SummaryValue(*summary, "Poziom", 104, 16), "1");
        // Keys other than Esc and Pause do nothing during the pause.
        d.Press(tk::vk::Return);
        EXPECT_EQ(d.State(), kPaused);
        // Five ticks of pause are the 5 seconds expected in PauseTime below.
        d.Tick(5);
        d.Press(tk::vk::Pause);
        EXPECT_EQ(d.State(), kAnswering);
        // The pointer taken during the pause is used again here, so the window has to hide the
        // panel rather than destroy it when the pause ends.
        EXPECT_FALSE(summary->Visible());
        EXPECT_FALSE(d.Sentences().empty());
        // Answers the task that the pause interrupted. It is not dropped, which brings Correct to
        // 2.
        JudgeByKeys(d, "c");
        RecordAndQuit(d);
    });
    ASSERT_EQ(driver.Callbacks().size(), 1u);
    const TRN_RESULTS& totals = driver.Callbacks()[0].totals;
    EXPECT_DOUBLE_EQ(Seconds(totals.PauseTime), 5);
    EXPECT_EQ(totals.Pauses, 1);
    EXPECT_EQ(totals.Correct, 2);
    EXPECT_EQ(totals.LevelStart, 1);
}

TEST_F(Training, TrainingTimeRunningOutEndsAfterTheTaskOnScreen)
{
    // The limit is in minutes, which is why 5 * 60 ticks use it up below.
    driver.Set("SentaraECzasTreningu", "5");
    driver.Run([](TrainingDriver& d) {
        JudgeByKeys(d, "c");
        ASSERT_TRUE(d.TickUntilState(kAnswering));
        // The time runs out while the patient answers: the task still ends
        // as usual.
        d.Tick(5 * 60);
        ASSERT_EQ(d.State(), kAnswering);
        d.Press(tk::vk::Return);
        ASSERT_TRUE(d.TickUntilState(kTimeOver, 40));
        EXPECT_EQ(d.Info(), "MINĄŁ CZAS TRENINGU");
        // No key works any more, Esc included.
        d.Press(tk::vk::Escape);
        EXPECT_EQ(d.State(), kTimeOver);
        EXPECT_TRUE(d.Tick(3));
        EXPECT_FALSE(d.Tick(1));
    });
    ASSERT_EQ(driver.Callbacks().size(), 1u);
    const TRN_RESULTS& totals = driver.Callbacks()[0].totals;
    // Running out of time is no user break, even though Esc was pressed during the closing
    // message.
    EXPECT_EQ(totals.UsrBreak, 0);
    EXPECT_EQ(totals.Total, 2);
    // Strictly more than 300 seconds, because the first task's ticks come on top of the 300 spent
    // on the second.
    EXPECT_GT(Seconds(totals.WorkTime), 5 * 60);
    EXPECT_FALSE(driver.leftRunning());
}

TEST_F(Training, ARaisedLevelIsAnnouncedWhenLevelChangeInfoIsOn)
{
    driver.Set("SentaraCkInformacjaZmianyPoziomu", "1");
    driver.Run([](TrainingDriver& d) {
        // Level 1 has three items: all correct raises the level.
        JudgeByKeys(d, "ccc");
        ASSERT_TRUE(d.TickUntilState(kAnswering));
        // Three correct answers have not changed the level yet: the fourth task still belongs to
        // level 1, and the notice follows its answer.
        EXPECT_EQ(d.Window().scenario().settings.Poziom, 1);
        JudgeByKeys(d, "c");
        ASSERT_TRUE(d.TickUntilState(kLevelInfo, 40));
        EXPECT_EQ(d.Info(), "Następne zadania będą trudniejsze.");
        // 7 / pace + 1 ticks, then the next task.
        EXPECT_TRUE(d.Tick(3));
        EXPECT_EQ(d.State(), kLevelInfo);
        d.Tick();
        EXPECT_NE(d.State(), kLevelInfo);
        RecordAndQuit(d);
    });
    ASSERT_EQ(driver.Callbacks().size(), 1u);
    EXPECT_EQ(driver.Callbacks()[0].totals.LevelStart, 1);
    EXPECT_EQ(driver.Callbacks()[0].totals.LevelStop, 2);
    EXPECT_EQ(driver.Callbacks()[0].totals.Correct, 4);
    // The panel shows the level reached.
    EXPECT_EQ(PanelSettingsLink(driver.Form()).Read().levelText, "2");
}

TEST_F(Training, TwoTrainingsInARowStartFromZero)
{
    // This run leaves one correct and one wrong answer. If they leaked into the next, it would
    // report Total 3 and Incorrect 1 instead of 1 and 0.
    driver.Run(1, 2, [](TrainingDriver& d) {
        JudgeByKeys(d, "cw");
        RecordAndQuit(d);
    });
    driver.Run(3, 4, [](TrainingDriver& d) {
        JudgeByKeys(d, "c");
        RecordAndQuit(d);
    });
    ASSERT_EQ(driver.Callbacks().size(), 2u);
    const TRN_RESULTS& second = driver.Callbacks()[1].totals;
    EXPECT_EQ(second.HostArg1, 3);
    EXPECT_EQ(second.HostArg2, 4);
    EXPECT_EQ(second.Correct, 1);
    EXPECT_EQ(second.Incorrect, 0);
    EXPECT_EQ(second.Total, 1);
    EXPECT_EQ(second.Pauses, 0);
    EXPECT_DOUBLE_EQ(Seconds(second.PauseTime), 0);
    // The counter belongs to the window, which serves both trainings, so it reaches 2 with one
    // report per training.
    EXPECT_EQ(driver.Window().callbacksMade(), 2);
}

} // namespace sentara::testing
