#include "toolkit/group_box.h"

#include <QFontMetrics>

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

void TGroupBox::ApplyColor()
{
    TControl::ApplyColor();
}

TRect TGroupBox::AlignRect() const
{
    // Aligned children stay below the caption and inside the frame.
    const int top = QFontMetrics(font()).height();
    return TRect{2, top, Width() - 2, Height() - 2};
}

} // namespace tk
