/*
 * Builds the editor's document from two readings of the same text. The module's loader supplies
 * the pictures, captions and sentences, while LineScanner walks the lines to find levels, comments
 * and the items the loader skips. FillFromLoader then pairs the two by order, level by level, and
 * throws as soon as the counts differ. The scanner therefore has to judge an item complete or
 * broken by the same rules as the loader; a change to one side alone makes files unreadable here.
 */
#include "material_reading.h"

#include "material_text.h"
#include "material_words.h"
#include "platform/text.h"


namespace sentara::editor {

namespace {

// One record of the file as the loader meets it: a level line, or a header
// with the sentence lines it owns, or a line outside both.
class LineScanner {
public:
    // Keeps copies of the lines, so the scanner does not depend on the text it was given.
    explicit LineScanner(std::string_view utf8)
    {
        for (const std::string_view line : SplitLines(utf8))
            lines_.emplace_back(line);
    }

    // Lines that are neither level nor header wait in `pending` and become the comments of the
    // next level or item. Every branch moves `i` forward, so the loop ends.
    ReadResult Scan(const std::vector<std::string>& messages)
    {
        ReadResult result;
        std::vector<Level> levels;
        std::vector<std::string> pending;
        std::size_t i = 0;
        while (i < lines_.size()) {
            const std::vector<std::string> words = Words(lines_[i]);
            const std::string first = words.empty() ? std::string() : words.front();
            if (material::IsLevelWord(first)) {
                Level level;
                level.keyword = first;
                // The words are joined by single blanks, so wider spacing in a level line is not
                // kept.
                level.words = JoinWords(std::vector<std::string>(words.begin() + 1, words.end()));
                level.comments = std::move(pending);
                // A moved-from vector has no promised content, so it is emptied before it collects
                // again.
                pending.clear();
                level.line = static_cast<int>(i + 1);
                levels.push_back(std::move(level));
                ++i;
                continue;
            }
            if (!material::IsHeaderWord(first)) {
                pending.push_back(lines_[i]);
                ++i;
                continue;
            }
            Item item;
            item.line = static_cast<int>(i + 1);
            const std::size_t owned = OwnedLines(i, words);
            const bool complete = owned != kBroken;
            // `end` is the index after the item's last line. A header at index 4 owning 3 lines
            // ends at 8, and the scan goes on from there.
            const std::size_t end = complete ? i + 1 + owned : BrokenEnd(i, words);
            // A complete item before the first level has no level to join, so it too is kept as
            // raw lines.
            if (!complete || levels.empty()) {
                item.brokenLines.assign(lines_.begin() + static_cast<long>(i), lines_.begin() + static_cast<long>(end));
                item.brokenReason = ReasonFor(messages, i + 1, end);
            }
            item.comments = std::move(pending);
            pending.clear();
            if (levels.empty()) {
                // Before any level: kept as lines of their own.
                for (std::string& line : item.comments)
                    result.document.preamble.push_back(std::move(line));
                for (std::string& line : item.brokenLines)
                    result.document.preamble.push_back(std::move(line));
            } else {
                levels.back().items.push_back(std::move(item));
            }
            i = end;
        }
        // Lines left over after the last record go to the trailer, or to the preamble when the
        // file has no level at all.
        if (levels.empty())
            for (std::string& line : pending)
                result.document.preamble.push_back(std::move(line));
        else
            result.document.trailer = std::move(pending);
        result.document.Adopt(std::move(levels));
        result.messages = messages;
        return result;
    }

private:
    // The largest size_t, which no real count can equal, since counts are capped by kMaxSentences.
    static constexpr std::size_t kBroken = static_cast<std::size_t>(-1);

    // The header's sentence count, read as the loader reads it.
    static std::optional<int> Count(const std::vector<std::string>& words)
    {
        return words.size() < 2 ? std::nullopt : material::DecimalInteger(words[1]);
    }

    // The number of sentence lines the header at `i` owns, or kBroken when
    // the loader skips the item.
    std::size_t OwnedLines(std::size_t i, const std::vector<std::string>& header) const
    {
        const std::optional<int> parsed = Count(header);
        if (!parsed)
            return kBroken;
        // A single-word header owns one line whatever its number says, though the number must
        // still parse. Other counts are capped, and lines past the cap are scanned as ordinary
        // lines.
        const int count = header.front() == material::kSingleWord ? 1 : std::min(*parsed, kMaxSentences);
        // All owned lines must exist: a header at index 4 with count 3 needs indexes 5 to 7, so at
        // least 8 lines. Testing count < 1 first keeps a negative count out of the cast.
        if (count < 1 || i + static_cast<std::size_t>(count) >= lines_.size())
            return kBroken;
        for (int s = 1; s <= count; ++s) {
            std::vector<std::string> words = Words(lines_[i + static_cast<std::size_t>(s)]);
            // A first word ending in a full stop or comma is taken as numbering: "1. dom" leaves
            // "dom", while "1." alone leaves nothing and breaks the item. Words gives no empty
            // strings, so back() has a character to read.
            if (!words.empty() && (words.front().back() == '.' || words.front().back() == ','))
                words.erase(words.begin());
            if (words.empty())
                return kBroken;
        }
        return static_cast<std::size_t>(count);
    }

