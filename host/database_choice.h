// Which database the desktop program opens at its start: the one given with
// --db, else the one the therapist chose last time in the database dialog,
// else the SQLite file in the user's data folder. The remembered choice is
// one line (a file path or a postgresql:// address) in a small file of the
// user's configuration folder, written whole or not at all.
#pragma once

#include "database_location.h"
#include "training_store.h"

#include <QString>

#include <memory>

namespace sentara::host {

// The file that keeps the choice: database.txt in the program's
// configuration folder.
QString DatabaseChoicePath();

// Writes the location as the choice for the next start. False with `error`
// (Polish, for the therapist) when the file cannot be written; the previous
// choice then stays as it was.
bool RememberDatabase(const QString& choiceFile, const DatabaseLocation& location, QString& error);

struct StartDatabase {
    enum class Source { CommandLine, Remembered, Default };

    DatabaseLocation location;
    Source source = Source::Default;
    // Set when the location named cannot be used (a remembered choice that
    // cannot be read or parsed); `location` is then empty.
    QString error;

    bool ok() const { return error.isEmpty(); }
};

// `commandLine` is the --db text (empty when not given), `choiceFile` the
// remembered choice (a missing file means none), `defaultPath` the SQLite
// file used when neither names a database.
StartDatabase ChooseStartDatabase(const QString& commandLine, const QString& choiceFile, const QString& defaultPath);

// Opens the database, making an SQLite file's folder first. Null with
// `error` (the store's words for the therapist) when it cannot be used.
std::unique_ptr<TrainingStore> OpenDatabase(const DatabaseLocation& location, QString& error);

// True when both name the same file (through links, too) or the same server
// database.
bool SameDatabase(const DatabaseLocation& a, const DatabaseLocation& b);

} // namespace sentara::host
