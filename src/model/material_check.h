// The material check: what in a material text would go wrong in a training,
// line by line, for the tools that show it (the `sentara check` command, the
// material editor while the therapist types).
//
// The text is read exactly as the loader reads it (same lines, same words,
// same keywords); the check only reports and changes nothing about loading.
//
// Errors: what the loader drops or mistakes for good —
//  - a header whose sentence lines hold a header or level line (the header
//    swallowed it, so that line opens nothing);
//  - a sentence line without an answer word, or whose answer has no letter;
//  - a sentence count that is not a number, or is below 1;
//  - an item before the first level line;
//  - the file ending inside an item;
//  - carriage returns but no line feed (the whole file is one line);
//  - no item at all.
// Warnings: what loads, but most likely not as meant —
//  - a count above 4 cut to 4, a POJEDYNCZE count other than 1;
//  - a first word that is almost a keyword ("POZIOMM", "Pojedyncze"), read
//    as a comment, and a level line's second word that is almost OKRESLENIA;
//  - "..." in a level that does not put the gap inside the sentence;
//  - a level with no items;
//  - sentences that repeat an earlier item's of the same level (the exercise
//    shows the earlier item in their place);
//  - a word over 39 or a line over 9998 characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace sentara {

struct MaterialFinding {
    enum class Severity { Error, Warning };

    int line = 0;  // 1-based line of the text; 0: the material as a whole
    Severity severity = Severity::Error;
    std::string message;  // English, UTF-8; words of the material quoted in UTF-8
    std::string polish = {};  // the same for a window a therapist sees, Polish, UTF-8
};

// Every finding in the CP1250 material text, ordered by line.
std::vector<MaterialFinding> CheckMaterial(std::string_view cp1250);

// True when any finding is an error.
bool HasMaterialErrors(const std::vector<MaterialFinding>& findings);
// How many of the findings are errors.
std::size_t CountMaterialErrors(const std::vector<MaterialFinding>& findings);

// "error" or "warning".
const char* SeverityName(MaterialFinding::Severity severity);

} // namespace sentara
