/*
 * Keeps an integer position inside a range, mirrors it as text into an optional bound edit, and
 * draws the two arrow halves that step it. The setters and clicks pass the new value through
 * Clamp, then write the edit and request a repaint. A mouse press only records which half is held;
 * the release, if it falls inside the widget, performs the step. The edit is written here but
 * never read back.
 */
#include "toolkit/up_down.h"

#include "toolkit/control_marks.h"
#include "toolkit/edit.h"
#include "toolkit/frame_drawing.h"

#include <QMouseEvent>
#include <QPainter>

#include <typeinfo>

namespace tk {

TUpDown::TUpDown(TControl* parent)
{
    setFocusPolicy(Qt::NoFocus);
    InitControl(parent);
    SetBoundsRaw(Left(), Top(), 17, 25);
}

TUpDown::~TUpDown() = default;

tk::Kind TUpDown::Kind() const
{
    return typeid(*this) == typeid(TUpDown) ? tk::Kind::UpDown : tk::Kind::Other;
}

int TUpDown::Clamp(int value) const
{
    if (value > max_)
        value = max_;
    // The minimum is tested last so that it wins over a smaller maximum: with min 10 and max 5, a
    // value of 7 becomes 5, then 10.
    if (value < min_)
        value = min_;
    return value;
}

void TUpDown::SetMin(int min)
{
    min_ = min;
    SetPosition(position_);
}

void TUpDown::SetMax(int max)
{
    max_ = max;
    SetPosition(position_);
}

void TUpDown::SetPosition(int position)
{
    position_ = Clamp(position);
    WriteAssociate();
    update();
}

void TUpDown::SetIncrement(int increment)
{
    increment_ = increment;
}

TEdit* TUpDown::Associate() const
{
    return dynamic_cast<TEdit*>(associate_.data());
}

void TUpDown::SetAssociate(TEdit* edit)
{
    associate_ = edit;
    WriteAssociate();
}

void TUpDown::WriteAssociate()
{
    if (TEdit* edit = Associate())
        edit->SetText(std::to_string(position_));
}

void TUpDown::Click(bool up)
{
    // 64-bit step so that a large increment near the ends cannot overflow.
    const long long step = up ? increment_ : -static_cast<long long>(increment_);
    long long next = position_ + step;
    // Wrapping lands on the opposite end and drops the remainder: in 0..100, a step of 10 up from
    // 95 gives 0.
    if (next > max_)
        next = wrap_ ? min_ : max_;
    else if (next < min_)
        next = wrap_ ? max_ : min_;
    position_ = Clamp(static_cast<int>(next));
    WriteAssociate();
    update();
    // The handler runs last, so it finds the new position stored and the edit already written.
    if (OnClick) {
        const TUDClickEvent handler = OnClick; // may replace itself
        handler(up ? TUDBtnType::btNext : TUDBtnType::btPrev);
    }
}

void TUpDown::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int half = height() / 2;
    const QRect upper(0, 0, width(), half);
    // The lower half takes the odd pixel: a height of 25 splits into 12 and 13, the same split
    // mousePressEvent uses.
    const QRect lower(0, half, width(), height() - half);
    // The arrows are drawn here rather than by the style, so that a
    // disabled spinner shows grey arrows whatever style is in use.
    const QColor arrow = ToQColor(isEnabled() ? clBtnText : clGrayText);
    for (int i = 0; i < 2; ++i) {
        const QRect area = i == 0 ? upper : lower;
        const bool pressed = pressedHalf_ == (i == 0 ? 1 : -1);
        painter.fillRect(area, ToQColor(clBtnFace));
        const QColor light = ToQColor(clBtnHighlight), dark = ToQColor(clBtnShadow);
        FillEdge(painter, area, pressed ? dark : light, pressed ? light : dark);
        FillArrow(painter, area.adjusted(2, 2, -2, -2), i == 0, arrow);
    }
}

void TUpDown::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        pressedHalf_ = event->position().y() < height() / 2 ? 1 : -1;
        update();
    }
    event->accept();
}

void TUpDown::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && pressedHalf_ != 0) {
        const int half = pressedHalf_;
        // Cleared before Click, and also when the release falls outside, which cancels the step.
        pressedHalf_ = 0;
        update();
        if (rect().contains(event->position().toPoint()))
            Click(half > 0);
    }
    event->accept();
}

} // namespace tk
