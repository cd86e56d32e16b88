/*
 * Judges whether a pack file can serve for training, words the verdict for the therapist, and
 * copies a pack into place with a way back. Inspection fills one findings structure stage by
 * stage, and the one-line summary is built from that structure alone without touching the disk.
 * Installing copies bytes and does not look at the contents, so inspection has to come first. The
 * backup path that installing returns is what restoring takes. No state is kept between calls, and
 * the failures checked for come back as translated text in the result or the error argument.
 */
#include "material_pack.h"

#include "archive_open_failure.h"
#include "material_check_texts.h"
#include "model/material_loader.h"
#include "model/pack_check.h"
#include "platform/atomic_file.h"
#include "platform/text.h"
#include "resources/archive.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace sentara::host {
namespace {

// The free functions here have no class to supply a translation context, so they share this fixed
// one; changing it would detach the existing translations.
QString Tr(const char* text)
{
    return QCoreApplication::translate("MaterialPack", text);
}

// For text that is already UTF-8; names out of the pack go through FromCore instead.
QString Polish(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// Names stored in the pack are Windows-1250, so Polish letters would come out garbled if they were
// read as UTF-8 directly.
QString FromCore(const std::string& cp1250)
{
    return QString::fromStdString(Cp1250ToUtf8(cp1250));
}

// Uses Qt's file name encoding, so the standard library opens the same file Qt sees; decodeName is
// the way back, as for the backup path.
std::filesystem::path DiskPath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// The last two digits decide: 22 gives units 2 and tens 22, so "few"; 12 and 112 both give tens
// 12, so "many". 0 and 21 also take "many", since the singular is for exactly 1.
QString Plural(int n, const char* one, const char* few, const char* many)
{
    // Polish: 1 poziom, 2–4 poziomy (not 12–14), else poziomów.
    if (n == 1)
        return Tr(one);
    const int tens = n % 100;
    const int units = n % 10;
    if (units >= 2 && units <= 4 && (tens < 12 || tens > 14))
        return Tr(few);
    return Tr(many);
}

} // namespace

QString PackFileName(const QString& moduleIdent)
{
    return QStringLiteral("orv_%1.dat").arg(moduleIdent);
}

// Each stage returns early with a refusal, so usable stays false until the file has opened, its
// directory is whole and at least one task was loaded. The quick form stops there; fullCheck goes
// on to fill the lists of missing, damaged and questionable content.
PackFindings InspectPack(const QString& path, bool fullCheck)
{
    PackFindings findings;
    findings.path = path;
    const QFileInfo info(path);
    findings.exists = info.exists();
    if (!findings.exists) {
        findings.refusal = Tr("Nie można otworzyć pakietu %1. %2")
                               .arg(path, Polish(ArchiveOpenFailureText(editor::ArchiveOpenFailure::Missing)));
        return findings;
    }
    // A folder at this path exists too, so it gets its own reason instead of being reported as
    // missing.
    if (!info.isFile()) {
        findings.refusal = Tr("Nie można otworzyć pakietu %1. %2")
                               .arg(path, Polish(ArchiveOpenFailureText(editor::ArchiveOpenFailure::NotRegular)));
        return findings;
    }
    findings.bytes = info.size();
    findings.modified = info.lastModified();
    try {
        RESDATFILE archive(DiskPath(path));
        if (archive.status() != 0) {
            const auto kind = editor::ClassifyArchiveOpenFailure(DiskPath(path), false);
            findings.refusal = Tr("Nie można otworzyć pakietu %1. %2").arg(path, Polish(ArchiveOpenFailureText(kind)));
            findings.refusalDetail = QString::fromStdString(archive.openError());
            return findings;
        }
        // Records the reader had to drop: the file is cut short or is no
        // pack at all, and whatever the rest holds is lost to a training.
        if (!archive.directoryDamage().empty()) {
            findings.refusal = Tr("Nie można otworzyć pakietu %1. %2")
                                   .arg(path, Polish(ArchiveOpenFailureText(editor::ArchiveOpenFailure::NotArchive)));
            findings.refusalDetail = QString::fromStdString(archive.directoryDamage());
            return findings;
        }
        std::vector<CPoziom<CCwSentara>> levels;
        if (!LoadMaterial(archive, levels, {})) {
            findings.refusal = Tr("Pakiet nie zawiera materiału (wpisu %1) albo nie da się go odczytać.")
                                   .arg(QString::fromStdString(std::string(kMaterialEntry)));
            return findings;
        }
        findings.levels = static_cast<int>(levels.size());
        for (const auto& level : levels)
            findings.items += level.Count();
        // Levels may load and still hold no tasks, for example three empty ones, which leaves
        // nothing to train with.
        if (findings.items == 0) {
            findings.refusal = Tr("Materiał pakietu nie zawiera żadnego zadania.");
            return findings;
        }
        // Set before the full check on purpose of order: what the check lists below is reported
        // beside the verdict and does not withdraw it.
        findings.usable = true;
        if (!fullCheck)
            return findings;
        const PackReport report = CheckPack(archive);
        // The name goes in last, so a percent sign in it cannot be taken for a placeholder.
        for (const MissingResource& m : report.missing)
            findings.missing.append(Tr("poziom %1, zadanie %2: %3").arg(m.level).arg(m.item).arg(FromCore(m.name)));
        // Both lists grow together, so the same index gives the therapist's wording in one and the
        // technical reason in the other. Without a Polish text the general word stands in.
        for (const DamagedResource& d : report.damaged) {
            findings.damaged.append(
                Tr("%1: %2").arg(FromCore(d.name), d.polish.empty() ? Tr("uszkodzony") : Polish(d.polish)));
            findings.damagedDetail.append(Tr("%1: %2").arg(FromCore(d.name), QString::fromStdString(d.reason)));
        }
        for (const MaterialFinding& f : report.material) {
            const bool error = f.severity == MaterialFinding::Severity::Error;
            // Only errors are counted, while the list takes warnings as well: two errors and one
            // warning give three entries and a count of 2.
            findings.materialErrors += error ? 1 : 0;
            const QString kind = error ? Tr("błąd") : Tr("uwaga");
            // A line number of 0 means the finding belongs to no particular line, so only its kind
            // is shown.
            const QString where = f.line > 0 ? Tr("wiersz %1, %2").arg(f.line).arg(kind) : kind;
            findings.material.append(Tr("materiał, %1: %2").arg(where, Polish(editor::PolishFindingText(f))));
        }
    } catch (const std::exception& error) {
        findings.refusal = Tr("Nie można odczytać pakietu %1.").arg(path);
        findings.refusalDetail = QString::fromLocal8Bit(error.what());
    }
    return findings;
}

// A missing file is also not usable, so existence is tested first to give the more exact text.
// Counts of missing, damaged and faulty entries are appended only when above zero, and they need
// findings from a full check; after a quick one those lists are empty.
QString PackSummaryText(const PackFindings& findings)
{
    const QString name = QFileInfo(findings.path).fileName();
    if (!findings.exists)
        return Tr("%1: brak pliku").arg(name);
    if (!findings.usable)
        return Tr("%1: nie nadaje się do użycia").arg(name);
    QString text = Tr("%1 · %2 %3 · %4 %5 · %6")
                       .arg(name)
                       .arg(findings.levels)
                       .arg(Plural(findings.levels, "poziom", "poziomy", "poziomów"))
                       .arg(findings.items)
                       .arg(Plural(findings.items, "zadanie", "zadania", "zadań"))
                       .arg(findings.modified.toString(QStringLiteral("dd.MM.yyyy")));
    if (!findings.missing.isEmpty())
        text += Tr(" · brakujących zasobów: %1").arg(findings.missing.size());
    if (!findings.damaged.isEmpty())
        text += Tr(" · uszkodzonych: %1").arg(findings.damaged.size());
    if (findings.materialErrors > 0)
        text += Tr(" · błędów w materiale: %1").arg(findings.materialErrors);
    return text;
}

// The new pack is copied in full through the writer, then the old one gets its second name, and
// only then does the commit replace the target. Keeping this order means a failed copy or backup
// returns with the earlier pack still in use.
PackInstall InstallPack(const QString& source, const QString& target)
{
    PackInstall result;
    const std::filesystem::path from = DiskPath(source);
    const std::filesystem::path to = DiskPath(target);
    std::error_code same;
    // Compares the files themselves, not the spelling of the paths, so a link to the installed
    // pack is recognised too. The existence test covers a first installation, where there is
    // nothing to compare.
    if (std::filesystem::exists(to) && std::filesystem::equivalent(from, to, same)) {
        result.error = Tr("Ten pakiet jest już zainstalowany (%1).").arg(target);
        return result;
    }

    std::ifstream in(from, std::ios::binary);
    if (!in) {
        result.error =
            Tr("Nie można odczytać pliku %1: %2").arg(source, QString::fromLocal8Bit(std::strerror(errno)));
        return result;
    }
    AtomicFileWriter writer(to);
    if (!writer.Open()) {
        result.error = Tr("Nie można zapisać w folderze modułu.\n\n%1").arg(QString::fromStdString(writer.error()));
        return result;
    }
    std::vector<char> buffer(1 << 20);
    // The last read usually comes up short and sets the fail state, yet its bytes still count, so
    // they are written before the loop tests the stream again. A file of 2.5 MiB takes three
    // rounds: 1, 1 and 0.5 MiB.
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        const std::streamsize got = in.gcount();
        if (got > 0 && !writer.Write(std::string_view(buffer.data(), static_cast<std::size_t>(got)))) {
            result.error = Tr("Nie udało się skopiować pakietu.\n\n%1").arg(QString::fromStdString(writer.error()));
            return result;
        }
    }
    // Reaching the end also sets the fail bit, so only bad() tells a real read error from a normal
    // finish.
    if (in.bad()) {
        result.error = Tr("Błąd odczytu pliku %1.").arg(source);
        return result;
    }

