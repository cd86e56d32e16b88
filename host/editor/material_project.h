// A pack being edited: the material document, and every other entry of the
// pack (pictures, recordings, the standard sounds and bitmaps) by its archive
// name. Opened from a pack or from a folder in the form "sentara pack"
// reads; saved as a pack or exported as such a folder.
#pragma once

#include "material_document.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace sentara::editor {

// Every failure to open, save or export, with a Polish message that says
// what failed on which file; the project is left as it was. The system's or
// the archive writer's own words (English) are kept apart in detail().
class ProjectError : public std::runtime_error {
public:
    explicit ProjectError(const std::string& polish, std::string detail = {})
        : std::runtime_error(polish), detail_(std::move(detail))
    {
    }
    const std::string& detail() const { return detail_; }

private:
    std::string detail_;
};

// The UTF-8 material of a folder, and the entry that lists the recordings
// the speech synthesiser made (one archive name per line, UTF-8), so the
// editor can tell them from the therapist's own after a reopening.
inline constexpr const char* kFolderMaterial = "material.txt";
inline constexpr const char* kGeneratedList = "recordings_generated.txt";

enum class RecordingOrigin { Missing, Own, Generated, FromPack };

// (bytes written, bytes in all)
using SaveProgress = std::function<void(std::uint64_t, std::uint64_t)>;

class MaterialProject {
public:
    // A material of its own from nothing: the 22 difficulty levels and the 9
    // categories the settings panel offers, in its order, all empty.
    static MaterialProject New();
    static MaterialProject OpenPack(const std::filesystem::path& pack);
    static MaterialProject OpenFolder(const std::filesystem::path& folder);

    MaterialDocument document;
    // The loader's messages about the material as it was opened.
    std::vector<std::string> openMessages;

    // Entries by their archive name (CP1250, "\" between folders); looked
    // up case-blind, as the archive does.
    bool Has(const std::string& cp1250Name) const;
    const std::vector<std::uint8_t>* Entry(const std::string& cp1250Name) const;
    void Put(const std::string& cp1250Name, std::vector<std::uint8_t> data);
    void Remove(const std::string& cp1250Name);
    std::vector<std::string> EntryNames() const;

    // After an item's picture name changed from `oldPicture` (UTF-8): its
    // picture "fot\<old>.jpg" moves to the new name, unless the new name
    // already has a picture or another item still shows the old one.
    void PictureRenamed(const std::string& oldPicture, const std::string& newPicture);

    // Recordings: put as the therapist's own or as spoken by the synthesiser.
    void PutRecording(const std::string& cp1250Name, std::vector<std::uint8_t> wave, RecordingOrigin origin);
    RecordingOrigin OriginOf(const std::string& cp1250Name) const;

    // Writes the pack to `pack` (see the .cpp for the order of steps): the
    // old file, if any, stays beside it as "<name>.bak". Throws ProjectError;
    // then `pack` is as it was.
    void SavePack(const std::filesystem::path& pack, const SaveProgress& progress = {}) const;
    // Writes the folder form: material.txt (UTF-8) and every entry as a
    // file, into a folder that is new or empty.
    void ExportFolder(const std::filesystem::path& folder) const;

    // Where it was opened from; empty for a new project.
    std::filesystem::path source;

private:
    struct StoredEntry {
        std::string name;  // as given
        std::vector<std::uint8_t> data;
    };
    static MaterialProject FromEntries(std::vector<StoredEntry> entries, const std::string& materialUtf8,
                                       std::filesystem::path source);
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> PackEntries() const;

    std::map<std::string, StoredEntry> entries_;  // key: lower-case name
    std::set<std::string> generated_;             // lower-case names
    std::set<std::string> own_;                   // recorded in this session
};

// The backup a save leaves of the pack it replaces.
std::filesystem::path BackupPathOf(const std::filesystem::path& pack);

} // namespace sentara::editor
