// The folder where the save dialogs of exports open: the one the therapist
// saved into last time while it still exists, else the user's documents
// folder, else the home folder. The dialog choosing a pack to import keeps
// a folder of its own by the same rule: packs and exports seldom live
// together.
#pragma once

#include <QString>

namespace sentara::host {

// The choice itself: `remembered` may be empty or gone, `documents` may be
// empty or not (yet) exist.
QString ExportStartFolder(const QString& remembered, const QString& documents);

// The folder for the next export, from what was remembered.
QString ExportFolder();
// Remembers the folder of a file just exported.
void RememberExportFolder(const QString& exportedFile);

// The same for the dialog that chooses a pack to import.
QString PackImportFolder();
void RememberPackImportFolder(const QString& chosenPack);

} // namespace sentara::host
