// The widget application the settings form needs, for commands that build
// it without a display.
#pragma once

namespace sentara::cli {

// Creates a QApplication on Qt's "offscreen" platform unless one exists
// already; it lives until the program ends. CliError when another kind of
// Qt application object exists.
void EnsureGuiApplication();

} // namespace sentara::cli
