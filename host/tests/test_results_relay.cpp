/*
 * Runs a fake module and follows its results into the host: the module calls the registered
 * callback, ReceiveResults copies the record into a waiting list, and TakeReceivedResults hands
 * that list over and leaves it empty. The callback is a plain function, so the list is shared by
 * the whole process, and the tests that look at it empty it first. The remaining tests check the
 * record's JSON form and the conversion between day numbers and Qt dates.
 */
#include "fake_module_values.h"
#include "fake_modules.h"
#include "module_library.h"
#include "results_relay.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace sentara::host {
namespace {

// The record the fake reports, as the host should hold it.
TrainingRecord FakeRecord(std::int32_t first, std::int32_t second)
{
    TrainingRecord r;
    r.StartTime = FAKE_START_TIME;
    r.WorkTime = FAKE_WORK_TIME;
    r.PauseTime = FAKE_PAUSE_TIME;
    // The fake hands back the two arguments of ShowExerForm, which ties each record to the call
    // that caused it.
    r.HostArg1 = first;
    r.HostArg2 = second;
    r.LevelStart = FAKE_LEVEL_START;
    r.LevelStop = FAKE_LEVEL_STOP;
    r.Correct = FAKE_CORRECT;
    r.Incorrect = FAKE_INCORRECT;
    r.Total = FAKE_TOTAL;
    r.TimeExp = FAKE_TIME_EXP;
    r.Pauses = FAKE_PAUSES;
    r.Replays = FAKE_REPLAYS;
    r.Corrections = FAKE_CORRECTIONS;
    r.Score = FAKE_SCORE;
    r.MinReaction = FAKE_MIN_REACTION;
    r.MaxReaction = FAKE_MAX_REACTION;
    r.AvgReaction = FAKE_AVG_REACTION;
    r.Script = QString();
    r.Props = QStringLiteral("SentaraCBKategoria=Przedmioty różne; SentaraCkLitera=1; ");
    r.Percent = FAKE_PERCENT;
    r.UsrBreak = FAKE_USR_BREAK != 0;
    return r;
}

TEST(ResultsRelay, CopiesTheRecordAndItsTextsBeforeTheModuleReusesThem)
{
    const auto module = ModuleLibrary::Open(testing::GoodFake());
    ASSERT_TRUE(module->Initialize(qobject_cast<QApplication*>(QCoreApplication::instance()), nullptr));
    module->SetCallback(&ReceiveResults);
    // Drops whatever an earlier test left waiting, so that the count below covers only this test's
    // two calls.
    TakeReceivedResults();

    ASSERT_EQ(module->ShowExerForm(7, 42), 0);
    // The second call comes before anything is taken. A receiver that kept only pointers, or only
    // the latest record, would lose the pair 7 and 42.
    ASSERT_EQ(module->ShowExerForm(8, 43), 0);
    // The fake overwrote its texts after each callback; the copies must not
    // have followed.
    const std::vector<TrainingRecord> received = TakeReceivedResults();
    ASSERT_EQ(received.size(), 2U);
    EXPECT_EQ(received[0], FakeRecord(7, 42));
    EXPECT_EQ(received[1], FakeRecord(8, 43));
    EXPECT_TRUE(TakeReceivedResults().empty());
}

TEST(ResultsRelay, WithoutARegisteredCallbackNothingArrives)
{
    const auto module = ModuleLibrary::Open(testing::GoodFake());
    ASSERT_TRUE(module->Initialize(qobject_cast<QApplication*>(QCoreApplication::instance()), nullptr));
    TakeReceivedResults();
    // The exercise itself still succeeds without a callback. The test also fails if a callback
    // registered by an earlier test stays in force.
    EXPECT_EQ(module->ShowExerForm(1, 2), 0);
    EXPECT_TRUE(TakeReceivedResults().empty());
}

TEST(ResultsRelay, ANullRecordIsIgnored)
{
    TakeReceivedResults();
    ReceiveResults(nullptr);
    EXPECT_TRUE(TakeReceivedResults().empty());
}

TEST(TrainingRecord, JsonNamesEveryFieldOfTheRecord)
{
    const QJsonObject json = FakeRecord(7, 42).ToJson();
    const char* names[] = {"StartTime", "WorkTime", "PauseTime", "HostArg1", "HostArg2", "LevelStart",
                           "LevelStop", "Correct", "Incorrect", "Total", "TimeExp", "Pauses",
                           "Replays", "Corrections", "Score", "MinReaction", "MaxReaction", "AvgReaction",
                           "Script", "Props", "Percent", "UsrBreak"};
    // The equal count together with the lookups below makes the two sets of names identical, so a
    // field added to the JSON must be added here too.
    EXPECT_EQ(json.size(), static_cast<qsizetype>(std::size(names)));
    for (const char* name : names)
        EXPECT_TRUE(json.contains(QLatin1String(name))) << name;
    EXPECT_EQ(json["HostArg2"].toInt(), 42);
    EXPECT_EQ(json["Score"].toDouble(), 37.5);
    // The flag is written as a number: toInt() on a JSON boolean would give 0.
    EXPECT_EQ(json["UsrBreak"].toInt(), 1);
    EXPECT_EQ(json["Props"].toString(), QStringLiteral("SentaraCBKategoria=Przedmioty różne; SentaraCkLitera=1; "));
}

TEST(TrainingRecord, DaysSince1899AreLocalDatesAndTimes)
{
    // The whole part counts days from 30 December 1899 and the fraction is the time of day: 45292
    // is 1 January 2024 and 0.375 is 9:00.
    EXPECT_EQ(DateTimeFromDays(FAKE_START_TIME), QDateTime(QDate(2024, 1, 1), QTime(9, 0)));
    EXPECT_EQ(DateTimeFromDays(0.0), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    EXPECT_DOUBLE_EQ(DaysFromDateTime(QDateTime(QDate(2024, 1, 1), QTime(9, 0))), FAKE_START_TIME);
    // 125 seconds are 125 / 86400 of a day, which has no exact binary form, so the conversion back
    // has to round and not cut off.
    EXPECT_EQ(SecondsFromDays(FAKE_WORK_TIME), 125);
    // A module's garbage must not turn into a bogus date.
    EXPECT_FALSE(DateTimeFromDays(std::numeric_limits<double>::quiet_NaN()).isValid());
    // Converting infinity to an integer is undefined in C++, so it has to be caught first; it
    // counts as 0 seconds.
    EXPECT_EQ(SecondsFromDays(std::numeric_limits<double>::infinity()), 0);
}

} // namespace
} // namespace sentara::host
