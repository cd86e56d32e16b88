#include "model/resource_names.h"

#include "platform/text.h"

#include <cstring>

namespace sentara {

namespace {

constexpr std::string_view kCutOffSuffix = "_(Urwany).wav";
constexpr std::string_view kWholeSuffix = "_(Caly).wav";
constexpr std::string_view kEllipsis = "...";
constexpr std::string_view kPictureDrive = "v:\\";
constexpr std::string_view kPictureFolder = "fot\\";
constexpr std::string_view kRecordingDrive = "w:\\";
constexpr std::string_view kRecordingFolder = "wav\\";

// The names are made for every resource of the material at start-up, so
// they are built in place, without a temporary string per step.

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

// As Trim, without a copy.
std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

struct SentenceParts {
    std::string_view before;  // trimmed
    std::string_view answer;
    std::string_view after;   // trimmed
};

std::string_view EntryOrEmpty(const std::vector<std::string>& list, int i)
{
    return i >= 0 && static_cast<std::size_t>(i) < list.size() ? std::string_view(list[static_cast<std::size_t>(i)])
                                                               : std::string_view();
}

SentenceParts PartsOf(const CCwSentara& item, int i)
{
    if (i < 0 || i >= item.sentenceCount)
        return {};
    return {Trimmed(EntryOrEmpty(item.beforeTexts, i)), EntryOrEmpty(item.answers, i),
            Trimmed(EntryOrEmpty(item.afterTexts, i))};
}

// ReplaceAll(text, from, to) for a `to` no longer than `from`, in place:
// the text between two hits moves down in one piece.
void ShrinkAll(std::string& text, std::string_view from, std::string_view to)
{
    std::size_t hit = text.find(from);
    if (hit == std::string::npos)
        return;
    char* const bytes = text.data();
    std::size_t write = hit;
    std::size_t read = hit;
    while (hit != std::string::npos) {
        std::memmove(bytes + write, bytes + read, hit - read);
        write += hit - read;
        if (!to.empty())
            std::memcpy(bytes + write, to.data(), to.size());
        write += to.size();
        read = hit + from.size();
        hit = text.find(from, read);
    }
    std::memmove(bytes + write, bytes + read, text.size() - read);
    text.resize(write + text.size() - read);
}

// second = ReplaceAll(first, drive, folder). The drive usually stands only
// at the start, which needs no search of the rest.
void PutInFolder(const std::string& first, std::string_view drive, std::string_view folder, std::string& second)
{
    if (first.starts_with(drive) && first.find(drive, drive.size()) == std::string::npos)
        second.assign(folder).append(first, drive.size());
    else
        second = ReplaceAll(first, drive, folder);
}

void TrimEnd(std::string& text)
{
    std::size_t end = text.size();
    while (end > 0 && IsBlank(text[end - 1]))
        --end;
    text.resize(end);
}

std::string CutBefore(std::string text, std::string_view mark)
{
    const std::size_t pos = text.find(mark);
    if (pos != std::string::npos)
        text.erase(pos);
    return text;
}

template <class Fill>
ResourceNames Filled(Fill fill)
{
    ResourceNames names;
    fill(names);
    return names;
}

} // namespace

void PutPictureNames(const CCwSentara& item, ResourceNames& names)
{
    names.first.assign(item.pictureName);
    PutInFolder(names.first, kPictureDrive, kPictureFolder, names.second);
}

void PutCutOffRecordingNames(const CCwSentara& item, int i, ResourceNames& names)
{
    const SentenceParts parts = PartsOf(item, i);
    std::string& name = names.first;
    name.assign(kRecordingDrive).append(parts.before).append(kCutOffSuffix);
    // A before-text that holds the gap mark is spoken up to the mark only.
    const std::size_t mark = name.find(kEllipsis);
    if (mark != std::string::npos) {
        name.erase(mark);
        TrimEnd(name);
        name.append(kCutOffSuffix);
    }
    PutInFolder(name, kRecordingDrive, kRecordingFolder, names.second);
}

void PutWholeRecordingNames(const CCwSentara& item, int i, ResourceNames& names)
{
    const SentenceParts parts = PartsOf(item, i);
    std::string_view before = parts.before, after = parts.after;
    const std::size_t gap = parts.before.find(kEllipsis);
    if (gap != std::string_view::npos) {
        // The answer goes where the mark stands; the character right after
        // the mark (its blank) is skipped.
        const std::size_t restStart = gap + kEllipsis.size() + 1;
        before = Trimmed(parts.before.substr(0, gap));
        after = restStart < parts.before.size() ? Trimmed(parts.before.substr(restStart)) : std::string_view();
    }
    std::string& name = names.first;
    name.assign(kRecordingDrive).append(before).append(1, ' ').append(parts.answer).append(1, ' ');
    name.append(after).append(kWholeSuffix);
    // Recording names carry no sentence marks: "kot ._(Caly)" is "kot_(Caly)".
    ShrinkAll(name, "._", "_");
    ShrinkAll(name, "!", "");
    ShrinkAll(name, "?", "");
    ShrinkAll(name, " _", "_");
    PutInFolder(name, kRecordingDrive, kRecordingFolder, names.second);
}

ResourceNames PictureNames(const CCwSentara& item)
{
    return Filled([&](ResourceNames& names) { PutPictureNames(item, names); });
}

ResourceNames CutOffRecordingNames(const CCwSentara& item, int i)
{
    return Filled([&](ResourceNames& names) { PutCutOffRecordingNames(item, i, names); });
}

ResourceNames WholeRecordingNames(const CCwSentara& item, int i)
{
    return Filled([&](ResourceNames& names) { PutWholeRecordingNames(item, i, names); });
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
