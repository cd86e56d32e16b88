// The main of the benchmark programs that need a QApplication: offscreen,
// with SDL's silent sound driver and a private runtime folder, so that a
// run prints its results and nothing else.
#pragma once

#include "platform/runtime_folder.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace sentara::bench {

inline int RunWithOffscreenApplication(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    EnsureRuntimeFolder();
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace sentara::bench
