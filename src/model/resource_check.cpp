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

    void Check(const ResourceNames& names, int level, int item)
    {
        if (archive_.FindEntry(names.first) >= 0 || archive_.FindEntry(names.second) >= 0)
            return;
        text_ += "\nPoziom: " + std::to_string(level + 1) + "\t" + std::to_string(item + 1)
            + ":\t" + names.second;
    }

    const std::string& Text() const { return text_; }

private:
    const RESDATFILE& archive_;
    std::string text_;
};

} // namespace

std::string CheckResources(const RESDATFILE& archive,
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
    return "Lista brakujących zasobów:"_cp + missing.Text();
}

} // namespace sentara
