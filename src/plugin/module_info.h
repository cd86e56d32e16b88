// What the module says about itself: the constant description record the
// host reads before anything else.
#pragma once

#include <sentara/plugin.h>

namespace sentara {

// The 160-byte description: category, full title and identifier, each
// NUL-padded to its field.
const SCRIPT_INIT& ModuleDescription();

} // namespace sentara
