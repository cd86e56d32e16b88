// The runtime folder Qt wants in XDG_RUNTIME_DIR. A session gives one; a
// program started as root, from cron or from a plain shell often has none,
// and Qt then prints a warning at every start and falls back to a shared
// folder in /tmp. The host, the tools and the module (when it makes the
// application object itself) call EnsureRuntimeFolder before Qt starts.
#pragma once

#include <filesystem>

namespace sentara {

// When XDG_RUNTIME_DIR is unset or empty: makes a private folder (mkdtemp,
// mode 0700, owned by the caller) in the temporary folder and points
// XDG_RUNTIME_DIR at it; the folder is removed again at the end of the
// process. Does nothing when the variable is set. Returns the folder
// XDG_RUNTIME_DIR names afterwards, or an empty path when none could be
// made (then one line on standard error says why, and Qt falls back as
// usual). Call before the Qt application object is made, while the program
// has a single thread; repeated calls reuse the folder.
std::filesystem::path EnsureRuntimeFolder();

} // namespace sentara
