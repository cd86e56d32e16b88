/*
 * Paints a button as a face, a centred caption and a frame, and can tell whether the caption keeps
 * clear of the edges. CaptionInside repeats the centring arithmetic of Paint, so a change to the
 * caption's place must be made in both.
 */
#include "controls/control_button.h"

namespace sentara {

ControlButton::ControlButton(tk::TControl* parent)
    : tk::TSpeedButton(parent)
{
    SetColor(tk::clBtnFace);
    SetWidth(100);
    SetHeight(20);
}

void ControlButton::SetFrameWidth(int width)
{
    frameWidth_ = width;
    Invalidate();
}

void ControlButton::SetFrameColor(tk::TColor color)
{
    frameColor_ = color;
    Invalidate();
}

// The frame is drawn last, so it covers caption pixels that reach it.
void ControlButton::Paint(tk::TCanvas& canvas)
{
    const int width = Width();
    const int height = Height();

    canvas.SetBrushStyle(tk::TBrushStyle::bsSolid);
    canvas.SetBrushColor(Color());
    canvas.FillRect({3, 3, width - 3, height - 3});

    // The text cell must not be filled again over the face.
    canvas.SetBrushStyle(tk::TBrushStyle::bsClear);
    const std::string caption = Caption();
    canvas.TextOut((width - canvas.TextWidth(caption)) / 2, (height - canvas.TextHeight(caption)) / 2, caption);

    // The frame rectangle is inset by half the line width: at 100 x 20 and width 4 it runs from 2,
    // 2 to 98, 18. Width 1 halves to 0, which uses the full bounds.
    const int half = frameWidth_ / 2;
    canvas.SetPenStyle(tk::TPenStyle::psSolid);
    canvas.SetPenColor(frameColor_);
    canvas.SetPenWidth(frameWidth_);
    canvas.Rectangle(half, half, width - half, height - half);
}

bool ControlButton::CaptionInside(int margin) const
{
    const std::string caption = Caption();
    const tk::TFont& font = Canvas().Font();
    // The caption's place as Paint computes it.
    const int x = (Width() - tk::TextWidth(font, caption)) / 2;
    const int y = (Height() - tk::TextHeight(font, caption)) / 2;
    // The ink is measured apart from the text cell: a 60-pixel caption on a 100-pixel button
    // starts at 20, and ink from 1 to 58 covers 21 to 78, so margin 21 fits across and 22 does
    // not.
    const tk::TRect ink = tk::TextInkRect(font, caption);
    return x + ink.Left >= margin && y + ink.Top >= margin && x + ink.Right <= Width() - margin &&
           y + ink.Bottom <= Height() - margin;
}

} // namespace sentara
