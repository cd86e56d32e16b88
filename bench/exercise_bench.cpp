// The exercise window against bare Qt doing the least the same job needs:
//   BM_KeyToFeedback  the judgement key (Enter) of a task on screen until
//                     "DOBRZE!" has been painted: the key, the one-second
//                     steps of the judgement (called at once instead of
//                     waited for), the feedback and the paint (target: at
//                     most 5x) vs a bare QLabel of the same font in a window
//                     of the same size: setText and repaint
//   BM_IdleTraining   the CPU time (all threads: the GUI and SDL's audio
//                     thread) of a training that waits 10 s for the
//                     therapist's judgement, on the real clock and timer
//                     with SDL's dummy audio driver (target: at most 10x) vs
//                     a bare window with a one-second timer for 10 s
//
// Both run offscreen. The key case uses the tests' training driver: a fake
// clock, and sounds recorded instead of played, so the lengths of the
// sounds (the material's, not the module's) do not count. The idle case
// runs the module as a host would: the settings form, the sample-like
// archive, the window's own timer; the opening screens are stepped through
// at once, then the window is left alone.
#include "offscreen_main.h"
#include "training_archive.h"
#include "training_driver.h"

#include "controls/control_panel.h"
#include "exercise/exercise_window.h"
#include "platform/sound_device.h"
#include "settings/panel_assignment.h"
#include "settings/sentara_panel_form.h"
#include "toolkit/label.h"
#include "toolkit/timer.h"
#include "toolkit/virtual_keys.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <string>

namespace {

using namespace sentara;
using namespace sentara::testing;
using Steady = std::chrono::steady_clock;

constexpr int kIdleSeconds = 10;

constexpr int kLevels = 20;
constexpr int kItemsPerLevel = 30;
// Fewer than the material holds: every correct pass of a level moves one
// level up, and the last level's pass ends the training.
constexpr int kKeyIterations = 300;

std::string ManyItems()
{
    std::string material;
    for (int level = 1; level <= kLevels; ++level) {
        material += "POZIOM " + std::to_string(level) + "\n";
        for (int i = 0; i < kItemsPerLevel; ++i) {
            const std::string n = std::to_string(level * 100 + i);
            material += "POJEDYNCZE 1 kot" + n + " / Kot\n1. Na kanapie numer " + n + " śpi kot.\n";
        }
    }
    return material;
}

const TrainingArchive& Archive()
{
    static const TrainingArchive archive([] {
        TrainingArchiveOptions options;
        options.materialUtf8 = ManyItems();
        return options;
    }());
    return archive;
}

void WaitUntilExposed(QWidget* widget)
{
    for (int i = 0; i < 200 && !(widget->windowHandle() != nullptr && widget->windowHandle()->isExposed()); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();
}

// Remembers when a widget's first paint was done: the paint event is
// delivered from here, so the time is taken when the widget has drawn.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
    ~PaintWatch() override { widget_->removeEventFilter(this); }
    bool painted = false;
    Steady::time_point when;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || painted)
            return false;
        object->event(event);
        painted = true;
        when = Steady::now();
        return true;
    }

private:
    QWidget* widget_;
};

void BM_KeyToFeedback_ours(benchmark::State& state)
{
    TrainingDriver driver(Archive());
    // The longest training time: about 12 steps a task leave room for
    // every iteration.
    driver.Set("SentaraECzasTreningu", "60");
    driver.Run([&state](TrainingDriver& d) {
        TSentaraFormMain& window = d.Window();
        WaitUntilExposed(window.Widget());
        for (auto _ : state) {
            if (!d.TickUntilState(kAnswering)) {
                state.SkipWithError("no task to judge");
                break;
            }
            QCoreApplication::processEvents();
            PaintWatch watch(window.LDobrzeZle->Widget());
            const Steady::time_point start = Steady::now();
            tk::SendKey(window.Widget(), tk::vk::Return, true);
            tk::SendKey(window.Widget(), tk::vk::Return, false);
            for (int tick = 0; tick < 5 && !watch.painted; ++tick) {
                d.Clock().AdvanceSeconds(1);
                window.TimerSec->Fire();
            }
            if (!watch.painted || window.LDobrzeZle->Caption() != "DOBRZE!") {
                state.SkipWithError("the feedback was not painted");
                break;
            }
            state.SetIterationTime(std::chrono::duration<double>(watch.when - start).count());
        }
        d.Press(tk::vk::Escape);
        d.Press(tk::vk::Escape);
    });
}
BENCHMARK(BM_KeyToFeedback_ours)
    ->Name("BM_KeyToFeedback/ours")
    ->UseManualTime()
    ->Iterations(kKeyIterations)
    ->Unit(benchmark::kMicrosecond);

