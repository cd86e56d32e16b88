// Fuzz target: the material loader on any text, and what the task screens
// derive from the items it builds.
//
// The input is the material entry of an otherwise empty archive. A text
// without a single whole item fails to load and leaves no levels; every
// other input loads and gives the levels and items a plain second reading
// of the format gives (support/material_reference.h), and every
// item it keeps is one the rest of the module can use: one to four
// sentences with all their texts, an expanded picture name, words joined by
// single blanks, answers without punctuation. The missing-resource list
// then names every picture and recording (the archive holds none), and the
// sentence lines and recording names of every item have their fixed frame.
#include "model/hints.h"
#include "model/material_loader.h"
#include "model/resource_check.h"
#include "model/resource_names.h"
#include "platform/text.h"
#include "resources/archive.h"
#include "support/fuzz_support.h"
#include "support/material_reference.h"

#include <algorithm>

namespace sentara::fuzz {
namespace {

using namespace sentara::literals;

bool StartsWith(std::string_view text, std::string_view start)
{
    return text.substr(0, start.size()) == start;
}

bool EndsWith(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool HasNone(std::string_view text, std::string_view bytes)
{
    return text.find_first_of(bytes) == std::string_view::npos;
}

std::size_t CountOf(std::string_view text, std::string_view part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

const std::string_view kLineBreaks("\t\r\n", 3);

void CheckItem(const CCwSentara& item)
{
    FUZZ_CHECK(item.sentenceCount >= 1 && item.sentenceCount <= 4);
    const auto count = std::size_t(item.sentenceCount);
    FUZZ_CHECK(item.beforeTexts.size() == count && item.afterTexts.size() == count && item.answers.size() == count);
    FUZZ_CHECK(item.pictureNameExpanded);
    FUZZ_CHECK(StartsWith(item.pictureName, "v:\\") && EndsWith(item.pictureName, ".jpg"));
    FUZZ_CHECK(HasNone(item.pictureName, kLineBreaks) && HasNone(item.caption, kLineBreaks));

    for (std::size_t i = 0; i < count; ++i) {
        const std::string& before = item.beforeTexts[i];
        const std::string& after = item.afterTexts[i];
        const std::string& answer = item.answers[i];
        FUZZ_CHECK(HasNone(before, kLineBreaks) && HasNone(after, kLineBreaks) && HasNone(answer, kLineBreaks));
        FUZZ_CHECK(HasNone(answer, ".!?,()/|_"));
        // Before the gap every word is followed by one blank; after it comes
        // the closing mark (ordinary rule) or words each after one blank.
        FUZZ_CHECK(before.empty() || before.back() == ' ');
        FUZZ_CHECK(after == "." || after == "!" || after == "?" || after.empty() || after.front() == ' ');
        FUZZ_CHECK(before.find("  ") == std::string::npos && after.find("  ") == std::string::npos);
    }
}

void CheckAgainstReference(const std::vector<CPoziom<CCwSentara>>& levels, std::string_view text)
{
    const std::vector<ReferenceLevel> reference = ReadMaterialPlainly(text);
    FUZZ_CHECK(levels.size() == reference.size());
    for (std::size_t p = 0; p < levels.size(); ++p) {
        const std::vector<CCwSentara>& items = levels[p].Items();
        FUZZ_CHECK(items.size() == reference[p].size());
        for (std::size_t k = 0; k < items.size(); ++k) {
            const CCwSentara& item = items[k];
            const ReferenceItem& expected = reference[p][k];
            FUZZ_CHECK(item.pictureName == "v:\\" + expected.picture + ".jpg");
            FUZZ_CHECK(item.caption == expected.caption);
            FUZZ_CHECK(std::size_t(item.sentenceCount) == expected.sentences.size());
            for (std::size_t i = 0; i < expected.sentences.size(); ++i) {
                FUZZ_CHECK(item.beforeTexts[i] == expected.sentences[i].before);
                FUZZ_CHECK(item.answers[i] == expected.sentences[i].answer);
                FUZZ_CHECK(item.afterTexts[i] == expected.sentences[i].after);
            }
        }
    }
}

void CheckTaskTexts(const CCwSentara& item)
{
    CThisCwiczenie task;
    task.SetItem(item);
    for (int i = 0; i < item.sentenceCount; ++i) {
        const std::string& before = task.BeforeTextOf(i);
        const std::string& after = task.AfterTextOf(i);
        for (int kind = kPlainGap; kind <= kCompleteSentence; ++kind) {
            for (const bool revealed : {false, true}) {
                const std::string line = SentenceText(task, i, kind, revealed);
                FUZZ_CHECK(StartsWith(line, before + " ") && EndsWith(line, " " + after));
            }
        }
        const std::string whole = SentenceText(task, i, kCompleteSentence, true);
        FUZZ_CHECK(whole == before + " " + task.AnswerOf(i) + " " + after);

        const ResourceNames cutOff = CutOffRecordingNames(item, i);
        const ResourceNames spoken = WholeRecordingNames(item, i);
        for (const ResourceNames* names : {&cutOff, &spoken}) {
            FUZZ_CHECK(StartsWith(names->first, "w:\\") && StartsWith(names->second, "wav\\"));
        }
        FUZZ_CHECK(EndsWith(cutOff.first, "_(Urwany).wav") && EndsWith(cutOff.second, "_(Urwany).wav"));
        FUZZ_CHECK(EndsWith(spoken.first, "_(Caly).wav") && EndsWith(spoken.second, "_(Caly).wav"));
    }
}

} // namespace
} // namespace sentara::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace sentara;
    using namespace sentara::fuzz;
    QuietPlatform();
    const RESDATFILE archive(OneEntryArchive(std::string(kMaterialEntry), {data, size}));
    FUZZ_CHECK(archive.status() == 0 && archive.problem().empty());

