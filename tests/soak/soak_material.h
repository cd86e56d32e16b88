// The material of the soak runs, UTF-8.
#pragma once

#include <string>

namespace sentara::testing {

// Three levels, each with six single sentences and three groups, so that
// every combination of the random settings finds tasks and levels can move
// both ways.
inline std::string SoakMaterial()
{
    static const char* const nouns[] = {"kot", "pies", "dom", "ryba", "las", "most", "stół", "koń", "sok"};
    std::string text;
    for (int level = 1; level <= 3; ++level) {
        text += "POZIOM " + std::to_string(level) + "\n";
        for (int i = 0; i < 9; ++i) {
            const std::string noun = nouns[i];
            const std::string picture = noun + std::to_string(level);
            const int sentences = i < 6 ? 1 : 2 + (i - 6);
            text += (sentences == 1 ? "POJEDYNCZE 1 " : "CWICZENIE " + std::to_string(sentences) + " ") + picture +
                    " / " + noun + "\n";
            for (int n = 1; n <= sentences; ++n)
                text += std::to_string(n) + ". Zdanie " + std::to_string(n) + " na poziomie " +
                        std::to_string(level) + " to " + noun + ".\n";
        }
    }
    return text;
}

} // namespace sentara::testing
