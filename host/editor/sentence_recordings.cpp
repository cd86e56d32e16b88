/*
 * Works out, for one sentence, the names and the spoken text of its cut-off and whole recordings,
 * both from the complete display text and the loaded item.
 */
#include "sentence_recordings.h"

#include "model/hints.h"
#include "model/resource_names.h"
#include "platform/text.h"
#include "recording_plan.h"

#include <algorithm>

namespace sentara::editor {

namespace {

void AddName(std::vector<std::string>& names, const std::string& name)
{
    if (name.empty())
        return;
    // Names that differ only in case count as one; the first spelling stays.
    const std::string key = LowerCp1250(name);
    if (std::none_of(names.begin(), names.end(), [&key](const std::string& n) { return LowerCp1250(n) == key; }))
        names.push_back(name);
}

} // namespace

std::vector<FormRecording> SentenceRecordings(const CCwSentara& item, int i)
{
    CThisCwiczenie task;
    task.SetItem(item);
    const std::string display = SentenceText(task, i, kCompleteSentence, false);

    FormRecording cutOff{RecordingForm::CutOff, {}, {}};
    // Order matters: the item's own name goes first and becomes the main one, by which FormOrigin
    // judges the form.
    AddName(cutOff.names, CutOffRecordingNames(item, i).second);
    AddName(cutOff.names, SoundNames(CutOffSoundName(display)).second);
    // The cut-off text is derived from the main name, the whole one from the display text.
    cutOff.spokenText = cutOff.names.empty() ? std::string() : Cp1250ToUtf8(pack::CutOffSpeech(cutOff.names.front()));

    FormRecording whole{RecordingForm::Whole, {}, Cp1250ToUtf8(pack::SpokenForm(display))};
    AddName(whole.names, WholeRecordingNames(item, i).second);
    AddName(whole.names, SoundNames(CompleteSoundName(display)).second);
    return {cutOff, whole};
}

const char* FormLabel(RecordingForm form)
{
    return form == RecordingForm::CutOff ? "urwane" : "całe";
}

} // namespace sentara::editor
