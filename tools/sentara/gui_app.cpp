#include "gui_app.h"

#include "cli_util.h"

#include <QApplication>

namespace sentara::cli {

void EnsureGuiApplication()
{
    if (QCoreApplication::instance()) {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            throw CliError("a Qt application without widgets is running; the settings form cannot be built");
        return;
    }
    // The platform is named on the command line so that a DISPLAY or
    // QT_QPA_PLATFORM in the environment cannot put a window on screen.
    static int argc = 3;
    static char name[] = "sentara", platformFlag[] = "-platform", platform[] = "offscreen";
    static char* argv[] = {name, platformFlag, platform, nullptr};
    static QApplication application(argc, argv);
}

} // namespace sentara::cli
