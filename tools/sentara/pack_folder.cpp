/*
 * Turns a folder into an archive file. PackFolder runs the stages in a fixed order: collect the
 * entries, put the material into its CP1250 form, report on it, check the entry names, open the
 * output, optionally add speech, then write. The stages share one entry vector, which the material
 * and speech steps may change in place. Errors from the libraries are rethrown as CliError with
 * text for the command line, while findings in the material are only warned about and counted.
 */
#include "pack_folder.h"

#include "cli_util.h"
#include "material_text.h"
#include "model/material_check.h"
#include "model/material_loader.h"
#include "pack_completion.h"
#include "platform/atomic_file.h"
#include "platform/text.h"
#include "resources/folder_entries.h"
#include "tts_recordings.h"

#include <algorithm>

namespace sentara::cli {

namespace {

namespace fs = std::filesystem;

// Both names are lowercased by CP1250 rules before comparing, so a file whose name differs only in
// case still counts as present.
bool HasEntry(const std::vector<ArchiveEntry>& entries, std::string_view cp1250Name)
{
    const std::string wanted = LowerCp1250(cp1250Name);
    return std::any_of(entries.begin(), entries.end(),
                       [&](const ArchiveEntry& e) { return LowerCp1250(e.name) == wanted; });
}

// The material in its CP1250 form; empty when the folder has none.
std::string PrepareMaterial(std::vector<ArchiveEntry>& entries, const fs::path& source, bool& converted)
{
    if (!HasEntry(entries, kMaterialEntry) && !HasEntry(entries, pack::kUtf8MaterialEntry))
        return {};
    try {
        return pack::TakeMaterial(entries, converted);
    } catch (const pack::MaterialError& error) {
        throw CliError(Shown(source) + ": " + error.what());
    }
}

// Returns the number of errors among the findings.
std::size_t ReportMaterial(const std::string& cp1250, bool converted)
{
    // Findings name the file the user really has: the UTF-8 one if it was converted, otherwise the
    // CP1250 one.
    const std::string file = converted ? pack::kUtf8MaterialEntry : std::string(kMaterialEntry);
    const std::vector<MaterialFinding> findings = CheckMaterial(cp1250);
    for (const MaterialFinding& finding : findings) {
        // A finding whose line is not above 0 belongs to no single line, so the " line N" part is
        // left out.
        Warn(file + (finding.line > 0 ? " line " + std::to_string(finding.line) : std::string()) + ": " +
             SeverityName(finding.severity) + ": " + Escaped(finding.message));
    }
    return CountMaterialErrors(findings);
}

} // namespace

std::vector<ArchiveEntry> CollectFolder(const fs::path& source, const fs::path& exclude)
{
    try {
        return ReadFolderEntries(source, exclude);
    } catch (const FolderEntriesError& error) {
        using Kind = FolderEntriesError::Kind;
        switch (error.kind()) {
        case Kind::NoFolder: throw CliError("the folder " + Shown(source) + " does not exist");
        case Kind::NotAFolder: throw CliError(Shown(source) + " is not a folder");
        case Kind::FolderUnread: throw CliError("cannot read the folder " + Shown(source) + ": " + error.detail());
        case Kind::NameNotCp1250:
            throw CliError("the file name " + error.path().string() + " cannot be written in Windows-1250");
        case Kind::FileUnread: break;
        }
        // Reached by the FileUnread case, which breaks out of the switch where the others throw.
        throw CliError("cannot read " + Shown(error.path()));
    }
}

PackResult PackFolder(const fs::path& source, const fs::path& output, const PackOptions& options)
{
    // The output path is passed as the exclusion, so an archive left inside the folder by an
    // earlier run is not packed into its successor.
    std::vector<ArchiveEntry> entries = CollectFolder(source, output);
    bool converted = false;
    const std::string material = PrepareMaterial(entries, source, converted);
    PackResult result;
    // An empty string can mean no material or a material file without content. The second test
    // tells them apart, so an empty file is still checked and not reported as absent.
    if (!material.empty() || HasEntry(entries, kMaterialEntry))
        result.materialErrors = ReportMaterial(material, converted);
    else if (!options.speak)
        Warn("the folder holds no material (" + std::string(pack::kUtf8MaterialEntry) + " in UTF-8, or " +
             std::string(kMaterialEntry) + " in Windows-1250); the module cannot train with this pack");

    try {
        // Called only for the exception it may throw; the returned bytes are dropped.
        ArchiveDirectoryBytes(entries);  // names the archive cannot hold, before any work
    } catch (const ArchiveWriteError& error) {
        throw CliError(error.what());
    }
    // Opened before anything is spoken: a folder that cannot be written
    // should not cost a long speaking run first.
    AtomicFileWriter writer(output);  // refuses a device, FIFO or folder there
    if (!writer.Open())
        throw CliError(writer.error());
    if (options.speak)
        CompleteWithSpeech(entries, source);
    try {
        WriteArchiveTo(entries, writer);
    } catch (const ArchiveWriteError& error) {
        throw CliError(error.what());
    }
    // Counted after the speech step, so recordings and standard files added there are included.
    result.entries = entries.size();
    return result;
}

} // namespace sentara::cli
