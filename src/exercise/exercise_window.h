// TSentaraFormMain: the full-screen exercise window. One object lives from
// the module's start to its end; every modal showing is one training, run
// by a one-second timer through the screens of ExerciseState: the opening
// instruction, each task with its judgement, feedback and complete answer,
// pauses with the summary panel, level-change notices and the closing
// message. Closing folds the results into the totals, writes the closing
// lines to the log and hands the totals to the host's callback.
//
// Every event the window handles (show, timer tick, key, click, close) runs
// behind one guard: an error inside it is shown in a message box and ends
// the training through the ordinary closing, so the modal showing always
// ends and the callback still runs exactly once.
#pragma once

#include "exercise/exercise_states.h"
#include "model/material_loader.h"
#include "model/scenario.h"
#include "model/settings_link.h"
#include "platform/time_value.h"
#include "toolkit/form.h"

#include <sentara/plugin.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tk {
class TLabel;
class TPanel;
class TShape;
class TTimer;
}  // namespace tk

namespace sentara {

class ControlPanel;
class InfoPanel;
class TLInfo;
class TMyImage;
class TSentaraPanelForm;

class TSentaraFormMain : public tk::TForm {
public:
    // Loads the material from orv_Sentara.dat next to the running program.
    explicit TSentaraFormMain(tk::TControl* owner = nullptr);
    // Same with an explicit archive (tests, tools).
    TSentaraFormMain(tk::TControl* owner, const std::filesystem::path& archivePath);
    // Same, with every log line going to `log` instead of the daily log
    // (tests, tools).
    TSentaraFormMain(tk::TControl* owner, const std::filesystem::path& archivePath, LogSink log);
    // With a scenario whose material is loaded and checked already.
    TSentaraFormMain(tk::TControl* owner, LoadedScenario loaded);
    ~TSentaraFormMain() override;

    bool loadFailed() const;
    int archiveStatus() const;            // 0 when the archive opened, else -1
    void SetCallback(ResultsCallback callback);   // may be null
    void SetHostArgs(int32_t first, int32_t second);  // HostArg1/HostArg2 of the totals
    // The settings form whose panel Panel_Sentara supplies the settings and the Props
    // text (scenario.settingsPanel); null = built-in defaults (FixedSettings).
    void SetSettingsForm(TSentaraPanelForm* form);
    // ShowModal() (inherited from tk::TForm) runs one training and returns after close.
    CThisScenario& scenario();            // for tests and tools

    // Another view of the settings than a settings form (tests, tools); the
    // link must outlive the trainings it serves. Null goes back to the
    // built-in defaults.
    void SetSettingsLink(SettingsLink* link);

    // --- Events, as the toolkit delivers them ------------------------------
    // A tick of TimerSec: one step of the state machine.
    void TimerSecTimer();
    void FormShow();
    void FormResize();
    void FormKeyDown(int& key, tk::TShiftState shift);
    void FormKeyUp(int& key, tk::TShiftState shift);
    void FormClose(tk::TCloseAction& action);

    // --- What the screen holds -----------------------------------------------
    // The task area is made with the window; the controls on it (and the
    // summary panel) at the first training, null until then.
    tk::TPanel* PCenter = nullptr;    // the task area above the control panel
    tk::TLabel* LDobrzeZle = nullptr; // "DOBRZE!" / "ŹLE!"
    tk::TTimer* TimerSec = nullptr;   // the one-second timer, off between trainings
    TLInfo* infoLabel = nullptr;      // full-window messages
    TMyImage* picture = nullptr;      // the framed picture of the task
    tk::TLabel* captionLabel = nullptr;  // caption on the picture
    tk::TShape* frameShape = nullptr;    // the box behind the sentences
    // Null between trainings: made at every show, released at closing.
    ControlPanel* controlPanel() const { return controlPanel_; }
    // Null until the first training, then kept.
    InfoPanel* summaryPanel() const { return summaryPanel_; }
    const std::vector<tk::TLabel*>& sentenceLabels() const { return sentenceLabels_; }

    // --- Training state --------------------------------------------------
    int State() const;
    int Countdown() const;
    bool usrBreak() const { return usrBreak_; }
    bool keysBlocked() const { return keysBlocked_; }
    int pace() const { return pace_; }
    int startLevel() const { return startLevel_; }
    int groupIndex() const { return groupIndex_; }
    int frameWidth() const { return frameWidth_; }
    TimeValue showTime() const { return showTime_; }
    // Number of results callbacks made since the window was created.
    int callbacksMade() const { return callbacksMade_; }
    // The last training ended through an error (shown in a message box)
    // rather than by its own rules.
    bool trainingFailed() const { return trainingFailed_; }

