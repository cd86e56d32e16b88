#include "toolkit/shape.h"

#include "toolkit/frame_drawing.h"
#include "toolkit/qt_text.h"

#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <typeinfo>

namespace tk {

using detail::ToQtPenStyle;

TShape::TShape(TControl* parent)
{
    InitControl(parent);
    SetBoundsRaw(Left(), Top(), 65, 65);
    Changed();
}

tk::Kind TShape::Kind() const
{
    return typeid(*this) == typeid(TShape) ? tk::Kind::Shape : tk::Kind::Other;
}

void TShape::SetShape(TShapeType shape) { shape_ = shape; Changed(); }
void TShape::SetPenColor(TColor color) { penColor_ = color; update(); }
void TShape::SetPenWidth(int width) { penWidth_ = std::max(0, width); Changed(); }
void TShape::SetPenStyle(TPenStyle style) { penStyle_ = style; Changed(); }
void TShape::SetBrushColor(TColor color) { brushColor_ = color; update(); }
void TShape::SetBrushStyle(TBrushStyle style) { brushStyle_ = style; Changed(); }

bool TShape::CoversItsArea() const
{
    if (shape_ != TShapeType::stRectangle || brushStyle_ != TBrushStyle::bsSolid)
        return false;
    const bool outline = penWidth_ > 0 && penStyle_ != TPenStyle::psClear;
    if (!outline)
        return true;
    // A solid frame around a fill that is not empty: the two meet without
    // a gap. Dashes leave gaps; a frame wider than half the shape would
    // fold over itself.
    return penStyle_ == TPenStyle::psSolid && 2 * penWidth_ < std::min(width(), height());
}

void TShape::Changed()
{
    // A shape that paints every one of its pixels is opaque to the widget
    // system: what lies behind it (the parent's own fill, as in a framed
    // picture) is then not painted first only to be painted over.
    setAttribute(Qt::WA_OpaquePaintEvent, CoversItsArea());
    update();
}

void TShape::resizeEvent(QResizeEvent* event)
{
    ControlBase::resizeEvent(event);
    setAttribute(Qt::WA_OpaquePaintEvent, CoversItsArea());
}

void TShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool outline = penWidth_ > 0 && penStyle_ != TPenStyle::psClear;
    const int pen = outline ? penWidth_ : 0;
    // The outline lies wholly inside the control: a pen of width w draws
    // the w outermost pixels.
    QRect area(0, 0, width(), height());
    if (shape_ == TShapeType::stSquare || shape_ == TShapeType::stCircle) {
        const int side = std::min(width(), height());
        area = QRect((width() - side) / 2, (height() - side) / 2, side, side);
    }
    if (brushStyle_ == TBrushStyle::bsSolid) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ToQColor(brushColor_));
        const QRect inside = area.adjusted(pen, pen, -pen, -pen);
        if (shape_ == TShapeType::stEllipse || shape_ == TShapeType::stCircle) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.drawEllipse(area);
        } else {
            QRegion fill(outline ? inside : area);
            if (coveredArea_)
                fill -= coveredArea_();
            for (const QRect& part : fill)
                painter.fillRect(part, ToQColor(brushColor_));
        }
    }
    if (!outline)
        return;
    if (penStyle_ == TPenStyle::psSolid &&
        (shape_ == TShapeType::stRectangle || shape_ == TShapeType::stSquare)) {
        // The w outermost pixels, filled as four bands: the same pixels as
        // the stroke below at a fraction of its cost (every settings group
        // is framed so).
        FillFrame(painter, area, pen, ToQColor(penColor_));
        return;
    }
    QPen qpen(ToQColor(penColor_));
    qpen.setWidth(pen);
    qpen.setStyle(ToQtPenStyle(penStyle_));
    qpen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(qpen);
    painter.setBrush(Qt::NoBrush);
    // With an odd width Qt centres the stroke on the pixel grid line
    // at +0.5; half the width inward keeps it inside.
    const qreal half = pen / 2.0;
    const QRectF stroke = QRectF(area).adjusted(half, half, -half, -half);
    if (shape_ == TShapeType::stEllipse || shape_ == TShapeType::stCircle) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawEllipse(stroke);
    } else if (shape_ == TShapeType::stRoundRect) {
        painter.drawRoundedRect(stroke, area.width() / 8.0, area.height() / 8.0);
    } else {
        painter.drawRect(stroke);
    }
}

} // namespace tk
