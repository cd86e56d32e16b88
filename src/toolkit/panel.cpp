/*
 * Paints a panel from the outside in: background, outer bevel, border space, inner bevel, then the
 * caption in what remains. AlignRect gives aligned children that same inner rectangle through
 * Inset, so a change to the widths in paintEvent must be made there too. Setters that alter the
 * inset realign the children before repainting; the others only repaint.
 */
#include "toolkit/panel.h"

#include "toolkit/frame_drawing.h"
#include "toolkit/qt_text.h"

#include <QPainter>

#include <typeinfo>

namespace tk {

namespace {

// One bevel ring of `width` pixels just inside `rect`; returns the rectangle
// inside it.
QRect DrawBevel(QPainter& painter, QRect rect, TBevelCut cut, int width, bool flat)
{
    // bvNone takes no room at all, while bvSpace draws nothing but still takes up the ring's
    // width.
    if (cut == TBevelCut::bvNone)
        return rect;
    if (cut != TBevelCut::bvSpace) {
        QColor light = ToQColor(clBtnHighlight);
        QColor dark = ToQColor(clBtnShadow);
        if (flat)
            light = dark;
        // Lowered is raised with the colours exchanged; on a flat panel both are already the
        // shadow colour, so the swap changes nothing.
        if (cut == TBevelCut::bvLowered)
            std::swap(light, dark);
        // Each pass draws a one-pixel edge one pixel further in.
        for (int i = 0; i < width; ++i)
            FillEdge(painter, rect.adjusted(i, i, -i, -i), light, dark);
    }
    return rect.adjusted(width, width, -width, -width);
}

} // namespace

TPanel::TPanel(TControl* parent)
{
    InitControl(parent);
    // The paint fills the whole panel: what lies behind it is not painted
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

tk::Kind TPanel::Kind() const
{
    // A derived class reports Other, as the exact type is compared.
    return typeid(*this) == typeid(TPanel) ? tk::Kind::Panel : tk::Kind::Other;
}

void TPanel::SetBevelInner(TBevelCut cut)
{
    bevelInner_ = cut;
    AlignChildren();
    update();
}

void TPanel::SetBevelOuter(TBevelCut cut)
{
    bevelOuter_ = cut;
    AlignChildren();
    update();
}

void TPanel::SetBevelWidth(int width)
{
    bevelWidth_ = width < 1 ? 1 : width;
    AlignChildren();
    update();
}

void TPanel::SetBorderWidth(int width)
{
    // A negative width would push the inner bevel outside the outer one.
    borderWidth_ = width < 0 ? 0 : width;
    AlignChildren();
    update();
}

void TPanel::SetFlat(bool flat)
{
    flat_ = flat;
    update();
}

void TPanel::SetAlignment(TAlignment alignment)
{
    alignment_ = alignment;
    update();
}

int TPanel::Inset() const
{
    // With a border of 3, bevels 2 wide and both present, the inset is 3 + 2 + 2 = 7, so a panel
    // 100 wide aligns its children between 7 and 93.
    int inset = borderWidth_;
    if (bevelOuter_ != TBevelCut::bvNone)
        inset += bevelWidth_;
    if (bevelInner_ != TBevelCut::bvNone)
        inset += bevelWidth_;
    return inset;
}

TRect TPanel::AlignRect() const
{
    const int inset = Inset();
    return TRect{inset, inset, Width() - inset, Height() - inset};
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect rect(0, 0, width(), height());
    painter.fillRect(rect, ToQColor(Color()));
    rect = DrawBevel(painter, rect, bevelOuter_, bevelWidth_, flat_);
    rect = rect.adjusted(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_);
    rect = DrawBevel(painter, rect, bevelInner_, bevelWidth_, flat_);
    const QString caption = CaptionText();
    if (caption.isEmpty())
        return;
    // The mnemonic flag makes "&x" show as an underlined x.
    int flags = Qt::AlignVCenter | Qt::TextShowMnemonic;
    if (alignment_ == TAlignment::taLeftJustify)
        flags |= Qt::AlignLeft;
    else if (alignment_ == TAlignment::taRightJustify)
        flags |= Qt::AlignRight;
    else
        flags |= Qt::AlignHCenter;
    painter.setFont(font());
    painter.setPen(ToQColor(Font().Color()));
    painter.drawText(rect, flags, caption);
}

} // namespace tk
