// The check for missing resources: every picture and sentence recording the
// material names is looked up in the archive, and the missing ones are listed
// in one message for the log.
#pragma once

#include "model/items.h"

#include <string>
#include <vector>

namespace sentara {

class RESDATFILE;

// A resource the material names but the archive lacks under both names.
struct MissingResource {
    int level = 0;     // 1-based position of the level in the material
    int item = 0;      // 1-based position of the item in its level
    std::string name;  // the second (archive-folder) name, CP1250, as stored
};

// Every missing resource, level by level and item by item; per item the
// picture first, then per sentence its cut-off and its whole recording.
std::vector<MissingResource> FindMissingResources(const RESDATFILE& archive,
                                                  const std::vector<CPoziom<CCwSentara>>& levels);

// "Lista brakujących zasobów:" followed by one entry per missing resource,
// "\nPoziom: <level>\t<item>:\t<name>" with 1-based level and item numbers
// and the second (archive-folder) name of the resource. A resource counts as
// present when either of its names is in the archive. CP1250.
std::string CheckResources(const RESDATFILE& archive,
                           const std::vector<CPoziom<CCwSentara>>& levels);

// The message CheckResources gives for this list.
std::string MissingResourcesMessage(const std::vector<MissingResource>& missing);

} // namespace sentara
