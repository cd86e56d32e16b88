/*
 * Turns the correct answers of a pass into a percentage, and that percentage into a mark and a new
 * level value.
 */
#include "model/level_evaluation.h"

namespace sentara {

double PercentCorrect(int correct, int total)
{
    if (total < 1)
        total = 100;
    return correct * 100.0 / total;
}

LevelVerdict EvaluateLevel(double percent, int value, int limit, int lowerThreshold, int upperThreshold)
{
    LevelVerdict verdict;
    verdict.value = value;
    // "upper - 1" rather than ">= upper": 79.5 % already passes a bar of 80.
    if (percent > upperThreshold - 1.0) {
        verdict.mark = kMarkRaised;
        // With limit 3, value 1 rises to 2; value 2 stays, keeps the raised mark and clears
        // goesOn.
        if (value < limit - 1)
            ++verdict.value;
        else
            verdict.goesOn = false;
    } else if (percent < lowerThreshold) {
        verdict.mark = kMarkLowered;
        if (value >= 1)
            --verdict.value;
        else
            verdict.goesOn = false;
    }
    return verdict;
}

} // namespace sentara
