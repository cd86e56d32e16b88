// The material check's findings in the words the therapist reads: the check
// gives every finding in English for the command line and in Polish for a
// window.
#pragma once

#include "model/material_check.h"

#include <string>

namespace sentara::editor {

// The Polish text of a finding (UTF-8). A finding without one gets a general
// Polish sentence by its severity, never the English one.
std::string PolishFindingText(const MaterialFinding& finding);

} // namespace sentara::editor
