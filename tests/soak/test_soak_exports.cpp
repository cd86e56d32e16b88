// The soak run through the exported functions, as a host runs the module:
// InitializeScriptForms once, then many trainings, each with settings
// changed on the panel by their names (the host's own PanelSettings), one
// ShowExerForm with the real exercise window, the results taken from the
// host's results relay and saved as the host saves them, into its database
// file. The module's code is linked into this program, so the test installs
// a fake clock and a silent sound device that moves the clock by the length
// of every sound waited for, and steps the window's one-second timer itself.
//
// Memory: the heap in use (mallinfo2) after the 200th training and after the
// last may differ by at most 5 MiB. The test keeps nothing per training, so
// whatever grows is the module's, the host's store or Qt's.
#include "exercise/exercise_states.h"
#include "exercise/exercise_window.h"
#include "platform/clock.h"
#include "platform/program_folder.h"
#include "platform/sound_device.h"
#include "toolkit/control.h"
#include "toolkit/timer.h"
#include "toolkit/virtual_keys.h"
#include "support/program_folder_fixture.h"
#include "training_archive.h"

#include "soak_material.h"
#include "soak_run.h"

#include "panel_settings.h"
#include "results_relay.h"
#include "training_saver.h"
#include "training_store.h"

#include <sentara/plugin.h>

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

namespace sentara::testing {
namespace {

// Plays nothing; a sound waited for moves the fake clock by its length.
class ClockedSilence final : public SoundDevice {
public:
    explicit ClockedSilence(FakeClock& clock) : clock_(clock) {}
    void Stop() override {}
    bool PlayMemory(std::span<const std::uint8_t> wave, PlayMode mode) override
    {
        if (mode == PlayMode::Sync)
            clock_.AdvanceSeconds(WaveDurationSeconds(wave));
        return true;
    }
    bool PlayFile(const std::filesystem::path&, PlayMode) override { return true; }

private:
    FakeClock& clock_;
};

using Random = std::mt19937;

int Between(Random& random, int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(random);
}

// A therapist's random choice on the panel, made as the host makes it.
void ChooseSettings(QWidget* panel, Random& random)
{
    host::PanelSettings settings(panel);
    const auto check = [&](bool done) { EXPECT_TRUE(done) << settings.error().toStdString(); };
    check(settings.SetChecked(Between(random, 0, 1) ? QStringLiteral("SentaraRBNadzorowany")
                                                    : QStringLiteral("SentaraRBSamodzielny"),
                              true));
    check(settings.SetChecked(Between(random, 0, 1) ? QStringLiteral("SentaraRBPojedyncze")
                                                    : QStringLiteral("SentaraRBGrupy"),
                              true));
    check(settings.SelectItem(QStringLiteral("SentaraCBSzybkosc"), Between(random, 0, 2)));
    check(settings.SetText(QStringLiteral("SentaraEPoziom"), QString::number(Between(random, 1, 2))));
    for (const char* box : {"SentaraCkLitera", "SentaraCkInformacjaSluchowa", "SentaraCkInformacjaWzrokowa",
                            "SentaraCkInformacjaZmianyPoziomu", "SentaraCkPrezentacjaSluchowaZdan",
                            "SentaraCkCzasReakcji"})
        check(settings.SetChecked(QString::fromLatin1(box), Between(random, 0, 1) == 1));
    check(settings.SetText(QStringLiteral("SentaraECzasTreningu"), QString::number(5 * Between(random, 1, 12))));
}

// The exercise window behind the exported address, with its timer's ticks
// left to the test.
class Window {
public:
    explicit Window(QWidget* widget) : form_(dynamic_cast<TSentaraFormMain*>(tk::TControl::FromWidget(widget)))
    {
        if (form_ != nullptr)
            form_->TimerSec->SetInterval(0);
    }
    bool found() const { return form_ != nullptr; }
    bool Running() const { return form_->Visible() && form_->ModalResult() == tk::mrNone; }
    bool Tick(FakeClock& clock)
    {
        if (!Running())
            return false;
        clock.AdvanceSeconds(1);
        if (form_->TimerSec->Enabled())
            form_->TimerSec->Fire();
        return Running();
    }
    // Ticks until a task waits for an answer; false when none came.
    bool TickUntilTask(FakeClock& clock, int limit)
    {
        for (int i = 0; i < limit; ++i) {
            if (Running() && (form_->State() == kAnswering || form_->State() == kWaiting))
                return true;
            if (!Tick(clock))
                return false;
        }
        return false;
    }
    void Press(int virtualKey)
    {
        if (!Running())
            return;
        tk::SendKey(form_->Widget(), virtualKey, true);
        if (form_->Visible())
            tk::SendKey(form_->Widget(), virtualKey, false);
    }

private:
    TSentaraFormMain* form_;
};

// One training's worth of random answers, keys and waits; what is still
// running at the end is closed with Esc twice, as a therapist leaves.
void RandomTraining(Window& window, FakeClock& clock, Random& random)
{
    for (int step = 0; step < 60 && window.Running(); ++step) {
        if (!window.TickUntilTask(clock, 400))
            break;
        const int action = Between(random, 0, 99);
        if (action < 40) {
            window.Press(tk::vk::Return);
        } else if (action < 50) {
            window.Press('N');
        } else if (action < 56) {
            window.Press(tk::vk::Pause);
            for (int i = Between(random, 0, 5); i > 0; --i)
                window.Tick(clock);
            window.Press(tk::vk::Pause);
        } else if (action < 62) {
            window.Press(tk::vk::Space);
        } else if (action < 66) {
            window.Press(tk::vk::Add);
        } else if (action < 67) {
            window.Press(tk::vk::Escape);
        } else {
            // Now and then long enough to run out the reaction time.
            for (int i = Between(random, 1, action < 95 ? 4 : 90); i > 0; --i)
                window.Tick(clock);
        }
        window.Tick(clock);
    }
    window.Press(tk::vk::Escape);
    window.Press(tk::vk::Escape);
    for (int i = 0; i < 200 && window.Running(); ++i)
        window.Tick(clock);
}

void CheckRecord(const host::TrainingRecord& r, int training)
{
    SCOPED_TRACE("training " + std::to_string(training));
    EXPECT_EQ(r.HostArg1, training);
    EXPECT_EQ(r.Correct + r.Incorrect, r.Total);
    EXPECT_GE(r.TimeExp, 0);
    EXPECT_LE(r.TimeExp, r.Total);
    EXPECT_GE(r.WorkTime, r.PauseTime);
    EXPECT_GE(r.PauseTime, 0.0);
    EXPECT_TRUE(r.Percent == 0.0 || r.Percent == 99.0) << r.Percent;
    EXPECT_TRUE(r.Props.startsWith(QStringLiteral("Sentara"))) << r.Props.toStdString();
}

TrainingArchiveOptions SoakArchive()
{
    TrainingArchiveOptions options;
    options.materialUtf8 = SoakMaterial();
    return options;
}

class ExportsSoak : public ProgramFolderTest {
protected:
    void SetUp() override
    {
        ProgramFolderTest::SetUp();
        // The module finds its archive next to "the program".
        std::filesystem::copy_file(archive_.path(), dir_ / "orv_Sentara.dat");
        SetSoundDevice(&sound_);
        ASSERT_EQ(InitializeScriptForms(qApp, nullptr), 0);
        ASSERT_EQ(SetCallbackFunction(host::ReceiveResults), 0);
        ASSERT_TRUE(store_.Open(QString::fromStdString((dir_ / "soak.db").string())))
            << store_.error().toStdString();
    }
    void TearDown() override
    {
        FinalizeScriptForms();
        SetSoundDevice(nullptr);
        ProgramFolderTest::TearDown();
    }

