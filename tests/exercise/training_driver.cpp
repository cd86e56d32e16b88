/*
 * Runs a whole training inside one Run() call: the script is queued as an event, ShowModal()
 * blocks in its own loop, and the script then steps the window from inside that loop. Ticks, keys
 * and clicks that get through end in AfterStep(), which lets a queued closing run and keeps the
 * screen if it changed. The host callback is a plain function, so it finds its driver through the
 * file-level currentDriver, which Run() sets before the showing and clears after it. The reading
 * methods look at the live window, while the record methods look at what the steps have collected.
 */
#include "training_driver.h"

#include "controls/control_panel.h"
#include "exercise/info_label.h"
#include "exercise/info_panel.h"
#include "platform/random.h"
#include "platform/text.h"
#include "settings/panel_assignment.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/timer.h"
#include "toolkit/virtual_keys.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace sentara::testing {

namespace {

// The driver whose training runs: the host's callback is a plain function.
TrainingDriver* currentDriver = nullptr;

std::string Utf8(std::string_view cp1250) { return Cp1250ToUtf8(cp1250); }

// The event is delivered synchronously, so it can live on the stack. A release reports no held
// buttons, because Qt leaves the button being released out of that set.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint at)
{
    const QPointF local(at);
    const QPointF global(widget->mapToGlobal(at));
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent event(type, local, local, global, Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

// Keeps a reference to the archive, so the archive has to outlive the driver.
TrainingDriver::TrainingDriver(const TrainingArchive& archive, std::uint32_t seed)
    : archive_(archive)
{
    SetSoundDevice(&sound_);
    form_ = MakeOffscreenSettingsForm();
    window_ = std::make_unique<TSentaraFormMain>(
        nullptr, archive.path(), [this](const std::string& message) { log_.push_back(Utf8(message)); });
    // Ticks come from the script alone; Enabled still says whether the
    // window wants them.
    window_->TimerSec->SetInterval(0);
    // Seeding comes after the form and the window are built, so numbers drawn during their
    // construction cannot shift the sequence a script sees.
    SeedRandom(seed);
}

TrainingDriver::~TrainingDriver()
{
    // The order matters: the window was given a bare pointer to the form, so it goes first, and
    // the sound device stays installed until both are gone. The device is a member, so the global
    // pointer must be cleared before the members are destroyed.
    window_.reset();
    form_.reset();
    SetSoundDevice(nullptr);
    if (currentDriver == this)
        currentDriver = nullptr;
}

void TrainingDriver::Set(std::string_view key, std::string_view value)
{
    if (auto error = ApplyPanelSetting(*form_, key, value))
        ADD_FAILURE() << "setting " << key << "=" << value << " refused: " << *error;
}

void TrainingDriver::Set(std::string_view keyEqualsValue)
{
    // Splits at the first '=', so "A=b=c" sets A to "b=c" and "A=" sets A to an empty value.
    const auto equals = keyEqualsValue.find('=');
    if (equals == std::string_view::npos) {
        ADD_FAILURE() << "not KEY=VALUE: " << keyEqualsValue;
        return;
    }
    Set(keyEqualsValue.substr(0, equals), keyEqualsValue.substr(equals + 1));
}

void TrainingDriver::SetSeed(std::uint32_t seed) { SeedRandom(seed); }

void TrainingDriver::ForgetRecords()
{
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    // With no screen left, the next AfterStep() stores one even if nothing changed.
    std::vector<CallbackRecord>().swap(callbacks_);
    std::vector<std::string>().swap(log_);
    std::vector<ScreenRecord>().swap(screens_);
    sound_.clear();
}

// --- Running a training --------------------------------------------------------------

void TrainingDriver::RecordCallback(const TRN_RESULTS* results)
{
    // Results that arrive while no Run() is active are dropped.
    if (currentDriver == nullptr || results == nullptr)
        return;
    CallbackRecord record;
    record.totals = *results;
    record.props = results->Props != nullptr ? results->Props : "";
    record.script = results->Script != nullptr ? results->Script : "";
    // The texts are valid only during the call.
    record.totals.Props = nullptr;
    record.totals.Script = nullptr;
    currentDriver->callbacks_.push_back(record);
}

int TrainingDriver::Run(std::int32_t first, std::int32_t second,
                        const std::function<void(TrainingDriver&)>& script)
{
    // One pointer serves every driver, so trainings cannot be nested: the inner Run() would leave
    // it null and the outer training's callbacks would be lost.
    currentDriver = this;
    leftRunning_ = false;
    // Callbacks and log messages are not cleared here, so a second Run() appends to those of the
    // first.
    sound_.clear();
    screens_.clear();
    window_->SetCallback(&TrainingDriver::RecordCallback);
    // What ShowExerForm does before the modal showing.
    window_->SetHostArgs(first, second);
    window_->SetSettingsForm(form_.get());
    // Queued, not called: the script must start once the modal loop turns. Before the showing
    // Running() is false, and Tick() or KeyDown() would give up at once.
    QMetaObject::invokeMethod(
        qApp, [this, script] { RunScript(script); }, Qt::QueuedConnection);
    const int result = window_->ShowModal();
    currentDriver = nullptr;
    return result;
}

void TrainingDriver::RunScript(const std::function<void(TrainingDriver&)>& script)
{
    // Stores the opening screen before the script acts on it.
    AfterStep();
    script(*this);
    EndIfRunning();
}

// Gets the window out of its modal loop after a script that did not, since ShowModal() would
// otherwise keep the test waiting.
void TrainingDriver::EndIfRunning()
{
    if (!Running()) {
        AfterStep();
        return;
    }
    leftRunning_ = true;
    // Esc shows the closing message, a second Esc closes; when keys are
    // blocked the closing message runs out by itself.
    Press(tk::vk::Escape);
    Press(tk::vk::Escape);
    for (int i = 0; i < 100 && Running(); ++i)
        Tick();
    if (Running()) {
        ADD_FAILURE() << "the training could not be ended";
        // The failure above does not stop the function, so this last attempt to leave the loop is
        // still made.
        window_->Close();
    }
    AfterStep();
}

bool TrainingDriver::Running() const
{
    // Both tests are needed: once a closing is asked for the result is set, but the window can
    // stay visible until the queued closing runs.
    return window_->Visible() && window_->ModalResult() == tk::mrNone;
}

void TrainingDriver::AfterStep()
{
    // A closing asked for runs now (it is queued), so the callback is in
    // once the step that ended the training returns.
    if (window_->ModalResult() != tk::mrNone)
        QCoreApplication::processEvents();
    ScreenRecord now = Screen();
    // Compares with the latest entry alone, so screens A, A, B, A are kept as A, B, A. A state the
    // window passes through within one step leaves no entry.
    if (screens_.empty() || now.state != screens_.back().state || now.info != screens_.back().info ||
        now.sentences != screens_.back().sentences || now.status != screens_.back().status ||
        now.judgement != screens_.back().judgement || now.summary != screens_.back().summary)
        screens_.push_back(std::move(now));
}

bool TrainingDriver::Tick(int n)
{
    for (int i = 0; i < n; ++i) {
        if (!Running())
            return false;
        // The clock moves before the tick, and also while the timer is off: Tick(5) with a
        // disabled timer is five seconds and no tick. If the third second ends the training, the
        // clock has moved by three.
        clock_.AdvanceSeconds(1);
        if (window_->TimerSec->Enabled())
            window_->TimerSec->Fire();
        AfterStep();
    }
    return Running();
}

bool TrainingDriver::TickUntil(const std::function<bool()>& done, int limit)
{
    // `done` is asked once more after the last tick or after the end of the training, so waiting
    // for !Running() gives true. A limit of 0 asks once and makes no tick.
    for (int i = 0; i < limit; ++i) {
        if (done())
            return true;
        if (!Tick())
            return done();
    }
    return done();
}

bool TrainingDriver::TickUntilState(int state, int limit)
{
    // Running() is part of the condition because a closing window may still report the awaited
    // state. A window already in that state passes without a tick, so a script must leave a state
    // before waiting for its next occurrence.
    return TickUntil([this, state] { return Running() && State() == state; }, limit);
}

bool TrainingDriver::KeyDown(int virtualKey)
{
    if (!Running())
        return false;
    const bool sent = tk::SendKey(window_->Widget(), virtualKey, true);
    AfterStep();
    return sent;
}

bool TrainingDriver::KeyUp(int virtualKey)
{
    if (!Running())
        return false;
    const bool sent = tk::SendKey(window_->Widget(), virtualKey, false);
    AfterStep();
    return sent;
}

// Returns the outcome of the key-down alone. The release bypasses KeyUp(), which refuses once
// Running() is false.
bool TrainingDriver::Press(int virtualKey)
{
    const bool down = KeyDown(virtualKey);
    // The release goes out even when the press ended the training.
    if (window_->Visible())
        tk::SendKey(window_->Widget(), virtualKey, false);
    AfterStep();
    return down;
}

namespace {

// Looks among the panel's direct children by exact name. An unknown name gives null, so a misspelt
// one reads in Shown() and Click() just like a hidden control.
tk::TControl* PanelControl(ControlPanel* panel, std::string_view name)
{
    if (panel == nullptr)
        return nullptr;
    if (name == "loudspeaker")
        return panel->Loudspeaker();
    if (name == "clock")
        return panel->Clock();
    for (tk::TControl* child : panel->Children()) {
        if (child->Name() == name)
            return child;
    }
    return nullptr;
}

} // namespace

bool TrainingDriver::Shown(std::string_view name) const
{
    const tk::TControl* control = PanelControl(window_->controlPanel(), name);
    return control != nullptr && control->Showing();
}

bool TrainingDriver::Click(std::string_view name)
{
    if (!Running())
        return false;
    tk::TControl* control = PanelControl(window_->controlPanel(), name);
    if (control == nullptr || !control->Showing())
        return false;
    QWidget* widget = control->Widget();
    const QPoint centre(widget->width() / 2, widget->height() / 2);
    SendMouse(widget, QEvent::MouseButtonPress, centre);
    SendMouse(widget, QEvent::MouseButtonRelease, centre);
    AfterStep();
    // True means the click was delivered to a control on screen, not that the control reacted to
    // it.
    return true;
}

// --- Reading the screen ----------------------------------------------------------------

int TrainingDriver::State() const { return window_->State(); }

std::vector<std::string> TrainingDriver::Sentences() const
{
    std::vector<std::string> texts;
    if (window_->PCenter->Visible())
        for (const tk::TLabel* label : window_->sentenceLabels())
            texts.push_back(Utf8(label->Caption()));
    return texts;
}

std::string TrainingDriver::Info() const
{
    // The opposite condition to the one in Sentences(), so at most one of the two returns anything
    // for a given screen.
    if (window_->infoLabel == nullptr || window_->PCenter->Visible())
        return {};
    return Utf8(window_->infoLabel->Caption());
}

std::string TrainingDriver::Status() const
{
    const ControlPanel* panel = window_->controlPanel();
    if (panel == nullptr || panel->StatusLabel() == nullptr || !panel->StatusLabel()->Visible())
        return {};
    return Utf8(panel->StatusLabel()->Caption());
}

std::string TrainingDriver::Judgement() const
{
    const tk::TLabel* label = window_->LDobrzeZle;
    if (!label->Visible() || !window_->PCenter->Visible())
        return {};
    return Utf8(label->Caption());
}

// A field added here must also join the comparison in AfterStep(), or a change in it alone makes
// no entry.
ScreenRecord TrainingDriver::Screen() const
{
    ScreenRecord screen;
    screen.state = State();
    screen.info = Info();
    screen.sentences = Sentences();
    screen.status = Status();
    screen.judgement = Judgement();
    screen.summary = window_->summaryPanel() != nullptr && window_->summaryPanel()->Visible();
    return screen;
}

bool TrainingDriver::SawInfo(int state, std::string_view infoUtf8) const
{
    for (const ScreenRecord& screen : screens_)
        if (screen.state == state && screen.info == infoUtf8)
            return true;
    return false;
}

// --- Records ------------------------------------------------------------------------

std::vector<PlayedSound> TrainingDriver::Sounds() const
{
    std::vector<PlayedSound> played;
    for (const RecordingSoundDevice::Event& event : sound_.events()) {
        if (event.kind != RecordingSoundDevice::Event::PlayMemory)
            continue;
        // The played bytes are identified by looking them up in the archive, which works because
        // its waves differ from each other.
        const std::string name = archive_.NameOfWave(event.wave);
        played.push_back({name.empty() ? "?" : Utf8(name), event.mode == PlayMode::Async});
    }
    return played;
}

std::vector<std::string> TrainingDriver::SoundNames() const
{
    std::vector<std::string> names;
    for (const PlayedSound& sound : Sounds())
        names.push_back(sound.name);
    return names;
}

void TrainingDriver::ClearSounds() { sound_.clear(); }

std::vector<std::string> TrainingDriver::LogWith(std::string_view prefixUtf8) const
{
    std::vector<std::string> lines;
    for (const std::string& line : log_)
        if (line.rfind(prefixUtf8, 0) == 0)
            lines.push_back(line);
    return lines;
}

} // namespace sentara::testing
