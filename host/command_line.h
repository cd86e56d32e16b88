// The options of orvalis-host.
#pragma once

#include <QString>
#include <QStringList>

namespace sentara::host {

struct CommandLine {
    bool help = false;
    // Folders given with --modules; when empty the program's own folder.
    QStringList moduleFolders;
    // --db PATH; empty means the user's data folder.
    QString databasePath;
    // --demo OUTDIR; empty means the desktop program.
    QString demoFolder;
    // --quick: the demo leaves out the answer that waits for the time-out.
    bool quick = false;
    // Set when the arguments cannot be used; the program then stops with it.
    QString error;

    bool demo() const { return !demoFolder.isEmpty(); }
};

// `arguments` without the program name.
CommandLine ParseCommandLine(const QStringList& arguments);

// The text --help prints.
QString UsageText();

} // namespace sentara::host
