// The two recordings of a sentence the exercise plays: cut off at the gap,
// and whole. Each form is stored under every archive name the exercise may
// look it up by (the resource check and the exercise window derive the name
// in two ways, which differ for a few sentences), so one recording serves
// both.
#pragma once

#include "model/items.h"

#include <string>
#include <vector>

namespace sentara::editor {

enum class RecordingForm { CutOff, Whole };

struct FormRecording {
    RecordingForm form = RecordingForm::CutOff;
    std::vector<std::string> names;  // CP1250 "wav\..." names; the first is the main one
    std::string spokenText;          // what the synthesiser says, UTF-8
};

// The cut-off form first, then the whole one, for sentence i of `item` (an
// item as the loader builds it).
std::vector<FormRecording> SentenceRecordings(const CCwSentara& item, int i);

// "urwane" / "całe": the form as the therapist reads it in lists.
const char* FormLabel(RecordingForm form);

} // namespace sentara::editor
