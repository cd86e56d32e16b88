// Starting the module against starting a bare Qt program:
//   BM_InitializeScriptForms   a QApplication, InitializeScriptForms with the
//                              sample pack (archive opened, material loaded,
//                              both windows built), the settings form shown,
//                              FinalizeScriptForms (target: at most 2x) vs a
//                              QApplication creating and showing one QWidget,
//                              a label with a line of text
//   BM_BlankWidgetStart        for reference: the same with a widget that
//                              draws no text
//
// The baseline shows text because every real window does: the first text
// drawn after an application starts sets up the font database (about 5 ms
// here), which a blank widget never pays and the module's windows cannot
// avoid.
//
// Each iteration makes and destroys its own application object, as a host
// start does. The module is loaded once with dlopen through its public
// header; the sample archive lies next to this program.
//
// After the timings the program prints the peak resident memory of a child
// process that starts the module and runs a training (ended with Esc) beside
// that of a child that only shows a bare QWidget.
#include <sentara/plugin.h>

#include "platform/runtime_folder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <dlfcn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

struct Module {
    int (*initialize)(void*, void*) = nullptr;
    int (*show)(int32_t, int32_t) = nullptr;
    void* (*propForm)() = nullptr;
    void* (*exerForm)() = nullptr;
    void (*finalize)() = nullptr;
};

Module LoadModule()
{
    void* library = dlopen(SENTARA_PLUGIN_PATH, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        std::fprintf(stderr, "cannot load %s: %s\n", SENTARA_PLUGIN_PATH, dlerror());
        std::exit(1);
    }
    Module m;
    m.initialize = reinterpret_cast<int (*)(void*, void*)>(dlsym(library, "InitializeScriptForms"));
    m.show = reinterpret_cast<int (*)(int32_t, int32_t)>(dlsym(library, "ShowExerForm"));
    m.propForm = reinterpret_cast<void* (*)()>(dlsym(library, "GetPropFormAddress"));
    m.exerForm = reinterpret_cast<void* (*)()>(dlsym(library, "GetExerFormAddress"));
    m.finalize = reinterpret_cast<void (*)()>(dlsym(library, "FinalizeScriptForms"));
    return m;
}

const Module& TheModule()
{
    static const Module module = LoadModule();
    return module;
}

int argc = 1;
char name[] = "bench_startup";
char* argv[] = {name, nullptr};

void BM_InitializeScriptForms_ours(benchmark::State& state)
{
    const Module& m = TheModule();
    for (auto _ : state) {
        QApplication application(argc, argv);
        if (m.initialize(&application, nullptr) != 0) {
            state.SkipWithError("InitializeScriptForms failed: is the sample pack next to the program?");
            break;
        }
        static_cast<QWidget*>(m.propForm())->show();
        QApplication::processEvents();
        m.finalize();
    }
}
BENCHMARK(BM_InitializeScriptForms_ours)->Name("BM_InitializeScriptForms/ours")->Unit(benchmark::kMillisecond);

void BM_InitializeScriptForms_baseline(benchmark::State& state)
{
    for (auto _ : state) {
        QApplication application(argc, argv);
        QLabel widget(QStringLiteral("Ćwiczenie: proszę dokończyć zdania."));
        widget.resize(608, 365);
        widget.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_InitializeScriptForms_baseline)->Name("BM_InitializeScriptForms/baseline")->Unit(benchmark::kMillisecond);

void BM_BlankWidgetStart(benchmark::State& state)
{
    for (auto _ : state) {
        QApplication application(argc, argv);
        QWidget widget;
        widget.resize(608, 365);
        widget.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_BlankWidgetStart)->Unit(benchmark::kMillisecond);

// Presses Esc twice in the exercise window once its modal loop runs.
void EndTrainingSoon(const Module& m)
{
    QTimer::singleShot(1500, [&m] {
        auto* window = static_cast<QWidget*>(m.exerForm());
        for (int i = 0; i < 2; ++i) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(window, &press);
        }
    });
}

// Runs `body` in a child process and returns its peak resident memory in KiB.
template <class Body>
long PeakMemoryOf(Body body)
{
    const pid_t child = fork();
    if (child == 0) {
        QApplication application(argc, argv);
        body(application);
        std::_Exit(0);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status))
        return -1;
    return usage.ru_maxrss;
}

void PrintPeakMemory()
{
    const long bare = PeakMemoryOf([](QApplication&) {
        QWidget widget;
        widget.show();
        QApplication::processEvents();
    });
    const long training = PeakMemoryOf([](QApplication& application) {
        const Module& m = TheModule();
        if (m.initialize(&application, nullptr) != 0)
            std::_Exit(1);
        static_cast<QWidget*>(m.propForm())->show();
        EndTrainingSoon(m);
        m.show(1, 1);
        m.finalize();
    });
    std::printf("peak resident memory: module with the sample pack and a training %.1f MiB, bare QWidget %.1f MiB\n",
                training / 1024.0, bare / 1024.0);
}

} // namespace

int main(int argc_, char** argv_)
{
    // Qt complains at every application start when the runtime folder is
    // not set; give it a private one, removed again at the end.
    sentara::EnsureRuntimeFolder();
    benchmark::Initialize(&argc_, argv_);
    if (benchmark::ReportUnrecognizedArguments(argc_, argv_))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintPeakMemory();
    return 0;
}
