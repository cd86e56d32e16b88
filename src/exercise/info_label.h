// TLInfo: the message label across the middle of the exercise window. It
// carries the opening instruction, "PAUZA", the closing messages and the
// level-change notices; the window sets its text, font size and top for
// each message and lays it out again on every resize.
#pragma once

#include "toolkit/label.h"

namespace sentara {

class TLInfo : public tk::TLabel {
public:
    // Not sized to its text, transparent, text centred both ways, left 0.
    // The owner becomes the parent; an owner without a window of its own
    // (a graphic control) hands the label on to its nearest windowed
    // parent, since only those can hold other controls.
    explicit TLInfo(tk::TControl* owner);

    // Full parent width, a sixth of its height, vertically centred. The
    // parent's client area is what counts, as the label lives inside it.
    // Without a parent nothing changes.
    void FitToParent();
};

}  // namespace sentara
