// Words of a material line: the text split at blanks, tabs and carriage
// returns, as the material loader splits it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sentara::editor {

std::vector<std::string> Words(std::string_view text);
// The non-empty parts joined by single blanks.
std::string JoinWords(const std::vector<std::string>& parts);

} // namespace sentara::editor
