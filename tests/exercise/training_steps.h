// Small steps that most training scripts share.
#pragma once

#include "training_driver.h"

#include "toolkit/virtual_keys.h"

#include <gtest/gtest.h>

#include <string_view>

namespace sentara::testing {

// Judges the next tasks by key, one character each: 'c' Enter (correct),
// 'w' N (wrong). Each waits for its task first.
inline void JudgeByKeys(TrainingDriver& d, std::string_view answers)
{
    for (char answer : answers) {
        ASSERT_TRUE(d.TickUntilState(kAnswering)) << "no task to judge '" << answer << "'";
        d.Press(answer == 'c' ? tk::vk::Return : 'N');
    }
}

// Waits until the task after the judged one is on screen, so the judged
// one is recorded, then ends the training with Esc.
inline void RecordAndQuit(TrainingDriver& d)
{
    d.TickUntilState(kAnswering);
    d.Press(tk::vk::Escape);
    d.TickUntil([&] { return !d.Running(); });
}

} // namespace sentara::testing
