// Laying out the sentence lines of a task: the texts as the labels show
// them, and the font fitting that makes the widest line fit the window.
//
// The fitting lowers the font of every line one point per pass, as the
// classic layout does, but never below a readable minimum; a line that is
// still too wide there wraps inside the box instead, so the whole sentence
// is always on screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tk {
class TLabel;
}

namespace sentara {

// The smallest font size, in points, the fitting lowers a sentence line to.
inline constexpr int kMinSentencePoints = 10;

// The text with every run of blanks made one blank (the display texts keep
// the blanks they are built with).
std::string SqueezeBlanks(std::string_view text);

// The caption under the picture as the item stores it, made readable:
// lower case, without any folder part (up to the last "\") and cut before
// ".jpg".
std::string CaptionDisplayText(std::string_view caption);

struct SentenceFit {
    int width = 0;               // the widest line, at most limit - 1
    std::vector<bool> wrapped;   // per label: wraps at `width`
};

// Fits labels[j], which holds its own text, against the wider of that text
// and completeTexts[j] (shown later in the same label): passes lower every
// font by one point until the widest text is narrower than `limit`, or the
// fonts reach kMinSentencePoints. Labels still too wide then wrap at
// limit - 1 and size their height to the taller of their two texts. The
// labels keep their own text.
SentenceFit FitSentenceLabels(const std::vector<tk::TLabel*>& labels,
                              const std::vector<std::string>& completeTexts, int limit);

} // namespace sentara
