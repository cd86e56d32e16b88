/*
 * Mouse events only record the held state in pressed_ and ask for a repaint; the drawing happens
 * later, in paintEvent. That lends a QPainter to the long-lived canvas_ between Begin and End and
 * calls the virtual Paint, so a derived class changes the look without handling the painter
 * itself.
 */
#include "toolkit/speed_button.h"

#include <QMouseEvent>
#include <QPainter>

#include <typeinfo>

namespace tk {

TSpeedButton::TSpeedButton(TControl* parent)
{
    // Clicking the button leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
    InitControl(parent);
    SetBoundsRaw(Left(), Top(), 23, 22);
}

tk::Kind TSpeedButton::Kind() const
{
    return typeid(*this) == typeid(TSpeedButton) ? tk::Kind::SpeedButton : tk::Kind::Other;
}

void TSpeedButton::SetFlat(bool flat)
{
    flat_ = flat;
    update();
}

QString TSpeedButton::CaptionText() const { return TControl::CaptionText(); }

void TSpeedButton::SetCaptionText(const QString& text)
{
    TControl::SetCaptionText(text);
    update();
}

void TSpeedButton::Paint(TCanvas& canvas)
{
    canvas.Font() = Font();
    canvas.SetBrushColor(Color());
    canvas.SetBrushStyle(TBrushStyle::bsSolid);
    canvas.FillRect(TRect{0, 0, Width(), Height()});
    if (pressed_ || !flat_) {
        canvas.SetPenWidth(1);
        canvas.SetPenColor(pressed_ ? clBtnShadow : clBtnHighlight);
        canvas.SetBrushStyle(TBrushStyle::bsClear);
        canvas.Rectangle(0, 0, Width(), Height());
    }
    canvas.SetBrushStyle(TBrushStyle::bsClear);
    const std::string caption = Caption();
    const int shift = pressed_ ? 1 : 0;
    // Centred, then moved one pixel right and down while pressed: a caption 9 pixels wide on a 23
    // pixel button starts at 7, or at 8 when held.
    canvas.TextOut((Width() - canvas.TextWidth(caption)) / 2 + shift,
                   (Height() - canvas.TextHeight(caption)) / 2 + shift, caption);
}

void TSpeedButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    canvas_.Begin(&painter);
    Paint(canvas_);
    canvas_.End();
}

void TSpeedButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && isEnabled()) {
        pressed_ = true;
        update();
    }
    // Accepted whichever button it was, so Qt does not pass the press on to the parent widget.
    event->accept();
}

void TSpeedButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && pressed_) {
        pressed_ = false;
        update();
    }
    event->accept();
}

} // namespace tk