    // The earlier pack stays under a second name: a hard link costs no
    // space and leaves the target in place until the rename replaces it.
    if (std::filesystem::exists(to)) {
        const std::filesystem::path backup = to.string() + ".bak";
        std::error_code error;
        // A hard link cannot be created over an existing name, so the backup of an earlier
        // installation goes first. Its absence is no error, and the link call below sets the error
        // code anew.
        std::filesystem::remove(backup, error);
        std::filesystem::create_hard_link(to, backup, error);
        // Some file systems have no hard links; a full copy then serves as the backup, at the cost
        // of the space.
        if (error) {
            error.clear();
            std::filesystem::copy_file(to, backup, std::filesystem::copy_options::overwrite_existing, error);
        }
        // Without a backup the installation stops here, before the target is touched.
        if (error) {
            result.error = Tr("Nie można zachować poprzedniego pakietu jako %1: %2")
                               .arg(QFile::decodeName(backup.c_str()), QString::fromLocal8Bit(error.message().c_str()));
            return result;
        }
        // Stays empty on a first installation, which RestorePackBackup reports as nothing to
        // restore.
        result.backupPath = QFile::decodeName(backup.c_str());
    }
    if (!writer.Commit()) {
        result.error = Tr("Nie udało się zainstalować pakietu; poprzedni został na miejscu.\n\n%1")
                           .arg(QString::fromStdString(writer.error()));
        return result;
    }
    result.ok = true;
    return result;
}

// Renames the backup over the installed pack, so the backup is used up and a second call with the
// same path fails. The error text is written only on failure.
bool RestorePackBackup(const QString& target, const QString& backupPath, QString& error)
{
    if (backupPath.isEmpty()) {
        error = Tr("Nie ma poprzedniego pakietu do przywrócenia.");
        return false;
    }
    std::error_code failure;
    std::filesystem::rename(DiskPath(backupPath), DiskPath(target), failure);
    if (failure) {
        error = Tr("Nie można przywrócić poprzedniego pakietu z %1: %2")
                    .arg(backupPath, QString::fromLocal8Bit(failure.message().c_str()));
        return false;
    }
    return true;
}

} // namespace sentara::host
