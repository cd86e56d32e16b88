// The host's own copy of one training's results. The module's TRN_RESULTS
// and its two texts live only while the results procedure runs, so every
// field is copied here and the texts are decoded from CP1250.
#pragma once

#include "sentara/plugin.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <cstdint>

namespace sentara::host {

struct TrainingRecord {
    double StartTime = 0.0;
    double WorkTime = 0.0;
    double PauseTime = 0.0;
    std::int32_t HostArg1 = 0;
    std::int32_t HostArg2 = 0;
    std::int32_t LevelStart = 0;
    std::int32_t LevelStop = 0;
    std::int32_t Correct = 0;
    std::int32_t Incorrect = 0;
    std::int32_t Total = 0;
    std::int32_t TimeExp = 0;
    std::int32_t Pauses = 0;
    std::int32_t Replays = 0;
    std::int32_t Corrections = 0;
    float Score = 0.0F;
    float MinReaction = 0.0F;
    float MaxReaction = 0.0F;
    float AvgReaction = 0.0F;
    QString Script;
    QString Props;
    double Percent = 0.0;
    bool UsrBreak = false;

    static TrainingRecord FromResults(const TRN_RESULTS& results);
    // Every field under its record name; texts as UTF-8 JSON strings.
    QJsonObject ToJson() const;

    // LevelStart is 100 when no level was recorded at the start of a block.
    bool hasLevelStart() const { return LevelStart != kNoLevel; }
    static constexpr std::int32_t kNoLevel = 100;

    friend bool operator==(const TrainingRecord&, const TrainingRecord&) = default;
};

// Days since 1899-12-30 (local wall time) as a date and time, and back.
QDateTime DateTimeFromDays(double days);
double DaysFromDateTime(const QDateTime& moment);
// A duration in days as whole seconds, rounded.
qint64 SecondsFromDays(double days);

} // namespace sentara::host
