// The judgement at the end of a pass through a level: the percentage of
// correct answers against the two thresholds moves the level up, keeps it or
// moves it down.
#pragma once

namespace sentara {

// The marks a level evaluation leaves for the exercise window.
inline constexpr char kMarkNone = 0;
inline constexpr char kMarkKept = 'C';
inline constexpr char kMarkRaised = 'N';
inline constexpr char kMarkLowered = 'P';

// Percent of correct answers among `total` tasks, not rounded. A pass without
// any recorded task counts as 0 correct out of 100, so it lowers the level.
double PercentCorrect(int correct, int total);

struct LevelVerdict {
    char mark = kMarkKept;
    int value = 0;        // the level (or category) after the evaluation
    bool goesOn = true;   // false: the move would leave the range; the training ends
};

// Moves `value` (0 .. limit-1) by `percent`: above upperThreshold - 1 it goes
// up, below lowerThreshold it goes down, otherwise it stays. A move past
// either end leaves the value and ends the training.
LevelVerdict EvaluateLevel(double percent, int value, int limit, int lowerThreshold, int upperThreshold);

} // namespace sentara
