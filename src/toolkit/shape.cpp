#include "toolkit/shape.h"

#include "toolkit/qt_text.h"

#include <QPainter>

#include <algorithm>
#include <typeinfo>

namespace tk {

using detail::ToQtPenStyle;

TShape::TShape(TControl* parent)
{
    InitControl(parent);
    SetBoundsRaw(Left(), Top(), 65, 65);
}

tk::Kind TShape::Kind() const
{
    return typeid(*this) == typeid(TShape) ? tk::Kind::Shape : tk::Kind::Other;
}

void TShape::SetShape(TShapeType shape) { shape_ = shape; update(); }
void TShape::SetPenColor(TColor color) { penColor_ = color; update(); }
void TShape::SetPenWidth(int width) { penWidth_ = std::max(0, width); update(); }
void TShape::SetPenStyle(TPenStyle style) { penStyle_ = style; update(); }
void TShape::SetBrushColor(TColor color) { brushColor_ = color; update(); }
void TShape::SetBrushStyle(TBrushStyle style) { brushStyle_ = style; update(); }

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
            painter.fillRect(outline ? inside : area, ToQColor(brushColor_));
        }
    }
    if (!outline)
        return;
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
