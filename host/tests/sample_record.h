// A training record with every field set to a value of its own, for the
// tests that store records and read them back.
#pragma once

#include "training_record.h"

namespace sentara::host::testing {

// Records of different seeds differ in their start time, second host
// argument, last level and break flag.
inline TrainingRecord SampleRecord(int seed)
{
    TrainingRecord r;
    r.StartTime = 45292.375 + seed;
    r.WorkTime = 600.0 / 86400.0;
    r.PauseTime = 12.0 / 86400.0;
    r.HostArg1 = 1;
    r.HostArg2 = seed;
    r.LevelStart = TrainingRecord::kNoLevel;
    r.LevelStop = 3 + seed;
    r.Correct = 8;
    r.Incorrect = 2;
    r.Total = 10;
    r.TimeExp = 1;
    r.Pauses = 2;
    r.Replays = 3;
    r.Corrections = 0;
    r.Score = 41.666668F;  // not a round number: floats must survive exactly
    r.MinReaction = 1.0F;
    r.MaxReaction = 17.0F;
    r.AvgReaction = 4.3333335F;
    r.Script = QString();
    r.Props = QStringLiteral("SentaraCBKategoria=Przedmioty różne; SentaraECzasReakcji=60; ");
    r.Percent = 99.0;
    r.UsrBreak = seed % 2 == 1;
    return r;
}

} // namespace sentara::host::testing