void BM_KeyToFeedback_baseline(benchmark::State& state)
{
    QWidget window;
    window.setWindowState(Qt::WindowFullScreen);
    QLabel label(&window);
    QFont font("Arial");
    font.setPointSize(40);
    label.setFont(font);
    label.setText("ŹLE!");
    label.move(300, 500);
    label.resize(300, 70);
    window.show();
    WaitUntilExposed(&window);
    bool correct = true;
    for (auto _ : state) {
        PaintWatch watch(&label);
        const Steady::time_point start = Steady::now();
        label.setText(correct ? QStringLiteral("DOBRZE!") : QStringLiteral("ŹLE!"));
        label.repaint();
        if (!watch.painted) {
            state.SkipWithError("the label was not painted");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(watch.when - start).count());
        correct = !correct;
    }
}
BENCHMARK(BM_KeyToFeedback_baseline)
    ->Name("BM_KeyToFeedback/baseline")
    ->UseManualTime()
    ->Iterations(kKeyIterations)
    ->Unit(benchmark::kMicrosecond);

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void RunEventLoopFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop for `seconds` and gives the CPU time it took.
double CpuOfIdling(int seconds)
{
    const double before = CpuSeconds();
    RunEventLoopFor(seconds * 1000);
    return CpuSeconds() - before;
}

void BM_IdleTraining_ours(benchmark::State& state)
{
    const auto form = MakeOffscreenSettingsForm();
    // With the sounds on: the opening instruction is played, so the audio
    // device has been opened and must be closed again while nothing plays.
    if (ApplyPanelSetting(*form, "SentaraCkInformacjaSluchowa", "1")) {
        state.SkipWithError("the sound setting was refused");
        return;
    }
    TSentaraFormMain window(nullptr, Archive().path());
    window.SetSettingsForm(form.get());
    for (auto _ : state) {
        double cpu = -1;
        QTimer::singleShot(0, [&] {
            WaitUntilExposed(window.Widget());
            // The opening screens at once: the window's own timer takes
            // over from the first task on.
            for (int tick = 0; tick < 20 && window.State() != kAnswering; ++tick)
                window.TimerSec->Fire();
            // The opening screen lasts six seconds, longer than its sound:
            // when the first task waits, that sound has ended and the
            // device is closed. Stepping through the screen at once must
            // not let the sound run into the measured time.
            for (int i = 0; i < 250 && SdlDeviceOpen(); ++i)
                RunEventLoopFor(20);
            if (window.State() == kAnswering && !SdlDeviceOpen())
                cpu = CpuOfIdling(kIdleSeconds);
            const bool stillWaiting = window.State() == kAnswering;
            for (int i = 0; i < 2; ++i) {
                tk::SendKey(window.Widget(), tk::vk::Escape, true);
                tk::SendKey(window.Widget(), tk::vk::Escape, false);
            }
            if (!stillWaiting)
                cpu = -1;
        });
        window.ShowModal();
        if (cpu < 0) {
            state.SkipWithError("the training did not wait for a judgement");
            break;
        }
        state.SetIterationTime(cpu);
    }
}
BENCHMARK(BM_IdleTraining_ours)
    ->Name("BM_IdleTraining/ours")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_IdleTraining_baseline(benchmark::State& state)
{
    QWidget window;
    window.setWindowState(Qt::WindowFullScreen);
    QTimer timer;
    int ticks = 0;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    window.show();
    WaitUntilExposed(&window);
    timer.start(1000);
    for (auto _ : state)
        state.SetIterationTime(CpuOfIdling(kIdleSeconds));
    benchmark::DoNotOptimize(ticks);
}
BENCHMARK(BM_IdleTraining_baseline)
    ->Name("BM_IdleTraining/baseline")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return sentara::bench::RunWithOffscreenApplication(argc, argv);
}
