#include "material_findings.h"

#include "material_project.h"
#include "material_text.h"
#include "model/resource_names.h"
#include "platform/text.h"
#include "sentence_recordings.h"

#include <algorithm>
#include <charconv>

namespace sentara::editor {

namespace {

// "Materiał, wiersz 12: ..." -> 12; 0 when the message names no line.
int LineOfMessage(const std::string& message)
{
    const std::string tag = "wiersz ";
    const std::size_t at = message.find(tag);
    if (at == std::string::npos)
        return 0;
    int line = 0;
    const char* begin = message.data() + at + tag.size();
    const auto [end, error] = std::from_chars(begin, message.data() + message.size(), line);
    return error == std::errc() && end != begin ? line : 0;
}

// The item whose lines hold `line`: the last one whose header is not after it.
void PlaceLine(const std::vector<std::vector<int>>& itemLines, Finding& finding)
{
    for (std::size_t p = 0; p < itemLines.size(); ++p)
        for (std::size_t k = 0; k < itemLines[p].size(); ++k)
            if (itemLines[p][k] <= finding.line) {
                finding.level = static_cast<int>(p);
                finding.item = static_cast<int>(k);
            }
}

} // namespace

std::vector<Finding> EditorFindings(const MaterialProject& project)
{
    const MaterialDocument& document = project.document;
    std::vector<std::vector<int>> itemLines;
    const std::string text = document.Text(&itemLines);
    std::vector<Finding> findings;

    try {
        for (const std::string& message : pack::ReadMaterial(pack::MaterialToCp1250(text)).messages) {
            Finding finding{FindingKind::MaterialError, LineOfMessage(message), -1, -1, -1, message};
            if (finding.line > 0)
                PlaceLine(itemLines, finding);
            findings.push_back(std::move(finding));
        }
    } catch (const pack::MaterialError& error) {
        findings.push_back({FindingKind::MaterialError, 0, -1, -1, -1,
                            std::string("Materiału nie da się sprawdzić: ") + error.what()});
    }

    for (int p = 0; p < static_cast<int>(document.levels().size()); ++p) {
        const bool gapInside = document.GapInside(p);
        const auto& items = document.level(p).items;
        for (int k = 0; k < static_cast<int>(items.size()); ++k) {
            const Item& item = items[static_cast<std::size_t>(k)];
            if (item.broken())
                continue;
            const int line = itemLines[static_cast<std::size_t>(p)][static_cast<std::size_t>(k)];
            const CCwSentara loaded = LoaderItem(item, gapInside);
            const ResourceNames picture = PictureNames(loaded);
            if (!project.Has(picture.first) && !project.Has(picture.second))
                findings.push_back({FindingKind::MissingPicture, line, p, k, -1,
                                    "Brak obrazka " + Cp1250ToUtf8(picture.second)});
            for (int i = 0; i < loaded.sentenceCount; ++i)
                for (const FormRecording& form : SentenceRecordings(loaded, i))
                    for (const std::string& name : form.names)
                        if (!project.Has(name)) {
                            findings.push_back({FindingKind::MissingRecording, line + 1 + i, p, k, i,
                                                "Brak nagrania " + Cp1250ToUtf8(name)});
                            break;
                        }
        }
    }
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding& a, const Finding& b) { return a.line < b.line; });
    return findings;
}

} // namespace sentara::editor
