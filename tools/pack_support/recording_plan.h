// Which recordings a material needs: for every sentence the recording cut
// off at the gap and the recording of the whole sentence, under the archive
// names the exercise looks up, each with the text to speak.
#pragma once

#include "model/items.h"

#include <string>
#include <vector>

namespace sentara::pack {

struct PlannedRecording {
    std::string entryName;   // CP1250, "wav\...(Urwany).wav" or "wav\...(Caly).wav"
    std::string spokenText;  // UTF-8
    int level = 0;           // 0-based position of the first sentence that needs it
    int item = 0;
};

// The recordings of every sentence of every level, each name once (names
// that differ only in letter case count as one, as the archive sees them).
// Besides the names the resource check derives from an item, the names the
// exercise window derives from the sentence as it shows it are planned too
// wherever the two derivations disagree, so both finders succeed.
std::vector<PlannedRecording> PlanRecordings(const std::vector<CPoziom<CCwSentara>>& levels);

// What the recording cut off at the gap speaks, from its archive name: the
// words up to the gap, with a comma that keeps the voice up, as in a
// sentence that goes on; empty when the gap stands first. CP1250 in and out.
std::string CutOffSpeech(const std::string& archiveName);

// The words of a sentence line as they are read aloud: runs of blanks made
// one, no blank before a punctuation mark, trimmed. CP1250 in and out.
std::string SpokenForm(std::string_view displayText);

} // namespace sentara::pack
