/*
 * Holds a pack under edit in memory and moves it between its two stored forms, a pack file and a
 * plain folder. OpenPack and OpenFolder each separate the material text from the other entries and
 * hand both to FromEntries, which parses the text into the document and sorts out where the
 * recordings came from. Entries and origin marks share one lower-case key, so lookups ignore case
 * while the names as given are what gets written. SavePack and ExportFolder both take their
 * entries from PackEntries and add the material themselves. A saved pack is read back and compared
 * before the save counts as done.
 */
#include "material_project.h"

#include "archive_open_failure.h"

#include "material_reading.h"
#include "material_text.h"
#include "picture_import.h"
#include "model/material_loader.h"
#include "platform/atomic_file.h"
#include "platform/files.h"
#include "platform/text.h"
#include "resources/archive.h"
#include "resources/archive_writer.h"
#include "resources/folder_entries.h"

#include <algorithm>
#include <system_error>

namespace sentara::editor {

namespace fs = std::filesystem;

namespace {

std::string Shown(const fs::path& path)
{
    return path.string();
}

// The one form in which entries_, generated_ and own_ are keyed. A name that skips this step would
// miss its entry whenever the case differs.
std::string Key(const std::string& cp1250Name)
{
    return LowerCp1250(cp1250Name);
}

// Every name is ended by a newline, so an empty set gives an empty text. The set's order makes the
// same names give the same text each time.
std::string LinesOf(const std::set<std::string>& names)
{
    std::string out;
    for (const std::string& name : names)
        out += Cp1250ToUtf8(name) + "\n";
    return out;
}

// Turns an archive name into a path of nested folders: "fot\dom.jpg" becomes fot, then dom.jpg.
// Empty, "." and ".." parts are refused, since ".." would step up out of the folder being written.
fs::path RelativePathOf(const std::string& cp1250Name)
{
    fs::path path;
    const std::string utf8 = Cp1250ToUtf8(cp1250Name);
    std::size_t start = 0;
    // The test is <= so that a trailing backslash is noticed: for "fot\" start becomes 4, the
    // size, the last part comes out empty and the name is refused. An empty name is refused the
    // same way.
    while (start <= utf8.size()) {
        const std::size_t end = utf8.find('\\', start);
        const std::string part = utf8.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            throw ProjectError("Wpis paczki \"" + utf8 + "\" nie jest poprawną nazwą pliku.");
        path /= part;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return path;
}

// The written pack read back as the exercise will read it: every entry
// there, and the material giving the levels the document gives.
void VerifyWrittenPack(const fs::path& pack, std::size_t entryCount, const std::string& materialCp1250)
{
    const RESDATFILE archive(pack);
    // entryCount takes in the material and the list of generated recordings, not just the pictures
    // and sounds.
    if (archive.status() != 0 || !archive.problem().empty()
        || archive.directory().size() != entryCount)
        throw ProjectError("Zapisana paczka " + Shown(pack) + " nie daje się poprawnie odczytać.");
    std::vector<CPoziom<CCwSentara>> written;
    if (!LoadMaterial(archive, written, [](const std::string&) {}))
        throw ProjectError("W zapisanej paczce " + Shown(pack) + " nie ma materiału.");
    // Parsed from the very bytes that were put in the pack, so a difference points to the writing
    // or reading of the pack and not to the editing.
    const auto expected = pack::ReadMaterial(materialCp1250).levels;
    // Once false, `same` stops both loops before they index further, so lists of unequal length
    // are not read past the shorter one.
    bool same = written.size() == expected.size();
    for (std::size_t p = 0; same && p < written.size(); ++p) {
        const auto& a = written[p].Items();
        const auto& b = expected[p].Items();
        same = a.size() == b.size();
        for (std::size_t k = 0; same && k < a.size(); ++k)
            same = a[k].pictureName == b[k].pictureName && a[k].caption == b[k].caption
                && a[k].answers == b[k].answers && SameSentences(a[k], b[k]);
    }
    if (!same)
        throw ProjectError("Materiał w zapisanej paczce " + Shown(pack) + " różni się od edytowanego.");
}

// Keeps the file at `pack` as its backup, replacing an older backup; false
// when there was no old pack. A hard link costs nothing and leaves `pack` in
// place until the new one replaces it.
bool KeepBackup(const fs::path& pack)
{
    std::error_code error;
    if (!fs::exists(pack, error))
        return false;
    const fs::path backup = BackupPathOf(pack);
    // An older backup has to go first, because a hard link cannot be made over an existing file. A
    // missing one is no error here.
    fs::remove(backup, error);
    // The link is a second name for the old file's data. When the new pack is later renamed over
    // `pack`, only that name changes hands and the backup still leads to the old data.
    fs::create_hard_link(pack, backup, error);
    if (!error)
        return true;
    // Reached when no link could be made, as on file systems without hard links: the old pack is
    // copied byte by byte instead.
    std::string bytes;
    if (!ReadWholeFile(pack, bytes))
        throw ProjectError("Nie można odczytać starej paczki " + Shown(pack) + ", by zachować jej kopię.");
    std::string why;
    if (!WriteFileAtomically(backup, bytes, &why))
        throw ProjectError("Nie można zapisać kopii starej paczki.", why);
    return true;
}

} // namespace

fs::path BackupPathOf(const fs::path& pack)
{
    // The suffix is added to the whole name, not put in place of the extension: "a.dat" gives
    // "a.dat.bak".
    fs::path backup = pack;
    backup += ".bak";
    return backup;
}

// The common end of both ways of opening. The material must already be UTF-8 and taken out of
// `entries`, because whatever is left there is stored as an ordinary entry.
MaterialProject MaterialProject::FromEntries(std::vector<StoredEntry> entries, const std::string& materialUtf8,
                                             fs::path source)
{
    MaterialProject project;
    ReadResult read = ReadMaterialText(materialUtf8);
    project.document = std::move(read.document);
    project.openMessages = std::move(read.messages);
    project.source = std::move(source);
    bool listed = false;
    for (StoredEntry& entry : entries) {
        // The list is used up here and not stored as an entry; PackEntries makes a new one from
        // generated_. Storing it too would put the same name in the next pack twice.
        if (Key(entry.name) == kGeneratedList) {
            listed = true;
            const std::string text(entry.data.begin(), entry.data.end());
            // Lines that do not fit Windows-1250 are passed over, since no archive name could
            // match them.
            for (const std::string_view line : SplitLines(text))
                if (!line.empty() && FitsCp1250(line))
                    project.generated_.insert(Key(Utf8ToCp1250(line)));
            continue;
        }
        // Of two names that differ only in case, the later one replaces the earlier.
        const std::string key = Key(entry.name);
        project.entries_[key] = std::move(entry);
    }
    // With the editor's list, every other recording is the therapist's own.
    if (listed)
        for (const auto& [key, entry] : project.entries_)
            if (key.starts_with("wav\\") && !project.generated_.contains(key))
                project.own_.insert(key);
    return project;
}

MaterialProject MaterialProject::New()
{
    MaterialProject project;
    MaterialDocument& doc = project.document;
    constexpr int kDifficultyLevels = 22;
    for (int p = 0; p < kDifficultyLevels; ++p) {
        // p counts from 0 and the names from 1, so p = 4 is called "5". Where GapInside holds for
        // p, the level is called OKRESLENIA instead of by its number.
        const bool gapInside = material::GapInside(false, p);
        doc.AddLevel(p, "POZIOM", gapInside ? "OKRESLENIA" : std::to_string(p + 1));
    }
    // The current number of levels is passed as the position, so each category goes in after all
    // that are there already.
    for (const char* category : {"Ludzie", "Owoce i warzywa", "Jedzenie", "Dom", "Klimat", "Ubrania", "Transport",
                                 "Przedmioty różne", "OKRESLENIA"})
        doc.AddLevel(static_cast<int>(doc.levels().size()), "KATEGORIA", category);
    return project;
}

MaterialProject MaterialProject::OpenPack(const fs::path& pack)
{
    // The status is checked before the problem text: the first tells whether the file opened at
    // all, the second whether what was opened is damaged. A single unreadable entry also stops the
    // opening, so a later save cannot silently drop it.
    const RESDATFILE archive(pack);
    if (archive.status() != 0)
        throw ProjectError("Nie można otworzyć paczki " + Shown(pack) + ". "
                               + ArchiveOpenFailureText(ClassifyArchiveOpenFailure(pack, false)),
                           archive.openError());
    if (!archive.problem().empty())
        throw ProjectError("Paczka " + Shown(pack) + " jest uszkodzona.", Cp1250ToUtf8(archive.problem()));
    std::vector<StoredEntry> entries;
    std::string material;
    bool hasMaterial = false;
    for (int i = 0; i < static_cast<int>(archive.directory().size()); ++i) {
        StoredEntry entry;
        entry.name = archive.directory()[static_cast<std::size_t>(i)].name;
        if (!archive.ReadEntry(i, entry.data))
            throw ProjectError("Wpisu \"" + Cp1250ToUtf8(entry.name) + "\" paczki " + Shown(pack)
                               + " nie da się odczytać.");
        // Only the constant is lowered here, so the match relies on the directory giving this name
        // in lower case.
        if (entry.name == LowerCp1250(kMaterialEntry)) {
            material = Cp1250ToUtf8(std::string(entry.data.begin(), entry.data.end()));
            hasMaterial = true;
            continue;
        }
        entries.push_back(std::move(entry));
    }
    if (!hasMaterial)
        throw ProjectError("Paczka " + Shown(pack) + " nie zawiera materiału (orv_Sentaraekst.txt).");
    return FromEntries(std::move(entries), material, pack);
}

namespace {

// The files of the folder, or a ProjectError saying in Polish what failed.
std::vector<ArchiveEntry> FilesOfFolder(const fs::path& folder)
{
    try {
        return ReadFolderEntries(folder);
    } catch (const FolderEntriesError& error) {
        using Kind = FolderEntriesError::Kind;
        switch (error.kind()) {
        case Kind::NoFolder:
        case Kind::NotAFolder: throw ProjectError("Folder " + Shown(folder) + " nie istnieje.");
        case Kind::FolderUnread:
            throw ProjectError("Nie można odczytać folderu " + Shown(folder) + ".", error.detail());
        case Kind::NameNotCp1250:
            throw ProjectError("Nazwy pliku " + error.path().string()
                               + " nie da się zapisać w paczce (Windows-1250).");
        // Leaves the switch for the throw below it, which also covers any kind not listed, so the
        // handler has no way out without a ProjectError.
        case Kind::FileUnread: break;
        }
        throw ProjectError("Nie można odczytać pliku " + Shown(error.path()) + ".");
    }
}

} // namespace

// Accepts the material either as UTF-8 under the folder's own name or as Windows-1250 under the
// archive name, and brings both to UTF-8. Neither or both present is an error: with two there
// would be no telling which one counts.
MaterialProject MaterialProject::OpenFolder(const fs::path& folder)
{
    std::vector<StoredEntry> entries;
    std::string material;
    int materials = 0;
    for (ArchiveEntry& file : FilesOfFolder(folder)) {
        const bool utf8Material = file.name == kFolderMaterial;
        if (utf8Material || file.name == kMaterialEntry) {
            const std::string bytes(file.data.begin(), file.data.end());
            material = utf8Material ? bytes : Cp1250ToUtf8(bytes);
            ++materials;
            continue;
        }
        entries.push_back({std::move(file.name), std::move(file.data)});
    }
    if (materials == 0)
        throw ProjectError("W folderze " + Shown(folder) + " nie ma pliku material.txt.");
    if (materials > 1)
        throw ProjectError("W folderze " + Shown(folder)
                           + " są oba pliki materiału (material.txt i orv_Sentaraekst.txt); proszę zostawić jeden.");
    return FromEntries(std::move(entries), material, folder);
}

bool MaterialProject::Has(const std::string& cp1250Name) const
{
    return entries_.contains(Key(cp1250Name));
}

// Returns nullptr when there is no such entry. The pointer leads into entries_: it survives
// changes to other entries, but not the removal or renaming of this one, and a Put under the same
// name changes the data behind it.
const std::vector<std::uint8_t>* MaterialProject::Entry(const std::string& cp1250Name) const
{
    const auto it = entries_.find(Key(cp1250Name));
    return it == entries_.end() ? nullptr : &it->second.data;
}

// Replaces both the data and the stored spelling of the name. The origin marks are left alone, so
// a recording should go through PutRecording.
void MaterialProject::Put(const std::string& cp1250Name, std::vector<std::uint8_t> data)
{
    entries_[Key(cp1250Name)] = StoredEntry{cp1250Name, std::move(data)};
}

// The origin marks go with the entry; otherwise a later Put under the same name would take over
// the origin of the removed recording.
void MaterialProject::Remove(const std::string& cp1250Name)
{
    entries_.erase(Key(cp1250Name));
    generated_.erase(Key(cp1250Name));
    own_.erase(Key(cp1250Name));
}

// The names come in the order of their lower-case keys, but spelled as they were given.
std::vector<std::string> MaterialProject::EntryNames() const
{
    std::vector<std::string> names;
    for (const auto& [key, entry] : entries_)
        names.push_back(entry.name);
    return names;
}

// Call it once the document already holds the new name: the search below looks for items still
// showing the old one, and the renamed item itself would otherwise stop the move.
void MaterialProject::PictureRenamed(const std::string& oldPicture, const std::string& newPicture)
{
    const std::string from = PictureEntryName(oldPicture);
    const std::string to = PictureEntryName(newPicture);
    // A change of case alone gives the same key, so the entry stays as it is.
    if (Key(from) == Key(to) || !Has(from) || Has(to))
        return;
    for (const Level& level : document.levels())
        for (const Item& item : level.items)
            if (!item.broken() && item.picture == oldPicture)
                return;
    // The entry is taken out before its key is erased, and its name is changed along with the key,
    // because packs and folders are written from the name.
    StoredEntry moved = std::move(entries_.at(Key(from)));
    entries_.erase(Key(from));
    moved.name = to;
    entries_[Key(to)] = std::move(moved);
}

// Both marks are cleared before one is set, so a recording is never both generated and own. An
// origin other than those two leaves it without a mark.
void MaterialProject::PutRecording(const std::string& cp1250Name, std::vector<std::uint8_t> wave,
                                   RecordingOrigin origin)
{
    Put(cp1250Name, std::move(wave));
    const std::string key = Key(cp1250Name);
    generated_.erase(key);
    own_.erase(key);
    if (origin == RecordingOrigin::Generated)
        generated_.insert(key);
    else if (origin == RecordingOrigin::Own)
        own_.insert(key);
}

// The entry is looked for first because a mark can outlive it or come without it: the list may
// name a recording the pack lacks, and that reads as Missing. FromPack is what remains when
// neither mark is set, as for recordings opened without the list.
RecordingOrigin MaterialProject::OriginOf(const std::string& cp1250Name) const
{
    const std::string key = Key(cp1250Name);
    if (!entries_.contains(key))
        return RecordingOrigin::Missing;
    if (generated_.contains(key))
        return RecordingOrigin::Generated;
    if (own_.contains(key))
        return RecordingOrigin::Own;
    return RecordingOrigin::FromPack;
}

// Everything but the material, which the callers add in their own form. The data is copied, so
// they may move the result on without touching the project.
std::vector<std::pair<std::string, std::vector<std::uint8_t>>> MaterialProject::PackEntries() const
{
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> out;
    for (const auto& [key, entry] : entries_)
        out.emplace_back(entry.name, entry.data);
    // Marks without an entry are left out, and the names are taken as spelled in the pack, not as
    // keys.
    std::set<std::string> generated;
    for (const std::string& key : generated_)
        if (entries_.contains(key))
            generated.insert(entries_.at(key).name);
    const std::string list = LinesOf(generated);
    // Added even when empty, because FromEntries goes by whether the list is there and not only by
    // what it says.
    out.emplace_back(kGeneratedList, std::vector<std::uint8_t>(list.begin(), list.end()));
    return out;
}

// Steps: the entries are checked and laid out; the new pack is written to a
// temporary file beside the old one, flushed and its size checked; the old
// pack is kept as "<name>.bak"; the new one is renamed over it; then it is
// read back, and its material compared with the document.
void MaterialProject::SavePack(const fs::path& pack, const SaveProgress& progress) const
{
    // Converted once and used twice: as the bytes of the material entry, and at the end as the
    // reference for VerifyWrittenPack.
    const std::string material = pack::MaterialToCp1250(document.Text());
    std::vector<ArchiveEntry> entries;
    entries.push_back({std::string(kMaterialEntry), std::vector<std::uint8_t>(material.begin(), material.end())});
    // One copy of the data (a pack runs to a hundred megabytes), moved on.
    for (auto& [name, data] : PackEntries())
        entries.push_back({std::move(name), std::move(data)});

    // The pictures and recordings alone past what an entry's 32-bit offset
    // can address: said in those words, before the directory is made (which
    // refuses it too, among its other limits).
    std::uint64_t dataBytes = 0;
    for (const ArchiveEntry& entry : entries)
        dataBytes += entry.data.size();
    // 0x7FFFFFFF is 2147483647, the largest signed 32-bit number. Exactly that many bytes still
    // pass; one more is the 2 GiB of the message.
    if (dataBytes > 0x7FFFFFFFull)
        throw ProjectError("Paczka byłaby większa niż 2 GiB, których nie da się w niej zaadresować.");

    std::vector<std::uint8_t> directory;
    try {
        // The directory stands before the data in the file, so it must be complete before anything
        // is written. The entries must then follow in the order it was built from.
        directory = ArchiveDirectoryBytes(entries);
    } catch (const ArchiveWriteError& error) {
        throw ProjectError("Paczki nie da się zapisać: jej spis nie mieści się w formacie paczki (za dużo albo za długie nazwy, "
                           "albo dwie nazwy różniące się tylko wielkością liter).",
                           error.what());
    }
    AtomicFileWriter writer(pack);
    auto write = [&writer](const std::vector<std::uint8_t>& bytes) {
        return writer.Write(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    };
    if (!writer.Open() || !write(directory))
        throw ProjectError("Nie można zapisać paczki " + Shown(pack) + " (brak miejsca na dysku albo uprawnień?).", writer.error());
    // With a directory of 1000 bytes and entries of 300 and 700, total is 2000 and the calls are
    // (1300, 2000) and (2000, 2000). Reaching the total does not mean the save is over: the
    // backup, the renaming and the check still follow.
    const std::uint64_t total = directory.size() + dataBytes;
    std::uint64_t done = directory.size();
    for (const ArchiveEntry& entry : entries) {
        if (!write(entry.data))
            throw ProjectError("Nie można zapisać paczki " + Shown(pack) + " (brak miejsca na dysku albo uprawnień?).", writer.error());
        done += entry.data.size();
        if (progress)
            progress(done, total);
    }
    // Done only when all the data is written, so a full disk before this point leaves the previous
    // backup alone, and before Commit, which replaces the file the backup is made from.
    const bool hadOld = KeepBackup(pack);
    if (!writer.Commit())
        throw ProjectError("Nie można zapisać paczki " + Shown(pack) + " (brak miejsca na dysku albo uprawnień?).", writer.error());
    try {
        VerifyWrittenPack(pack, entries.size(), material);
    } catch (const ProjectError&) {
        // The new pack does not read back: the old one goes back in its place.
        std::error_code error;
        // Putting the old pack back uses up the backup, as it is renamed and not copied. The
        // error_code forms do not throw, so the caller gets the ProjectError from the check.
        if (hadOld)
            fs::rename(BackupPathOf(pack), pack, error);
        else
            fs::remove(pack, error);
        throw;
    }
}

void MaterialProject::ExportFolder(const fs::path& folder) const
{
    std::error_code error;
    // Files left from before would come back at the next import as entries
    // of their own (a second material file, pictures since removed).
    if (fs::exists(folder, error) && !fs::is_empty(folder, error))
        throw ProjectError("Folder " + Shown(folder) + " nie jest pusty; proszę wybrać pusty albo nowy folder.");
    // A folder that already exists is no error here, so an empty one chosen by the user is simply
    // used.
    fs::create_directories(folder, error);
    if (error)
        throw ProjectError("Nie można utworzyć folderu " + Shown(folder) + ".", error.message());
    auto writeFile = [&folder](const fs::path& relative, const std::string& bytes) {
        const fs::path target = folder / relative;
        std::error_code e;
        fs::create_directories(target.parent_path(), e);
        std::string why;
        // If the parent folder could not be made, the write is not tried and `why` stays empty;
        // hence the message is picked by `e`.
        if (e || !WriteFileAtomically(target, bytes, &why))
            throw ProjectError("Nie można zapisać pliku " + Shown(target) + ".", e ? e.message() : why);
    };
    // Only the UTF-8 form is written. Adding the archive's own material file would make OpenFolder
    // refuse the folder for holding two.
    writeFile(kFolderMaterial, document.Text());
    for (const auto& [name, data] : PackEntries())
        writeFile(RelativePathOf(name), std::string(data.begin(), data.end()));
}

} // namespace sentara::editor
