// Whole trainings under a test's control. The exercise window runs its
// real modal showing; the test's script runs inside that modal loop and
// steps the training: a tick is a call (the window's timer makes no ticks
// of its own), the clock is a fake one that moves a second per tick and by
// the length of every sound waited for, keys and clicks are real toolkit
// events, sounds go to a recording device, and message boxes are recorded.
//
//   TrainingArchive archive;
//   TrainingDriver driver(archive);
//   driver.Set("SentaraRBSamodzielny", "1");
//   driver.Run([](TrainingDriver& d) {
//       d.TickUntilState(kAnswering);
//       d.Press(tk::vk::Return);
//       d.TickUntilState(kAnswering);
//       d.Press(tk::vk::Escape);
//       d.Press(tk::vk::Escape);
//   });
//   EXPECT_EQ(driver.Callbacks().at(0).totals.Correct, 1);
#pragma once

#include "exercise/exercise_states.h"
#include "exercise/exercise_window.h"
#include "platform/clock.h"
#include "platform/sound_device.h"
#include "settings/sentara_panel_form.h"
#include "toolkit/message_box.h"
#include "training_archive.h"

#include <sentara/plugin.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sentara::testing {

// One callback as the host received it, the texts copied.
struct CallbackRecord {
    TRN_RESULTS totals{};
    std::string props;   // CP1250, "" for a null text
    std::string script;
};

// What the screen showed; a new entry whenever any of it changed. Texts UTF-8.
struct ScreenRecord {
    int state = 0;
    std::string info;                    // the message label, while the task area is hidden
    std::vector<std::string> sentences;  // the sentence lines, while the task area shows
    std::string status;                  // the control panel's status text, when shown
    std::string judgement;               // "DOBRZE!" / "ŹLE!", when shown
    bool summary = false;                // the pause summary panel shows
};

struct PlayedSound {
    std::string name;  // UTF-8 entry name; "?" for bytes no entry holds
    bool async = false;
};

class TrainingDriver {
public:
    explicit TrainingDriver(const TrainingArchive& archive, std::uint32_t seed = 1);
    ~TrainingDriver();
    TrainingDriver(const TrainingDriver&) = delete;
    TrainingDriver& operator=(const TrainingDriver&) = delete;

    // --- Before a training ------------------------------------------------------
    // A setting of the settings panel by its final name, as the therapist
    // would make it (ApplyPanelSetting); a refused setting fails the test.
    void Set(std::string_view key, std::string_view value);
    // The same written "KEY=VALUE".
    void Set(std::string_view keyEqualsValue);
    void SetSeed(std::uint32_t seed);

    // One training as the host starts it: the two numbers, the settings
    // form, the modal showing. `script` runs inside the modal loop; a
    // training it leaves running is ended with Esc (leftRunning() tells).
    // Returns the window's modal result.
    int Run(std::int32_t first, std::int32_t second, const std::function<void(TrainingDriver&)>& script);
    int Run(const std::function<void(TrainingDriver&)>& script) { return Run(0, 0, script); }

    // --- Inside a script -------------------------------------------------------------
    // The window shows and no closing was asked for.
    bool Running() const;
    // n seconds: each moves the clock on and, while the timer is on, runs
    // one tick. False once the training has ended.
    bool Tick(int n = 1);
    // Ticks until `done` holds (checked before each tick) or the training
    // ends, at most `limit` ticks; true when `done` held.
    bool TickUntil(const std::function<bool()>& done, int limit = 2000);
    bool TickUntilState(int state, int limit = 2000);
    // Key down and up, or one of them, as real key events to the window.
    bool Press(int virtualKey);
    bool KeyDown(int virtualKey);
    bool KeyUp(int virtualKey);
    // A real mouse click on a control-panel button by name ("PDobrze",
    // "PDalej", ...) or on "loudspeaker". False when it is not on screen.
    bool Click(std::string_view name);
    bool Shown(std::string_view name) const;

    int State() const;
    std::vector<std::string> Sentences() const;
    std::string Info() const;
    std::string Status() const;
    std::string Judgement() const;
    ScreenRecord Screen() const;

    // --- What happened ---------------------------------------------------------------
    const std::vector<ScreenRecord>& Screens() const { return screens_; }
    // True when a screen of `state` with the info text `infoUtf8` was seen.
    bool SawInfo(int state, std::string_view infoUtf8) const;
    std::vector<PlayedSound> Sounds() const;
    std::vector<std::string> SoundNames() const;
    void ClearSounds();
    const std::vector<CallbackRecord>& Callbacks() const { return callbacks_; }
    // Log messages of the window and its scenario, UTF-8, in order.
    const std::vector<std::string>& Log() const { return log_; }
    // The log messages that begin with `prefixUtf8`.
    std::vector<std::string> LogWith(std::string_view prefixUtf8) const;
    const std::vector<tk::TMessage>& Messages() const { return messages_.Messages(); }
    bool leftRunning() const { return leftRunning_; }
    // Drops the callbacks, log messages, screens and sounds kept so far, so
    // a long run holds only what the window itself holds.
    void ForgetRecords();

    TSentaraFormMain& Window() { return *window_; }
    TSentaraPanelForm& Form() { return *form_; }
    FakeClock& Clock() { return clock_; }
    RecordingSoundDevice& SoundDevice() { return sound_; }

private:
    static void RecordCallback(const TRN_RESULTS* results);
    void RunScript(const std::function<void(TrainingDriver&)>& script);
    void AfterStep();
    void EndIfRunning();

    const TrainingArchive& archive_;
    FakeClock clock_;
    ScopedClock scopedClock_{clock_};
    RecordingSoundDevice sound_;
    tk::ScopedMessageRecorder messages_;
    std::vector<std::string> log_;
    std::unique_ptr<TSentaraPanelForm> form_;
    std::unique_ptr<TSentaraFormMain> window_;
    std::vector<CallbackRecord> callbacks_;
    std::vector<ScreenRecord> screens_;
    bool leftRunning_ = false;
};

} // namespace sentara::testing
