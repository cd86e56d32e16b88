/*
 * Cuts the text at each "; " and each piece at its first '=', giving up at the first malformed
 * piece.
 */
#include "support/params_text.h"

namespace sentara::testing {

std::optional<std::map<std::string, std::string>> ParseParamsText(const std::string& text)
{
    std::map<std::string, std::string> pairs;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find("; ", at);
        if (end == std::string::npos)
            return std::nullopt;
        const std::string piece = text.substr(at, end - at);
        const std::size_t equals = piece.find('=');
        if (equals == std::string::npos || equals == 0)
            return std::nullopt;
        // "A=1=2; " gives A the value "1=2"; a repeated key keeps its last value.
        pairs[piece.substr(0, equals)] = piece.substr(equals + 1);
        at = end + 2;
    }
    return pairs;
}

} // namespace sentara::testing
