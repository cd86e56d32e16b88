// The material text of a pack: the UTF-8 source a therapist edits, its CP1250
// form inside the archive, and reading it into levels with the module's own
// loader.
#pragma once

#include "model/items.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sentara::pack {

class MaterialError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The UTF-8 text as CP1250. A leading byte-order mark is dropped. Throws
// MaterialError naming the line and column (in characters, from 1) of the
// first byte that is not UTF-8 or character CP1250 does not have: nothing is
// replaced silently.
std::string MaterialToCp1250(std::string_view utf8);

struct LoadedMaterial {
    std::vector<CPoziom<CCwSentara>> levels;
    std::vector<std::string> messages;  // what the loader found wrong, UTF-8
};

// Reads CP1250 material exactly as the exercise will: the loader runs on an
// archive in memory that holds only the material entry. Throws
// MaterialError when that archive cannot be made.
LoadedMaterial ReadMaterial(std::string_view cp1250);

} // namespace sentara::pack
