// Reading a material file into the editor's document. The sentences, the
// picture names and the captions come from the module's own loader, so the
// editor shows each item exactly as the exercise will; the lines around
// them (level lines, comments, items the loader had to skip) are kept from
// the file so that saving changes nothing the therapist did not change.
#pragma once

#include "material_document.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sentara::editor {

class MaterialReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ReadResult {
    MaterialDocument document;
    // The loader's messages, "Materiał, wiersz N: ..." (UTF-8).
    std::vector<std::string> messages;
};

// Reads UTF-8 material. Throws MaterialReadError (Polish) when a line holds a
// character Windows-1250 lacks, or when the loader and the line structure
// disagree about the items (which would mean the editor misread the file).
ReadResult ReadMaterialText(std::string_view utf8);

} // namespace sentara::editor
