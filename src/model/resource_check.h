// The check for missing resources: every picture and sentence recording the
// material names is looked up in the archive, and the missing ones are listed
// in one message for the log.
#pragma once

#include "model/items.h"

#include <string>
#include <vector>

namespace sentara {

class RESDATFILE;

// "Lista brakujących zasobów:" followed by one entry per missing resource,
// "\nPoziom: <level>\t<item>:\t<name>" with 1-based level and item numbers
// and the second (archive-folder) name of the resource. A resource counts as
// present when either of its names is in the archive. CP1250.
std::string CheckResources(const RESDATFILE& archive,
                           const std::vector<CPoziom<CCwSentara>>& levels);

} // namespace sentara
