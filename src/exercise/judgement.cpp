// Judging an answer and what follows it: the judgement screens, the
// feedback texts and sounds, the complete sentences, the spoken replays and
// the control-panel buttons that lead there.
#include "controls/control_panel.h"
#include "exercise/exercise_window.h"
#include "exercise/sentence_layout.h"
#include "exercise/window_colours.h"
#include "model/hints.h"
#include "model/resource_names.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "toolkit/label.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace sentara {

using namespace sentara::literals;

namespace {

// Playback flags of the archive: wait for the end, or start and go on.
constexpr int kSoundSync = 0;
constexpr int kSoundAsync = 1;

} // namespace

// --- Sounds ----------------------------------------------------------------------

void TSentaraFormMain::PaintPending()
{
    // Nothing is painted while a sound is waited for (the event loop does
    // not run): what the steps before it changed goes on screen first. Only
    // the parts marked as changed are painted: a control shown or changed
    // posts an UpdateLater that marks its area, the window's UpdateRequest
    // then paints every marked area.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

void TSentaraFormMain::PlaySync(std::string_view cp1250Name)
{
    PaintPending();
    const TimeValue before = Now();
    scenario_->archive.PlayWave(cp1250Name, kSoundSync, false);
    // The sounds after a judgement block the thread, and no tick marks that
    // time as outside the reaction time: it is added here, so the task
    // records the time up to its judgement.
    const int state = scenario_->task.State;
    if (state != kAnswering && state != kWaiting)
        Task().PauseTime += std::max<TimeValue>(0, Now() - before);
}

void TSentaraFormMain::PlayAsync(std::string_view cp1250Name)
{
    scenario_->archive.PlayWave(cp1250Name, kSoundAsync, false);
}

void TSentaraFormMain::SpeakSentence(int sentence, bool complete)
{
    const std::string text = DisplayText(sentence, kCompleteSentence);
    const ResourceNames names = SoundNames(complete ? CompleteSoundName(text) : CutOffSoundName(text));
    PlaySync(scenario_->archive.FindEntry(names.first) >= 0 ? names.first : names.second);
}

// --- Judgement -------------------------------------------------------------------

void TSentaraFormMain::JudgeCorrect()
{
    CThisCwiczenie& task = Task();
    task.IsCorrect = true;
    resultPending_ = true;
    controlPanel_->ShowStatus(5);
    task.State = kJudged;
    task.Countdown = 1 / pace_;
}

void TSentaraFormMain::JudgeIncorrect()
{
    CThisCwiczenie& task = Task();
    task.IsCorrect = false;
    resultPending_ = true;
    task.State = kJudged;
    task.Countdown = 1 / pace_;
    controlPanel_->ShowStatus(5);
}

void TSentaraFormMain::TimeOut()
{
    CThisCwiczenie& task = Task();
    // A time-out judges the task as well: it counts as wrong, timed out.
    resultPending_ = true;
    task.State = kReactionOver;
    task.Countdown = 4;
    task.SoundPending = true;
    controlPanel_->HideClock();
}

void TSentaraFormMain::ShowJudgementLabel(std::string_view cp1250Text, tk::TColor colour)
{
    // Each change of the label's font or text measures it again: only what
    // differs from the last judgement is set.
    tk::TFont& font = LDobrzeZle->Font();
    if (font.Size() != 40)
        font.SetSize(40);
    if (font.Color() != colour)
        font.SetColor(colour);
    if (LDobrzeZle->Caption() != cp1250Text)
        LDobrzeZle->SetCaption(cp1250Text);
    LDobrzeZle->SetLeft((Width() - LDobrzeZle->Width()) / 2);
    // Just above the control panel: the strip of the window's last eighth
    // belongs to the panel, which would cover the text there.
    const int top = Height() - Height() / 8;
    LDobrzeZle->SetTop(std::min(top, PCenter->Height() - LDobrzeZle->Height()));
    LDobrzeZle->Show();
    // The judgement is on screen at once, before the panel's message and
    // whatever sound follows.
    LDobrzeZle->Repaint();
}

void TSentaraFormMain::JudgementFeedback()
{
    const CThisProperties& settings = scenario_->settings;
    const bool correct = Task().IsCorrect;
    if (settings.auditoryFeedback)
        PlaySync(correct ? "_ping_dobrze.wav" : "_ping_zle.wav");
    if (!settings.visualFeedback)
        return;
    ShowJudgementLabel(correct ? "DOBRZE!" : "ŹLE!"_cp, correct ? kCorrectColour : kIncorrectColour);
    controlPanel_->ShowButton(false, "PMinalCzas");
    controlPanel_->ShowStatus(correct ? 0 : 1);
}

void TSentaraFormMain::ShowCorrectAnswer(int n, bool keepJudgement)
{
    CThisCwiczenie& task = Task();
    task.State = kShowAnswer;
    task.Countdown = (n / pace_) * 2;
    if (!keepJudgement)
        LDobrzeZle->Hide();
    PlaySync("_silence_1_0.wav");
    const int count = SingleSentenceMode() ? std::min<int>(1, sentenceLabels_.size())
                                           : static_cast<int>(sentenceLabels_.size());
    for (int j = 0; j < count; ++j) {
        sentenceLabels_[j]->SetCaption(SqueezeBlanks(DisplayText(j, kCompleteSentence)));
        Repaint();
        if (scenario_->PrezDzwZdan) {
            SpeakSentence(j, true);
            PlaySync("_silence_1_0.wav");
            PlaySync("_silence_1_0.wav");
        }
    }
}

void TSentaraFormMain::ShowRightAnswerAfterTimeOut()
{
    CThisCwiczenie& task = Task();
    task.IsCorrect = false;
    controlPanel_->ShowStatus(5);
    controlPanel_->ShowButton(false, "PMinalCzas");
    controlPanel_->ShowStatus(4);
    Repaint();
    if (scenario_->settings.auditoryFeedback)
        PlaySync("prawidłowe wykonanie.wav"_cp);
    task.SoundPending = false;
    ShowCorrectAnswer(6);
}

// --- Spoken sentence -------------------------------------------------------------

void TSentaraFormMain::ReplaySentence()
{
    CThisCwiczenie& task = Task();
    if (!Settings().Read().spokenSentences || task.Replays >= scenario_->maxReplays)
        return;
    ++task.Replays;
    if (task.Replays < scenario_->maxReplays)
        controlPanel_->ShowLoudspeaker();
    else
        controlPanel_->HideLoudspeaker();
    const int sentence = SingleSentenceMode() ? 0 : groupIndex_;
    if (!sentenceLabels_.empty() && sentence < static_cast<int>(sentenceLabels_.size()))
        SpeakSentence(sentence, sentence == 0 && task.sentenceCount >= 2 && scenario_->settings.PokazWykon);
    task.StartTime = Now();
}

// --- Control-panel buttons ----------------------------------------------------------

bool TSentaraFormMain::ClickAccepted(bool alsoWaiting) const
{
    const int state = scenario_->task.State;
    return scenario_->settings.pointerInput &&
           (state == kAnswering || state == kReactionOver || (alsoWaiting && state == kWaiting));
}

void TSentaraFormMain::LTakClick()
{
    if (!ClickAccepted())
        return;
    if (scenario_->Samodzielny && Task().State == kReactionOver) {
        Task().SoundPending = true;
        ShowRightAnswerAfterTimeOut();
        return;
    }
    JudgeCorrect();
}

void TSentaraFormMain::LNieClick()
{
    if (ClickAccepted())
        JudgeIncorrect();
}

void TSentaraFormMain::LMinalCzasClick()
{
    if (ClickAccepted())
        ShowRightAnswerAfterTimeOut();
}

void TSentaraFormMain::LNextClick()
{
    if (!ClickAccepted(true))
        return;
    groupIndex_ = (groupIndex_ + 1) % 4;
    Task().Replays = 0;
    ReplaySentence();
}

void TSentaraFormMain::RegisterHandlers()
{
    auto handler = [this](const char* where, void (TSentaraFormMain::*click)()) {
        return [this, where, click] { Guarded(where, [this, click] { (this->*click)(); }); };
    };
    controlPanel_->SetHandler(0, handler("LTakClick", &TSentaraFormMain::LTakClick));
    controlPanel_->SetHandler(1, handler("LNieClick", &TSentaraFormMain::LNieClick));
    controlPanel_->SetHandler(2, handler("LMinalCzasClick", &TSentaraFormMain::LMinalCzasClick));
    controlPanel_->SetHandler(4, handler("LTakClick", &TSentaraFormMain::LTakClick));
    controlPanel_->SetHandler(3, handler("ReplaySentence", &TSentaraFormMain::ReplayClick));
    controlPanel_->SetHandler(8, handler("LNextClick", &TSentaraFormMain::LNextClick));
}

void TSentaraFormMain::ReplayClick()
{
    // The loudspeaker has no state condition of its own; it is a pointer
    // input like the buttons.
    if (scenario_->settings.pointerInput)
        ReplaySentence();
}

} // namespace sentara