    // Where the lines of a skipped item end: after the header alone when
    // its count was unusable, else after the lines it would have owned.
    std::size_t BrokenEnd(std::size_t i, const std::vector<std::string>& header) const
    {
        const std::optional<int> parsed = Count(header);
        if (!parsed)
            return i + 1;
        const int count = header.front() == material::kSingleWord ? 1 : std::min(*parsed, kMaxSentences);
        if (count < 1)
            return i + 1;
        // Cut off at the end of the file: with 6 lines, a header at index 4 and count 3 end at 6,
        // not 8.
        return std::min(lines_.size(), i + 1 + static_cast<std::size_t>(count));
    }

    static std::string ReasonFor(const std::vector<std::string>& messages, std::size_t firstLine, std::size_t end)
    {
        for (std::size_t line = firstLine; line <= end; ++line) {
            const std::string tag = "wiersz " + std::to_string(line) + ": ";
            for (const std::string& message : messages)
                if (const std::size_t at = message.find(tag); at != std::string::npos)
                    return message.substr(at + tag.size());
        }
        return "wpis nie dał się odczytać.";
    }

    std::vector<std::string> lines_;
};

// Undoes the loader's expansion: "v:\dom.jpg" becomes "dom". A name lacking the prefix or the
// extension keeps the rest as it is.
std::string PictureOf(const std::string& expanded)
{
    std::string name = expanded;
    if (name.starts_with("v:\\"))
        name.erase(0, 3);
    if (name.ends_with(".jpg"))
        name.resize(name.size() - 4);
    return Cp1250ToUtf8(name);
}

// Puts the loader's reading of every complete item into the document.
void FillFromLoader(MaterialDocument& document, const std::vector<CPoziom<CCwSentara>>& loaded)
{
    std::vector<Level> levels = document.levels();
    if (loaded.size() != levels.size())
        throw MaterialReadError("Materiał nie dał się odczytać jednoznacznie (liczba poziomów się nie zgadza).");
    for (std::size_t p = 0; p < levels.size(); ++p) {
        const auto& items = loaded[p].Items();
        // Counts the loader's items only. Broken items take none, because the loader has nothing
        // for them.
        std::size_t next = 0;
        for (Item& item : levels[p].items) {
            if (item.broken())
                continue;
            if (next >= items.size())
                throw MaterialReadError("Materiał nie dał się odczytać jednoznacznie (wiersz "
                                        + std::to_string(item.line) + ").");
            const CCwSentara& read = items[next++];
            item.picture = PictureOf(read.pictureName);
            item.caption = Cp1250ToUtf8(read.caption);
            // An empty caption in the document stands for one that equals the picture name.
            if (item.caption == item.picture)
                item.caption.clear();
            for (int i = 0; i < read.sentenceCount; ++i) {
                const auto s = static_cast<std::size_t>(i);
                item.sentences.push_back({Cp1250ToUtf8(Trim(read.beforeTexts[s])), Cp1250ToUtf8(read.answers[s]),
                                          Cp1250ToUtf8(Trim(read.afterTexts[s]))});
            }
        }
        // Items left over mean the loader accepted something the scanner took for broken or for a
        // comment.
        if (next != items.size())
            throw MaterialReadError("Materiał nie dał się odczytać jednoznacznie (poziom "
                                    + std::to_string(p + 1) + ").");
    }
    document.Adopt(std::move(levels));
}

} // namespace

ReadResult ReadMaterialText(std::string_view utf8)
{
    if (utf8.starts_with("\xEF\xBB\xBF"))
        utf8.remove_prefix(3);
    // The same test the conversion makes, here to name the line in Polish.
    std::size_t lineNumber = 0;
    for (const std::string_view line : SplitLines(utf8)) {
        ++lineNumber;
        // The round trip also catches text that converts but does not come back the same.
        if (!FitsCp1250(line) || Cp1250ToUtf8(Utf8ToCp1250(line)) != line)
            throw MaterialReadError("Wiersz " + std::to_string(lineNumber)
                                    + " materiału zawiera znak, którego nie da się zapisać w Windows-1250, "
                                      "albo nie jest tekstem UTF-8.");
    }
    pack::LoadedMaterial loaded;
    try {
        loaded = pack::ReadMaterial(pack::MaterialToCp1250(utf8));
    } catch (const pack::MaterialError& error) {
        throw MaterialReadError(std::string("Materiału nie da się odczytać: ") + error.what());
    }
    // The loader runs first because the scan takes the reasons for broken items from its messages.
    ReadResult result = LineScanner(utf8).Scan(loaded.messages);
    FillFromLoader(result.document, loaded.levels);
    return result;
}

} // namespace sentara::editor
