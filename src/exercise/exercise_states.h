// The screens of a training. Each is one value of the task state's State,
// with a countdown in timer ticks; the values are those the family's task
// records store (3, 9, 13 and 14 are not used).
#pragma once

namespace sentara {

enum ExerciseState : int {
    kAnswering = 0,     // a task is on screen, the reaction time runs
    kPaused = 1,        // pause notice and summary; time stands still
    kFeedback = 2,      // the judgement was shown; the answer follows
    kMessage = 4,       // a full-window message; then the next task
    kJudged = 5,        // the answer was judged; short wait
    kShowAnswer = 6,    // the complete sentences are shown and spoken
    kReactionOver = 7,  // the reaction time ran out
    kEnding = 8,        // "KONIEC TRENINGU"; the window closes afterwards
    kIntro = 10,        // the opening instruction
    kWaiting = 11,      // independent work: the task shows, "DALEJ" held back
    kTimeOver = 12,     // "MINĄŁ CZAS TRENINGU"; the window closes afterwards
    kLevelInfo = 15,    // a level-change message; then the next task
};

} // namespace sentara
