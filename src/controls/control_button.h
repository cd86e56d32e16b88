// ControlButton: the flat, program-painted button of the control panel: a
// face in the button's colour, the caption centred in the drawing-surface
// font, and a frame line of its own width and colour.
#pragma once

#include "toolkit/speed_button.h"

namespace sentara {

class ControlButton : public tk::TSpeedButton {
public:
    // Button face colour, 100 x 20, a black frame one pixel wide.
    explicit ControlButton(tk::TControl* parent = nullptr);

    int FrameWidth() const { return frameWidth_; }
    void SetFrameWidth(int width);
    tk::TColor FrameColor() const { return frameColor_; }
    void SetFrameColor(tk::TColor color);

    // Whether every pixel of the caption, drawn where Paint puts it in the
    // drawing-surface font, lies at least `margin` pixels inside the edges.
    bool CaptionInside(int margin) const;

protected:
    void Paint(tk::TCanvas& canvas) override;

private:
    int frameWidth_ = 1;
    tk::TColor frameColor_ = tk::clBlack;
};

} // namespace sentara
