/*
 * Walks the sentences of all levels in order and offers four names for each to a Planner, which
 * drops empty and repeated ones. Whole sentences are spoken from the displayed text through
 * SpokenForm, cut-off ones from their own archive name through CutOffSpeech.
 */
#include "recording_plan.h"

#include "model/hints.h"
#include "model/resource_names.h"
#include "platform/text.h"

#include <set>

namespace sentara::pack {

namespace {

constexpr std::string_view kCutOffSuffix = "_(Urwany).wav";

bool IsMark(char c)
{
    return c == '.' || c == ',' || c == '!' || c == '?' || c == ';' || c == ':';
}

class Planner {
public:
    void Add(const std::string& name, const std::string& cp1250Text, int level, int item)
    {
        // The lower-case form serves only for comparing; the entry keeps its spelling, and the
        // first text, level and item offered for a name stay.
        if (name.empty() || !seen_.insert(LowerCp1250(name)).second)
            return;
        plan_.push_back({name, Cp1250ToUtf8(cp1250Text), level, item});
    }

    std::vector<PlannedRecording> Take() { return std::move(plan_); }

private:
    std::set<std::string> seen_;
    std::vector<PlannedRecording> plan_;
};

} // namespace

std::string CutOffSpeech(const std::string& archiveName)
{
    std::string text = archiveName;
    const std::size_t slash = text.rfind('\\');
    if (slash != std::string::npos)
        text.erase(0, slash + 1);
    if (text.ends_with(kCutOffSuffix))
        text.erase(text.size() - kCutOffSuffix.size());
    text = Trim(text);
    // "wav\Ala ma_(Urwany).wav" gives "Ala ma,"; "wav\_(Urwany).wav" leaves no words and gets no
    // comma, so the result stays empty.
    return text.empty() ? text : text + ",";
}

std::string SpokenForm(std::string_view displayText)
{
    std::string out;
    for (char c : displayText) {
        // Without the cast, CP1250 letters above 127 would be negative where char is signed and
        // pass for blanks.
        const bool blank = static_cast<unsigned char>(c) <= 32;
        if (blank) {
            if (!out.empty() && out.back() != ' ')
                out += ' ';
            continue;
        }
        // "Ala  ma kota ." becomes "Ala ma kota.": a run is already down to one blank here, so
        // removing one is enough.
        if (IsMark(c) && !out.empty() && out.back() == ' ')
            out.pop_back();
        out += c;
    }
    return Trim(out);
}

std::vector<PlannedRecording> PlanRecordings(const std::vector<CPoziom<CCwSentara>>& levels)
{
    Planner planner;
    for (std::size_t p = 0; p < levels.size(); ++p) {
        const std::vector<CCwSentara>& items = levels[p].Items();
        for (std::size_t k = 0; k < items.size(); ++k) {
            const CCwSentara& item = items[k];
            CThisCwiczenie task;
            task.SetItem(item);
            const int level = static_cast<int>(p);
            const int position = static_cast<int>(k);
            for (int i = 0; i < item.sentenceCount; ++i) {
                const std::string display = SentenceText(task, i, kCompleteSentence, false);
                const std::string whole = SpokenForm(display);
                const std::string cutOff = CutOffRecordingNames(item, i).second;
                // The names taken from the item go first, so their spelling wins when the
                // displayed sentence gives the same name in other letter case.
                planner.Add(cutOff, CutOffSpeech(cutOff), level, position);
                planner.Add(WholeRecordingNames(item, i).second, whole, level, position);
                const std::string shownCutOff = SoundNames(CutOffSoundName(display)).second;
                planner.Add(shownCutOff, CutOffSpeech(shownCutOff), level, position);
                planner.Add(SoundNames(CompleteSoundName(display)).second, whole, level, position);
            }
        }
    }
    return planner.Take();
}

} // namespace sentara::pack
