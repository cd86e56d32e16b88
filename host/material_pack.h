// A material pack (resource archive) as the host shows it: what a chosen
// file holds and lacks, checked by the core's pack check as `sentara check`
// does, and its installation in the module's place.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace sentara::host {

struct PackFindings {
    QString path;
    bool exists = false;
    // The archive opens, its directory is whole and it holds the material:
    // the module can train with it.
    bool usable = false;
    // Why it cannot be used, in Polish (empty while usable).
    QString refusal;
    // The system's or the reader's own words behind `refusal` (English),
    // for a tooltip; may be empty.
    QString refusalDetail;
    int levels = 0;
    int items = 0;
    qint64 bytes = 0;
    QDateTime modified;
    // Pictures and recordings the material names but the archive lacks:
    // "poziom 1, zadanie 2: name".
    QStringList missing;
    // Entries that are there but do not decode or play: "name: reason",
    // the reason in Polish.
    QStringList damaged;
    // The same entries with the decoder's own words (English), for a tooltip.
    QStringList damagedDetail;
    // Material lines read otherwise than meant: "wiersz 12, błąd: ...".
    QStringList material;
    // How many of `material` are errors (an item lost or mistaken), not
    // warnings.
    int materialErrors = 0;

    // Usable and nothing missing, damaged or doubtful.
    bool complete() const { return usable && missing.isEmpty() && damaged.isEmpty() && material.isEmpty(); }
};

// Opens and checks the pack at `path`. Never throws; a file that cannot be
// read comes back unusable with the reason. Without `fullCheck` only the
// material is read (levels and items), not every picture and recording.
PackFindings InspectPack(const QString& path, bool fullCheck = true);

// One line for the window: "orv_Sentara.dat · 31 poziomów · 180 zadań ·
// 30.12.2026", or what is wrong with the pack.
QString PackSummaryText(const PackFindings& findings);

// The module's pack file name for its identifier: orv_<Ident>.dat.
QString PackFileName(const QString& moduleIdent);

struct PackInstall {
    bool ok = false;
    // The earlier pack, kept beside the new one; empty when there was none.
    QString backupPath;
    // What failed, in Polish; the earlier pack is then in place unchanged.
    QString error;
};

// Copies `source` over `target`. An existing target is first kept as
// `<target>.bak` (an earlier backup is replaced); the copy is written whole
// to a temporary file, synced and only then renamed over the target.
PackInstall InstallPack(const QString& source, const QString& target);

// Puts the backup InstallPack made back in place of `target`.
bool RestorePackBackup(const QString& target, const QString& backupPath, QString& error);

} // namespace sentara::host
