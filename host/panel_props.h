// A module's settings (the "key=value; " pairs of props_text.h) read from
// and applied to its settings panel through the panel's own controls, found
// by their object names.
//
// Applying works as a therapist would: a check box or radio button is
// clicked, a list gets a new selection, an edit is entered, typed into and
// left, so every check and coupling of the panel runs. A spinner is not set
// directly: the edit bound to it carries the same number and moves it.
#pragma once

#include "props_text.h"

#include <QStringList>

class QWidget;

namespace sentara::host {

// The settings the panel's controls hold now: every named edit, list, check
// box, radio button and radio group, sorted by key. Spinners are left out
// (their edits carry the same numbers).
PropsList ReadPanelProps(QWidget* panel);

// Brings the panel to `props` and returns, one line each, what did not take
// (an unknown key, a value the panel refused); empty when every enabled
// control now shows its setting. A disabled or hidden control (a row whose
// box is unticked) cannot be typed into and has no say in a training, so
// its value is not counted. Check boxes are ticked before numbers are typed
// and unticked after, since a ticked box enables its row; the whole is
// repeated once so that couplings between controls settle. A message box
// the panel shows about a refused value is closed and its text reported.
QStringList ApplyPanelProps(QWidget* panel, const PropsList& props);

} // namespace sentara::host
