// The modal tempo dialog "Przyspieszenie": three radio buttons for the
// tempo of the tasks (slow, normal, fast) and an "OK" button.
#pragma once

namespace tk {
class TControl;
}

namespace sentara {

// Title of the dialog window (CP1250), for callers that look for it.
extern const char* const kTempoDialogName;

// Shows the dialog with the radio button of `current` (1 to 3) selected and
// returns the selected tempo, 1 to 3, however the dialog was closed; 0 when
// none is selected. `owner` may be null.
int AskTempo(tk::TControl* owner, int current);

} // namespace sentara
