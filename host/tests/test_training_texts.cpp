// What a stored training means in the therapist's words.
#include "training_texts.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

#include <limits>

namespace sentara::host {
namespace {

// The sample the tests start from. Every duration is a fraction of a day, so 3725 seconds is
// written as 3725 / 86400.
StoredTraining Training()
{
    StoredTraining t;
    t.trainingNumber = 7;
    TrainingRecord& r = t.record;
    r.StartTime = 45292.375;  // 2024-01-01 09:00
    // Work time includes the pauses: 3725 s less 65 s leaves 3660 s, which the first test expects
    // as 1:01:00.
    r.WorkTime = 3725.0 / 86400.0;
    r.PauseTime = 65.0 / 86400.0;
    r.LevelStart = 2;
    r.LevelStop = 4;
    r.Correct = 5;
    r.Incorrect = 2;
    r.Total = 7;
    r.TimeExp = 1;
    r.Score = -12.5F;
    r.MinReaction = 1.0F;
    r.MaxReaction = 9.0F;
    r.AvgReaction = 4.25F;
    // The only place a level 3 appears, so "poziom 3" in the expected row can come from this text
    // alone and not from LevelStart or LevelStop.
    r.Props = "SentaraCkKategoria=0; SentaraEPoziom=3; ";
    r.Percent = 99.0;
    return t;
}

TEST(TrainingTexts, ARowSaysWhatTheRecordMeans)
{
    const QStringList row = TrainingRowTexts(Training());
    ASSERT_EQ(row.size(), static_cast<int>(TrainingColumn::Count));
    ASSERT_EQ(TrainingColumnTitles().size(), row.size());
    const QStringList expected = {"7", "2024-01-01 09:00", "poziom 3", "2", "4", "1:01:00", "1:05", "tak",
                                  "5", "2", "1", "-12,5", "1,0 / 4,3 / 9,0"};
    EXPECT_EQ(row, expected);
}

TEST(TrainingTexts, ATrainingWithoutTasksShowsNoResults)
{
    StoredTraining t = Training();
    t.record.Total = 0;
    t.record.Correct = 0;
    t.record.Incorrect = 0;
    t.record.Percent = 0;
    // This marker is the number 100, and the row must show a dash for it and not "100".
    t.record.LevelStart = TrainingRecord::kNoLevel;
    EXPECT_TRUE(HasNoTasks(t.record));
    const QStringList row = TrainingRowTexts(t);
    EXPECT_EQ(row[static_cast<int>(TrainingColumn::Completed)], "bez zadań");
    EXPECT_EQ(row[static_cast<int>(TrainingColumn::LowestLevel)], "—");
    EXPECT_EQ(row[static_cast<int>(TrainingColumn::Score)], "—");
    EXPECT_EQ(PercentCorrect(t.record), 0.0);
}

TEST(TrainingTexts, Pieces)
{
    EXPECT_EQ(LevelText(TrainingRecord::kNoLevel), "—");
    EXPECT_EQ(LevelText(5), "5");
    // 59.6 s has to be rounded to 60 before it is split into minutes and seconds; splitting first
    // would give 0:59 or 0:60.
    EXPECT_EQ(DurationText(59.6 / 86400.0), "1:00");
    EXPECT_EQ(DurationText(-1.0), "0:00");
    EXPECT_EQ(SecondsText(4.25), "4,3");
    // Work time shorter than the pauses (a clock set back) is no negative time.
    TrainingRecord r;
    r.WorkTime = 1.0;
    r.PauseTime = 2.0;
    EXPECT_EQ(ActiveDays(r), 0.0);
    // A value that is not a number has no date, so the text stays empty.
    EXPECT_TRUE(DateText(std::numeric_limits<double>::quiet_NaN()).isEmpty());
}

} // namespace
} // namespace sentara::host
