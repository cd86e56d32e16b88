// The settings a therapist made on a module's panel, taken as data and put
// on another copy of the same panel: the trial training runs in a program
// of its own, and should start with her settings, not the defaults.
#pragma once

#include <QJsonArray>
#include <QStringList>

class QWidget;

namespace sentara::host {

// Every named check box, radio button, list and edit of `panel` (edits
// inside lists and spinners belong to those), in the panel's order:
// {"name", "checked" | "index" | "text"}.
QJsonArray SnapshotPanel(QWidget* panel);

// Sets the controls as the snapshot says, the way PanelSettings does (boxes
// clicked so the panel's couplings run, then lists, then edits, so the
// texts end as they were). Returns what could not be set, one line each.
QStringList ApplySnapshot(QWidget* panel, const QJsonArray& snapshot);

} // namespace sentara::host
