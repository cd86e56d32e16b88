#include "model/resource_check.h"

#include "model/resource_names.h"
#include "platform/text.h"
#include "resources/archive.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace sentara {

using namespace sentara::literals;

namespace {

// The drives the first names of resources begin with.
constexpr std::array<std::string_view, 2> kDrives = {"v:\\", "w:\\"};

// True when a name of the archive's sorted, lower-case directory begins
// with `lowerPrefix`.
bool DirectoryHasPrefix(const std::vector<FILEENTRY>& directory, std::string_view lowerPrefix)
{
    const auto at = std::lower_bound(directory.begin(), directory.end(), lowerPrefix,
                                     [](const FILEENTRY& entry, std::string_view prefix) {
                                         return NameLess(entry.name, prefix);
                                     });
    return at != directory.end() && at->name.starts_with(lowerPrefix);
}

bool StartsWithBlind(std::string_view name, std::string_view lowerPrefix)
{
    if (name.size() < lowerPrefix.size())
        return false;
    for (std::size_t i = 0; i < lowerPrefix.size(); ++i) {
        const char c = name[i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c) != lowerPrefix[i])
            return false;
    }
    return true;
}

// Room for the list when every resource is missing: a line per resource,
// its name made of the item's texts and the fixed parts of a name. Made
// once, a list of tens of thousands of lines is not copied while it grows.
std::size_t ListRoom(const std::vector<CPoziom<CCwSentara>>& levels)
{
    constexpr std::size_t line = 56;  // "\nPoziom: ", two numbers, tabs, folder, blanks, suffix
    std::size_t room = 0;
    for (const CPoziom<CCwSentara>& level : levels) {
        for (const CCwSentara& item : level.Items()) {
            room += line + item.pictureName.size() + 1;
            for (int i = 0; i < item.sentenceCount; ++i) {
                const auto at = static_cast<std::size_t>(i);
                const std::size_t texts = (at < item.beforeTexts.size() ? item.beforeTexts[at].size() : 0)
                    + (at < item.answers.size() ? item.answers[at].size() : 0)
                    + (at < item.afterTexts.size() ? item.afterTexts[at].size() : 0);
                room += 2 * (line + texts);
            }
        }
    }
    return room;
}

class MissingList {
public:
    MissingList(const RESDATFILE& archive, std::size_t room) : archive_(archive)
    {
        text_.reserve(room);
        // Packs keep their resources in their own folders, so most first
        // names lie on a drive the archive has no entry under: their lookup
        // is known to fail without a search.
        for (std::size_t d = 0; d < kDrives.size(); ++d)
            driveAbsent_[d] = !DirectoryHasPrefix(archive.directory(), kDrives[d]);
    }

    void Check(const ResourceNames& names, int level, int item)
    {
        if ((MayBeInArchive(names.first) && archive_.FindEntry(names.first) >= 0)
            || archive_.FindEntry(names.second) >= 0)
            return;
        // A material with few recordings yet lists tens of thousands of
        // lines: each is appended in place.
        text_ += "\nPoziom: ";
        AppendNumber(level + 1);
        text_ += '\t';
        AppendNumber(item + 1);
        text_ += ":\t";
        text_ += names.second;
    }

    const std::string& Text() const { return text_; }

private:
    bool MayBeInArchive(std::string_view name) const
    {
        for (std::size_t d = 0; d < kDrives.size(); ++d) {
            if (driveAbsent_[d] && StartsWithBlind(name, kDrives[d]))
                return false;
        }
        return true;
    }

    void AppendNumber(int value)
    {
        std::array<char, 16> digits;
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
        text_.append(digits.data(), end);
    }

    const RESDATFILE& archive_;
    std::array<bool, kDrives.size()> driveAbsent_{};
    std::string text_;
};

} // namespace

std::string CheckResources(const RESDATFILE& archive,
                           const std::vector<CPoziom<CCwSentara>>& levels)
{
    MissingList missing(archive, ListRoom(levels));
    ResourceNames names;  // one pair of texts for every name of the material
    for (std::size_t p = 0; p < levels.size(); ++p) {
        const CPoziom<CCwSentara>& level = levels[p];
        for (int k = 0; k < level.Count(); ++k) {
            const CCwSentara& item = level.ItemAt(k);
            const int levelNumber = static_cast<int>(p);
            PutPictureNames(item, names);
            missing.Check(names, levelNumber, k);
            for (int i = 0; i < item.sentenceCount; ++i) {
                PutCutOffRecordingNames(item, i, names);
                missing.Check(names, levelNumber, k);
                PutWholeRecordingNames(item, i, names);
                missing.Check(names, levelNumber, k);
            }
        }
    }
    return "Lista brakujących zasobów:"_cp + missing.Text();
}

} // namespace sentara
