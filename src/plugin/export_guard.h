// The boundary between the module and its host: nothing thrown inside the
// module may cross into the host's code, so every export that can fail runs
// its body through Guarded.
#pragma once

#include "toolkit/message_box.h"

#include <exception>
#include <string>

namespace sentara {

// Shows an error to the user; a failure of the message box itself is
// swallowed, since there is nowhere left to report it.
void ShowBoundaryError(const std::string& text, tk::TMsgIcon icon);

// Runs `body` and returns its result. When it throws, the error's message
// (empty for anything that is not a std::exception) is shown with `icon`,
// `afterError` runs (its own errors swallowed), and `failure` is returned.
template <class Body, class AfterError>
auto Guarded(Body body, decltype(body()) failure, tk::TMsgIcon icon, AfterError afterError)
{
    try {
        return body();
    } catch (const std::exception& e) {
        ShowBoundaryError(e.what(), icon);
    } catch (...) {
        ShowBoundaryError({}, icon);
    }
    try {
        afterError();
    } catch (...) {
    }
    return failure;
}

} // namespace sentara
