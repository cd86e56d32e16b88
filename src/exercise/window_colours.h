// The colours of the exercise window and its task screen (0x00BBGGRR).
#pragma once

#include "toolkit/types.h"

namespace sentara {

inline constexpr tk::TColor kDesignColour = 0x00A9E379;        // window before the first show
inline constexpr tk::TColor kTrainingColour = 0x00A4D27D;      // window and task area while training
inline constexpr tk::TColor kJudgementDesignColour = 0x0013C617;
inline constexpr tk::TColor kCorrectColour = 0x00006024;       // "DOBRZE!"
inline constexpr tk::TColor kIncorrectColour = 0x000020E0;     // "ŹLE!"
inline constexpr tk::TColor kCaptionBackground = 0x00CEFDFF;
inline constexpr tk::TColor kSentenceBackground = 0x00E8F9FD;  // box behind the sentences

} // namespace sentara
