// Archive names of the resources an item needs: its picture and, per
// sentence, the recording cut off at the gap and the recording of the whole
// sentence.
//
// Every resource has two names: the first is tried, and when the archive has
// no such entry the second one (the same name in the archive's own folder:
// "v:\" becomes "fot\", "w:\" becomes "wav\") is used.
#pragma once

#include "model/items.h"

#include <string>
#include <string_view>

namespace sentara {

struct ResourceNames {
    std::string first;
    std::string second;
};

// The item's pictureName as stored ("v:\kot.jpg") and its "fot\" form.
ResourceNames PictureNames(const CCwSentara& item);

// Recordings of sentence i, built from its stored before-text, answer and
// after-text. An index outside the item's sentences gives empty texts in
// place of the sentence.
ResourceNames CutOffRecordingNames(const CCwSentara& item, int i);
ResourceNames WholeRecordingNames(const CCwSentara& item, int i);

// The same into `names`, reusing the room its texts already have (the
// resource check derives every name of the material in one pass).
void PutPictureNames(const CCwSentara& item, ResourceNames& names);
void PutCutOffRecordingNames(const CCwSentara& item, int i, ResourceNames& names);
void PutWholeRecordingNames(const CCwSentara& item, int i, ResourceNames& names);

// The sound names the exercise window plays, derived from the complete
// display text of a sentence, in which a pair of blanks marks the gap:
// "Ala ma  kota ." gives "Ala ma kota_(Caly).wav" and "Ala ma_(Urwany).wav".
// The result has no folder; see SoundNames for the two archive names.
std::string CompleteSoundName(std::string_view displayText);
std::string CutOffSoundName(std::string_view displayText);

// "w:\" + name first, then "wav\" + name.
ResourceNames SoundNames(std::string_view name);

} // namespace sentara
