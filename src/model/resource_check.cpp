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

void AppendNumber(std::string& text, int value)
{
    std::array<char, 16> digits;
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    text.append(digits.data(), end);
}

class MissingList {
public:
    explicit MissingList(const RESDATFILE& archive) : archive_(archive)
    {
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
        missing_.push_back({level + 1, item + 1, names.second});
    }

    std::vector<MissingResource> Take() { return std::move(missing_); }

private:
    bool MayBeInArchive(std::string_view name) const
    {
        for (std::size_t d = 0; d < kDrives.size(); ++d) {
            if (driveAbsent_[d] && StartsWithBlind(name, kDrives[d]))
                return false;
        }
        return true;
    }

    const RESDATFILE& archive_;
    std::array<bool, kDrives.size()> driveAbsent_{};
    std::vector<MissingResource> missing_;
};

} // namespace

std::vector<MissingResource> FindMissingResources(const RESDATFILE& archive,
                                                  const std::vector<CPoziom<CCwSentara>>& levels)
{
    MissingList missing(archive);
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
    return missing.Take();
}

std::string MissingResourcesMessage(const std::vector<MissingResource>& missing)
{
    // A material with few recordings yet lists tens of thousands of lines:
    // the text is made in one piece, each line appended in place.
    constexpr std::size_t kLineFrame = 32;  // "\nPoziom: ", two numbers, tabs
    std::size_t room = 32;
    for (const MissingResource& resource : missing)
        room += kLineFrame + resource.name.size();
    std::string text = "Lista brakujących zasobów:"_cp;
    text.reserve(room);
    for (const MissingResource& resource : missing) {
        text += "\nPoziom: ";
        AppendNumber(text, resource.level);
        text += '\t';
        AppendNumber(text, resource.item);
        text += ":\t";
        text += resource.name;
    }
    return text;
}

std::string CheckResources(const RESDATFILE& archive,
                           const std::vector<CPoziom<CCwSentara>>& levels)
{
    return MissingResourcesMessage(FindMissingResources(archive, levels));
}

} // namespace sentara
