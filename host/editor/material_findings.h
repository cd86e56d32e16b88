// What is still wrong with a project before it can serve a training: a
// picture or a recording the material names but the pack lacks, and the
// lines of the material the module's loader could not read or warns about.
// Each finding names its line in the material as it is written now and,
// where there is one, the item it belongs to, so the list can jump there.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace sentara::editor {

class MaterialProject;

enum class FindingKind { MissingPicture, MissingRecording, MaterialError, MaterialWarning, MissingStandard, Unused };

struct Finding {
    FindingKind kind = FindingKind::MaterialError;
    int line = 0;       // 1-based line of the material text; 0 when none
    int level = -1;     // position of the level, or -1
    int item = -1;      // position of the item in its level, or -1
    int sentence = -1;  // sentence of the item, or -1
    std::string text;   // Polish, UTF-8
    int form = -1;      // of a missing recording: 0 cut off at the gap, 1 whole

    bool operator==(const Finding&) const = default;
};

// A check over a project. The editor's own is below; a checker shared with
// the command-line tool can be put in its place.
using FindingsCheck = std::function<std::vector<Finding>(const MaterialProject&)>;

// Missing pictures ("fot\<name>.jpg" or "v:\<name>.jpg"), missing
// recordings (every form of every sentence, under any of its names), and
// the material check's errors and warnings on the material as the document
// writes it (in Polish), in the order of the lines; then one finding for the
// standard sounds and bitmaps the project lacks.
std::vector<Finding> EditorFindings(const MaterialProject& project);

} // namespace sentara::editor
