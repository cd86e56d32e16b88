// A plain second reading of the material format, for the material fuzz
// target to compare the loader with: written for clarity, line by line and
// word by word as the format is described, with no care for speed.
//
// It follows the same rules for damaged material as the loader: a header
// with a count that is not a decimal number, or below 1, is skipped; an
// item whose sentence lines run past the end of the file, that has a
// sentence line without words, or that stands before any level line is
// dropped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sentara::fuzz {

struct ReferenceSentence {
    std::string before, answer, after;
};

struct ReferenceItem {
    std::string picture;  // as written, without "v:\" and ".jpg"
    std::string caption;
    std::vector<ReferenceSentence> sentences;
};

using ReferenceLevel = std::vector<ReferenceItem>;

std::vector<ReferenceLevel> ReadMaterialPlainly(std::string_view cp1250Text);

} // namespace sentara::fuzz