    std::vector<std::string> log;
    std::vector<CPoziom<CCwSentara>> levels;
    const bool loaded =
        LoadMaterial(archive, levels, [&log](const std::string& message) { log.push_back(message); });
    FUZZ_CHECK(log.size() >= 2 && log.front() == "Rozpoczęcie ładowania zasobów."_cp);
    // A text without a single whole item is no material: it fails, keeping
    // no level, and the log's last line says so instead of success. The
    // plain second reading tells whether the text holds a whole item.
    const std::vector<ReferenceLevel> reference = ReadMaterialPlainly(Text({data, size}));
    const bool anyItem =
        std::any_of(reference.begin(), reference.end(), [](const ReferenceLevel& level) { return !level.empty(); });
    FUZZ_CHECK(loaded == anyItem);
    if (!loaded) {
        FUZZ_CHECK(levels.empty() && log.back() == "Wystąpił błąd przy ładowaniu zasobów."_cp);
        return 0;
    }
    FUZZ_CHECK(log.back() == "Ładowanie zasobów zakończone pomyślnie."_cp);

    // Every level and item comes from at least one line of its own.
    const std::size_t lines = CountOf(Text({data, size}), "\n") + 1;
    FUZZ_CHECK(levels.size() <= lines);
    std::size_t items = 0, resources = 0;
    CheckAgainstReference(levels, Text({data, size}));
    for (const CPoziom<CCwSentara>& level : levels) {
        for (int k = 0; k < level.Count(); ++k) {
            const CCwSentara& item = level.Items()[std::size_t(k)];
            CheckItem(item);
            CheckTaskTexts(item);
            resources += 1 + 2 * std::size_t(level.ItemAt(k).sentenceCount);
        }
        items += std::size_t(level.Count());
    }
    FUZZ_CHECK(levels.size() + 2 * items <= lines);

    // The archive holds the material alone, so every resource is missing.
    const std::string missing = CheckResources(archive, levels);
    FUZZ_CHECK(StartsWith(missing, "Lista brakujących zasobów:"_cp));
    FUZZ_CHECK(CountOf(missing, "\nPoziom: ") == resources);
    return 0;
}
