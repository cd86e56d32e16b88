#include "toolkit/group_box.h"

#include <QFontMetrics>
#include <QPainter>

#include <typeinfo>

namespace tk {

TGroupBox::TGroupBox(TControl* parent)
{
    SetParentColor(true);
    InitControl(parent);
    setAutoFillBackground(true);
    SetBoundsRaw(Left(), Top(), 185, 105);
}

tk::Kind TGroupBox::Kind() const
{
    return typeid(*this) == typeid(TGroupBox) ? tk::Kind::GroupBox : tk::Kind::Other;
}

QString TGroupBox::CaptionText() const { return title(); }
void TGroupBox::SetCaptionText(const QString& text) { setTitle(text); }

TRect TGroupBox::AlignRect() const
{
    // Aligned children stay below the caption and inside the frame.
    const int top = QFontMetrics(font()).height();
    return TRect{2, top, Width() - 2, Height() - 2};
}

void TGroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int lineTop = metrics.height() / 2;
    const QRect frame(0, lineTop, width() - 1, height() - 1 - lineTop);
    // Etched line: a shadow line with a light one one pixel inside it.
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.adjusted(1, 1, 0, 0));

    const QString caption = title();
    if (caption.isEmpty())
        return;
    // The caption sits on the line, on the box's own background.
    const int captionLeft = 8;
    const QRect captionRect(captionLeft, 0, metrics.horizontalAdvance(caption) + 4, metrics.height());
    painter.fillRect(captionRect, palette().color(backgroundRole()));
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.setFont(font());
    painter.drawText(captionRect, Qt::AlignCenter | Qt::TextSingleLine, caption);
}

} // namespace tk
