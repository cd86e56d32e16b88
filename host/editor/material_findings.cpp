/*
 * Gathers what a project still lacks or gets wrong into one list. The document is written out
 * once, which gives both the text for the material check and the line of each record. The check's
 * findings are then placed by their line, while missing pictures and recordings come from walking
 * the items and asking the project for the names they need. These are sorted by line, and the
 * summaries on standard and unused entries are appended after the sort, so they stay last although
 * their line is 0.
 */
#include "material_findings.h"

#include "material_check_texts.h"
#include "material_project.h"
#include "project_recordings.h"
#include "material_text.h"
#include "model/resource_names.h"
#include "platform/text.h"
#include "sentence_recordings.h"
#include "standard_entries.h"

#include <algorithm>

namespace sentara::editor {

namespace {

// The level and item whose lines hold the finding's line: the last level
// line not after it, and in that level the last item header not after it
// (none: the level line itself).
void PlaceLine(const MaterialDocument::Lines& lines, Finding& finding)
{
    for (std::size_t p = 0; p < lines.levels.size(); ++p) {
        if (lines.levels[p] > finding.line)
            break;
        finding.level = static_cast<int>(p);
        // Reset for each level, or an item found in the level before would stick.
        finding.item = -1;
        for (std::size_t k = 0; k < lines.items[p].size(); ++k)
            if (lines.items[p][k] <= finding.line)
                finding.item = static_cast<int>(k);
    }
}

} // namespace

std::vector<Finding> EditorFindings(const MaterialProject& project)
{
    const MaterialDocument& document = project.document;
    MaterialDocument::Lines lines;
    const std::string text = document.Text(&lines);
    std::vector<Finding> findings;

    // A character outside Windows-1250 makes the conversion throw. That becomes one finding
    // without a line, and the picture and recording checks below still run.
    try {
        for (const MaterialFinding& checked : CheckMaterial(pack::MaterialToCp1250(text))) {
            Finding finding{checked.severity == MaterialFinding::Severity::Error ? FindingKind::MaterialError
                                                                                 : FindingKind::MaterialWarning,
                            checked.line, -1, -1, -1, PolishFindingText(checked)};
            if (finding.line > 0)
                PlaceLine(lines, finding);
            findings.push_back(std::move(finding));
        }
    } catch (const pack::MaterialError&) {
        findings.push_back({FindingKind::MaterialError, 0, -1, -1, -1,
                            "Materiału nie da się sprawdzić: zawiera znak, którego nie ma w Windows-1250."});
    }

    for (int p = 0; p < static_cast<int>(document.levels().size()); ++p) {
        const bool gapInside = document.GapInside(p);
        const auto& items = document.level(p).items;
        for (int k = 0; k < static_cast<int>(items.size()); ++k) {
            const Item& item = items[static_cast<std::size_t>(k)];
            if (item.broken())
                continue;
            const int line = lines.items[static_cast<std::size_t>(p)][static_cast<std::size_t>(k)];
            const CCwSentara loaded = LoaderItem(item, gapInside);
            const ResourceNames picture = PictureNames(loaded);
            // Either name will do: the picture counts as missing when the project has neither, and
            // the message gives the second.
            if (!project.Has(picture.first) && !project.Has(picture.second))
                findings.push_back({FindingKind::MissingPicture, line, p, k, -1,
                                    "Brak obrazka " + Cp1250ToUtf8(picture.second)});
            for (int i = 0; i < loaded.sentenceCount; ++i)
                for (const FormRecording& form : SentenceRecordings(loaded, i))
                    for (const std::string& name : form.names)
                        if (!project.Has(name)) {
                            findings.push_back({FindingKind::MissingRecording, line + 1 + i, p, k, i,
                                                "Brak nagrania " + Cp1250ToUtf8(name), static_cast<int>(form.form)});
                            break;
                        }
        }
    }
    // Standard entries are added when the pack is saved; they are named
    // last, after the findings with a line.
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding& a, const Finding& b) { return a.line < b.line; });
    // One finding covers them all, with their number and the first name as an example.
    const std::vector<std::string> standard = MissingStandardEntries(project);
    if (!standard.empty())
        findings.push_back({FindingKind::MissingStandard, 0, -1, -1, -1,
                            "Brak " + std::to_string(standard.size())
                                + " stałych dźwięków i obrazków paczki (np. " + Cp1250ToUtf8(standard.front())
                                + "); zostaną dodane przy zapisie."});
    const std::vector<std::string> unused = UnusedEntries(project);
    if (!unused.empty())
        findings.push_back({FindingKind::Unused, 0, -1, -1, -1,
                            std::to_string(unused.size()) + " obrazków i nagrań w paczce nie należy do żadnego "
                                "ćwiczenia (np. " + Cp1250ToUtf8(unused.front()) + ")."});
    return findings;
}

} // namespace sentara::editor
