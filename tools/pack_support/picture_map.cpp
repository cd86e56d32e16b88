/*
 * Turns the picture list into a map in one pass over its lines, stopping with an exception at the
 * first line that breaks the format, so a caller gets the whole list or nothing.
 */
#include "picture_map.h"

#include "platform/text.h"

namespace sentara::pack {

PictureMap ParsePictureMap(std::string_view text)
{
    PictureMap map;
    std::size_t lineNumber = 0;
    for (const std::string_view rawLine : SplitLines(text)) {
        ++lineNumber;
        const std::string line = Trim(rawLine);
        if (line.empty() || line.front() == '#')
            continue;
        const std::string where = "pictures, line " + std::to_string(lineNumber) + ": ";
        // The last " = " splits the line, so a name may hold one itself: "a = b = -" gives the
        // name "a = b".
        const std::size_t separator = line.rfind(" = ");
        if (separator == std::string::npos)
            throw PictureMapError(where + "expected \"name = emoji\" or \"name = -\"");
        const std::string name = Trim(line.substr(0, separator));
        const std::string emoji = Trim(line.substr(separator + 3));
        if (name.empty() || emoji.empty())
            throw PictureMapError(where + "the name and the emoji must not be empty");
        if (!map.emplace(name, emoji == "-" ? "" : emoji).second)
            throw PictureMapError(where + "the picture \"" + name + "\" is already listed");
    }
    return map;
}

} // namespace sentara::pack
