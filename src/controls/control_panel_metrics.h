// ControlPanel: the rounding and the font bound its layouts and status text share.
#pragma once

#include <cmath>

namespace sentara::panel_metrics {

// Caption and status fitting stop here at the latest, so that an odd bound
// can never keep them growing.
inline constexpr int kMaxFontSize = 400;

// How far a caption that fits inside its own button stays from each edge:
// the three-pixel frame the exercise window gives every button, and one
// pixel of face between it and the text.
inline constexpr int kCaptionMargin = 4;

// Layout numbers are cut towards zero, never rounded.
inline int Trunc(double value)
{
    return static_cast<int>(std::trunc(value));
}

} // namespace sentara::panel_metrics
