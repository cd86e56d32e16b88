// InfoPanel: the "Trening - podsumowanie" panel shown over the task screen
// while a training is paused: start date, time worked and left, starting and
// current level, answer counts with their percentages, corrections and extra
// spoken presentations. It takes no input.
#pragma once

#include "platform/time_value.h"
#include "toolkit/panel.h"
#include "toolkit/types.h"

#include <sentara/plugin.h>

#include <string>
#include <string_view>

namespace tk {
class TGroupBox;
class TLabel;
}  // namespace tk

namespace sentara {

class InfoPanel : public tk::TPanel {
public:
    // Builds the panel and its labels, placed from the screen size. The
    // caller sets the parent (if other than the owner) and hides it.
    explicit InfoPanel(tk::TControl* owner);

    // Fills the value labels from the totals so far and the training time
    // limit (a duration in days) and makes the panel visible. The time left
    // is the limit less the work time without the pauses, never below zero;
    // the percentages are rounded to two decimals.
    void ShowSummary(const TRN_RESULTS& results, TimeValue timeLimit);

private:
    // One line of the answers box: count, percentage.
    struct AnswerLine {
        tk::TLabel* count = nullptr;
        tk::TLabel* percent = nullptr;
    };

    void BuildTimes();
    void BuildLevelBox();
    void BuildAnswersBox();

    tk::TLabel* startDate_ = nullptr;
    tk::TLabel* timeWorked_ = nullptr;
    tk::TLabel* timeLeft_ = nullptr;
    tk::TLabel* replays_ = nullptr;
    tk::TGroupBox* levelBox_ = nullptr;
    tk::TLabel* levelStart_ = nullptr;
    tk::TLabel* levelNow_ = nullptr;
    tk::TGroupBox* answersBox_ = nullptr;
    AnswerLine answers_[3];  // correct, incorrect, timed out
    tk::TLabel* corrections_ = nullptr;
};

// Where the panel goes on a screen of the given size: 457 x 230, centred
// across, its bottom 13 % of the screen height above the screen's bottom.
// The top is trunc(h - 230 - 0.13 h), worked out in whole hundredths.
tk::TRect InfoPanelBounds(int screenWidth, int screenHeight);

// A percentage given in hundredths (6667 for 66.67 %) in the pattern
// "#,##0.00": at least one digit, groups of three joined by
// `thousandsSeparator` (none when it is empty), then `decimalPoint` and the
// two decimals. A negative value keeps its minus sign.
std::string PercentText(long long hundredths, std::string_view decimalPoint, std::string_view thousandsSeparator);

}  // namespace sentara
