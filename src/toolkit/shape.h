// TShape: a graphic rectangle (or rounded rectangle / ellipse) with a pen
// for the outline and a brush for the inside.
#pragma once

#include "toolkit/control_base.h"

#include <QRect>
#include <QWidget>

#include <functional>

namespace tk {

class TShape : public detail::ControlBase<QWidget> {
public:
    explicit TShape(TControl* parent = nullptr);

    tk::Kind Kind() const override;
    bool IsWindowed() const override { return false; }

    TShapeType Shape() const { return shape_; }
    void SetShape(TShapeType shape);
    // Outline: black, one pixel, solid at creation.
    TColor PenColor() const { return penColor_; }
    void SetPenColor(TColor color);
    int PenWidth() const { return penWidth_; }
    // 0 draws no outline; negative widths count as 0.
    void SetPenWidth(int width);
    TPenStyle PenStyle() const { return penStyle_; }
    void SetPenStyle(TPenStyle style);
    // Inside: white, solid at creation.
    TColor BrushColor() const { return brushColor_; }
    void SetBrushColor(TColor color);
    TBrushStyle BrushStyle() const { return brushStyle_; }
    void SetBrushStyle(TBrushStyle style);

    // The part of the shape (in its own coordinates) that a control in front
    // of it paints with opaque pixels whenever the shape is painted: a
    // rectangle's fill leaves it out rather than fill pixels that are drawn
    // over at once. Asked at every paint, so it follows what lies in front.
    void SetCoveredArea(std::function<QRect()> area) { coveredArea_ = std::move(area); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // True when the paint sets every pixel of the control.
    bool CoversItsArea() const;
    // After a change of shape, pen or brush: opacity, then a repaint.
    void Changed();

    TShapeType shape_ = TShapeType::stRectangle;
    TColor penColor_ = clBlack;
    int penWidth_ = 1;
    TPenStyle penStyle_ = TPenStyle::psSolid;
    TColor brushColor_ = clWhite;
    TBrushStyle brushStyle_ = TBrushStyle::bsSolid;
    std::function<QRect()> coveredArea_;
};

} // namespace tk
