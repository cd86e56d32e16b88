// The screen: primary screen size and the application-wide cursor.
#pragma once

#include "toolkit/types.h"

namespace tk {

class TScreen {
public:
    // Size of the primary screen in pixels (1024 x 768 when there is none).
    int Width() const;
    int Height() const;
    // Cursor over the whole application; crNone hides it everywhere (a
    // blank override cursor), crDefault gives each control its own again.
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);

private:
    TCursor cursor_ = crDefault;
    bool overridden_ = false;
};

TScreen& Screen();

} // namespace tk
