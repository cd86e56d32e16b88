/*
 * Copies a module's results into a record the host owns, turns such a record into JSON, and
 * converts between day counts and Qt's date and time types. FromResults has to run while the
 * module's results are still valid; ToJson needs only the copy. The conversions share one unit,
 * the day as a double, and round to whole milliseconds or seconds on the way out.
 */
#include "training_record.h"

#include "cp1250.h"

#include <cmath>

namespace sentara::host {
namespace {

constexpr double kMillisecondsPerDay = 86400.0 * 1000.0;

QDateTime Epoch()
{
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

} // namespace

// A field added to the record has to be copied here and also entered in ToJson and in the training
// store's column list, row reader and INSERT; a field left out silently keeps its default.
TrainingRecord TrainingRecord::FromResults(const TRN_RESULTS& results)
{
    TrainingRecord record;
    record.StartTime = results.StartTime;
    record.WorkTime = results.WorkTime;
    record.PauseTime = results.PauseTime;
    record.HostArg1 = results.HostArg1;
    record.HostArg2 = results.HostArg2;
    record.LevelStart = results.LevelStart;
    record.LevelStop = results.LevelStop;
    record.Correct = results.Correct;
    record.Incorrect = results.Incorrect;
    record.Total = results.Total;
    record.TimeExp = results.TimeExp;
    record.Pauses = results.Pauses;
    record.Replays = results.Replays;
    record.Corrections = results.Corrections;
    record.Score = results.Score;
    record.MinReaction = results.MinReaction;
    record.MaxReaction = results.MaxReaction;
    record.AvgReaction = results.AvgReaction;
    record.Script = FromCp1250(results.Script);
    record.Props = FromCp1250(results.Props);
    record.Percent = results.Percent;
    // Any value other than zero counts as a break; ToJson and the store write it back as 1.
    record.UsrBreak = results.UsrBreak != 0;
    return record;
}

// The keys are the format of the rescue files, so renaming one changes what a reader of those
// files has to look for.
QJsonObject TrainingRecord::ToJson() const
{
    return QJsonObject{
        {QStringLiteral("StartTime"), StartTime},
        {QStringLiteral("WorkTime"), WorkTime},
        {QStringLiteral("PauseTime"), PauseTime},
        {QStringLiteral("HostArg1"), HostArg1},
        {QStringLiteral("HostArg2"), HostArg2},
        {QStringLiteral("LevelStart"), LevelStart},
        {QStringLiteral("LevelStop"), LevelStop},
        {QStringLiteral("Correct"), Correct},
        {QStringLiteral("Incorrect"), Incorrect},
        {QStringLiteral("Total"), Total},
        {QStringLiteral("TimeExp"), TimeExp},
        {QStringLiteral("Pauses"), Pauses},
        {QStringLiteral("Replays"), Replays},
        {QStringLiteral("Corrections"), Corrections},
        {QStringLiteral("Score"), static_cast<double>(Score)},
        {QStringLiteral("MinReaction"), static_cast<double>(MinReaction)},
        {QStringLiteral("MaxReaction"), static_cast<double>(MaxReaction)},
        {QStringLiteral("AvgReaction"), static_cast<double>(AvgReaction)},
        {QStringLiteral("Script"), Script},
        {QStringLiteral("Props"), Props},
        {QStringLiteral("Percent"), Percent},
        {QStringLiteral("UsrBreak"), UsrBreak ? 1 : 0},
    };
}

QDateTime DateTimeFromDays(double days)
{
    // NaN and infinity have no integer for llround to return, so they give an invalid date that
    // callers detect with isValid().
    if (!std::isfinite(days))
        return {};
    // Rounded and not cut off: a time of day seldom has an exact binary fraction, and truncating
    // could land one millisecond early.
    return Epoch().addMSecs(static_cast<qint64>(std::llround(days * kMillisecondsPerDay)));
}

// Moments before the epoch give negative days. Qt's msecsTo returns 0 for an invalid moment, so
// that becomes 0.0 and looks like the epoch itself.
double DaysFromDateTime(const QDateTime& moment)
{
    return static_cast<double>(Epoch().msecsTo(moment)) / kMillisecondsPerDay;
}

// Infinite and undefined durations count as zero; negative ones stay negative. For example, 65.0 /
// 86400.0 days gives 65.
qint64 SecondsFromDays(double days)
{
    if (!std::isfinite(days))
        return 0;
    return std::llround(days * 86400.0);
}

} // namespace sentara::host
