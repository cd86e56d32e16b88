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

// Looks the names of every resource up and hands each missing one to a
// sink: a list for the tools, the log message for the module.
class MissingFinder {
public:
    explicit MissingFinder(const RESDATFILE& archive) : archive_(archive)
    {
        // Packs keep their resources in their own folders, so most first
        // names lie on a drive the archive has no entry under: their lookup
        // is known to fail without a search.
        for (std::size_t d = 0; d < kDrives.size(); ++d)
            driveAbsent_[d] = !DirectoryHasPrefix(archive.directory(), kDrives[d]);
    }

    // sink(level, item, name) with 1-based numbers, in the documented order.
    template <typename Sink>
    void FindAll(const std::vector<CPoziom<CCwSentara>>& levels, Sink&& sink) const
    {
        ResourceNames names;  // one pair of texts for every name of the material
        for (std::size_t p = 0; p < levels.size(); ++p) {
            const CPoziom<CCwSentara>& level = levels[p];
            const int levelNumber = static_cast<int>(p) + 1;
            for (int k = 0; k < level.Count(); ++k) {
                const CCwSentara& item = level.ItemAt(k);
                PutPictureNames(item, names);
                if (!Present(names))
                    sink(levelNumber, k + 1, names.second);
                for (int i = 0; i < item.sentenceCount; ++i) {
                    PutCutOffRecordingNames(item, i, names);
                    if (!Present(names))
                        sink(levelNumber, k + 1, names.second);
                    PutWholeRecordingNames(item, i, names);
                    if (!Present(names))
                        sink(levelNumber, k + 1, names.second);
                }
            }
        }
    }

private:
    bool Present(const ResourceNames& names) const
    {
        return (MayBeInArchive(names.first) && archive_.FindEntry(names.first) >= 0)
            || archive_.FindEntry(names.second) >= 0;
    }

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
};

// One line of the message, appended in place: a material with few
// recordings yet lists tens of thousands of them.
void AppendMissingLine(std::string& text, int level, int item, std::string_view name)
{
    text += "\nPoziom: ";
    AppendNumber(text, level);
    text += '\t';
    AppendNumber(text, item);
    text += ":\t";
    text += name;
}

} // namespace

std::vector<MissingResource> FindMissingResources(const RESDATFILE& archive,
                                                  const std::vector<CPoziom<CCwSentara>>& levels)
{
    std::vector<MissingResource> missing;
    MissingFinder(archive).FindAll(levels, [&](int level, int item, const std::string& name) {
        missing.push_back({level, item, name});
    });
    return missing;
}

std::string MissingResourcesMessage(const std::vector<MissingResource>& missing)
{
    std::string text = "Lista brakujących zasobów:"_cp;
    for (const MissingResource& resource : missing)
        AppendMissingLine(text, resource.level, resource.item, resource.name);
    return text;
}

std::string CheckResources(const RESDATFILE& archive,
                           const std::vector<CPoziom<CCwSentara>>& levels)
{
    std::string text = "Lista brakujących zasobów:"_cp;
    MissingFinder(archive).FindAll(levels, [&](int level, int item, const std::string& name) {
        AppendMissingLine(text, level, item, name);
    });
    return text;
}

} // namespace sentara
