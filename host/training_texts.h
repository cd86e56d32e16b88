// How a stored training reads for the therapist: the words and numbers the
// history, the chart and the report show, in Polish.
#pragma once

#include "training_store.h"

#include <QString>

namespace sentara::host {

// A training the module closed before any task (Esc during the instruction,
// a level the pack lacks) has no answers to show or to plot.
bool HasTasks(const TrainingRecord& record);

// The value of KEY in a "KEY=VALUE; " settings text, or a null string.
QString SettingValue(const QString& props, const QString& key);

// What the training started with, as chosen on the settings panel:
// "poziom 3" or "zestaw: Owoce i warzywa"; "—" when the settings text does
// not say. `moduleIdent` is the prefix the panel gives its control names.
QString StartSettingText(const TrainingRecord& record, const QString& moduleIdent);

// A level number; 100, the module's "no level recorded", as "—".
QString LevelText(std::int32_t level);

// Seconds as m:ss (h:mm:ss from an hour on).
QString DurationText(qint64 seconds);
// Time spent on tasks: the training's time less its pauses, never below 0.
qint64 ActiveSeconds(const TrainingRecord& record);
qint64 PauseSeconds(const TrainingRecord& record);

// Share of correct answers among all answered tasks, 0..100; 0 without tasks.
double PercentCorrect(const TrainingRecord& record);

// A number with a Polish decimal comma.
QString DecimalText(double value, int decimals);

// "01.01.2024 09:00", or an empty text for a start time that is not a date.
QString StartText(const TrainingRecord& record);

// What −100…100 of the score means, for a tooltip.
QString ScoreExplanation();

// The marker shown instead of the results of a training without tasks.
QString NoTasksText();

} // namespace sentara::host
