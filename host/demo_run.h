// --demo: one scripted training of the first module without a display.
//
// The settings are made on the module's own panel, keys are pressed into the
// exercise window on a timetable while ShowExerForm runs its modal loop, and
// every change of the window is saved as a numbered PNG. The results go to
// results.json and into trainings.sqlite in the output folder.
#pragma once

#include "command_line.h"
#include "key_script.h"

#include <vector>

class QApplication;

namespace sentara::host {

// The keys of the demo training. `withTimeOut` adds an answer that is left
// to run into the 60-second reaction limit.
std::vector<KeyStep> DemoKeySteps(bool withTimeOut);

// Runs the demo; the process exit code (0 when results were written and stored).
int RunDemo(QApplication& application, const CommandLine& line, const QStringList& moduleFolders);

} // namespace sentara::host
