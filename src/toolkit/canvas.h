// TCanvas: the drawing surface a program-painted control draws on (fill,
// rectangle, frame, text extent, text out), with its own font, brush and pen.
#pragma once

#include "toolkit/font.h"
#include "toolkit/types.h"

#include <string_view>

class QPainter;

namespace tk {

class TCanvas {
public:
    TCanvas();

    // Font of the text calls. Kept between paints.
    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }

    TColor BrushColor() const { return brushColor_; }
    void SetBrushColor(TColor color) { brushColor_ = color; }
    TBrushStyle BrushStyle() const { return brushStyle_; }
    void SetBrushStyle(TBrushStyle style) { brushStyle_ = style; }
    TColor PenColor() const { return penColor_; }
    void SetPenColor(TColor color) { penColor_ = color; }
    int PenWidth() const { return penWidth_; }
    void SetPenWidth(int width) { penWidth_ = width < 1 ? 1 : width; }
    TPenStyle PenStyle() const { return penStyle_; }
    void SetPenStyle(TPenStyle style) { penStyle_ = style; }

    // Fills the rectangle (right and bottom edges excluded) with the brush.
    void FillRect(const TRect& rect);
    // Outline in the pen, centred on the rectangle's border, filled with the
    // brush unless the brush style is bsClear.
    void Rectangle(int left, int top, int right, int bottom);
    void Rectangle(const TRect& rect) { Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom); }
    // One-pixel border in the brush colour.
    void FrameRect(const TRect& rect);
    // Text extent in the canvas font (works outside painting too).
    int TextWidth(std::string_view cp1250) const;
    int TextHeight(std::string_view cp1250 = "Wg") const;
    // Draws a CP1250 text with its top-left corner at (x, y) in the font's
    // colour; with a solid brush the text cell is filled with the brush first.
    void TextOut(int x, int y, std::string_view cp1250);

    // Set by the control around its paint; drawing calls without a painter
    // do nothing.
    void Begin(QPainter* painter) { painter_ = painter; }
    void End() { painter_ = nullptr; }
    bool Painting() const { return painter_ != nullptr; }

private:
    TFont font_;
    TColor brushColor_ = clWhite;
    TBrushStyle brushStyle_ = TBrushStyle::bsSolid;
    TColor penColor_ = clBlack;
    int penWidth_ = 1;
    TPenStyle penStyle_ = TPenStyle::psSolid;
    QPainter* painter_ = nullptr;
};

} // namespace tk
