// Small helpers of the settings tests.
#pragma once

#include "toolkit/edit.h"

#include <cctype>
#include <string>
#include <string_view>

namespace sentara::testing {

// The therapist enters the edit, types `text` and leaves it.
inline void Type(tk::TEdit& edit, std::string_view text)
{
    edit.DoEnter();
    edit.SetText(text);
    edit.DoExit();
}

// A test-case name made of the letters and digits of a description.
inline std::string CaseName(std::string_view what)
{
    std::string name;
    for (const char c : what)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

} // namespace sentara::testing
