/*
 * Draws rectangles, frames and text through a borrowed QPainter, held only between Begin and End;
 * without it the drawing calls return at once. Font, brush and pen settings live in the canvas, so
 * they last from one paint to the next, and each call hands the painter the ones it needs. Text is
 * measured by the canvas font alone, which needs no painter.
 */
#include "toolkit/canvas.h"

#include "toolkit/qt_text.h"

#include <QFontMetrics>
#include <QPainter>

namespace tk {

using detail::ToQtPenStyle;

TCanvas::TCanvas() = default;

void TCanvas::FillRect(const TRect& rect)
{
    if (!painter_ || rect.Width() <= 0 || rect.Height() <= 0)
        return;
    painter_->fillRect(QRect(rect.Left, rect.Top, rect.Width(), rect.Height()), ToQColor(brushColor_));
}

void TCanvas::Rectangle(int left, int top, int right, int bottom)
{
    if (!painter_ || right <= left || bottom <= top)
        return;
    if (brushStyle_ == TBrushStyle::bsSolid)
        painter_->fillRect(QRect(left, top, right - left, bottom - top), ToQColor(brushColor_));
    if (penStyle_ == TPenStyle::psClear)
        return;
    QPen pen(ToQColor(penColor_));
    pen.setWidth(penWidth_);
    pen.setStyle(ToQtPenStyle(penStyle_));
    // Qt's default join is bevelled and would cut the corners off a wide outline.
    pen.setJoinStyle(Qt::MiterJoin);
    painter_->setPen(pen);
    painter_->setBrush(Qt::NoBrush);
    // The outline runs through the outermost pixels of the rectangle, the
    // pen centred on them: (left, top) to (right - 1, bottom - 1).
    const qreal centre = 0.5;
    painter_->drawRect(QRectF(left + centre, top + centre, right - left - 1, bottom - top - 1));
}

void TCanvas::FrameRect(const TRect& rect)
{
    if (!painter_ || rect.Width() <= 0 || rect.Height() <= 0)
        return;
    const QColor color = ToQColor(brushColor_);
    const QRect r(rect.Left, rect.Top, rect.Width(), rect.Height());
    painter_->fillRect(QRect(r.left(), r.top(), r.width(), 1), color);
    // QRect's bottom() and right() are the last pixels inside: Top 10 and Bottom 15 give a height
    // of 5 and a bottom() of 14, so the border excludes the far edges as FillRect does.
    painter_->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), color);
    painter_->fillRect(QRect(r.left(), r.top(), 1, r.height()), color);
    painter_->fillRect(QRect(r.right(), r.top(), 1, r.height()), color);
}

int TCanvas::TextWidth(std::string_view cp1250) const { return tk::TextWidth(font_, cp1250); }
int TCanvas::TextHeight(std::string_view cp1250) const { return tk::TextHeight(font_, cp1250); }

void TCanvas::TextOut(int x, int y, std::string_view cp1250)
{
    if (!painter_)
        return;
    const QFont font = font_.ToQFont();
    const QFontMetrics metrics(font);
    const QString text = detail::ToQt(cp1250);
    if (brushStyle_ == TBrushStyle::bsSolid)
        painter_->fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()),
                           ToQColor(brushColor_));
    painter_->setFont(font);
    painter_->setPen(ToQColor(font_.Color()));
    // drawText places the baseline, so the ascent is added to make y the top of the text cell.
    painter_->drawText(QPoint(x, y + metrics.ascent()), text);
}

} // namespace tk
