// The list that says how each picture of the sample material is drawn:
// one line per picture name, "name = emoji", or "name = -" for a card with
// the word. Blank lines and lines starting with "#" are comments.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sentara::pack {

class PictureMapError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Picture name (UTF-8, as in the material) to its emoji; an empty emoji
// stands for a word card.
using PictureMap = std::map<std::string, std::string>;

// Throws PictureMapError naming the line for a line without " = ", an
// empty name or emoji, or a name given twice.
PictureMap ParsePictureMap(std::string_view utf8);

} // namespace sentara::pack