    TrainingArchive archive_{SoakArchive()};
    ClockedSilence sound_{clock_};
    host::TrainingStore store_;
};

TEST_F(ExportsSoak, TrainingsThroughTheExportsAndTheStore)
{
    const int count = TrainingCount();
    Window window(static_cast<QWidget*>(GetExerFormAddress()));
    ASSERT_TRUE(window.found());
    auto* panel = static_cast<QWidget*>(GetPanelAddress());
    SCRIPT_INIT info{};
    GetScriptInfo(&info);
    const QString ident = QString::fromLatin1(info.Ident);
    const qint64 patient = store_.AddPatient(QStringLiteral("Pacjent próbny")).value_or(0);
    ASSERT_GT(patient, 0) << store_.error().toStdString();

    Random random(20261231);
    HeapWatch heap(count);
    int tasks = 0, breaks = 0;
    for (int training = 1; training <= count; ++training) {
        ChooseSettings(panel, random);
        QTimer::singleShot(0, qApp, [&] { RandomTraining(window, clock_, random); });
        ASSERT_EQ(ShowExerForm(training, count), 0) << "training " << training;
        const std::vector<host::TrainingRecord> received = host::TakeReceivedResults();
        ASSERT_EQ(received.size(), 1u) << "training " << training;
        CheckRecord(received[0], training);
        const host::SaveOutcome saved = host::SaveTrainings(
            store_, {patient, training, ident, {}}, received, QString::fromStdString((dir_ / "rescue").string()));
        ASSERT_TRUE(saved.ok() && saved.stored == 1) << saved.failures.join(u'\n').toStdString();
        tasks += received[0].Total;
        breaks += received[0].UsrBreak ? 1 : 0;
        if (HasFailure())
            break;
        heap.After(training);
    }
    EXPECT_EQ(store_.TrainingCount(patient), count);
    // The trainings did work: tasks were answered, and not all were broken off.
    EXPECT_GT(tasks, count * 3);
    EXPECT_LT(breaks, count);
    std::printf("%d trainings, %d tasks, %d ended by Esc; heap in use %zu KiB after %d, %zu KiB after %d\n",
                count, tasks, breaks, heap.atReferenceKiB(), heap.reference(), heap.atEndKiB(), count);
    heap.ExpectNoGrowth();
}

} // namespace
} // namespace sentara::testing
