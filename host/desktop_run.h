// The desktop program: the training database, the modules and the main window.
#pragma once

#include "command_line.h"

class QApplication;

namespace sentara::host {

// The default database: trainings.sqlite in the user's data folder.
QString DefaultDatabasePath();

// Runs until the window closes; the process exit code. `soundNotice` is
// shown once in the window's status line.
int RunDesktop(QApplication& application, const CommandLine& line, const QStringList& moduleFolders,
               const QString& soundNotice);

} // namespace sentara::host
