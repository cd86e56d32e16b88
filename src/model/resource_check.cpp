#include "model/resource_check.h"

#include "model/resource_names.h"
#include "platform/text.h"
#include "resources/archive.h"

namespace sentara {

using namespace sentara::literals;

namespace {

class MissingList {
public:
    explicit MissingList(const RESDATFILE& archive) : archive_(archive) {}

    void Check(ResourceNames&& names, int level, int item)
    {
        if (archive_.FindEntry(names.first) >= 0 || archive_.FindEntry(names.second) >= 0)
            return;
        missing_.push_back({level + 1, item + 1, std::move(names.second)});
    }

    std::vector<MissingResource> Take() { return std::move(missing_); }

private:
    const RESDATFILE& archive_;
    std::vector<MissingResource> missing_;
};

} // namespace

std::vector<MissingResource> FindMissingResources(const RESDATFILE& archive,
                                                  const std::vector<CPoziom<CCwSentara>>& levels)
{
    MissingList missing(archive);
    for (std::size_t p = 0; p < levels.size(); ++p) {
        const CPoziom<CCwSentara>& level = levels[p];
        for (int k = 0; k < level.Count(); ++k) {
            const CCwSentara& item = level.ItemAt(k);
            const int levelNumber = static_cast<int>(p);
            missing.Check(PictureNames(item), levelNumber, k);
            for (int i = 0; i < item.sentenceCount; ++i) {
                missing.Check(CutOffRecordingNames(item, i), levelNumber, k);
                missing.Check(WholeRecordingNames(item, i), levelNumber, k);
            }
        }
    }
    return missing.Take();
}

std::string MissingResourcesMessage(const std::vector<MissingResource>& missing)
{
    std::string text = "Lista brakujących zasobów:"_cp;
    for (const MissingResource& resource : missing)
        text += "\nPoziom: " + std::to_string(resource.level) + "\t" + std::to_string(resource.item) + ":\t" +
                resource.name;
    return text;
}

std::string CheckResources(const RESDATFILE& archive,
                           const std::vector<CPoziom<CCwSentara>>& levels)
{
    return MissingResourcesMessage(FindMissingResources(archive, levels));
}

} // namespace sentara
