// Run: calls an event handler from a copy of itself.
#pragma once

namespace tk::detail {

// A handler may replace itself (or destroy its control) while it runs, so
// the call goes through a copy.
template <class Handler, class... Args>
void Run(const Handler& handler, Args... args)
{
    if (handler) {
        const Handler copy = handler;
        copy(args...);
    }
}

} // namespace tk::detail
