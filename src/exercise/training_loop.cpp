// The one-second state machine of the exercise window: what every tick does
// in each screen, the countdowns, pause and the end by Esc.
#include "controls/control_panel.h"
#include "exercise/exercise_window.h"
#include "exercise/info_label.h"
#include "exercise/info_panel.h"
#include "platform/log.h"
#include "model/results.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"

#include <algorithm>

namespace sentara {

using namespace sentara::literals;

namespace {

// The message for a level-change mark of the evaluation.
std::string LevelChangeText(char mark)
{
    switch (mark) {
    case 'C': return "Proszę poćwiczyć podobne zadania."_cp;
    case 'N': return "Następne zadania będą trudniejsze."_cp;
    case 'P': return "Następne zadania będą łatwiejsze."_cp;
    default: return std::string();
    }
}

} // namespace

bool TSentaraFormMain::CountedOut()
{
    return --Task().Countdown < 0;
}

void TSentaraFormMain::AddSecondToTask()
{
    // Time on these screens never counts as reaction time.
    Task().PauseTime += kOneSecond;
}

void TSentaraFormMain::TimerSecTimer()
{
    CThisCwiczenie& task = Task();
    switch (task.State) {
    case kAnswering:
        AnsweringTick();
        break;
    case kPaused:
        scenario_->trainingPause += kOneSecond;
        task.PauseTime += kOneSecond;
        break;
    case kFeedback:
        AddSecondToTask();
        if (CountedOut())
            FeedbackRunOut();
        break;
    case kMessage:
        AddSecondToTask();
        PCenter->Hide();
        if (CountedOut())
            MessageRunOut();
        break;
    case kJudged:
        if (scenario_->Samodzielny) {
            ShowCorrectAnswer(6);
            break;
        }
        AddSecondToTask();
        if (CountedOut())
            JudgedRunOut();
        break;
    case kShowAnswer:
        AddSecondToTask();
        if (CountedOut()) {
            controlPanel_->RemoveStatus();
            ShowInfoMessage("", 0);
        }
        break;
    case kReactionOver:
        ReactionOverTick();
        break;
    case kEnding:
        AddSecondToTask();
        PCenter->Hide();
        if (CountedOut()) {
            task.State = kAnswering;
            RequestClose();
        }
        break;
    case kIntro:
        AddSecondToTask();
        PCenter->Hide();
        if (CountedOut())
            IntroRunOut();
        break;
    case kWaiting:
        SetClockFromReaction();
        // The patient works alone here: the counters and times go on.
        UpdateStatusTexts();
        if (CountedOut()) {
            task.State = kAnswering;
            controlPanel_->ShowButton(true, "PDalej");
        }
        break;
    case kTimeOver:
        PCenter->Hide();
        if (CountedOut())
            RequestClose();
        break;
    case kLevelInfo:
        AddSecondToTask();
        PCenter->Hide();
        if (CountedOut()) {
            task.State = kAnswering;
            PCenter->Show();
            FinishTask();
        }
        break;
    default:
        break;
    }
}

// --- Answering -----------------------------------------------------------------

TimeValue TSentaraFormMain::TrainingTimeUsed() const
{
    return Now() - scenario_->trainingStart - scenario_->trainingPause;
}

bool TSentaraFormMain::TrainingTimeOver() const
{
    // A limit switched off never runs out, however long the training.
    if (scenario_->settings.CzasTreningu == kNoTimeLimit)
        return false;
    const TimeValue limit = scenario_->settings.CzasTreningu * 60 * kOneSecond;
    return TrainingTimeUsed() > limit;
}

void TSentaraFormMain::SetClockFromReaction()
{
    const CThisCwiczenie& task = scenario_->task;
    const int seconds = SecondsOf(Now() - task.StartTime - task.PauseTime);
    const int limit = std::max(1, scenario_->settings.reactionLimit);
    controlPanel_->SetClockFraction(1.0f - static_cast<float>(seconds) / static_cast<float>(limit));
}

void TSentaraFormMain::AnsweringTick()
{
    CThisCwiczenie& task = Task();
    if (!TrainingTimeOver()) {
        const int seconds = scenario_->settings.reactionLimit;
        const TimeValue limit = seconds * kOneSecond;
        // No reaction limit means none, not one of 1380 seconds.
        const bool ranOut = seconds != kNoTimeLimit && task.StartTime + limit + task.PauseTime < Now();
        SetClockFromReaction();
        if (ranOut) {
            task.TimedOut = 1;
            TimeOut();
        }
    }
    UpdateStatusTexts();
}

int TSentaraFormMain::DisplayedTrainingMinutes() const
{
    return std::min(scenario_->settings.CzasTreningu, 60);
}

void TSentaraFormMain::UpdateStatusTexts()
{
    const CThisCwiczenie& task = scenario_->task;
    const auto [correct, incorrect] = scenario_->CountAnswers();
    controlPanel_->SetInfoText(5, std::to_string(correct));
    controlPanel_->SetInfoText(6, std::to_string(incorrect));
    const TimeValue worked = Now() - showTime_ - task.PauseTime;
    controlPanel_->SetInfoText(2, LongTimeText(worked));
    // The time left counts the used time as the training-time rule does
    // (pauses left out) and stops at zero when the training runs over.
    const TimeValue left = DisplayedTrainingMinutes() * 60 * kOneSecond - TrainingTimeUsed();
    controlPanel_->SetInfoText(3, LongTimeText(std::max<TimeValue>(0, left)));
    const CThisProperties& settings = scenario_->settings;
    const std::string level = scenario_->Zestawy ? "Kat." + std::to_string(settings.Kategoria + 1)
                                                 : std::to_string(settings.Poziom + 1);
    controlPanel_->SetInfoText(4, level);
    controlPanel_->SetInfoText(7, level);
}

// --- What follows the end of a countdown ----------------------------------------

void TSentaraFormMain::IntroRunOut()
{
    Task().State = kAnswering;
    PCenter->Show();
    controlPanel_->RestoreControls(true);
    controlPanel_->ShowButton(false, "PMinalCzas");
    controlPanel_->Show();
    StartTask();
}

void TSentaraFormMain::JudgedRunOut()
{
    CThisCwiczenie& task = Task();
    task.State = kFeedback;
    task.Countdown = 3;
    task.SoundPending = true;
    JudgementFeedback();
    if (task.IsCorrect) {
        // "DOBRZE!" stays on screen with the complete sentence: it is not
        // taken away for the time of the answer's sounds only to come back.
        const bool visual = scenario_->settings.visualFeedback;
        ShowCorrectAnswer(6, visual);
        if (visual)
            LDobrzeZle->Show();
    }
}

void TSentaraFormMain::FeedbackRunOut()
{
    CThisCwiczenie& task = Task();
    controlPanel_->ShowStatus(4);
    Repaint();
    if (scenario_->settings.auditoryFeedback && task.SoundPending)
        PlaySync("prawidłowe wykonanie.wav"_cp);
    task.SoundPending = false;
    ShowCorrectAnswer(6);
}

void TSentaraFormMain::ReactionOverTick()
{
    CThisCwiczenie& task = Task();
    AddSecondToTask();
    if (!CountedOut()) {
        controlPanel_->ShowButton(true, "PMinalCzas");
        if (scenario_->settings.auditoryFeedback && task.SoundPending)
            PlaySync("minął czas.wav"_cp);
        task.SoundPending = false;
        return;
    }
    ShowRightAnswerAfterTimeOut();
}

void TSentaraFormMain::MessageRunOut()
{
    CThisCwiczenie& task = Task();
    task.State = kAnswering;
    PCenter->Show();
    if (TrainingTimeOver()) {
        // The task on screen was judged and its answer shown: it counts,
        // although no task follows it.
        RecordTask();
        PCenter->Hide();
        controlPanel_->ShowStatus(5);
        task.Countdown = 7 / pace_;
        task.State = kTimeOver;
        LayoutInfoMessage("MINĄŁ CZAS TRENINGU"_cp);
        keysBlocked_ = true;
        return;
    }
    if (scenario_->settings.levelChangeInfo && scenario_->levelMark != 0) {
        PCenter->Hide();
        task.Countdown = 7 / pace_;
        task.State = kLevelInfo;
        LayoutInfoMessage(LevelChangeText(scenario_->levelMark));
        scenario_->levelMark = 0;
        return;
    }
    FinishTask();
}

void TSentaraFormMain::ShowInfoMessage(std::string_view cp1250Text, int n)
{
    PCenter->Hide();
    infoLabel->SetCaption(cp1250Text);
    Task().State = kMessage;
    Task().Countdown = n / pace_;
}

// --- Pause ---------------------------------------------------------------------

void TSentaraFormMain::TogglePause()
{
    switch (Task().State) {
    case kPaused:
        Resume();
        break;
    case kAnswering:
    case kWaiting:
        Pause();
        break;
    default:
        break;  // the reaction-time screen and all messages cannot be paused
    }
}

TRN_RESULTS TSentaraFormMain::TotalsSoFar() const
{
    // The totals record is folded only at closing; the summary shows what a
    // closing now would report, without touching the training's lists.
    TRN_RESULTS view = scenario_->totals;
    std::vector<TRN_RESULTS> blocks = scenario_->blocks;
    if (auto block = SummariseBlock(scenario_->tasks))
        blocks.push_back(*block);
    FoldBlocks(view, blocks);
    view.AvgReaction = scenario_->MeanCorrectReaction();
    view.PauseTime = scenario_->trainingPause;
    view.WorkTime = Now() - scenario_->trainingStart;
    return view;
}

void TSentaraFormMain::Pause()
{
    CThisCwiczenie& task = Task();
    scenario_->totals.LevelStart = startLevel_;
    scenario_->totals.LevelStop = scenario_->settings.Poziom + 1;
    summaryPanel_->ShowSummary(TotalsSoFar(), DisplayedTrainingMinutes() * 60 * kOneSecond);
    summaryPanel_->BringToFront();
    ++task.Pauses;
    task.SavedState = task.State;
    task.SavedCountdown = task.Countdown / pace_;
    task.State = kPaused;
    task.SavedCaption = infoLabel->Caption();
    PCenter->Hide();
    LayoutInfoMessage("PAUZA");
    controlPanel_->ShowStatus(5);
}

void TSentaraFormMain::Resume()
{
    CThisCwiczenie& task = Task();
    summaryPanel_->Hide();
    task.State = task.SavedState;
    task.Countdown = task.SavedCountdown / pace_;
    infoLabel->SetCaption(task.SavedCaption);
    if (task.State != kMessage)
        PCenter->Show();
    controlPanel_->RestoreControls(false);
}

// --- Esc -------------------------------------------------------------------------

void TSentaraFormMain::EndWithEsc()
{
    usrBreak_ = true;
    // Esc while the answer is still on screen is the usual way to end a
    // session: the task judged a moment ago counts.
    RecordTask();
    if (summaryPanel_ != nullptr)
        summaryPanel_->Hide();
    if (Task().State == kEnding) {
        RequestClose();
        return;
    }
    controlPanel_->ShowStatus(5);
    LayoutInfoMessage("KONIEC TRENINGU");
    ShowInfoMessage("KONIEC TRENINGU", 7);
    Task().State = kEnding;
}

} // namespace sentara
