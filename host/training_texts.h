// What one stored training means, in the words the therapist reads in the
// history, the report and the chart: levels, active and pause time,
// whether the training counts as completed, answers, score and reactions.
#pragma once

#include "training_store.h"

#include <QString>
#include <QStringList>

namespace sentara::host {

// A training in which no task was recorded (Esc during the instruction, a
// level the pack lacks). It is kept and listed, but has no result to chart.
bool HasNoTasks(const TrainingRecord& record);

// The columns of the history and the report, in order.
enum class TrainingColumn {
    Number,
    Date,
    Start,
    LowestLevel,
    LastLevel,
    ActiveTime,
    PauseTime,
    Completed,
    Correct,
    Incorrect,
    TimedOut,
    Score,
    Reactions,
    Count
};

QStringList TrainingColumnTitles();
// The texts of one training, in column order.
QStringList TrainingRowTexts(const StoredTraining& training);
// What the score means, for a tooltip.
QString ScoreExplanation();

// The level as the therapist reads it: 100 (no level recorded) is "—".
QString LevelText(int level);
// A duration in days as m:ss, or h:mm:ss from an hour on.
QString DurationText(double days);
// Active time: work time less pauses, never below zero.
double ActiveDays(const TrainingRecord& record);
// Seconds with one decimal, in the Polish form (4,3).
QString SecondsText(double seconds);
// "2024-01-01 09:00", or empty for a time that cannot be read.
QString DateText(double days);
// Correct answers of all tasks, as a percentage; 0 without tasks.
double PercentCorrect(const TrainingRecord& record);

// A number with a Polish decimal comma.
QString DecimalText(double value, int decimals);
// The marker shown instead of the results of a training without tasks.
QString NoTasksText();

} // namespace sentara::host
