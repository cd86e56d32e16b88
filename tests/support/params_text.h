// Reading a parameter text ("KEY=VALUE; KEY=VALUE; ") back into its pairs,
// for tests that compare settings texts.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace sentara::testing {

// The pairs by key; nothing when a piece is not KEY=VALUE or the text does
// not end with "; ". An empty text has no pairs.
std::optional<std::map<std::string, std::string>> ParseParamsText(const std::string& text);

} // namespace sentara::testing