    // The share of the window's width the picture takes: `share` on screens
    // up to 4:3, less on wider ones (the height of a 4:3 screen's picture).
    static float PictureShare(float share, int width, int height);

private:
    void Construct(bool materialLoaded);
    void CreateTaskScreen();
    // Runs one event body; an error in it ends the training cleanly.
    void Guarded(std::string_view where, const std::function<void()>& body);
    void EndAfterError(std::string_view where, const std::string& what);
    // Closes the window; nothing of the training runs after the request.
    void RequestClose();
    // The pace as countdowns may divide by it: 1 to 3.
    static int WorkingPace(int pace);

    // Show and geometry (exercise_window.cpp).
    void BuildControlPanel();
    void LayoutInfoMessage(std::string_view cp1250Text);
    SettingsLink& Settings() const;
    void AskForPace();

    // The state machine (training_loop.cpp).
    bool CountedOut();
    void AddSecondToTask();
    void AnsweringTick();
    // Training time used so far, pauses left out.
    TimeValue TrainingTimeUsed() const;
    bool TrainingTimeOver() const;
    void MessageRunOut();
    void IntroRunOut();
    void FeedbackRunOut();
    void JudgedRunOut();
    // The totals as a closing now would report them, for the pause summary.
    TRN_RESULTS TotalsSoFar() const;
    void ReactionOverTick();
    void ShowInfoMessage(std::string_view cp1250Text, int n);
    void TogglePause();
    void Pause();
    void Resume();
    void EndWithEsc();
    void UpdateStatusTexts();
    void SetClockFromReaction();
    int DisplayedTrainingMinutes() const;

    // Task screens (task_screen.cpp).
    void ClearTaskScreen();
    void StartTask();
    void FinishTask();
    // One CWyniki for the task on screen into the scenario, once it was
    // judged (by the therapist, the patient or the reaction time) and only
    // once, whatever ends it: the next task, the training time, Esc, an
    // error. Does nothing for a task not judged yet.
    void RecordTask();
    void MakeSentenceLabels();
    void PlaceSentenceBox();
    void ShowTaskPicture();
    void ShowCaption();
    void PlaceCaptionOnPicture();
    int HintKind() const;
    std::string DisplayText(int sentence, int kind) const;
    bool WorkedExample() const;
    bool SingleSentenceMode() const;

    // Judgement and feedback (judgement.cpp).
    void JudgeCorrect();
    void JudgeIncorrect();
    void TimeOut();
    void JudgementFeedback();
    void ShowJudgementLabel(std::string_view cp1250Text, tk::TColor colour);
    // Panel message "PRAWIDŁOWE WYKONANIE", its announcement, then the
    // complete sentences: the end of a task whose time ran out.
    void ShowRightAnswerAfterTimeOut();
    void ReplayClick();
    // With keepJudgement the judgement text stays shown (the caller shows
    // it again right after).
    void ShowCorrectAnswer(int n, bool keepJudgement = false);
    void ReplaySentence();
    void LTakClick();
    void LNieClick();
    void LMinalCzasClick();
    void LNextClick();
    bool ClickAccepted(bool alsoWaiting = false) const;
    void RegisterHandlers();

    // Sounds (judgement.cpp). PlaySync paints what changed first.
    void PaintPending();
    void PlaySync(std::string_view cp1250Name);
    void PlayAsync(std::string_view cp1250Name);
    void SpeakSentence(int sentence, bool complete);

    // Closing (training_close.cpp).
    void ReportResults(double percent, bool usrBreak);
    void ReleaseControlPanel();

    CThisCwiczenie& Task();

    std::unique_ptr<CThisScenario> scenario_;
    std::unique_ptr<FixedSettings> defaultSettings_;
    std::unique_ptr<SettingsLink> formLink_;
    SettingsLink* settings_ = nullptr;

    bool usrBreak_ = false;
    InfoPanel* summaryPanel_ = nullptr;
    bool keysBlocked_ = false;
    int startLevel_ = 1;
    ControlPanel* controlPanel_ = nullptr;
    int pace_ = 1;
    int frameWidth_ = 10;
    TimeValue showTime_ = 0;  // date and time the training window showed
    ResultsCallback callback_ = nullptr;
    std::vector<tk::TLabel*> sentenceLabels_;
    bool loadFailed_ = false;
    int groupIndex_ = 0;
    // The task on screen was judged and is not recorded yet.
    bool resultPending_ = false;
    // The box around the sentence lines: its upper and lower bound.
    int upperBound_ = 0;
    int lowerBound_ = 0;

    // Closing bookkeeping: one report per showing, even after an error.
    bool reported_ = false;
    bool closeRequested_ = false;
    bool trainingFailed_ = false;
    int callbacksMade_ = 0;
};

}  // namespace sentara
