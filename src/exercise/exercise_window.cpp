/*
 * Runs the main window of a training: the constructors load a scenario and wire the events,
 * showing the window starts a training, and keys judge, replay, pause or end it. The timer, show,
 * resize and key handlers go through Guarded, which turns an exception into a log entry, a close
 * request and a message. From a close request on, closeRequested_ holds these events back until
 * the next show clears it. The task controls are made at the first successful show, so code that
 * can run earlier must check for them.
 */
#include "exercise/exercise_window.h"

#include "controls/control_panel.h"
#include "controls/framed_picture.h"
#include "exercise/info_label.h"
#include "exercise/info_panel.h"
#include "exercise/window_colours.h"
#include "platform/clock.h"
#include "platform/program_folder.h"
#include "platform/random.h"
#include "platform/text.h"
#include "settings/panel_settings_link.h"
#include "toolkit/label.h"
#include "toolkit/message_box.h"
#include "toolkit/panel.h"
#include "toolkit/screen.h"
#include "toolkit/shape.h"
#include "toolkit/timer.h"
#include "toolkit/virtual_keys.h"

#include <algorithm>
#include <exception>

namespace sentara {

using namespace sentara::literals;

// This constructor and the next two differ only in where the archive path and the log come from;
// all end in the one that takes a LoadedScenario.
TSentaraFormMain::TSentaraFormMain(tk::TControl* owner)
    : TSentaraFormMain(owner, ProgramPath(kArchiveName))
{
}

TSentaraFormMain::TSentaraFormMain(tk::TControl* owner, const std::filesystem::path& archivePath)
    : TSentaraFormMain(owner, LoadScenario(std::make_unique<CThisScenario>(archivePath)))
{
}

TSentaraFormMain::TSentaraFormMain(tk::TControl* owner, const std::filesystem::path& archivePath, LogSink log)
    : TSentaraFormMain(owner, LoadScenario(std::make_unique<CThisScenario>(archivePath, std::move(log))))
{
}

// The scenario is loaded before the form itself is built, and the outcome arrives as a flag next
// to it.
TSentaraFormMain::TSentaraFormMain(tk::TControl* owner, LoadedScenario loaded)
    : tk::TForm(owner), scenario_(std::move(loaded.scenario))
{
    // Only the scenario member was moved from, so the flag can still be read here.
    Construct(loaded.materialLoaded);
}

TSentaraFormMain::~TSentaraFormMain()
{
    // The labels and panels are children and go with the window; the
    // scenario (and its archive, which may still feed a sound) goes last.
    OnShow = nullptr;
    // The handlers capture this; with them cleared, nothing raised while the window is torn down
    // can call into it.
    OnClose = nullptr;
    OnResize = nullptr;
    if (TimerSec != nullptr)
        TimerSec->SetEnabled(false);
}

// --- Construction ---------------------------------------------------------------

void TSentaraFormMain::Construct(bool materialLoaded)
{
    SetName("SentaraFormMain");
    SetBorderStyle(tk::TBorderStyle::bsNone);
    SetColor(kDesignColour);
    Font().SetName("Arial");
    Font().SetHeight(-37);
    SetPosition(tk::TPosition::poScreenCenter);

    PCenter = new tk::TPanel(this);
    PCenter->SetName("PCenter");
    PCenter->SetBevelOuter(tk::TBevelCut::bvNone);
    PCenter->SetBevelInner(tk::TBevelCut::bvNone);
    PCenter->SetCaption("");
    PCenter->SetColor(kDesignColour);

    TimerSec = new tk::TTimer(this);
    TimerSec->SetName("TimerSec");
    TimerSec->SetEnabled(false);
    TimerSec->OnTimer = [this] { Guarded("TimerSecTimer", [this] { TimerSecTimer(); }); };

    // The flags are cleared outside Guarded, which would skip FormShow as long as closeRequested_
    // is still set from the training before.
    OnShow = [this] {
        closeRequested_ = false;  // a new training
        trainingFailed_ = false;
        Guarded("FormShow", [this] { FormShow(); });
    };
    OnResize = [this] { Guarded("FormResize", [this] { FormResize(); }); };
    // Guarded runs the body before it returns, so capturing key and shift by reference is valid,
    // and a change to key reaches the caller.
    OnKeyDown = [this](int& key, tk::TShiftState shift) {
        Guarded("FormKeyDown", [&] { FormKeyDown(key, shift); });
    };
    OnKeyUp = [this](int& key, tk::TShiftState shift) {
        Guarded("FormKeyUp", [&] { FormKeyUp(key, shift); });
    };
    // Not wrapped in Guarded: RequestClose sets closeRequested_ before it calls Close, so a
    // guarded handler would be skipped for exactly those closings.
    OnClose = [this](tk::TCloseAction& action) { FormClose(action); };

    // The fallback settings are made first so that settings_ is never null; Settings()
    // dereferences it without a check.
    defaultSettings_ = std::make_unique<FixedSettings>();
    settings_ = defaultSettings_.get();
    scenario_->settingsPanel = settings_;
    scenario_->showMessage = [](const std::string& message) { tk::ShowMessage(message); };

    if (materialLoaded) {
        TimerSec->SetEnabled(false);
        SeedRandomFromClock();
    } else {
        // A failed load is only noted here. FormShow and FormResize see the flag and request the
        // closing.
        loadFailed_ = true;
    }
}

// Made at the first training and kept: only a training shows these
// controls, and their large fonts would otherwise be loaded at the
// module's start. The order is that of the window's first design, so each
// lies over and under the same controls.
void TSentaraFormMain::CreateTaskScreen()
{
    LDobrzeZle = new tk::TLabel(PCenter);
    LDobrzeZle->SetName("LDobrzeZle");
    LDobrzeZle->Font().SetName("Arial");
    LDobrzeZle->Font().SetHeight(-45);
    LDobrzeZle->Font().SetColor(kJudgementDesignColour);
    LDobrzeZle->SetTransparent(true);
    LDobrzeZle->Hide();

    summaryPanel_ = new InfoPanel(this);
    summaryPanel_->Hide();

    // A child of the window and not of PCenter, so that it can show a message while PCenter is
    // hidden, as FormShow does for the opening instruction.
    infoLabel = new TLInfo(this);
    infoLabel->SetName("infoLabel");

    picture = new TMyImage(PCenter);
    picture->SetName("picture");

    captionLabel = new tk::TLabel(picture);
    captionLabel->SetName("captionLabel");
    captionLabel->SetTransparent(false);
    captionLabel->SetColor(kCaptionBackground);
    captionLabel->Font().SetName("Arial");
    captionLabel->Font().SetColor(tk::clBlack);
    captionLabel->SetShowAccelChar(false);
    captionLabel->Hide();

    frameShape = new tk::TShape(PCenter);
    frameShape->SetName("frameShape");
    frameShape->SetPenColor(tk::clGreen);
    frameShape->SetPenWidth(8);
    frameShape->SetBrushColor(kSentenceBackground);
    frameShape->Hide();
}

// --- Host-facing settings -------------------------------------------------------

bool TSentaraFormMain::loadFailed() const { return loadFailed_; }
int TSentaraFormMain::archiveStatus() const { return scenario_->archive.status(); }
void TSentaraFormMain::SetCallback(ResultsCallback callback) { callback_ = callback; }

void TSentaraFormMain::SetHostArgs(int32_t first, int32_t second)
{
    scenario_->totals.HostArg1 = first;
    scenario_->totals.HostArg2 = second;
}

void TSentaraFormMain::SetSettingsForm(TSentaraPanelForm* form)
{
    if (form == nullptr) {
        SetSettingsLink(nullptr);
        return;
    }
    // Assigning formLink_ destroys the link of an earlier call, so settings_ and the scenario's
    // pointer must both be redirected right after it.
    formLink_ = std::make_unique<PanelSettingsLink>(*form);
    settings_ = formLink_.get();
    scenario_->settingsPanel = settings_;
}

// The link is not owned and must outlive its use here; null returns to the default settings.
void TSentaraFormMain::SetSettingsLink(SettingsLink* link)
{
    settings_ = link != nullptr ? link : defaultSettings_.get();
    scenario_->settingsPanel = settings_;
}

SettingsLink& TSentaraFormMain::Settings() const { return *settings_; }

CThisScenario& TSentaraFormMain::scenario() { return *scenario_; }
CThisCwiczenie& TSentaraFormMain::Task() { return scenario_->task; }
int TSentaraFormMain::State() const { return scenario_->task.State; }
int TSentaraFormMain::Countdown() const { return scenario_->task.Countdown; }

// --- The guard around every event --------------------------------------------

void TSentaraFormMain::Guarded(std::string_view where, const std::function<void()>& body)
{
    // Events that still arrive after a close request are dropped, so a failed training cannot run
    // on or report a second error.
    if (closeRequested_)
        return;
    try {
        body();
    } catch (const std::exception& error) {
        EndAfterError(where, error.what());
    } catch (...) {
        // Something thrown that is not a std::exception carries no text, so the log entry ends
        // after the place and the message is empty.
        EndAfterError(where, std::string());
    }
}

void TSentaraFormMain::EndAfterError(std::string_view where, const std::string& what)
{
    trainingFailed_ = true;
    scenario_->Log("Błąd w "_cp + std::string(where) + ": " + what);
    // Closing is requested before the message is shown: events may arrive while the message box is
    // open, and by then the timer is stopped and Guarded refuses them.
    RequestClose();
    tk::ShowMessage(what);
}

void TSentaraFormMain::RequestClose()
{
    // Nothing of the training runs between the request and the closing.
    closeRequested_ = true;
    TimerSec->SetEnabled(false);
    Close();
}

// --- Show ----------------------------------------------------------------------

void TSentaraFormMain::FormShow()
{
    // These flags belong to one training and are reset at each show, since the same window can be
    // shown again.
    usrBreak_ = false;
    reported_ = false;
    resultPending_ = false;
    if (loadFailed_) {
        RequestClose();
        return;
    }
    // LDobrzeZle is the first control CreateTaskScreen makes and stands for the whole set. The set
    // is kept between trainings, whereas the control panel below is made anew at each start.
    if (LDobrzeZle == nullptr)
        CreateTaskScreen();
    controlPanel_ = new ControlPanel(this, scenario_->archive.path());
    controlPanel_->SetName("controlPanel");
    scenario_->PropertiesFromForm();
    scenario_->StartTraining();

    PCenter->Show();
    SetColor(kTrainingColour);
    PCenter->SetColor(kTrainingColour);
    showTime_ = Now();  // dated, so the working time runs on across midnight
    if (WindowState() != tk::TWindowState::wsMaximized)
        SetWindowState(tk::TWindowState::wsMaximized);
    // Called directly because a window that is already maximised gets no state change above. It
    // also gives the control panel its bounds before BuildControlPanel fills it.
    FormResize();

    BuildControlPanel();

    startLevel_ = Settings().Read().levelSpinnerPosition;
    // The clamp matters here because the countdown below is divided by pace_.
    pace_ = WorkingPace(scenario_->settings.pace);
    keysBlocked_ = false;

    ClearTaskScreen();
    PCenter->Hide();
    LayoutInfoMessage("Proszę dokończyć zdania."_cp);
    if (scenario_->settings.auditoryFeedback)
        PlayAsync(scenario_->settings.Pojedyncze ? "Prosze dokończyć zdanie.wav"_cp
                                                 : "Prosze dokończyć zdania.wav"_cp);
    // Integer division gives 6, 3 or 2 ticks for pace 1, 2 or 3.
    Task().Countdown = 6 / pace_;
    Task().State = kIntro;
    // Started last, so that the first tick finds the countdown and the state already set.
    TimerSec->SetEnabled(true);
}

void TSentaraFormMain::BuildControlPanel()
{
    const PanelValues panel = Settings().Read();
    const bool r = panel.reactionTimeOn;
    const bool s = panel.spokenSentences;
    const int both = (r ? 1 : 0) + (s ? 1 : 0);
    const bool supervised = scenario_->Nadzorowany;
    const bool single = scenario_->settings.Pojedyncze;
    const int layout = supervised ? (single ? 11 : 13) : (single ? 2 : 12);
    // The share starts at 60 when supervised and at 20 otherwise, and grows by 10 for each of
    // reaction time and spoken sentences that is on: supervised with both gives 80, unsupervised
    // with neither 20.
    const int share = (supervised ? 60 : 20) + 10 * both;

    controlPanel_->SetInfoMode(scenario_->settings.infoBar);
    controlPanel_->BuildLayout(layout, s, r, share, true, true);
    controlPanel_->SetCursorAll(Cursor());
    controlPanel_->SetInfoText(1, "Talvo");
    if (scenario_->settings.touchScreen)
        tk::Screen().SetCursor(tk::crNone);
    // Hidden while colours, frames, handlers and buttons are set, and shown again as the last
    // step.
    controlPanel_->Hide();
    controlPanel_->SetCaptionColors(tk::clRed);
    controlPanel_->SetButtonsColor(tk::clWhite);
    controlPanel_->SetFrameWidths(3);
    RegisterHandlers();
    controlPanel_->ShowButton(false, "PMinalCzas");
    controlPanel_->ShowButton(false, "PDobrze");
    controlPanel_->ShowButton(false, "PZle");
    controlPanel_->HideClock();
    controlPanel_->Show();
}

void TSentaraFormMain::LayoutInfoMessage(std::string_view cp1250Text)
{
    // The smaller limit wins, so the text fits wide and tall windows alike: 1920 x 1080 gives
    // min(45, 60) = 45. At 4:3 both are equal, as with 1024 x 768, where each is 32.
    infoLabel->Font().SetSize(std::min(ClientHeight() / 24, ClientWidth() / 32));
    infoLabel->SetTop(Height() / 3);
    infoLabel->SetCaption(cp1250Text);
}

int TSentaraFormMain::WorkingPace(int pace)
{
    // The pace divides countdowns: a list without a selection (or a dialog
    // closed without one) must not leave it at 0.
    return std::clamp(pace, 1, 3);
}

// --- Resize --------------------------------------------------------------------

void TSentaraFormMain::FormResize()
{
    if (!Visible())
        return;
    if (loadFailed_) {
        RequestClose();
        return;
    }
    // A resize before the first training's start: the screen is laid out
    // once it is made.
    if (picture == nullptr)
        return;
    // The control panel takes the bottom eighth and PCenter the rest: a client height of 1080
    // gives a panel 135 high starting at 945.
    const int panelHeight = ClientHeight() / 8;
    const int panelTop = ClientHeight() - panelHeight;
    if (controlPanel_ != nullptr)
        controlPanel_->SetBounds(0, panelTop, ClientWidth(), panelHeight);
    PCenter->SetBounds(0, 0, Width(), panelTop);

    const CThisProperties& settings = scenario_->settings;
    // setWidthProportion only stores the share; the resize call after it applies it.
    picture->setWidthProportion(PictureShare(settings.Pojedyncze ? 0.4f : 0.29f, ClientWidth(), ClientHeight()));
    picture->resize();
    // resize also sets the top from the picture's own share and the frame width from its parent,
    // so both are overridden only after it. In the other order these values would be lost.
    picture->setTop(Height() / 32);
    picture->SetVisible(settings.Obrazek);
    picture->setFrameColor(settings.Obrazek ? tk::clGreen : Color());
    picture->setFrameWidth(frameWidth_);
    // The caption is placed once the picture has its final size and position.
    if (scenario_->PodpisObr)
        PlaceCaptionOnPicture();
    infoLabel->FitToParent();
}

float TSentaraFormMain::PictureShare(float share, int width, int height)
{
    // The square picture takes a share of the width; on a screen wider than
    // 4:3 it would push the sentences under the control panel, so there it
    // is no larger than on a 4:3 screen of the same height.
    if (width <= 0 || 3 * width <= 4 * height)
        return share;
    // For 1920 x 1080 a share of 0.4 becomes 0.4 * 4320 / 5760 = 0.3. That is 576 pixels, the same
    // as 0.4 of the 1440 pixels a 4:3 screen of this height would have. The check above also keeps
    // a zero width out of the divisor.
    return share * static_cast<float>(4 * height) / static_cast<float>(3 * width);
}

// --- Keys ------------------------------------------------------------------------

void TSentaraFormMain::FormKeyDown(int& key, tk::TShiftState)
{
    if (keysBlocked_)
        return;
    // Escape and Pause come before the state check and so work on every screen. For Pause this is
    // needed: in kPaused the check below would return before TogglePause could be reached.
    if (key == tk::vk::Escape) {
        EndWithEsc();
        return;
    }
    if (key == tk::vk::Pause) {
        TogglePause();
        return;
    }
    if (Task().State != kAnswering)
        return;
    // These two keys work while a task is being answered even when keyboard input is switched off;
    // the keys after the next check do not.
    switch (key) {
    case tk::vk::Add:
        StartTask();
        return;
    case tk::vk::Multiply:
        AskForPace();
        return;
    default:
        break;
    }
    if (scenario_->settings.keyboardInput == 0)
        return;
    switch (key) {
    case tk::vk::Return:
    case 'D':
    case 'T':
        JudgeCorrect();
        break;
    case tk::vk::Space:
        ReplaySentence();
        break;
    case 'E':
        LNextClick();
        break;
    case 'N':
    case 'Z':
        // Only a supervised training accepts a judgement of incorrect from the keyboard; otherwise
        // N and Z do nothing.
        if (scenario_->Nadzorowany)
            JudgeIncorrect();
        break;
    default:
        break;
    }
}

void TSentaraFormMain::FormKeyUp(int& key, tk::TShiftState)
{
    if (keysBlocked_)
        return;
    // Tab acts on release, under the same conditions that Space needs on press in FormKeyDown.
    if (key == tk::vk::Tab && Task().State == kAnswering && scenario_->settings.keyboardInput != 0)
        ReplaySentence();
}

void TSentaraFormMain::AskForPace()
{
    const int chosen = controlPanel_->AskTempo(this, pace_);
    // 0 means that nothing was selected, and the pace stays as it is. Without this return
    // WorkingPace would turn the 0 into 1 and change the pace.
    if (chosen < 1)
        return;
    pace_ = WorkingPace(chosen);
    // Stored in the settings as well, because FormShow takes pace_ from there. A countdown already
    // running is not rescaled.
    scenario_->settings.pace = pace_;
}

} // namespace sentara
