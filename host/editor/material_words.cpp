/*
 * Splits material lines into words and joins words with single blanks; going through both loses
 * the original spacing.
 */
#include "material_words.h"

namespace sentara::editor {

std::vector<std::string> Words(std::string_view text)
{
    std::vector<std::string> words;
    std::size_t start = 0;
    while (true) {
        start = text.find_first_not_of(" \t\r", start);
        if (start == std::string_view::npos)
            return words;
        const std::size_t end = text.find_first_of(" \t\r", start);
        // For the last word `end` is npos, and substr cuts the excessive length to what is left.
        words.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return words;
        start = end;
    }
}

std::string JoinWords(const std::vector<std::string>& parts)
{
    std::string out;
    for (const std::string& part : parts) {
        if (part.empty())
            continue;
        if (!out.empty())
            out += ' ';
        out += part;
    }
    return out;
}

} // namespace sentara::editor
