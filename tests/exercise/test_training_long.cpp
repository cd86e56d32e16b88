// A long training: 200 tasks in one showing (run under the sanitizers to
// find leaks and invalid accesses in the window's task cycle).
#include "training_driver.h"
#include "training_steps.h"

#include "toolkit/panel.h"

#include <gtest/gtest.h>

namespace sentara::testing {

TEST(TrainingLong, TwoHundredTasksInOneTraining)
{
    TrainingArchive archive;
    TrainingDriver driver(archive);
    // Under the hour of the longest training: about 14 s a task.
    driver.Set("SentaraECzasTreningu", "60");
    driver.Set("SentaraCBSzybkosc", "szybkie");
    driver.Set("SentaraCkInformacjaSluchowa", "1");
    driver.Set("SentaraCkPrezentacjaSluchowaZdan", "1");
    int childrenAfterFirstTask = 0;
    driver.Run([&](TrainingDriver& d) {
        // Two of three right: every pass of level 1 keeps the level.
        for (int task = 0; task < 200; ++task) {
            JudgeByKeys(d, task % 3 == 2 ? "w" : "c");
            if (::testing::Test::HasFatalFailure())
                return;
            if (task == 0)
                childrenAfterFirstTask = d.Window().PCenter->ControlCount();
        }
        RecordAndQuit(d);
        // The task cycle does not pile up controls.
        EXPECT_LE(d.Window().PCenter->ControlCount(), childrenAfterFirstTask);
    });
    ASSERT_EQ(driver.Callbacks().size(), 1u);
    const TRN_RESULTS& totals = driver.Callbacks()[0].totals;
    EXPECT_EQ(totals.Total, 200);
    EXPECT_EQ(totals.Correct, 134);
    EXPECT_EQ(totals.Incorrect, 66);
    EXPECT_EQ(totals.LevelStart, 1);
    EXPECT_EQ(totals.LevelStop, 1);
}

} // namespace sentara::testing
