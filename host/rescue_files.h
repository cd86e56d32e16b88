// Trainings that could not be stored when they ended (a full disk, a lost
// connection to the server) wait as JSON files in the rescue folder. At the
// next start the host offers them for import into the history; an imported
// file, or one that cannot be read at all, is then moved aside into a
// subfolder, so it is offered once and never lost.
//
// The window asks FindRescueFiles at start; when it finds anything it shows
// the list (RescueFileText for each) and, when the therapist agrees, calls
// ImportRescueFiles and shows its report.
#pragma once

#include "training_record.h"
#include "training_store.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

namespace sentara::host {

struct RescueFile {
    QString path;
    qint64 patientId = 0;
    QString patientName;
    int trainingNumber = 0;
    QString moduleIdent;
    // The database the training was meant for (file path or server address).
    QString database;
    QDateTime savedAt;
    TrainingRecord record;
};

struct RescueScan {
    // Oldest first.
    std::vector<RescueFile> files;
    // "file: reason" for each file that is no readable rescue file.
    QStringList unreadable;
    // Their paths, for moving them aside.
    QStringList unreadablePaths;

    bool empty() const { return files.empty() && unreadable.isEmpty(); }
};

// Where the rescue files of a database go: "unsaved" beside an SQLite
// file; for a server, "unsaved" in this user's data folder on this machine
// (the server is what could not be reached).
QString RescueFolderFor(const DatabaseLocation& location);

// The rescue files (*.json) directly in `folder`; a missing folder has none.
RescueScan FindRescueFiles(const QString& folder);

// One line for the therapist: whose training, when, and from which file.
QString RescueFileText(const RescueFile& file);

struct RescueImport {
    int imported = 0;
    // Files whose training was in the database already (imported before,
    // when moving the file failed): moved aside, not stored twice.
    int alreadyStored = 0;
    // One line per file left where it was, with the reason; it is offered
    // again at the next start.
    QStringList failures;
    // Where the moved files went.
    QStringList movedTo;

    bool ok() const { return failures.isEmpty(); }
};

// Stores each file's training for its patient (found by id, else by name;
// a deleted patient still takes it) under the next free number, then moves
// the file into `folder`/imported. Unreadable files of the scan go into
// `folder`/unreadable. A file meant for another database is left alone.
RescueImport ImportRescueFiles(TrainingStore& store, const RescueScan& scan, const QString& folder);

// Subfolders of the rescue folder that hold the files moved aside.
inline constexpr const char* kImportedFolder = "imported";
inline constexpr const char* kUnreadableFolder = "unreadable";

} // namespace sentara::host
