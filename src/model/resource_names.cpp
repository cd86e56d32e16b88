#include "model/resource_names.h"

#include "platform/text.h"

namespace sentara {

namespace {

constexpr std::string_view kCutOffSuffix = "_(Urwany).wav";
constexpr std::string_view kWholeSuffix = "_(Caly).wav";
constexpr std::string_view kEllipsis = "...";

struct SentenceParts {
    std::string before;  // trimmed
    std::string answer;
    std::string after;   // trimmed
};

const std::string& EntryOrEmpty(const std::vector<std::string>& list, int i)
{
    static const std::string none;
    return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)]
                                                               : none;
}

SentenceParts PartsOf(const CCwSentara& item, int i)
{
    if (i < 0 || i >= item.sentenceCount)
        return {};
    return {Trim(EntryOrEmpty(item.beforeTexts, i)), EntryOrEmpty(item.answers, i),
            Trim(EntryOrEmpty(item.afterTexts, i))};
}

ResourceNames WithRecordingFolder(std::string first)
{
    std::string second = ReplaceAll(first, "w:\\", "wav\\");
    return {std::move(first), std::move(second)};
}

std::string CutBefore(std::string text, std::string_view mark)
{
    const std::size_t pos = text.find(mark);
    if (pos != std::string::npos)
        text.erase(pos);
    return text;
}

} // namespace

ResourceNames PictureNames(const CCwSentara& item)
{
    return {item.pictureName, ReplaceAll(item.pictureName, "v:\\", "fot\\")};
}

ResourceNames CutOffRecordingNames(const CCwSentara& item, int i)
{
    const SentenceParts parts = PartsOf(item, i);
    std::string name = "w:\\" + parts.before + std::string(kCutOffSuffix);
    // A before-text that holds the gap mark is spoken up to the mark only.
    if (name.find(kEllipsis) != std::string::npos)
        name = Trim(CutBefore(name, kEllipsis)) + std::string(kCutOffSuffix);
    return WithRecordingFolder(std::move(name));
}

ResourceNames WholeRecordingNames(const CCwSentara& item, int i)
{
    const SentenceParts parts = PartsOf(item, i);
    std::string name;
    const std::size_t gap = parts.before.find(kEllipsis);
    if (gap == std::string::npos) {
        name = "w:\\" + parts.before + " " + parts.answer + " " + parts.after;
    } else {
        // The answer goes where the mark stands; the character right after
        // the mark (its blank) is skipped.
        const std::size_t restStart = gap + kEllipsis.size() + 1;
        const std::string rest = restStart < parts.before.size() ? parts.before.substr(restStart) : "";
        name = "w:\\" + Trim(parts.before.substr(0, gap)) + " " + parts.answer + " " + Trim(rest);
    }
    name += kWholeSuffix;
    // Recording names carry no sentence marks: "kot ._(Caly)" is "kot_(Caly)".
    name = ReplaceAll(std::move(name), "._", "_");
    name = ReplaceAll(std::move(name), "!", "");
    name = ReplaceAll(std::move(name), "?", "");
    name = ReplaceAll(std::move(name), " _", "_");
    return WithRecordingFolder(std::move(name));
}

std::string CompleteSoundName(std::string_view displayText)
{
    std::string text(displayText);
    while (text.find("  ") != std::string::npos)
        text = ReplaceAll(std::move(text), "  ", " ");
    text = CutBefore(std::move(text), ".");
    text = CutBefore(std::move(text), "!");
    text = CutBefore(std::move(text), "?");
    return Trim(text) + std::string(kWholeSuffix);
}

std::string CutOffSoundName(std::string_view displayText)
{
    return Trim(CutBefore(std::string(displayText), "  ")) + std::string(kCutOffSuffix);
}

ResourceNames SoundNames(std::string_view name)
{
    return {"w:\\" + std::string(name), "wav\\" + std::string(name)};
}

} // namespace sentara
